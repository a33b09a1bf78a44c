// The trucks, their driver and their routes.

#include "content/ads/offer_tags.h"
#include "content/goods/goods_parts.h"
#include "content/kit/figures.h"
#include "content/kit/markers.h"
#include "content/kit/models.h"
#include "content/kit/signs.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/ui/graphic.h"
#include "game/business/traffic.h"
#include "game/goods/delivery_truck.h"
#include "game/goods/delivery_truck_manager.h"
#include "game/player/layers.h"

namespace {

struct TruckPlan {
    const char* name;
    const char* model;
    int price;
    int deliveryCharges;
    int unloadingCharges;
    int capacity;
};

// Saves name a truck by its place in this list.
constexpr TruckPlan kTrucks[] = {
    {"Mini Truck", "truck_small", 0, 5, 2, 8},
    {"Box Truck", "truck_medium", 1200, 8, 3, 16},
    {"Freight Truck", "truck_large", 4000, 12, 4, 30},
};
// Kept out of the list above, so it gets no card on the trucks page and shifts no saved index.
constexpr TruckPlan kCollectionTruck{"Removals Truck", "truck_removals", 0, 0, 0, 40};

constexpr float kTravelSeconds = 8;
constexpr float kDoorSeconds = 1.2f;
// In degrees, from shut to fully open.
constexpr float kDoorSwing = 115;
constexpr float kHearingRange = 45;

// Turns both doors about the vertical axis in a single clip. The sign mirrors them: with from = 0
// and to = 115, the left door ends at 115 and the right one at -115. Event times are in seconds
// and have to fall within the clip's length.
Clip DoorClip(std::string name, float from, float to, std::vector<Clip::Event> events) {
    Clip clip{.name = std::move(name), .length = kDoorSeconds, .events = std::move(events)};
    for (const auto& [door, side] : {std::pair{"LeftDoor", 1.0f}, {"RightDoor", -1.0f}}) {
        clip.tracks.push_back({door, Clip::Channel::Euler, {{0, kUp * side * from}, {kDoorSeconds, kUp * side * to}}});
    }
    return clip;
}

AnimationGraph CargoDoors() {
    return {.clips = {
                {.name = "Shut"},
                DoorClip("OpenDoor", 0, kDoorSwing,
                         {{0.1f, "SpawnTruckDriver"}, {0.2f, "PlayDoorSound"}, {1.1f, "StartAutoDelivery"}}),
                DoorClip("CloseDoor", kDoorSwing, 0, {{1, "PlayDoorSound"}}),
            }};
}

// Needs the model's "Cab" point, so the truck has to be dressed first. The way starts at the cab,
// passes a corner 1.6 behind the tail and 0.4 further out to the side, then turns in to the
// middle, 0.8 behind the doors. The corner keeps the driver from cutting through the truck.
TruckDriver& BuildDriver(Object& looks, float tailZ) {
    const Vec3 cab = looks.Find("Cab")->LocalPosition();
    Object& person = looks.AddChild("Driver");
    person.SetActive(false);
    kit::Figure(person, "Driver");
    auto& driver = person.Add<TruckDriver>();
    driver.way = {looks.Find("Cab"), looks.AddChild("Corner", {cab.x - 0.4f, 0, tailZ - 1.6f}),
                  looks.AddChild("AtDoor", {0, 0, tailZ - 0.8f})};
    return driver;
}

void BuildTruck(Object& object, const TruckPlan& plan) {
    const Bounds bounds = kit::ModelBounds(plan.model);
    auto& truck = object.Add<DeliveryTruck>();
    Object& looks = object.AddChild("Looks");
    truck.looks = looks;
    // Comes before the lookups below: the cab, wheels, cargo and name points are all searched for
    // under this object.
    kit::Dress(looks, plan.model);
    kit::Shadow(looks, {bounds.Size().x, bounds.Size().z});
    // The aim passes through its walls, to the boxes in the hold.
    Object& hull = looks.AddChild("Hull");
    kit::AddColliders(hull, plan.model);
    // Has to follow AddColliders, so that the layer also reaches the objects made there.
    hull.SetLayerOfTree(layers::kIgnoreRay);
    for (Collider* collider : hull.GetAllInChildren<Collider>(Search::All)) {
        truck.allColliders.push_back(collider);
    }
    object.Add<Body>(true);
    // Starts disabled, so the truck does not block navigation until something enables it.
    object.Add<NavObstacle>(bounds.Size(), bounds.Center()).SetEnabled(false);
    truck.road = kit::OnTheRoad(object, plan.model);
    object.Add<Animator>(CargoDoors());
    for (Object* wheel : looks.FindAll("Wheel")) {
        truck.truckWheels.push_back(wheel);
    }
    truck.driver = BuildDriver(looks, bounds.min.z);
    AddAutoUnloadOffer(truck, looks, {{bounds.max.x + 1, 0, bounds.min.z - 1.5f}, 180});

    Object& cargo = *looks.Find("Cargo");
    truck.boxSpawnPointsParent = cargo;
    for (int slot = 0; slot < plan.capacity; ++slot) {
        // Three across, four high, in layers of twelve that start at the tail end. Slot 17 gives
        // column 17 % 3 - 1 = 1, level 17 / 3 % 4 = 1 and layer 17 / 12 - 1 = 0, so it sits at
        // (0.6, 0.45, 0).
        cargo.AddChild("Slot", Vec3{0.6f, 0.45f, 0.65f} * Vec3{slot % 3 - 1, slot / 3 % 4, slot / 12 - 1});
    }

    const Vec3 side = looks.Find("Name")->LocalPosition();
    for (const float sign : {1.0f, -1.0f}) {
        const Spot spot{{sign * side.x, side.y, side.z}, sign * 90};
        Text& name = kit::PlainLettering(looks, spot, {bounds.Size().z - 2.6f, 0.7f}, palette::kNavy);
        // The name is shown as written, even if it contains characters that markup would use.
        name.markup = false;
        truck.motelNameTexts.push_back(name);
    }

    truck.engineSound = looks.Add<AudioSource>("truck_engine");
    truck.engineSound->loop = true;
    truck.engineSound->range = kHearingRange;
    // A second source, so that a short sound need not replace the looping engine.
    truck.effectsSound = looks.Add<AudioSource>();
    truck.effectsSound->range = kHearingRange;
}

// The prefab keeps a reference to the plan and reads it whenever a truck is built. Pass only plans
// that live as long as the program, like the constants above; a temporary would leave the
// reference dangling.
DeliveryTrucks TableRow(const TruckPlan& plan) {
    return {.truckname = plan.name,
            .truckPrice = plan.price,
            .deliveryCharges = plan.deliveryCharges,
            .unloadingCharges = plan.unloadingCharges,
            .deliveryTruckCapacity = plan.capacity,
            .deliveryTruckImage = kit::Picture(plan.model),
            .deliveryTruckPrefab = {"DeliveryTruck", [&plan](Object& object) { BuildTruck(object, plan); }},
            .remainingDeliveryTime = kTravelSeconds};
}

} // namespace

DeliveryTruckManager& BuildTrucks(MapSite& map, Object& managers) {
    auto& trucks = managers.Add<DeliveryTruckManager>();
    for (const TruckPlan& plan : kTrucks) {
        trucks.availabeDeliveryTruck.push_back(TableRow(plan));
    }
    trucks.collectionDeliveryTruck = TableRow(kCollectionTruck);

    std::vector<Vec3> exit = map.plots.truckExit;
    // The way out starts where the way in ends, so a leaving truck sets off from where it stopped.
    // The entry route must not be empty, since back() needs a last point. The insertion goes into
    // a copy and leaves the map's own route alone.
    exit.insert(exit.begin(), map.plots.truckEntry.back());
    trucks.TruckEntryRouteParent = kit::Route(managers, "TruckEntry", map.plots.truckEntry);
    trucks.TruckExitRouteParent = kit::Route(managers, "TruckExit", exit);
    return trucks;
}
