// The rooms. All share one plan: the door at the front left, a window beside it, and free floor behind.

#include "content/ads/offer_tags.h"
#include "content/kit/building.h"
#include "content/kit/markers.h"
#include "content/kit/signs.h"
#include "content/motel/motel_parts.h"
#include "content/player/fixtures.h"
#include "engine/data/assets.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/motel/decor_collection.h"
#include "game/motel/room.h"
#include "game/motel/room_decor.h"
#include "game/motel/room_manager.h"
#include "game/motel/room_trigger.h"
#include "game/player/door_open.h"
#include "game/player/layers.h"

namespace {

// The terms of one room. BuildRoom copies them into the Room, so nothing reads this struct once
// the rooms are built.
struct RoomTerms {
    int price = 0;
    int level = 1;
    int videos = 1;
    int cleaningXp = 0;
    std::string picture;

    void Fields(Archive& archive) {
        archive("price", price);
        archive("level", level);
        archive("videos", videos);
        archive("cleaningXp", cleaningXp);
        archive("picture", picture);
    }
};

struct RoomTable {
    /// The kinds of furniture that every room needs.
    std::vector<int> mustPlace;
    /// The wall, floor and ceiling paint that come with the second cabin.
    std::vector<int> giftPaints;
    // Entry i belongs to plot i of map.plots.rooms. BuildRoom reads it with at(), so a table
    // shorter than the list of plots throws while the map is built.
    std::vector<RoomTerms> rooms;

    void Fields(Archive& archive) {
        archive("mustPlace", mustPlace);
        archive("giftPaints", giftPaints);
        archive("rooms", rooms);
    }
};

// The mat, the blocker, the lock board and the faces line up on this, so they move together when
// the room's size changes.
constexpr float kDoorX = kRoomSize.doorX;
/// Under the window. The offer to unlock a room is gone before the offer to double its rent comes.
constexpr Spot kOfferSpot{{0.6f, 0, -0.55f}, 180};
constexpr Color kDoorColours[] = {palette::kCoral, palette::kTeal, palette::kMustard};

// These keep to the way in, where furniture is least likely to stand.
constexpr Vec3 kRoamPoints[] = {{kDoorX, 0, 2.8f}, {-0.2f, 0, 4.4f}, {-1.6f, 0, 5.2f}, {0, 0, 2.4f}};
constexpr Vec3 kTrashSpots[] = {{-0.5f, 0.03f, 1.7f}, {-2.5f, 0.03f, 3.3f}, {-1.1f, 0.03f, 5}};
constexpr Vec3 kDustSpots[] = {{-1.7f, 0.05f, 2.4f}, {-0.7f, 0.05f, 3.6f}};

// Returns the object it was given, so that a part can be built, hidden and stored in one
// expression.
Object& Hidden(Object& object) {
    object.SetActive(false);
    return object;
}

void BuildInterior(Room& room, const Plot& plot) {
    Object& shell = room.GetObject();
    Room::RoomProperties& properties = room.roomProperties;
    const PaintablePanels panels = AddRoomPanels(shell, plot);
    properties.wall = panels.walls;
    properties.floor = panels.floor;
    properties.ceiling = panels.ceiling;

    properties.placedItemParent = shell.AddChild("Furniture");
    kit::Batch fittings(*properties.placedItemParent, "Fittings");
    fittings.Prop("room_curtains", {kit::kRoomWindow.x, 0, 0.25f}, {.solid = false, .shadow = false});
    fittings.Prop("room_light_switch", {-0.75f, 1.3f, 0.25f}, {.solid = false, .shadow = false});
    fittings.Prop("room_ceiling_fan", {0, kCeilingHeight - 0.05f, 4}, {.solid = false, .shadow = false});

    properties.dirtyTrashParent = shell.AddChild("Litter");
    for (const Vec3& spot : kTrashSpots) {
        // The holder carries the position and the litter sits at its origin. AddTrash picks the
        // model and the turn from the world position, so one spot can look different from room to
        // room, yet the same at every launch.
        AddTrash(properties.dirtyTrashParent->AddChild("Spot", spot), {}, ObjectRelavance::Room, properties.roomNumber);
    }
    properties.dirtyDustParent = shell.AddChild("Stains");
    for (const Vec3& spot : kDustSpots) {
        AddDust(*properties.dirtyDustParent, spot, ObjectRelavance::Room, properties.roomNumber);
    }

    for (const Vec3& point : kRoamPoints) {
        properties.customerRoamPoints.push_back(kit::Point(shell, "RoamPoint", {point}));
    }
    // The first of kRoamPoints, straight in from the door. Reordering that list moves this point
    // too.
    properties.shoppingCustomersStandPoint = properties.customerRoamPoints.front();
    kit::Point(shell, "Middle", {{0, 0, 4}});

    auto& trigger = kit::AreaVolume(shell, "Area", kit::Interior(plot)).Add<RoomTrigger>();
    trigger.areaId = properties.roomNumber;
    trigger.relatedTo = ObjectRelavance::Room;
}

void BuildDoorway(Room& room, const Plot& plot) {
    Object& shell = room.GetObject();
    Room::RoomProperties& properties = room.roomProperties;
    // The colour repeats every three rooms: numbers 0, 1 and 2 give coral, teal and mustard, and
    // number 3 gives coral again.
    room.Door = AddHingedDoor(shell, kit::Doorway(plot),
                              {.width = plot.size.doorWidth,
                               .colour = kDoorColours[properties.roomNumber % std::size(kDoorColours)],
                               .roomId = properties.roomNumber});
    kit::Prop(shell, "room_doormat", {kDoorX, 0, -0.5f}, {.solid = false, .shadow = false});

    Object& blocker = Hidden(shell.AddChild("PlayerLock", {kDoorX, kDoorHeight / 2, 0}));
    blocker.SetLayer(layers::kIgnoreRay);
    // Spans the doorway from floor to lintel, since its object hangs at half the door's height. It
    // is kept out of the navigation mesh, so that paths still lead through the doorway.
    blocker.Add<BoxCollider>(Vec3{plot.size.doorWidth, kDoorHeight, 0.1f}).shapesNavigation = false;
    room.playerLockCollider = blocker;

    // The tags hang at one spot, so two shown at once would cover each other. The same goes for
    // the two faces below.
    const auto tag = [&](std::string_view name, std::string_view words, Color colour) -> Object& {
        Object& holder = Hidden(shell.AddChild(name));
        kit::Sign(holder, {{-0.55f, 1.65f, -0.06f}, 180}, words, {0.86f, 0.28f}, colour);
        return holder;
    };
    properties.occupiedTag = tag("OccupiedTag", "Occupied", palette::kBlue);
    properties.dirtyTagParent = tag("DirtyTag", "Dirty", palette::kRed);
    properties.cleaningTag = tag("CleaningTag", "Cleaning", palette::kLeaf);

    const auto face = [&](std::string_view model) -> Object& {
        return Hidden(kit::Prop(shell, model, {kDoorX, 2.05f, -0.15f}, {.yaw = 180, .solid = false, .shadow = false}));
    };
    properties.cabinComfortVFXSad = face("room_face_sad");
    properties.cabinComfortVFXHappy = face("room_face_happy");
}

void BuildOffers(Room& room) {
    Object& shell = room.GetObject();
    Room::RoomProperties& properties = room.roomProperties;
    const kit::LockBoardParts board =
        kit::LockBoard(shell, {{kDoorX, 0, -0.5f}, 180},
                       fmt::format("{} {}", IsOnBeach() ? "Cabin" : "Room", properties.roomDisplayNumber));
    board.object.Add<RoomUnlockCollider>().roomIndex = properties.roomNumber;
    // The mesh is built while the board stands, and must lead into the room once it has gone.
    for (Collider* collider : board.object.GetAllInChildren<Collider>(Search::All)) {
        collider->shapesNavigation = false;
    }
    properties.lockBoard.lockImage = board.object;
    properties.lockBoard.lockPriceTexts = {board.detail};
    properties.lockBoard.panels = {board.detail.GetObject()};

    const RoomUnlockOffer unlock =
        AddRoomUnlockOffer(shell, kOfferSpot, properties.roomNumber, room.requiredRVToUnlocked);
    // Fetched by name from under the shell, so this has to come after the offer is added, and the
    // name must match the child's.
    properties.unlockByAdCollider = shell.Find("UnlockByAd");
    properties.totalAdsWatchedToUnlockRoomText = unlock.videosLeft;

    DoubleEarningTag& doubleRent = AddDoubleRentOffer(shell, kOfferSpot, properties.roomNumber);
    // Stands on the same spot as the unlock offer, so it starts switched off.
    doubleRent.SetActive(false);
    room.doubleEarning.tags = {doubleRent};
}

void BuildDecor(Room& room) {
    Object& shell = room.GetObject();
    auto& decor = shell.Add<RoomDecor>();
    decor.room = room;
    decor.playerStandPoint = kit::Point(shell, "StandPoint", {{-1.5f, 0.05f, 2.9f}, 35});
    decor.roomPreviewPoint = shell.AddChild("PreviewPoint", {-1.9f, 2.5f, 0.6f}, {19, 25, 0});
    const BareRoomMaterials bare = UnpaintedMaterials();
    decor.dirtyWallMat = bare.wall;
    decor.dirtyFlooorMat = bare.floor;
    decor.dirtyCeilingMat = bare.ceiling;
    room.decor = decor;
}

Room& BuildRoom(MapSite& map, int index, const RoomTable& table) {
    const Plot& plot = map.plots.rooms.at(index);
    const RoomTerms& terms = table.rooms.at(index);
    // The hundreds give the floor and the rest the place on it: index 0 on floor 0 gives 101, and
    // index kRoomsPerFloor on floor 1 gives 200 + 0 + 1 = 201. This counts on the plots being
    // listed floor by floor, kRoomsPerFloor to each full floor.
    const int displayNumber = 100 * (plot.floor + 1) + index % kRoomsPerFloor + 1;
    auto& room = kit::Building(map.root, plot, {.sign = std::to_string(displayNumber), .lined = false}).Add<Room>();
    room.requiredRVToUnlocked = terms.videos;
    // Replaces the whole struct, so it has to come before the Build calls, which read the room
    // number and store their own objects here. Assigned later, it would wipe what they stored. Any
    // floor above the ground one counts as the top floor.
    room.roomProperties = {
        .roomDisplayNumber = displayNumber,
        .roomNumber = index,
        .roomPurchasingPrice = terms.price,
        .reqLevel = terms.level,
        .isOnTopFloor = plot.floor > 0,
        .cleaningCompleteXps = terms.cleaningXp,
        .displayImg = kit::Picture(terms.picture),
    };
    for (const int subCatId : table.mustPlace) {
        room.roomProperties.roomPlacedItems.push_back({CategoryName::Furniture, subCatId});
    }
    BuildInterior(room, plot);
    BuildDoorway(room, plot);
    BuildOffers(room);
    BuildDecor(room);
    return room;
}

/// Just what a room needs: its three paints, and the plainest of each kind of furniture.
std::vector<ItemKey> GiftList(const RoomTable& table) {
    std::vector<ItemKey> gifts;
    for (int subCatId = 0; subCatId < int(table.giftPaints.size()); ++subCatId) {
        // The place in giftPaints is the kind of paint and the value is the item: {4, 7, 2} would
        // give item 4 of kind 0, item 7 of kind 1 and item 2 of kind 2. Reordering the table
        // therefore changes which surface a paint is for.
        gifts.push_back({CategoryName::Paint, subCatId, table.giftPaints[subCatId]});
    }
    for (const int subCatId : table.mustPlace) {
        gifts.push_back({CategoryName::Furniture, subCatId, 0});
    }
    return gifts;
}

} // namespace

// The map's plots and its GameController must exist before this is called.
void BuildRooms(MapSite& map, Object& managers) {
    const auto table = Assets::Load<RoomTable>("motel/rooms.json");
    auto& manager = managers.Add<RoomManager>();
    for (int index = 0; index < int(map.plots.rooms.size()); ++index) {
        // Rooms are added in index order, so a room's number is also its place in manager.rooms.
        manager.rooms.push_back(BuildRoom(map, index, table));
    }
    // On the walkway before the foot of the stairs, which both kinds of walker can reach.
    manager.stairsPoints = {map.plots.Get(PlotId::Lobby).At(Vec3{-9.5f, 0, -1.5f})};

    auto& camera = Hidden(managers.AddChild("DecorPreviewCamera")).Add<Camera>();
    camera.fieldOfView = 68;
    camera.priority = 1;
    // Every layer but the player's, so that the player does not show up in the preview.
    camera.layers = ~layers::Bit(layers::kPlayer);
    manager.roomsPreviewCamera = camera;

    map.Find<GameController>().CabintwoRewardedItems = GiftList(table);
}

// Call after BuildRooms, since it goes through the manager's rooms and the decor of each. It
// stores a builder for each room and collection; the points themselves appear only when that
// builder is run on a placer.
void AddPlacementPoints(Object& managers, const std::vector<RoomDecorCollection>& collections) {
    for (const RoomDecorCollection& collection : collections) {
        // The list is copied into the lambda, because the rooms keep it and it may run after
        // `collections` is gone.
        const auto buildPlacer = [pieces = collection.collectionItems](Object& placer) {
            for (const DecorCollectionItem& piece : pieces) {
                // Paint covers a surface and has no place to stand, so it gets no point.
                if (piece.category != CategoryName::Paint) {
                    Object& point = placer.AddChild("Point", piece.position, {0, piece.yaw, 0});
                    point.Add<DecorPlacementPoint>().item = {piece.category, piece.subCatId, piece.itemId};
                }
            }
        };
        for (const Ref<Room>& room : managers.Get<RoomManager>()->rooms) {
            // Stored by the collection's id, so a second collection with the same id would replace
            // the first.
            room->decor->collectionPlacers[collection.colliectionId] = {"Placer", buildPlacer};
        }
    }
}
