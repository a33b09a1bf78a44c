// The lobby: the desk and its queue on the left, seats on the right, and the motel's staff.

#include "content/kit/building.h"
#include "content/kit/markers.h"
#include "content/kit/signs.h"
#include "content/motel/motel_parts.h"
#include "content/player/fixtures.h"
#include "content/staff/staff_content.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/graphic.h"
#include "game/core/game_controller.h"
#include "game/motel/cleaner_manager.h"
#include "game/motel/customer_manager.h"
#include "game/motel/motel_staff.h"
#include "game/motel/reception.h"
#include "game/motel/reception_computer.h"
#include "game/motel/room_collection_ui_manager.h"
#include "game/player/layers.h"

namespace {

// The inner faces of the walls.
constexpr float kSide = kLobbySize.width / 2 - kWallThickness;
// The front wall starts at z 0 and the room runs back from there, so this is the largest z at
// which something can hang.
constexpr float kBack = kLobbySize.depth - kWallThickness;
constexpr float kDeskX = lobby::kReceptionDesk.position.x;
// Both kinds of staff come in from here, 2 in front of the lobby's front wall.
constexpr Spot kStaffEntrance{{0, 0, -2}, 0};

// Only finishes, pictures and a few props differ between the beach map and the other. The layout
// is shared, so a piece that is moved here moves on both.
void Furnish(Object& room, bool isBeach) {
    kit::Batch batch(room, "Furnishing");
    // For solid pieces that stand on the floor. They block people, so keep them off the way to the
    // desk and the doors.
    const auto stand = [&](std::string_view model, float x, float z, float yaw = 0) {
        batch.Prop(model, {x, 0, z}, {.yaw = yaw});
    };
    // For pieces that must not block anyone or cast a shadow. That includes things on the floor,
    // such as the runner, the rug, the ropes and the cat, and not just what hangs on a wall.
    const auto hang = [&](std::string_view model, Vec3 at, float yaw = 0) {
        batch.Prop(model, at, {.yaw = yaw, .solid = false, .shadow = false});
    };

    // Panelling round the lower walls, and beams overhead.
    const kit::Finish panelling{kit::Surface::Planks, isBeach ? palette::kWalnut : palette::kOak};
    // The side panelling runs between the inner faces of the front and back walls, so a wall
    // thickness comes off at both ends.
    constexpr float kDepth = kBack - kWallThickness;
    // Centred on the wall's face, so half of the 0.05 thickness is sunk in the wall and 0.025
    // shows.
    batch.Box({0, 0.55f, kBack}, {2 * kSide, 1.1f, 0.05f}, panelling);
    for (const float x : {-kSide, kSide}) {
        batch.Box({x, 0.55f, kLobbySize.depth / 2}, {0.05f, 1.1f, kDepth}, panelling);
    }
    // The beams' tops are at kCeilingHeight - 0.11 + 0.1, which leaves 0.01 below the ceiling, so
    // the two surfaces do not coincide and flicker.
    for (const float z : {0.35f, 4.0f, 8.0f, kBack - 0.15f}) {
        batch.Box({0, kCeilingHeight - 0.11f, z}, {2 * kSide, 0.2f, 0.26f}, panelling);
    }

    // Behind the desk.
    batch.Box({kDeskX, kCeilingHeight / 2, kBack - 0.02f}, {5.4f, kCeilingHeight, 0.05f},
              {kit::Surface::Panels, isBeach ? palette::kNavy : palette::kTerracotta});
    hang("lobby_key_rack", {kDeskX, 1.75f, kBack - 0.04f}, 180);
    hang("lobby_clock", {kDeskX + 1.9f, 1.9f, kBack - 0.04f}, 180);
    hang(isBeach ? "lobby_life_ring" : "lobby_sun_mirror", {kDeskX - 1.9f, 1.9f, kBack - 0.04f}, 180);
    hang("lobby_cat", {-5.2f, 0.01f, 11.2f}, 150);
    stand("lobby_palm", -6.25f, 11.2f);
    for (const float x : {-1.7f, 1.7f}) {
        hang("lobby_pendant", {kDeskX + x, kCeilingHeight - 0.1f, 8});
    }

    // The queue.
    hang("lobby_runner", {kDeskX, 0, 4.2f});
    hang("lobby_rope", {kDeskX - 1.1f, 0, 5.6f});
    hang("lobby_rope", {kDeskX - 1.1f, 0, 3.8f});
    hang(isBeach ? "lobby_picture_sea" : "lobby_picture_desert", {-kSide, 2.2f, 7.6f}, 90);
    stand("lobby_luggage_cart", -6.3f, 7.6f, 90);

    // The seats.
    hang("lobby_rug", {4.6f, 0, 2.5f});
    stand("lobby_sofa", 6.25f, 2.5f, -90);
    stand("lobby_coffee_table", 4.9f, 2.5f, 90);
    stand("lobby_armchair", 3.4f, 1.8f, 80);
    stand("lobby_armchair", 3.4f, 3.2f, 100);
    stand("lobby_palm", 5.9f, 1.15f);
    stand("lobby_palm", 2.2f, 1.15f);
    hang(isBeach ? "lobby_picture_sea" : "lobby_picture_desert", {kSide, 2.1f, 2.5f}, -90);

    // Solid but without a shadow, a mix that neither helper gives, so it goes to the batch
    // directly.
    batch.Prop("lobby_flower_table", {2, 0, 6.6f}, {.shadow = false});

    // Along the back.
    hang("lobby_notice_board", {5.6f, 2.15f, kBack}, 180);
    stand("lobby_water_cooler", 5.4f, kBack - 0.25f, 180);
    stand("lobby_coffee_bar", kSide - 0.35f, 10.6f, -90);
    // Pieces on the right wall are turned by -90 and those on the left wall by 90, so that both
    // face into the room.
    for (const float z : {4.6f, 9.2f}) {
        hang("wall_lamp", {kSide, 2.5f, z}, -90);
        hang("wall_lamp", {-kSide, 2.5f, z}, 90);
    }
    kit::Sign(room, {{kDeskX, 2.85f, kBack - 0.1f}, 180}, "RECEPTION", {3.2f, 0.7f});
}

// Builds the desk, its monitor and the camera for working at it, and links them: the desk holds
// the computer, and the computer holds the camera. The computer is returned because the reception
// screen needs it.
ReceptionComputer& BuildDesk(Object& room) {
    const Spot& spot = lobby::kReceptionDesk;
    Object& desk = kit::Prop(room, "lobby_desk", spot.position, {.yaw = spot.yaw});
    desk.name = "ReceptionDesk";
    desk.Add<Outline>();
    Object& monitor = kit::Prop(desk, "lobby_monitor", {1.15f, 1.08f, 0}, {.yaw = 205, .shadow = false});
    monitor.Add<Outline>();

    // The offset goes through the desk's own spot, so the camera stays at the same place relative
    // to the desk, and turned with it, when kReceptionDesk changes. It is a child of the room, not
    // of the desk.
    Object& view = room.AddChild("ReceptionCamera", spot.At(Vec3{0, 1.75f, -1.6f}), {11, spot.yaw, 0});
    // Switched off before the camera is added, so that this view does not take over while the map
    // is being built.
    view.SetActive(false);
    auto& camera = view.Add<Camera>();
    camera.fieldOfView = 62;
    camera.priority = 1;
    // Every layer except the player's, so the player's own body does not fill the view from behind
    // the desk.
    camera.layers = ~layers::Bit(layers::kPlayer);

    auto& computer = monitor.Add<ReceptionComputer>();
    computer.receptionCamScript = view.Add<ReceptionCamera>();
    desk.Add<Receptiondesk>().receptionComputer = computer;
    return computer;
}

void BuildCatalogue(Object& room, Object& shopPanel) {
    Object& stand = kit::Prop(room, "lobby_brochures", {1, 0, kBack - 0.25f}, {.yaw = 180});
    stand.name = "Catalogue";
    stand.Add<Outline>();
    stand.Add<RoomCollectionCatalogue>().shopPanel = shopPanel;
    kit::Sign(room, {{1, 1.95f, kBack - 0.06f}, 180}, "Furniture Sets", {1.7f, 0.4f}, palette::kCoral);
}

// For each job SetWorkerClass says which component a worker's figure gets, and only then
// AddWorkplace makes the post. The CustomerManager must already be on managers, because the result
// of Get is used without a check.
void BuildWorkplaces(MapSite& map, Object& managers, Object& room) {
    SetWorkerClass(map, EmployeeType::Receptionist, [](Object& figure) { figure.Add<Receptionist>(); });
    managers.Get<CustomerManager>()->ReceptionistRV = AddWorkplace(map, room, EmployeeType::Receptionist,
                                                                   {.work = {{kDeskX, 0, 9.1f}, 180},
                                                                    .rest = {{-5.7f, 0, 9.9f}, 120},
                                                                    .entrance = kStaffEntrance,
                                                                    .station = lobby::kHireStation});

    SetWorkerClass(map, EmployeeType::Cleaner, [](Object& figure) { figure.Add<Cleaner>(); });
    auto& cleaners = managers.Add<CleanerManager>();
    for (const float z : {1.4f, 3.2f}) {
        // A cleaner works and rests at the same spot, facing into the room from the left side.
        // Both posts start locked, and unlike the receptionist's they get no hire station.
        const Spot post{{-6, 0, z}, 90};
        cleaners.cleanerRV.push_back(
            AddWorkplace(map, room, EmployeeType::Cleaner,
                         {.work = post, .rest = post, .entrance = kStaffEntrance, .unlocked = false}));
    }
}

/// Through the windows on either side the desk can be seen, so a mat before the door says which of the glass fronts
/// opens, and ashore, where the lobby's name hangs high above the front, a board over the door says it too. Aboard the
/// name already hangs there.
void MarkTheWayIn(Object& room, const Plot& plot) {
    const float x = plot.size.doorX;
    if (!plot.aboard) {
        // The board's centre is 0.22 above the door and its height is 0.44, so its lower edge sits
        // exactly at the top of the door. It is 0.3 wider than the doorway.
        kit::Sign(room, {{x, kDoorHeight + 0.22f, -0.1f}, 180}, "ENTRANCE", {plot.size.doorWidth + 0.3f, 0.44f},
                  palette::kCoral);
    }
    // Not solid, so that nobody is stopped by the mat in front of the door.
    kit::Prop(room, "lobby_doormat", {x, 0, -0.75f}, {.solid = false, .shadow = false});
}

/// The front desk: the lobby's cameras, and the time for which every room earns double.
void BuildReception(Reception& reception, Object& room) {
    // Each camera is given as its own position and the point it looks at. One looks from the front
    // right corner to the desk, the other from the back left corner to the middle of the entrance
    // side.
    const CctvSet cctv =
        AddCctv(room, BusinessKind::Reception,
                {{{kSide - 0.3f, 3.2f, 0.5f}, {kDeskX, 1, 8}}, {{-kSide + 0.3f, 3.2f, kBack - 0.3f}, {0, 1, 2}}},
                {{6.2f, 0, 8.5f}, -90});
    reception.cameras = cctv.cameras;
    reception.camerasObject = cctv.models;
    reception.cctvRV = cctv.station;

    // Hangs above the catalogue's sign, at the same x, and stays hidden until double rent begins.
    // The two signs on it are 0.42 high and centred at 0.22 and -0.24, which leaves a gap of 0.04
    // between them.
    Object& board = room.AddChild("DoubleRentBoard", {1, 2.85f, kBack - 0.06f});
    board.SetActive(false);
    kit::Sign(board, {{0, 0.22f, 0}, 180}, "2x Rent", {1.7f, 0.42f}, palette::kLeaf);
    reception.doubleRentTimer = {kit::Sign(board, {{0, -0.24f, 0}, 180}, "00:00", {1.7f, 0.42f}, palette::kCharcoal)};
    reception.doubleRentBoard = board;
}

} // namespace

// Expects BuildGuests to have run, since the queue is stored in the CustomerManager that it adds.
// The other managers of the lobby are added on the way.
void BuildLobby(MapSite& map, Object& managers) {
    const Plot& plot = map.plots.Get(PlotId::Lobby);
    Object& room = kit::Building(map.root, plot,
                                 {.sign = "RECEPTION",
                                  .walls = {kit::Surface::Plaster, palette::kCream},
                                  .floor = map.isBeach ? kit::Finish{kit::Surface::Parquet, palette::kPine}
                                                       : kit::Finish{kit::Surface::Tiles, palette::kSand}});
    AddSlidingDoor(room, kit::Doorway(plot), {.width = plot.size.doorWidth});
    MarkTheWayIn(room, plot);
    AddArea(room, kit::Interior(plot), AreaType::Room, ObjectRelavance::Reception);
    managers.Get<CustomerManager>()->counterQueue =
        CounterQueue(kit::Queue(room, {.front = lobby::kQueueFront, .slots = 5}));

    Furnish(room, map.isBeach);
    // The inner call runs first: the desk has to exist before its screen can be linked to the
    // computer on it. The next line works the same way, with the shop's panel made before the
    // stand that opens it.
    BuildReceptionScreen(map, managers, BuildDesk(room));
    BuildCatalogue(room, BuildFurnitureSetShop(map, managers));
    BuildWorkplaces(map, managers, room);
    BuildReception(managers.Add<Reception>(), room);
}
