#pragma once

// Things that the player meets in every business. Positions are in the parent's coordinates.

#include <string>
#include <string_view>

#include "content/kit/models.h"
#include "content/kit/plots.h"
#include "game/base/area_types.h"

class DoorOpen;
class ItemPickandPlace;
class TriggerArea;

struct DoorStyle {
    float width = 3;
    Color colour = palette::kTeal;
    /// The hover label.
    std::string name = "Door";
    AreaType area = AreaType::Room;
    /// The index of the room behind it, or -1.
    int roomId = -1;
    bool locked = false;
};

// A working door in a doorway such as kit::Doorway(plot): an object "Door" with an outline, and beside it the zone
// "DoorZone" (a TriggerDetecter) that opens it for whoever comes near.
DoorOpen& AddHingedDoor(Object& parent, const Spot& doorway, const DoorStyle& style);
DoorOpen& AddSlidingDoor(Object& parent, const Spot& doorway, const DoorStyle& style);

/// A volume named "Area" that tells items where they land and the business when the player is in it.
TriggerArea& AddArea(Object& parent, const Volume& volume, AreaType type, ObjectRelavance relatedTo);

// Pieces named "Trash", "Dust" and "Plank" that report their removal to their business, or to the room `areaId`. Their
// looks vary with their place.
Object& AddTrash(Object& parent, Vec3 position, ObjectRelavance relatedTo, int areaId = 0);
Object& AddDust(Object& parent, Vec3 position, ObjectRelavance relatedTo, int areaId = 0);
/// The spot is the plank's middle; it lies across the spot's x axis, tilted by some degrees.
Object& AddPlank(Object& parent, const Spot& spot, float length, float tilt, ObjectRelavance relatedTo);

/// Three objects whose children are a room's paintable panels: 8 Walls, 4 Floor and 4 Ceiling, all still unpainted.
struct PaintablePanels {
    Object& walls;
    Object& floor;
    Object& ceiling;
};

/// Lines a room's plot object just inside its shell, leaving the door and the window open.
PaintablePanels AddRoomPanels(Object& room, const Plot& plot);

/// What unpainted panels wear, for putting a room back.
struct BareRoomMaterials {
    std::shared_ptr<class Material> wall;
    std::shared_ptr<Material> floor;
    std::shared_ptr<Material> ceiling;
};
BareRoomMaterials UnpaintedMaterials();

/// Gives the object of a bought item all it needs to be aimed at, carried, thrown and placed freely: the model's looks,
/// a shadow, one box collider of its bounds, a body, an outline, and a pose in the hand that suits its size.
void MakeCarriable(ItemPickandPlace& item, std::string_view model, const std::vector<kit::Recolour>& recolour = {});

/// A hoverboard that is lent for a video: an object "Hoverboard" with a PlayerVechicle.
Object& AddHoverboardOffer(Object& parent, const Spot& spot, int vehicleId);
