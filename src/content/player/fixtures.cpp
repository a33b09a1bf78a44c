#include "content/player/fixtures.h"

#include "content/kit/building.h"
#include "content/kit/markers.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/player/door_open.h"
#include "game/player/layers.h"
#include "game/player/removable_pieces.h"
#include "game/player/trigger_area.h"
#include "game/player/trigger_detecter.h"

namespace {

/// Opens inwards, until the leaf lies along the wall.
constexpr float kSwingDegrees = -92;
/// How far before and behind a door its zone reaches. A room's leaves the walkway clear.
constexpr float kHingedReach = 1.3f;
constexpr float kSlidingReach = 1.9f;
/// How much of the floor before and behind a doorway is kept clear of furniture, so that a door stays passable. Behind
/// a hinged door the room its leaf swings in is kept clear too.
constexpr float kThreshold = 0.6f;
constexpr const char* kTrashModels[] = {"trash_bag", "trash_carton", "trash_litter"};

/// `swing` is how far behind the doorway the door reaches when open.
DoorOpen& MakeDoor(Object& moving, Object& parent, const Spot& doorway, const DoorStyle& style, float reach,
                   float swing) {
    auto& door = moving.Add<DoorOpen>();
    door.interactName = style.name;
    door.doorRoomId = style.roomId;
    door.isLock = style.locked;
    moving.Add<Outline>();

    const Volume volume{doorway.At(kUp * kDoorHeight / 2.0f), {style.width, kDoorHeight, 2 * reach}};
    Object& zone = kit::AreaVolume(parent, "DoorZone", volume, tags::kDoorZone);
    zone.SetLocalEuler({0, doorway.yaw, 0});
    auto& detector = zone.Add<TriggerDetecter>();
    detector.door = door;
    detector.triggerAreaType = style.area;

    const float behind = std::max(swing, kThreshold);
    const Volume passage{doorway.At({0, kDoorHeight / 2.0f, (behind - kThreshold) / 2.0f}),
                         {style.width, kDoorHeight, behind + kThreshold}};
    kit::AreaVolume(parent, "DoorPassage", passage, tags::kDoorPassage).SetLocalEuler({0, doorway.yaw, 0});
    return door;
}

/// A number that differs from place to place, and is the same at every launch.
int Variety(const Object& piece) {
    const Vec3 place = piece.Position();
    return std::abs(RoundToInt(place.x * 37 + place.y * 11 + place.z * 53));
}

/// The piece is a trigger: it can be aimed at, and nobody trips over it.
template <class Piece>
Piece& MakePiece(Object& object, Vec3 size, Vec3 centre, ObjectRelavance relatedTo, int areaId) {
    object.Add<BoxCollider>(size, centre).SetTrigger(true);
    object.Add<Outline>();
    auto& piece = object.Add<Piece>();
    piece.relatedTo = relatedTo;
    piece.areaId = areaId;
    return piece;
}

} // namespace

DoorOpen& AddHingedDoor(Object& parent, const Spot& doorway, const DoorStyle& style) {
    Object& frame = kit::HingedDoor(parent, doorway, style.width, style.colour);
    frame.name = "Doorway";
    Object& leaf = frame.Child(0);
    leaf.name = "Door";
    DoorOpen& door = MakeDoor(leaf, parent, doorway, style, kHingedReach, style.width);
    door.doorOpenAngle = kSwingDegrees;
    return door;
}

DoorOpen& AddSlidingDoor(Object& parent, const Spot& doorway, const DoorStyle& style) {
    Object& frame = kit::SlidingDoor(parent, doorway, style.width, style.colour);
    DoorOpen& door = MakeDoor(frame, parent, doorway, style, kSlidingReach, 0);
    door.isSlidingDoor = true;
    door.doorOpenSound = door.doorCloseSound = "door_slide";
    for (const Object* leaf : frame.Children()) {
        const Vec3 closed = leaf->LocalPosition();
        door.doorClosePositions.push_back(closed);
        door.doorsOpenPositions.push_back(closed + kRight * std::copysign(style.width / 2, closed.x));
    }
    return door;
}

TriggerArea& AddArea(Object& parent, const Volume& volume, AreaType type, ObjectRelavance relatedTo) {
    auto& area = kit::AreaVolume(parent, "Area", volume, tags::kAreaTrigger).Add<TriggerArea>();
    area.triggerAreaType = type;
    area.relatedTo = relatedTo;
    return area;
}

Object& AddTrash(Object& parent, Vec3 position, ObjectRelavance relatedTo, int areaId) {
    Object& trash = parent.AddChild("Trash", position);
    const int variety = Variety(trash);
    trash.SetLocalEuler({0, float(variety % 360), 0});
    kit::Dress(trash, kTrashModels[variety % std::size(kTrashModels)]);
    MakePiece<RemovableTrash>(trash, {0.75f, 0.55f, 0.7f}, kUp * 0.27f, relatedTo, areaId);
    return trash;
}

Object& AddDust(Object& parent, Vec3 position, ObjectRelavance relatedTo, int areaId) {
    Object& dust = parent.AddChild("Dust", position);
    dust.SetLocalEuler({0, float(Variety(dust) % 360), 0});
    kit::Dress(dust, "dust_patch");
    MakePiece<RemovableDust>(dust, {1.15f, 0.2f, 0.9f}, kUp * 0.1f, relatedTo, areaId);
    return dust;
}

Object& AddPlank(Object& parent, const Spot& spot, float length, float tilt, ObjectRelavance relatedTo) {
    Object& plank = parent.AddChild("Plank", spot.position, {0, spot.yaw, tilt});
    Object& wood = plank.AddChild("Wood");
    wood.SetLocalScale({length, 1, 1});
    kit::Dress(wood, "nailed_plank");
    MakePiece<RemovableWoods>(plank, {length, 0.3f, 0.12f}, {}, relatedTo, 0);
    return plank;
}
