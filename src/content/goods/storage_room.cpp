// The motel's storage room: bare floor for racks, with more behind two fences.

#include "content/business/business_fixtures.h"
#include "content/goods/goods_parts.h"
#include "content/kit/building.h"
#include "content/kit/signs.h"
#include "content/player/fixtures.h"
#include "game/goods/storage_room_manager.h"

namespace {

constexpr Vec3 kLitter[] = {{-3.2f, 0, 2.6f}, {2.4f, 0, 3.4f}, {-0.8f, 0, 4.8f}, {3.9f, 0, 5.6f}};
// The x of the side walls' inner faces: the room is centred on x = 0 and each wall takes one
// thickness off its half of the width.
constexpr float kSide = kStorageSize.width / 2 - kWallThickness;

// The batch makes its meshes in its destructor, so the furnishing gets its renderers when this
// function returns.
void Furnish(Object& room) {
    kit::Batch batch(room, "Furnishing");
    batch.Prop("delivery_pallet", {-4.9f, 0, 1}, {.yaw = 8});
    batch.Prop("hand_truck", {-3.6f, 0, 0.6f}, {.yaw = -15});
    batch.Prop("packing_wall", {kSide - 0.06f, 1.5f, 3.4f}, {.yaw = -90, .solid = false, .shadow = false});
    const float back = kStorageSize.depth - kWallThickness;
    // Spans the last 2 cm before the back wall: its far face touches the wall and its near face
    // stands clear, so the two surfaces do not flicker.
    batch.Box({0, 0.5f, back - 0.01f}, {2 * kSide, 1, 0.02f}, {.colour = palette::kBlue});
    for (const float x : {-kSide + 0.01f, kSide - 0.01f}) {
        batch.Box({x, 0.5f, kStorageSize.depth / 2}, {0.02f, 1, back - kWallThickness}, {.colour = palette::kBlue});
    }
    for (const float x : {-1.6f, 1.6f}) {
        // Lies 4 mm above the floor face, which the building puts at a height of 0.01. At the same
        // height the two would fight for the same pixels.
        batch.Patch({x, 0.014f, kStorageSize.depth / 2}, {0.12f, kStorageSize.depth - 0.6f},
                    {.colour = palette::kYellow});
    }
    kit::Sign(room, {{-kSide + 0.06f, 2.4f, 4}, 90}, "Boxes stay closed in here", {3.6f, 0.5f}, palette::kBlue);
}

} // namespace

void BuildStorageRoom(MapSite& map, const Plot& plot) {
    Object& room = kit::Building(map.root, plot,
                                 {.sign = "STORAGE",
                                  .walls = {kit::Surface::Bricks, palette::kLinen},
                                  .floor = {kit::Surface::Concrete, palette::kSilver}});
    auto& storage = room.Add<StorageRoomManager>();
    storage.basePrice = 1000;
    storage.requiredLevel = 3;
    AddPremises(storage, room, plot, AreaType::StorageRoom, ObjectRelavance::StorageRoom, "Storage Room")
        .Add<AreaUnlockCollider>()
        .business = storage;
    AddExpansions<ExpansionUnlockCollider>(storage, room, plot, 7.4f,
                                           {{"Left Storage Bay", 800, 5}, {"Right Storage Bay", 1500, 8}});
    AddCameras(storage, room, plot, {{4.9f, 0, 1.1f}, -45});

    // The loop below dereferences the container, so it has to be set first.
    storage.trash.container = room.AddChild("Litter");
    for (const Vec3& position : kLitter) {
        AddTrash(*storage.trash.container, position, ObjectRelavance::StorageRoom);
    }
    Furnish(room);
}
