/*
 * Lays out the two maps as tables of fixed coordinates, each built once on first use and then
 * handed out by const reference. Both plans go through the same two helpers and then add what is
 * particular to their map. The main building has to come before the forecourt, which makes one
 * parking bay for each room already in the table. The lookups search the businesses only, and the
 * coordinate functions turn a place given relative to a spot into map coordinates.
 */
#include "content/kit/plots.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// The numbers run width, depth, the door's x and the door's width, so a third number of 0 puts the
// door in the middle of the front.
constexpr PlotSize kCafeSize{18, 12, 0, 3};
constexpr PlotSize kLaundrySize{12, 12, 0, 3};
constexpr PlotSize kGymSize{14, 12, 0, 3};
constexpr PlotSize kPoolSize{16, 18, 0, 3};
constexpr PlotSize kGasStationSize{24, 18, 0, 8};
constexpr PlotSize kCarWashSize{18, 14, 0, 4};
constexpr PlotSize kTeaserSize{14, 12, 0, 3};
// Four 8 m units on each side of the corridor give the depth of 32, and 10 + 6 + 10 gives the
// width of 26.
constexpr PlotSize kCinemaSize{26, 32, 0, 3}; // seven halls and a foyer, 8 m by 10 m each, along a 6 m corridor
constexpr PlotSize kOpenAirScreenSize{14, 12, 0, 3};
constexpr PlotSize kPartyDeckSize{20, 12, 0, 20};
constexpr PlotSize kBridgeSize{18, 8, 0, 3};

// Leaves 1 m between neighbouring cars of the greatest width a bay allows, 2.2 m.
constexpr float kBayPitch = 3.2f;

// Both maps share one plan: a hall with the lifts and stairs between x = -8 and 8, the rooms to its left and the lobby
// to its right, all fronting one line. `front` is that line's ground-floor point at x = 0.
void PlanMainBuilding(MapPlots& map, Vec3 front, int roomFloors, int floors) {
    // Both shafts must exist before the loop adds stops to them by index.
    map.lifts.resize(2);
    for (int floor = 0; floor < floors; ++floor) {
        const Vec3 base = front + Vec3{0, kStoreyHeight * static_cast<float>(floor), 0};
        map.floorHeights.push_back(base.y);
        map.lifts[0].stops.push_back({PlotId::Lift, "CargoLift", {base + Vec3{-2, 0, 4}}, kLiftSize, floor});
        map.lifts[1].stops.push_back({PlotId::Lift, "GuestLift", {base + Vec3{-6, 0, 4}}, kLiftSize, floor});
        // With fewer room floors than floors, as on Beach with 3 and 4, the top floor still gets
        // its height and lift stops but no rooms.
        for (int i = 0; floor < roomFloors && i < kRoomsPerFloor; ++i) {
            // Room centres step left from the hall's edge at x = -8: i = 0 gives -11.5 and i = 5
            // gives -46.5, so the row ends at x = -50.
            const float x = -8 - kRoomSize.width * (static_cast<float>(i) + 0.5f);
            const std::string name = "Room" + std::to_string(100 * (floor + 1) + i + 1);
            map.rooms.push_back({PlotId::Room, name, {base + Vec3{x, 0, 0}}, kRoomSize, floor});
        }
    }
    const float height = kStoreyHeight * static_cast<float>(floors);
    // One box spans all storeys, so its centre lies at half the height: four storeys make it 16
    // high, centred 8 above the ground floor.
    map.slopes.push_back({front + Vec3{6.5f, height / 2, 6}, {2.6f, height, 7.6f}});
    // The lobby covers x = 8 to 22 and the supermarket 22 to 40. They share a wall line, so
    // widening one means moving its neighbours.
    map.businesses.push_back({PlotId::Lobby, "Lobby", {front + Vec3{15, 0, 0}}, kLobbySize});
    map.businesses.push_back({PlotId::Supermarket, "Supermarket", {front + Vec3{31, 0, 0}}, kSupermarketSize});
}

// The car park, the delivery bay and the road are alike too. `kerb` is the pavement's edge at x = 0.
void PlanForecourt(MapPlots& map, Vec3 kerb) {
    const auto at = [kerb](float x, float z) { return kerb + Vec3{x, 0, z}; };
    // Desert's 12 rooms end the row of bays at x = -45.2, Beach's 18 at x = -64.4. The cars keep
    // yaw 0, nose towards the building.
    for (size_t i = 0; i < map.rooms.size(); ++i) {
        const float x = -10 - kBayPitch * static_cast<float>(i);
        map.parkingBays.push_back({{at(x, -3)}, at(x, -10)});
    }
    // Both routes end at z = -10, the line on which the bays' aisle points lie, so a car can carry
    // on along it to its bay.
    map.carRoutes = {
        {at(120, -21), at(3, -21), at(-1, -19), at(-2, -13), at(-5, -10)},
        {at(-120, -25), at(-6, -25), at(-2, -22), at(-2, -13), at(-5, -10)},
    };
    map.deliveryBay = {at(22, -8), -90};
    map.deliveryDrop = {at(28, -2.5f), 0};
    map.collectionBay = {at(56, -4.5f), -90};
    // The entry ends on the delivery bay's own point, heading towards -x as the bay's yaw of -90
    // does, and the exit goes on the same way. Moving the bay means changing both paths.
    map.truckEntry = {at(130, -21), at(52, -21), at(46, -18), at(43, -11), at(38, -8), at(22, -8)};
    map.truckExit = {at(12, -8), at(7, -11), at(5, -18), at(0, -21), at(-130, -21)};
}

MapPlots PlanDesert() {
    MapPlots map;
    PlanMainBuilding(map, {0, 0, 0}, 2, 2);
    PlanForecourt(map, {0, 0, -4.5f});
    // Appended, since the lobby and the supermarket are already in the list. Plots at z = -37 are
    // turned by 180, so they reach away from the road, the cafe to z = -49, with their doors
    // towards the main building.
    map.businesses.insert(map.businesses.end(),
                          {
                              {PlotId::Storage, "Storage", {{46, 0, 0}}, kStorageSize},
                              {PlotId::ClothStore, "ClothStore", {{59, 0, 0}}, kClothStoreSize},
                              {PlotId::MallTeaser, "MallTeaser", {{77, 0, 0}}, kTeaserSize},
                              {PlotId::Pool, "Pool", {{-61, 0, 0}}, kPoolSize},
                              {PlotId::CinemaTeaser, "CinemaTeaser", {{-52, 0, -37}, 180}, kTeaserSize},
                              {PlotId::Gym, "Gym", {{-34, 0, -37}, 180}, kGymSize},
                              {PlotId::Laundry, "Laundry", {{-17, 0, -37}, 180}, kLaundrySize},
                              {PlotId::Cafe, "Cafe", {{3, 0, -37}, 180}, kCafeSize},
                              {PlotId::GasStation, "GasStation", {{31, 0, -37}, 180}, kGasStationSize},
                              {PlotId::CarWash, "CarWash", {{57, 0, -37}, 180}, kCarWashSize},
                          });
    map.playerStart = {{-20, 0, -21}, 52};
    map.looseItems = {{47.5f, 0, -7}};
    map.guestArrival = {{-6, 0, -5.5f}, 60};
    map.thiefEntries = {{{-70, 0, -14}, 90}, {{82, 0, -14}, -90}, {{16, 0, -35}, 0}};
    map.boosterSpots = {{{10, 0, -5.8f}, 180}, {{20, 0, -5.8f}, 180}};
    map.hoverboardSpots = {{{3.5f, 0, -5.8f}, 180}, {{6.5f, 0, -5.8f}, 180}};
    map.offerSpots = {{{23, 0, -5.8f}, 180}, {{36, 0, -5.8f}, 180}, {{39, 0, -5.8f}, 180}, {{42, 0, -5.8f}, 180}};
    map.droneDrops = {{15, 0, -8}, {0, 0, -8}, {33, 0, -8}};
    map.walkways = {
        {{-48, 0, -2}, {-34, 0, -2}, {-20, 0, -2}, {-4, 0, -2}, {12, 0, -2}, {28, 0, -2}, {44, 0, -2}, {60, 0, -2}},
        {{-48, 4, -2}, {-34, 4, -2}, {-20, 4, -2}, {-4, 4, -2}, {2.5f, 4, 6}},
    };
    return map;
}

// A lap of one deck: along the quay side, round the stern or through the hall, and back along the sea side.
std::vector<Vec3> DeckLap(float y) {
    std::vector<Vec3> lap;
    for (const float x : {36.0f, 20.0f, 2.5f, -16.0f, -32.0f, -48.0f}) {
        lap.push_back({x, y, -15});
    }
    for (const float x : {-48.0f, -32.0f, -16.0f, 2.5f, 20.0f, 36.0f}) {
        lap.push_back({x, y, 15});
    }
    return lap;
}

MapPlots PlanBeach() {
    constexpr float kQuay = 18;
    constexpr float kMain = 21;
    // This is 33, the height PlanMainBuilding gives to floor index 3, which is why the plots
    // placed at kSun carry floor 3.
    constexpr float kSun = kMain + 3 * kStoreyHeight;
    MapPlots map;
    PlanMainBuilding(map, {0, kMain, -13}, 3, 4);
    PlanForecourt(map, {0, kQuay, -33});
    map.businesses.insert(map.businesses.end(),
                          {
                              {PlotId::ClothStore, "ClothStore", {{15, kMain, 13}, 180}, kClothStoreSize},
                              {PlotId::Cafe, "Cafe", {{31, kMain, 13}, 180}, kCafeSize},
                              {PlotId::Laundry, "Laundry", {{-14, kMain, 13}, 180}, kLaundrySize},
                              {PlotId::Gym, "Gym", {{-27, kMain, 13}, 180}, kGymSize},
                              {PlotId::PartyDeck, "PartyDeck", {{-54, kMain, 0}, -90}, kPartyDeckSize},
                              {PlotId::Cinema, "Cinema", {{8, kMain + kStoreyHeight, 0}, 90}, kCinemaSize, 1},
                              {PlotId::Pool, "Pool", {{-12, kSun, 0}, -90}, kPoolSize, 3},
                              {PlotId::OpenAirScreen, "OpenAirScreen", {{12, kSun, 0}, 90}, kOpenAirScreenSize, 3},
                              {PlotId::Bridge, "Bridge", {{31, kSun, 0}, 90}, kBridgeSize, 3},
                          });
    // Has to run after the last plot is added, because a plot pushed later would keep aboard =
    // false.
    for (auto* plots : {&map.rooms, &map.businesses, &map.lifts[0].stops, &map.lifts[1].stops}) {
        for (Plot& plot : *plots) {
            plot.aboard = true;
        }
    }
    map.playerStart = {{-4.5f, kMain, -15.4f}, 65};
    map.looseItems = {{47, kMain, 0}};
    // The box reaches from y = 18 to 24, so it holds the whole climb from the quay at 18 to the
    // main deck at 21.
    map.slopes.push_back({{2.5f, kMain, -25.5f}, {3.4f, 6, 8.6f}});
    map.guestArrival = {{-3, kQuay, -32}, 60};
    map.thiefEntries = {{{-52, kMain, 14}, 90}, {{44, kMain, 12}, -90}, {{-52, kMain, -14}, 90}};
    map.boosterSpots = {{{6.5f, kMain, 3}, -90}, {{6.5f, kMain, 6}, -90}};
    map.hoverboardSpots = {{{-6.5f, kMain, 0}, 90}, {{-6.5f, kMain, 3}, 90}};
    map.offerSpots = {
        {{6.5f, kMain, 9}, -90}, {{-6.5f, kMain, 6}, 90}, {{-6.5f, kMain, 9}, 90}, {{-2.5f, kMain, -3.5f}}};
    map.droneDrops = {{53, kMain, -5}, {53, kMain, 5}, {57, kMain, 0}};
    for (const float y : map.floorHeights) {
        map.walkways.push_back(DeckLap(y));
    }
    // The voyage's foam drifts at y = 15, just clear of the water.
    map.seaLevel = 14.9f;
    map.mainDoor = {{2.5f, kMain, -17.5f}, 0};
    // Covers y from 14 to 28 and z from -78.2 to -18.2, so it ends 0.7 short of the main door at z
    // = -17.5.
    map.quay = {{0, 21, -48.2f}, {220, 14, 60}};
    return map;
}

} // namespace

// Turns the offset about the vertical axis, then adds the position; height is not turned. At yaw
// 90 a local (0, 0, 1) becomes (1, 0, 0), and at yaw 180 both x and z change sign.
Vec3 Spot::At(Vec3 local) const {
    const float sine = std::sin(glm::radians(yaw));
    const float cosine = std::cos(glm::radians(yaw));
    return position + Vec3{local.x * cosine + local.z * sine, local.y, local.z * cosine - local.x * sine};
}

// Yaws add up without being wrapped, so 180 within 180 gives 360.
Spot Spot::At(const Spot& local) const {
    return {At(local.position), yaw + local.yaw};
}

// Returns the first match among the businesses. Rooms and lift stops are not searched, so asking
// for PlotId::Room gives null even though the map has rooms.
const Plot* MapPlots::Find(PlotId id) const {
    const auto found = std::ranges::find(businesses, id, &Plot::id);
    return found == businesses.end() ? nullptr : &*found;
}

const Plot& MapPlots::Get(PlotId id) const {
    if (const Plot* plot = Find(id)) {
        return *plot;
    }
    throw std::out_of_range("This map has no plot of kind " + std::to_string(static_cast<int>(id)));
}

// The table is built on the first call and lives until the program ends, so references and
// pointers into it may be kept.
const MapPlots& DesertPlots() {
    static const MapPlots plots = PlanDesert();
    return plots;
}

const MapPlots& BeachPlots() {
    static const MapPlots plots = PlanBeach();
    return plots;
}
