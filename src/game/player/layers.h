#pragma once

#include <cstdint>

/// The game's layer numbers. Rays hit triggers too, so every invisible zone belongs on kIgnoreRay.
namespace layers {

constexpr int kDefault = 0;
/// Zones, and an item while it is being placed.
constexpr int kIgnoreRay = 2;
/// The player's body and hand tools.
constexpr int kPlayer = 8;
/// People and animals.
constexpr int kFigure = 9;
/// Furniture and other bought things.
constexpr int kItem = 10;
/// Triggers that only the placement ray sees, such as a bed's top and a trolley's basket.
constexpr int kPlacingPoint = 11;
constexpr int kLaidSheet = 22;
/// The two layers that are drawn only within the box distance.
constexpr int kBox = 30;
constexpr int kBoxLabel = 31;

constexpr uint32_t Bit(int layer) {
    return 1u << layer;
}

constexpr uint32_t kAimMask = ~(Bit(kIgnoreRay) | Bit(kPlayer) | Bit(kPlacingPoint));
constexpr uint32_t kPlacingMask = ~(Bit(kIgnoreRay) | Bit(kPlayer) | Bit(kFigure) | Bit(kLaidSheet));

} // namespace layers

/// The tags by which zones and carried items tell objects apart.
namespace tags {

constexpr const char* kPlayer = "Player";
constexpr const char* kCustomer = "Customer";
constexpr const char* kEmployee = "Employee";
constexpr const char* kCustomerCar = "CustomerCar";
constexpr const char* kTool = "Tool";

constexpr const char* kAreaTrigger = "AreaTrigger";
constexpr const char* kDoorZone = "DoorZone";
/// The way through a door and the room its leaf swings in, where nothing may be put down.
constexpr const char* kDoorPassage = "DoorPassage";

/// Any ground, deck or floor that things may stand on.
constexpr const char* kFloor = "Floor";
constexpr const char* kWall = "Wall";
constexpr const char* kRoomFloor = "RoomFloor";
constexpr const char* kRoomWall = "RoomWall";
constexpr const char* kRoomCeiling = "RoomCeiling";
/// Furniture, except rugs, which other furniture may stand on.
constexpr const char* kFurniture = "Furniture";
constexpr const char* kRug = "Rug";
/// The top of a bed, where a sheet is laid.
constexpr const char* kBedTop = "BedTop";

constexpr const char* kTrolley = "trolly";
constexpr const char* kTrolleyTop = "TrolleyTop";
constexpr const char* kTiltTrolley = "tilttrolly";

} // namespace tags
