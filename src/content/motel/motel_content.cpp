/*
 * Builds the motel by calling the builders of its parts in a fixed order, all of them sharing one
 * managers object, and builds the guests and their cars itself. Guests, suitcases and cars are not
 * created here: the CustomerManager gets named templates whose functions dress an empty object
 * when one is needed. The same manager receives the arrival point, the car routes and the parking
 * bays from the map's plots.
 */
#include "content/motel/motel_content.h"

#include "content/kit/figures.h"
#include "content/kit/markers.h"
#include "content/kit/models.h"
#include "content/motel/motel_parts.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "game/business/traffic.h"
#include "game/motel/customer_manager.h"
#include "game/motel/customer_movement.h"
#include "game/player/layers.h"

namespace {

// The paint replaces the colour named "coral" in the model, so one model can appear in several
// colours.
struct CarLook {
    std::string_view model;
    Color paint;
};

// Saves name a car by its place in this list.
constexpr CarLook kCars[] = {
    {"guest_car_sedan", palette::kCoral},      {"guest_car_camper", palette::kAqua},
    {"guest_car_pickup", palette::kMustard},   {"guest_car_wagon", palette::kMint},
    {"guest_car_convertible", palette::kPink}, {"guest_car_sedan", palette::kBlue},
    {"guest_car_pickup", palette::kRed},       {"guest_car_camper", palette::kOrange},
    {"guest_car_wagon", palette::kWine},       {"guest_car_convertible", palette::kYellow},
    {"guest_car_sedan", palette::kLeaf},
};

void BuildCar(Object& car, const CarLook& look) {
    car.tag = tags::kCustomerCar;
    kit::Dress(car, look.model, {{"coral", look.paint}});
    kit::Shadow(car, {2.2f, 4.8f});
    kit::AddColliders(car, look.model);
    car.Add<Body>(true);
    // The box is 1.5 high and centred at 0.75, so it stands on the ground.
    car.Add<NavObstacle>(Vec3{1.8f, 1.5f, 4.2f}, Vec3{0, 0.75f, 0});

    auto& engine = car.Add<AudioSource>("car_engine");
    // The engine starts to sound whenever the car is enabled and loops until something stops it.
    engine.loop = engine.playOnEnable = true;
    engine.range = 30;
    engine.volume = 0.5f;

    auto& vehicle = car.Add<Vehicle>();
    vehicle.engineSound = engine;
    vehicle.road = kit::OnTheRoad(car, look.model);
    // Runs after Dress has given the car its model, which is where the wheels are looked up by
    // name.
    for (Object* wheel : car.FindAll("Wheel")) {
        vehicle.wheels.push_back(wheel);
    }
}

void BuildGuest(Object& person, const std::string& look) {
    person.tag = tags::kCustomer;
    kit::Figure(person, look);
    // Comes after Figure, so that the layer reaches the parts of the body as well.
    person.SetLayerOfTree(layers::kFigure);
    person.Add<CapsuleCollider>().SetTrigger(true);
    person.Add<Body>(true);
    // The agent starts disabled, so it does not steer a guest until it is switched on.
    person.Add<NavAgent>().SetEnabled(false);

    auto& guest = person.Add<CustomerMovement>();
    guest.customerName = look;
    guest.customerSpeed = 3;
    // The figure must have a "LeftHand", because the result of Find is used without a check.
    guest.suitCasePosition = person.Find("LeftHand")->AddChild("Luggage");
}

void BuildGuests(MapSite& map, Object& managers) {
    auto& guests = managers.Add<CustomerManager>();
    guests.CustomerSpawnPointCruise = kit::Point(managers, "GuestArrival", map.plots.guestArrival);

    guests.customersPool.parent = managers.AddChild("Guests");
    for (const std::string& look : kit::GuestLooks()) {
        // The look is captured by copy, because the function runs long after this loop has ended.
        guests.customersPool.templates.push_back({look, [look](Object& person) { BuildGuest(person, look); }});
    }
    for (const char* model : {"guest_suitcase", "guest_duffel", "guest_hard_case"}) {
        guests.suitCases.push_back({"Suitcase", [model](Object& suitcase) { kit::Dress(suitcase, model); }});
    }

    // The cars stay behind with the quay when the ship sails.
    Object& carPark = (map.isBeach ? *map.harbour : managers).AddChild("CarPark");
    guests.vehiclesPool.parent = carPark.AddChild("Cars");
    for (const CarLook& look : kCars) {
        // The count is taken before the push, so names start at Car0 and match the place in kCars:
        // the blue sedan is Car5. Add new cars at the end to keep the names of the others.
        const std::string name = fmt::format("Car{}", guests.vehiclesPool.TemplateCount());
        guests.vehiclesPool.templates.push_back({name, [look](Object& car) { BuildCar(car, look); }});
    }
    for (const std::vector<Vec3>& route : map.plots.carRoutes) {
        guests.vehicleRoutePoints.push_back({route});
    }
    Object& bays = carPark.AddChild("Bays");
    for (const ParkingBay& bay : map.plots.parkingBays) {
        guests.parkingPoints.push_back({.parkingPoint = kit::Point(bays, "Bay", bay.car),
                                        .parkingReversePoint = kit::Point(bays, "Aisle", {bay.aisle})});
    }
}

} // namespace

// BuildGuests has to come before BuildLobby, which looks up the CustomerManager, and BuildRooms
// before BuildDecorScreens, which hands the rooms their furniture places.
void BuildMotel(MapSite& map) {
    Object& managers = map.root.AddChild("Motel");
    BuildRoomPanels(map, managers);
    BuildRooms(map, managers);
    BuildGuests(map, managers);
    BuildLobby(map, managers);
    BuildLifts(map, managers);
    BuildDecorScreens(map, managers);
}
