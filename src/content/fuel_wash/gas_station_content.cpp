// The gas station's forecourt. Its lanes run along -x in the plot, parallel to the road: a car turns in at the +x end,
// queues, stops at its pump and drives out at the -x end. The tank and the truck's lane are at the back.

#include "content/ads/offer_tags.h"
#include "content/business/business_fixtures.h"
#include "content/fuel_wash/fuel_wash_content.h"
#include "content/kit/batch.h"
#include "content/kit/building.h"
#include "content/kit/map_site.h"
#include "content/kit/markers.h"
#include "content/kit/models.h"
#include "content/kit/signs.h"
#include "content/kit/surfaces.h"
#include "content/player/fixtures.h"
#include "content/staff/staff_content.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/render/effects.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "game/business/traffic.h"
#include "game/core/localization.h"
#include "game/core/sound_controller.h"
#include "game/fuel_wash/fuel_attendant.h"
#include "game/fuel_wash/fuel_machine.h"
#include "game/fuel_wash/fuel_nozel.h"
#include "game/fuel_wash/fuel_offers.h"
#include "game/fuel_wash/fuel_truck.h"
#include "game/fuel_wash/gas_station_manager.h"
#include "game/fuel_wash/gas_station_vehicle.h"
#include "game/player/aim_shape.h"
#include "game/player/layers.h"
#include "game/ui/clear_of_labels.h"
#include "game/ui/toast_placement.h"
#include "game/ui/upgrades_ui_manager.h"

namespace {

using kit::Surface;

/// The eastbound lane of the road, in the plot's coordinates, and how far off its ends lie.
constexpr float kRoadZ = -7.5f;
constexpr float kRoadFar = 100;
constexpr float kLaneEntryX = 11.2f;
constexpr float kLaneEndX = -9;
constexpr float kExitX = -11.6f;
constexpr float kPumpX = -2;
constexpr float kIslandZ = 7.25f;
constexpr float kTruckLaneZ = 14;
constexpr float kStopX[] = {-3.2f, 2.6f, 8.4f};
/// Behind a car's middle, where its fuel cap is.
constexpr float kCapBehind = 1.2f;
constexpr float kCapSide = 0.93f;
constexpr float kCapHeight = 0.8f;
constexpr float kCapArrowAbove = 0.1f;
/// What takes the nozzle's tap round the cap: the rear of the car's side, from its sill to its windows, a little proud
/// of the body, so that a player beside the car hits it without aiming at the small cap itself.
constexpr Vec3 kCapReach{0.3f, 0.7f, 1.6f};
/// The countdown over the roof, and the words over its figures, in metres.
constexpr Vec2 kCountdownPlate{1.4f, 0.52f};
/// In units of the plate's height, which is a hundred: the figures' strip and letters, the words' strip and letters.
constexpr float kCountdownFigures = 60;
constexpr float kCountdownFigureSize = 46;
constexpr float kCountdownWords = 38;
constexpr float kCountdownWordSize = 24;
constexpr float kCountdownCorner = 14;
/// The countdown's middle stands this far over the roof: near the eye's height, so that it reads in the middle of the
/// view from beside the car, not up among the HUD's cards.
constexpr float kCountdownOverRoof = 0.32f;
/// Seen through walls, the countdown reads across the forecourt and no further: beyond, it is too small to read, and
/// stood over the car wash's walls as clutter.
constexpr float kCountdownReadableMetres = 15;
/// The words by a lit cap, in metres: well above the cap, at the height of the windows, where the buttons at the foot
/// of the window do not reach, and ahead of it, beside the guide's arrow that comes down onto the cap from above.
constexpr float kCapTagAbove = 0.55f;
constexpr float kCapTagAhead = 0.45f;
constexpr Vec2 kCapTag{0.46f, 0.14f};
constexpr float kCapTagWordSize = 62;

struct LanePlan {
    float z;
    /// The pump's yaw, towards the lane.
    float pumpYaw;
    float pumpZ;
    int price;
    int level;
};

constexpr LanePlan kLanes[] = {
    {4.0f, 180, 6.6f, 600, 2},
    {10.5f, 0, 7.9f, 1800, 5},
};

struct TankPlan {
    const char* model;
    float litres;
    int price;
    int videos;
};

constexpr TankPlan kTanks[] = {
    {"fuel_tank_small", 500, 0, 0},
    {"fuel_tank_medium", 1000, 1500, 3},
    {"fuel_tank_large", 2000, 4000, 5},
};
constexpr Spot kTankSpot{{4, 0, 16.6f}, 0};

struct CarLook {
    std::string_view model;
    Color paint;
    float tank;
};

constexpr CarLook kCars[] = {
    {"guest_car_sedan", palette::kTeal, 20},   {"guest_car_pickup", palette::kOrange, 28},
    {"guest_car_wagon", palette::kPlum, 24},   {"guest_car_convertible", palette::kSky, 20},
    {"guest_car_camper", palette::kCoral, 30},
};

kit::Finish Paint(Color colour) {
    return {.colour = colour};
}

Object& Route(Object& parent, std::string_view name, const std::vector<Vec3>& points) {
    return kit::Route(parent, name, points);
}

Vec3 OnLane(float x, float z) {
    return {x, 0, z};
}

// A car: the guests' models in other paints, with a cap on each side and a countdown over the roof.

/// By the cap, what it is, while it is lit for the nozzle in hand: the cap sits low on the car's side, where the HUD's
/// buttons may lie over it, and its words stand higher and step out from under the HUD. The cap on the left is turned
/// round, so that ahead of the car is behind it.
void AddCapTag(Object& cap, VehicleFuelPoint& socket, float side) {
    Object& tag = AddWorldCanvas(cap, "CapTag", {0, kCapTagAbove, side > 0 ? kCapTagAhead : -kCapTagAhead}, kCapTag);
    Canvas& canvas = *tag.Get<Canvas>();
    canvas.unitsPerMetre = 100 / kCapTag.y;
    canvas.worldSize = kCapTag * canvas.unitsPerMetre;
    canvas.faceCamera = true;
    canvas.cullDistance = 14;
    AddRect(tag, "Card").Add<Image>(palette::kNavy, Sprite::Rounded(30));
    Localize(AddRect(tag, "Words").Add<Text>("", kCapTagWordSize, palette::kYellow), "Fuel cap");
    tag.Add<ClearOfHud>();
    tag.Add<ClearOfLabels>();
    socket.tag = tag;
    socket.tagHome = tag.LocalPosition();
    tag.SetActive(false);
}

void AddFuelCap(Object& car, GasStationVehicle& vehicle, float side) {
    // The guide's arrow points at the cap by this holder, whose place is the arrow's tip: on the cap's rim, not above
    // the body, where it would seem to show the window or a pickup's bed.
    Object& mark = car.AddChild(side > 0 ? "FuelCapMarkRight" : "FuelCapMarkLeft",
                                {side * kCapSide, kCapHeight + kCapArrowAbove, -kCapBehind});
    Object& cap = mark.AddChild(side > 0 ? "FuelCapRight" : "FuelCapLeft", {0, -kCapArrowAbove, 0});
    cap.SetLocalEuler({0, side > 0 ? 0.0f : 180.0f, 0});
    kit::Dress(cap, "fuel_cap");
    cap.Add<BoxCollider>(kCapReach);
    // Lit while the player holds the nozzle for this car.
    cap.Add<Outline>();
    auto& socket = cap.Add<VehicleFuelPoint>();
    socket.vehicle = car;
    socket.nozelPoint = cap.AddChild("Nozel", {0.1f, -0.08f, 0}, {0, 90, 0});
    socket.arrowPoint = mark;
    socket.isOnLeft = side < 0;
    AddCapTag(cap, socket, side);
    cap.SetActive(false);
    vehicle.fuelPoints.push_back(cap);
}

void AddCountdown(Object& car, GasStationVehicle& vehicle, float roof) {
    Object& container = car.AddChild("WaitTime", {0, roof + kCountdownOverRoof, 0});
    Text& figures = kit::PlainLettering(container, {{0, 0, 0.03f}}, kCountdownPlate, palette::kYellow);
    figures.GetObject().Get<UiRect>()->place = Place::Bottom(kCountdownFigures);
    figures.size = kCountdownFigureSize;
    vehicle.remWaitTimeText = figures;
    // Over the figures, what they count, from the moment they first show: how long the car waits for the nozzle.
    Object& plate = *figures.GetObject().Parent();
    // Turned full to whoever looks, so that it reads from any side and steps out from under the HUD as it is seen;
    // and over what stands before it, as the pump that the player takes the nozzle from, so that the time is seen to
    // run wherever the car is in view.
    plate.Get<Canvas>()->faceCamera = true;
    plate.Get<Canvas>()->seenThroughWalls = true;
    plate.Get<Canvas>()->cullDistance = kCountdownReadableMetres;
    Localize(AddRect(plate, "Words", Place::Top(kCountdownWords)).Add<Text>("", kCountdownWordSize, palette::kCream),
             "Waits for the nozzle");
    // The card behind the words is drawn with them, so that it steps out from under the HUD with them, or is hidden
    // with them where it finds no room, rather than stand there empty.
    Object& card = AddRect(plate, "Card");
    card.Add<Image>(palette::kNavy, Sprite::Rounded(kCountdownCorner));
    card.SetSiblingIndex(0);
    plate.Add<ClearOfHud>();
    plate.Add<ClearOfLabels>();
    vehicle.waitTimeContainer = container;
    container.SetActive(false);
}

void BuildStationCar(Object& car, const CarLook& look, int id) {
    car.tag = tags::kCustomerCar;
    kit::Dress(car, look.model, {{"coral", look.paint}});
    kit::Shadow(car, {2.2f, 4.8f});
    kit::AddColliders(car, look.model);
    car.Add<Body>(true);
    car.Add<NavObstacle>(Vec3{1.8f, 1.5f, 4.2f}, Vec3{0, 0.75f, 0});
    auto& engine = car.Add<AudioSource>("car_engine");
    engine.loop = engine.playOnEnable = true;
    engine.range = 25;
    engine.volume = 0.4f;
    kit::OnTheRoad(car, look.model);

    auto& vehicle = car.Add<GasStationVehicle>();
    vehicle.vehicleId = id;
    vehicle.maxFuel = look.tank;
    // The first cap is on the car's left, the second on its right.
    AddFuelCap(car, vehicle, -1);
    AddFuelCap(car, vehicle, 1);
    AddCountdown(car, vehicle, kit::ModelBounds(look.model).max.y);
    for (Object* wheel : car.FindAll("Wheel")) {
        vehicle.wheels.push_back(wheel);
    }
}

void BuildTanker(Object& truck) {
    kit::Dress(truck, "fuel_tanker");
    kit::Shadow(truck, {2.6f, 7.6f}, {0, 0, -0.5f});
    kit::AddColliders(truck, "fuel_tanker");
    truck.Add<Body>(true);
    auto& engine = truck.Add<AudioSource>("truck_engine");
    engine.loop = engine.playOnEnable = true;
    engine.range = 35;
    engine.volume = 0.5f;
    kit::OnTheRoad(truck, "fuel_tanker");
    auto& tanker = truck.Add<FuelTruck>();
    tanker.pipeStartPosition = truck.Find("Hose");
    auto& hose = truck.AddChild("HoseLine").Add<Line>();
    hose.width = 0.09f;
    hose.color = palette::kCharcoal;
    hose.SetEnabled(false);
    tanker.truckPipe = hose;
}

// A pump with its readouts, its holder and its nozzle on a hose.

/// What the aim meets of a pump, as it is drawn: its plinth, its body with the panels on its face, and its head. The
/// model's bounds, which cars, people and the walkable area meet, reach past the body to the hose that hangs at its
/// side, where the car's cap beyond is seen beside the body and aimed at.
const Bounds kPumpAimShapes[] = {
    {{-0.45f, 0, -0.3f}, {0.45f, 0.14f, 0.3f}},
    {{-0.4f, 0.14f, -0.25f}, {0.4f, 1.64f, 0.27f}},
    {{-0.43f, 1.64f, -0.28f}, {0.43f, 1.9f, 0.3f}},
};

/// A label and its value on the pump's face, which the player reads from the lane: the pump's -x is on the right.
void AddReadout(Object& pump, std::string_view label, Vec3 at, Ref<Text>& value, Color colour) {
    kit::Lettering(pump, {{at.x + 0.15f, at.y, at.z}}, label, {0.3f, 0.08f}, colour);
    value = kit::PlainLettering(pump, {{at.x - 0.15f, at.y, at.z}}, {0.28f, 0.09f}, colour);
}

FuelMachine& AddPump(Object& forecourt, GasStationManager& station, FillingPoint& point, int index,
                     const LanePlan& lane) {
    Object& pump = kit::Prop(forecourt, "fuel_pump", {kPumpX, 0.18f, lane.pumpZ}, {.yaw = lane.pumpYaw});
    pump.name = fmt::format("FuelMachine{}", index);
    pump.Add<AimShape>();
    for (const Bounds& drawn : kPumpAimShapes) {
        pump.Add<BoxCollider>(drawn).SetTrigger(true);
    }
    pump.Add<Outline>();
    auto& machine = pump.Add<FuelMachine>();
    auto& sound = pump.Add<AudioSource>("fuel_pump");
    sound.loop = true;
    sound.range = 12;
    machine.pumpSound = sound;

    const float face = 0.275f;
    AddReadout(pump, "Litres", {0, 1.52f, face}, machine.currentFuelText, palette::kLime);
    AddReadout(pump, "Due $", {0, 1.38f, face}, machine.currentPriceText, palette::kYellow);
    AddReadout(pump, "Wanted", {0, 1.24f, face}, machine.orderedFuelText, palette::kSky);
    AddReadout(pump, "$ / L", {0, 0.9f, face}, machine.fuelPriceText, palette::kNavy);
    AddReadout(pump, "Tank", {0, 0.7f, face}, machine.reserveGasText, palette::kNavy);
    Object& bar = kit::Prop(pump, "fuel_bar", {-0.3f, 1.18f, face}, {.solid = false, .shadow = false});
    bar.SetLocalScale({0, 0, 1});
    machine.fuelBar = bar;

    Object& holder = kit::Prop(pump, "fuel_nozzle_holder", {0.47f, 0.92f, 0.27f}, {.solid = false, .shadow = false});
    holder.name = "NozelHolder";
    holder.Add<BoxCollider>(Vec3{0.22f, 0.34f, 0.26f});
    auto& rest = holder.Add<FuelMachineNozelPoint>();
    rest.machine = machine;
    rest.fuelNozelPoint = holder.AddChild("Rest", {0.02f, 0.1f, 0.02f}, {0, 0, 0});
    machine.fuelNozelPoint = holder;

    Object& nozelObject = forecourt.AddChild(std::string(FuelNozel::kName));
    auto& nozel = nozelObject.Add<FuelNozel>();
    MakeCarriable(nozel, "fuel_nozzle");
    nozel.canPlaceDynamically = false;
    // In the hand it hears the press before what is aimed at, to say why a press at the car does nothing.
    nozel.interactsWhileHeld = true;
    nozel.camChildScale = 1.2f;
    nozel.pickedPosition = {0.22f, -0.28f, 0.55f};
    nozel.pickedAngle = {0, -10, 0};
    nozel.fuelMachine = machine;
    // The cap is under two metres from the pump; the rest lets the player walk round the car's back with the nozzle.
    nozel.nozelPipeLength = 5.5f;
    nozel.machineNozelPoint = holder;
    nozel.indicator = {rest.fuelNozelPoint};
    nozel.objectRelatedTo = ObjectRelavance::None;
    // It hangs on its holder, as it does each time it is put back, rather than falling to the forecourt below.
    nozelObject.SetPose(rest.fuelNozelPoint->GetPose());
    nozel.SetKinematic(true);
    auto& hose = nozelObject.AddChild("Hose").Add<Line>();
    hose.width = 0.05f;
    hose.color = palette::kBlack;
    nozel.hose = hose;
    nozel.hoseStart = pump.Find("Hose");
    machine.fuelNozel = nozelObject;

    point.fuelMachine = machine;
    point.fuelNozel = nozel;
    point.fuelPipe = hose.GetObject();
    (void)station;
    return machine;
}

void AddLane(MapSite& map, Object& forecourt, GasStationManager& station, int index, const LanePlan& lane) {
    FillingPoint& point = station.fillingPoints.emplace_back();
    point.displayName = fmt::format("Filling Machine {}", index + 1);
    point.basePrice = point.fillingStationPrice = lane.price;
    point.reqLevel = lane.level;
    point.displayImg = kit::Picture("fuel_pump");

    std::vector<Vec3> route;
    if (index == 0) {
        route = {OnLane(kLaneEntryX - 0.8f, 1.2f), OnLane(9.6f, lane.z)};
    } else {
        route = {OnLane(kLaneEntryX + 0.4f, 3), OnLane(kLaneEntryX + 0.4f, 7.6f), OnLane(9.8f, lane.z)};
    }
    for (int stop = int(std::size(kStopX)) - 1; stop >= 0; --stop) {
        route.push_back(OnLane(kStopX[stop], lane.z));
    }
    route.push_back(OnLane(kLaneEndX, lane.z));
    point.routeParent = Route(forecourt, fmt::format("Lane{}", index), route);
    // The stops are the lane's own route points.
    for (int stop = 0; stop < int(std::size(kStopX)); ++stop) {
        Object& place = point.routeParent->Child(int(route.size()) - 2 - stop);
        point.fuelStopPoints.push_back({place, nullptr});
    }

    FuelMachine& machine = AddPump(forecourt, station, point, index, lane);
    const float towardsLane = lane.z < kIslandZ ? -1.0f : 1.0f;
    const float machineFront = lane.pumpZ + towardsLane * 0.75f;
    point.fuelMachinePoint =
        kit::Point(forecourt, "AttendantAtPump", {{kPumpX - 0.5f, 0, machineFront}, towardsLane < 0 ? 0.0f : 180.0f});
    point.fuelFillingPoint =
        kit::Point(forecourt, "AttendantAtCar",
                   {{kPumpX + 0.6f, 0, lane.z - towardsLane * 1.45f}, towardsLane < 0 ? 180.0f : 0.0f});

    // Until it is bought, a board stands in the lane and a video sign beside it.
    point.lockImage = forecourt.AddChild(fmt::format("Lock{}", index));
    Object& board = AddLockBoard(point, {{-6.6f, 0, lane.z}, 180}, point.displayName);
    board.Add<FuelUnlockCollider>().unlockIndex = index;
    const VideoSign sign =
        AddVideoSign(*point.lockImage, "UnlockByAd", {{-4.9f, 0, lane.z - 0.2f}, 180}, "🔓", "Unlock Free");
    sign.object.Add<UnlockFuelMachineByAd>().fuelMachineIndex = index;
    machine.unlockByAdsCollider = {sign.object};
    machine.totalAdsWatchedToUnlockFuelMachineText = {sign.count};

    DoubleEarningTag& tag = AddDoubleTag(forecourt, {{1.0f, 0.18f, lane.pumpZ}, lane.pumpYaw});
    tag.GetObject().Add<DubleFuelMachineEarning>().fillingPointIndex = index;
    machine.doubleEarning.tags.push_back(tag);

    const Spot work{{kPumpX + 1.6f, 0, machineFront}, towardsLane < 0 ? 180.0f : 0.0f};
    machine.FuelAttendantRV = AddWorkplace(map, forecourt, EmployeeType::FuelAttendants,
                                           {.work = work,
                                            .rest = {{5.5f, 0, kIslandZ + towardsLane * 0.2f}, -90},
                                            .entrance = {{9, 0, 18}, 180},
                                            .station = Spot{{-5.8f, 0, lane.z - towardsLane * 1.6f}, 180},
                                            .unlocked = false});

    const Volume area{{kPumpX, 1.5f, (lane.z + kIslandZ) / 2}, {11, 3, std::abs(lane.z - kIslandZ) + 2.6f}};
    kit::AreaVolume(forecourt, fmt::format("FillingPoint{}", index), area).Add<GasStationTrigger>().fillingPointIndex =
        index;
}

void AddTanks(Object& forecourt, GasStationManager& station) {
    for (int level = 0; level < int(std::size(kTanks)); ++level) {
        const TankPlan& plan = kTanks[level];
        Object& tank = kit::Prop(forecourt, plan.model, kTankSpot.position, {.yaw = kTankSpot.yaw});
        tank.name = fmt::format("Tank{}", level);
        tank.SetActive(level == 0);
        station.fuelTankCapacityLevel.push_back({.tankCapacityLevel = level,
                                                 .maxCapacity = plan.litres,
                                                 .upgradePrice = plan.price,
                                                 .requiredRVToUpgradeTank = plan.videos,
                                                 .fuelTankImg = kit::Picture(plan.model),
                                                 .fuelTankModel = tank});
    }
    station.pipeConnectionPoint = kit::Point(forecourt, "TankInlet", {{kTankSpot.position.x, 1, 15.6f}});
}

void AddRoutes(Object& forecourt, GasStationManager& station) {
    station.vehiclesRouteParent =
        Route(forecourt, "WayIn",
              {OnLane(kRoadFar, kRoadZ), OnLane(20, kRoadZ), OnLane(14.5f, -4.6f), OnLane(kLaneEntryX, -1.2f)});
    station.vehiclesEndRouteParent =
        Route(forecourt, "WayOut",
              {OnLane(kExitX, 1.6f), OnLane(kExitX - 0.6f, -2.6f), OnLane(-16, kRoadZ), OnLane(-kRoadFar, kRoadZ)});
    station.fuelTruckRouteParent =
        Route(forecourt, "TruckWay",
              {OnLane(kRoadFar, kRoadZ), OnLane(20, kRoadZ), OnLane(14.8f, -4), OnLane(13, 4), OnLane(12.4f, 11.5f),
               OnLane(9.5f, kTruckLaneZ), OnLane(kTankSpot.position.x + 3, kTruckLaneZ), OnLane(-8, kTruckLaneZ),
               OnLane(kExitX, 11.6f), OnLane(kExitX, 1.6f), OnLane(kExitX - 0.6f, -2.6f), OnLane(-16, kRoadZ),
               OnLane(-kRoadFar, kRoadZ)});
    station.fuelDeliveryPoint = station.fuelTruckRouteParent->Child(6);
}

void DressForecourt(Object& forecourt, const Plot& plot) {
    kit::Batch batch(forecourt, "Forecourt");
    batch.SetLamplight(0.3f);
    batch.Patch({0, 0.005f, plot.size.depth / 2}, {plot.size.width, plot.size.depth},
                {Surface::Asphalt, palette::kSlate});
    for (const LanePlan& lane : kLanes) {
        for (float x = -8; x <= 10; x += 3) {
            batch.Patch({x, 0.012f, lane.z}, {1.4f, 0.12f}, {.colour = palette::kWhite});
        }
    }
    batch.Block({-1.5f, 0.09f, kIslandZ}, {6.4f, 0.18f, 1.8f}, Paint(palette::kSilver));
    batch.Box({-1.5f, 0.2f, kIslandZ}, {6.2f, 0.04f, 1.6f}, Paint(palette::kYellow));
    // The canopy, on two pillars at the island's ends.
    for (const float x : {-4.4f, 1.4f}) {
        batch.Block({x, 2.6f, kIslandZ}, {0.4f, 5.2f, 0.4f}, Paint(palette::kWhite));
    }
    batch.Box({-1.5f, 5.4f, kIslandZ}, {12, 0.7f, 9.5f}, Paint(palette::kWhite));
    batch.Box({-1.5f, 5.4f, kIslandZ}, {12.1f, 0.3f, 9.6f}, Paint(palette::kRed));
    batch.Glow({-1.5f, 5.03f, kIslandZ}, {10, 0.04f, 7.5f}, palette::kCream);
    batch.Prop("road_barrier", {-10.5f, 0, 17.4f}, {.yaw = 90});
    batch.Prop("road_barrier", {10.5f, 0, 17.4f}, {.yaw = 90});
    kit::Sign(forecourt, {{-1.5f, 5.45f, kIslandZ - 4.82f}, 180}, "GAS STATION", {6.2f, 0.62f}, palette::kRed);
    kit::Sign(forecourt, {{-1.5f, 5.45f, kIslandZ + 4.82f}, 0}, "GAS STATION", {6.2f, 0.62f}, palette::kRed);
}

/// The upgrades screen's page of filling points: a card each, bought there as at its board.
void AddUpgradeCards(MapSite& map, GasStationManager& station) {
    UpgradesUIManager& upgrades = map.Find<UpgradesUIManager>();
    if (!upgrades.stationCardGrid) {
        return;
    }
    std::vector<Ref<UpgradeCard>> cards;
    for (int index = 0; index < int(station.fillingPoints.size()); ++index) {
        const FillingPoint& point = station.fillingPoints[index];
        UpgradeCard& card = *upgrades.upgrdBtnRef.Spawn(upgrades.stationCardGrid).Get<UpgradeCard>();
        card.GetObject().name = fmt::format("FillingMachine{}", index);
        card.picture->sprite = point.displayImg;
        Localize(card.nameText, point.displayName);
        card.buyButton->Get<Button>()->onClick.Connect(&card, [&upgrades, index] {
            PlayClick();
            GasStationManager::instance->OnPurchaseGasStationMachine(index);
            upgrades.UpdateLockStatus();
        });
        cards.push_back(card);
    }
    upgrades.refreshers.push_back([cards] {
        const GasStationManager& manager = *GasStationManager::instance;
        for (int index = 0; index < int(cards.size()); ++index) {
            const FillingPoint& point = manager.fillingPoints[index];
            cards[index]->priceText->text = fmt::format("${}", point.fillingStationPrice);
            cards[index]->Show(manager.FillingPointLockState(index), point.reqLevel);
        }
    });
}

} // namespace

void BuildGasStation(MapSite& map, Object& managers) {
    (void)managers;
    const Plot& plot = map.plots.Get(PlotId::GasStation);
    Object& forecourt = kit::PlotObject(map.root, plot);
    auto& station = forecourt.Add<GasStationManager>();
    station.requiredLevel = kLanes[0].level;
    DressForecourt(forecourt, plot);
    AddRoutes(forecourt, station);
    for (int index = 0; index < int(std::size(kLanes)); ++index) {
        AddLane(map, forecourt, station, index, kLanes[index]);
    }
    AddTanks(forecourt, station);
    const CctvSet cctv = AddCctv(forecourt, BusinessKind::GasStation,
                                 {{{-6.8f, 4.9f, kIslandZ - 4.2f}, {-1.5f, 1, kIslandZ}},
                                  {{3.8f, 4.9f, kIslandZ + 4.2f}, {-2, 1, kIslandZ - 2}}},
                                 {{9.6f, 0, 16.9f}, 180});
    station.cameras = cctv.cameras;
    station.camerasObject = cctv.models;
    station.cctvRV = cctv.station;
    SetWorkerClass(map, EmployeeType::FuelAttendants,
                   [](Object& figure) { figure.Add<FuelAttendant>().fuelNozelPoint = figure.Find("RightHand"); });

    station.vehiclesPool.parent = forecourt.AddChild("Cars");
    for (int id = 0; id < int(std::size(kCars)); ++id) {
        const CarLook look = kCars[id];
        station.vehiclesPool.templates.push_back(
            {fmt::format("StationCar{}", id), [look, id](Object& car) { BuildStationCar(car, look, id); }});
    }
    station.fuelTruck = {"FuelTruck", BuildTanker};
    AddUpgradeCards(map, station);
}
