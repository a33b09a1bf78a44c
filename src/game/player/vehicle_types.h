#pragma once

/// How the player gets about. Only the hoverboard and the trolley can be ridden.
enum class VehicleType { Walk, HoverBoard, SpeedBoots, Scooter, Trolly };
