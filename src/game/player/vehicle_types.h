#pragma once

#include "engine/data/archive.h"

/// How the player gets about. Only the hoverboard and the trolley can be ridden.
enum class VehicleType { Walk, HoverBoard, SpeedBoots, Scooter, Trolly };
template <>
inline constexpr int kEnumValues<VehicleType> = int(VehicleType::Trolly) + 1;
