// The laundry: a pick-up desk by the door, and the rest of the floor for the counters, machines and racks that the
// player buys. Customers come in off the walkway, and wait outside while their clothes are done.

#include "content/ads/offer_tags.h"
#include "content/business/business_fixtures.h"
#include "content/kit/building.h"
#include "content/kit/figures.h"
#include "content/kit/markers.h"
#include "content/kit/models.h"
#include "content/kit/signs.h"
#include "content/leisure/leisure_parts.h"
#include "content/player/fixtures.h"
#include "content/staff/staff_content.h"
#include "engine/audio/audio_source.h"
#include "game/business/counter_point.h"
#include "game/cruise/hint_passenger.h"
#include "game/leisure/laundary_customer.h"
#include "game/leisure/laundary_customer_manager.h"
#include "game/leisure/laundary_manager.h"
#include "game/leisure/laundry_staff_manager.h"
#include "game/leisure/laundryman.h"
#include "game/leisure/leisure_unlock_points.h"
#include "game/progression/tutorial_guide.h"

namespace {

// The places round the desk are worked out with At(), in the desk's own coordinates. Since the
// desk is turned by 180 degrees, a negative z there points into the room: the hand-over spot's
// -1.2 becomes 3.2 + 1.2 = 4.4 in the building. Moving the desk moves those places with it, but
// not kQueueFront, which is given in the building's coordinates.
constexpr Spot kPickupDesk{{-3.8f, 0, 3.2f}, 180};
// Stands 0.9 to the door side of the desk and is turned the opposite way, so that the first in the
// queue looks at it.
constexpr Spot kQueueFront{{-3.8f, 0, 2.3f}, 0};
/// Behind the desk, past the receptionist's place: the player hands a bucket across it to the customer before it.
constexpr Spot kHandOverSpot{{0, 0, -1.2f}, 0};
constexpr Vec3 kLitter[] = {{1.8f, 0, 5.5f}, {-2.2f, 0, 8.4f}, {3.9f, 0, 9.6f}};
constexpr Vec3 kDust[] = {{0.6f, 0, 7.2f}, {-3.6f, 0, 6.1f}, {2.8f, 0, 3.6f}};

// Sets up the customers' manager with its queue and its places on the street, then gives its pool
// one template for each guest look. A template holds a builder rather than a finished customer.
void AddCustomers(MapSite& map, LaundaryManager& laundry, Object& building, const Plot& plot) {
    auto& customers = building.AddChild("Customers").Add<LaundaryCustomerManager>();
    laundry.laundaryCustomerManager = customers;
    customers.laundaryCounterQueue =
        CounterQueue(kit::Queue(building, {.front = kQueueFront, .slots = 3, .spacing = 0.9f}));
    for (const float x : {-8.0f, 8.0f}) {
        // One point on either side of the door, each turned towards the middle: 90 degrees at x =
        // -8 and -90 at x = 8.
        customers.customerSpawnPoints.push_back(
            kit::Point(building, "Street", {{x, 0, -2.4f}, x < 0 ? 90.0f : -90.0f}));
    }
    customers.LaundaryCustomerWaitingPoint = kit::Point(building, "WaitingPoint", {{6.5f, 0, -2.6f}, 0});
    customers.LaundaryCustomerExitPoint = kit::Point(building, "ExitPoint", {{-9, 0, -2.6f}, -90});
    // The customers hang from the map's root and not from the building, so a change to the
    // building's tree does not reach them.
    customers.customersPool.parent = map.root.AddChild(plot.name + "Customers");
    // A customer at the desk is served from its staff side: the guide leads there, inside the laundry, not round to
    // the customer's side by the door, which a bucket may not pass. They take a bucket from any side they are aimed at
    // from, which ends the walk there too.
    Object* handOver = &kit::Point(building, "HandOverSpot", kPickupDesk.At(kHandOverSpot));
    // The builder is kept after this loop ends, so it holds its own copy of the look and the
    // pointer itself, not references to local variables. The spot it points to is the building's,
    // and has to last as long as the templates do.
    for (const std::string& look : kit::GuestLooks()) {
        customers.customersPool.templates.push_back(
            {look, [look, handOver](Object& person) {
                 // The customer's rules and its use spot go on before MakeVisitor, as that asks of
                 // its callers. The lookup of "Carry" waits until after it, when the figure has
                 // been built.
                 auto& customer = person.Add<LaundaryCustomer>();
                 auto& use = person.Add<UseSpot>();
                 use.spot = *handOver;
                 use.isUsedFromAnySide = true;
                 MakeVisitor(person, look);
                 customer.customerName = look;
                 customer.customerSpeed = 3.2f;
                 Object& carry = *person.Find("Carry");
                 // Both buckets are made at once in the same place in the hands. The clean one is
                 // switched off below, so that a new customer shows only the dirty one.
                 customer.bucket = kit::Prop(carry, "laundry_bucket_dirty", {0, -0.2f, -0.05f}, {.solid = false});
                 customer.cleanBucket = kit::Prop(carry, "laundry_bucket_clean", {0, -0.2f, -0.05f}, {.solid = false});
                 customer.cleanBucket->SetActive(false);
                 customer.orderNumberText = AddHeadBoard(person);
                 // AddHeadBoard makes the child of this name, so the lookup has to follow it.
                 customer.OrderCanvas = person.Find("OrderBoard");
                 // MakeVisitor set the layer before the buckets and the board were added. Setting
                 // it again over the whole tree brings them onto the person's layer too.
                 person.SetLayerOfTree(person.Layer());
             }});
    }
}

void AddDirt(LaundaryManager& laundry, Object& building) {
    laundry.laundaryTrashContainer = building.AddChild("Litter");
    for (const Vec3& position : kLitter) {
        AddTrash(*laundry.laundaryTrashContainer, position, ObjectRelavance::Laundary);
    }
    laundry.laundaryDustContainer = building.AddChild("DustPatches");
    for (const Vec3& position : kDust) {
        AddDust(*laundry.laundaryDustContainer, position, ObjectRelavance::Laundary);
    }
}

void AddSounds(LaundaryManager& laundry, Object& building, const Plot& plot) {
    auto& music = building.AddChild("Music", {0, 3, plot.size.depth / 2}).Add<AudioSource>("store_music");
    music.channel = Audio::Channel::Music;
    music.loop = true;
    music.range = 12;
    laundry.laundaryMusicAudioSource = music;
    auto& chime = building.AddChild("Chime", {0, 2.5f, 6}).Add<AudioSource>("laundry_chime");
    chime.range = 16;
    laundry.laundaryTimerAudioSource = chime;
}

constexpr Spot kStaffEntrance{{0, 0, -2}, 0};

// Both jobs follow the same steps: a manager with its kind and level, a function that adds the
// worker's class to a figure, and then the workplaces. They all start locked, and share the
// entrance outside the door.
void AddStaff(MapSite& map, LaundaryManager& laundry, Object& building) {
    auto& laundrymen = building.AddChild("Laundrymen").Add<LaundryStaffManager>();
    laundrymen.kind = EmployeeType::Laundryman;
    // The same level as the laundry itself asks for in BuildLaundry.
    laundrymen.requiredLevel = 3;
    laundry.laundrymanManager = laundrymen;
    SetWorkerClass(map, EmployeeType::Laundryman,
                   [](Object& figure) { figure.Add<Laundryman>().bucketPickupPoint = figure.Find("Carry"); });
    // Each pair is the z of a laundryman's post and of its station. The stations lie 1.4 outside
    // the posts, at 4.6 and 9.4 for posts at 6 and 8, so the two workers stand between them. A
    // laundryman rests where he works.
    for (const auto& [z, stationZ] : {std::pair{6.0f, 4.6f}, {8.0f, 9.4f}}) {
        const Spot post{{5.2f, 0, z}, -90};
        laundrymen.stations.push_back(AddWorkplace(map, building, EmployeeType::Laundryman,
                                                   {.work = post,
                                                    .rest = post,
                                                    .entrance = kStaffEntrance,
                                                    .station = Spot{{5.3f, 0, stationZ}, -90},
                                                    .unlocked = false}));
    }
    auto& receptionists = building.AddChild("LaundryDesk").Add<LaundryStaffManager>();
    receptionists.kind = EmployeeType::LaundryReceptionist;
    receptionists.requiredLevel = 3;
    laundry.receptionistManager = receptionists;
    SetWorkerClass(map, EmployeeType::LaundryReceptionist,
                   [](Object& figure) { figure.Add<LaundryReceptionist>().bucketPickupPoint = figure.Find("Carry"); });
    // The work place comes out at z = 3.2 + 0.95 = 4.15, between the desk and the hand-over spot
    // at 4.4, so the player can still reach across with the receptionist there. Unlike a
    // laundryman, the receptionist has a separate place to rest.
    receptionists.stations.push_back(AddWorkplace(map, building, EmployeeType::LaundryReceptionist,
                                                  {.work = kPickupDesk.At(Spot{{0, 0, -0.95f}, 0}),
                                                   .rest = {{-5.2f, 0, 5.4f}, 90},
                                                   .entrance = kStaffEntrance,
                                                   .station = Spot{{-5.2f, 0, 1.0f}, 90},
                                                   .unlocked = false}));
}

void Furnish(Object& building, const Plot& plot) {
    kit::Batch batch(building, "Furnishing");
    batch.Prop("laundry_pickup_desk", kPickupDesk.position, {.yaw = kPickupDesk.yaw});
    const float back = plot.size.depth - kWallThickness;
    kit::Sign(building, {{0, 2.5f, back - 0.06f}, 180}, "Fresh & Clean", {3.6f, 0.75f}, palette::kSky);
    kit::Sign(building, kPickupDesk.At(Spot{{0, 2.3f, -0.45f}, 0}), "PICK UP", {1.6f, 0.45f}, palette::kTeal);
    batch.Prop("store_plant", {-5.3f, 0, 0.7f});
    batch.Prop("store_plant", {5.3f, 0, back - 0.6f});
    // Raised by 0.014 so that the carpet does not lie in the same plane as the floor and flicker
    // against it.
    batch.Patch({0, 0.014f, 1}, {2.8f, 1.4f}, {kit::Surface::Carpet, palette::kSky});
}

} // namespace

// The manager is added before everything else because each helper below either fills in its fields
// or links back to it.
void BuildLaundry(MapSite& map) {
    const Plot& plot = map.plots.Get(PlotId::Laundry);
    Object& building = kit::Building(map.root, plot,
                                     {.sign = "LAUNDRY",
                                      .walls = {kit::Surface::Tiles, palette::kWhite},
                                      .floor = {kit::Surface::Checker, palette::kMint}});
    auto& laundry = building.Add<LaundaryManager>();
    laundry.basePrice = 1500;
    laundry.requiredLevel = 3;
    laundry.washingProcessCost = 25;
    laundry.defaultBucketPrefab = LaundryBucketPrefab();

    Object& board = AddPremises(laundry, building, plot, AreaType::Laundary, ObjectRelavance::Laundary, "Laundry");
    board.Add<LaundryUnlockCollider>().business = laundry;
    AddUnlockOffer(laundry, building, {{2.4f, 0, -0.6f}, 180});
    AddDoubleEarningOffer(laundry, building, {{2.6f, 0, 0.8f}, 200});
    // Along the right-hand wall nearer the door than the laundrymen's posts, so that none of them waits inside it.
    AddCameras(laundry, building, plot, {{plot.size.width / 2 - 0.8f, 0, 2.6f}, -90});
    AddDirt(laundry, building);
    AddSounds(laundry, building, plot);
    AddCustomers(map, laundry, building, plot);
    AddStaff(map, laundry, building);
    // Gives an empty list on a map that is not the beach one, so the manager has no asking
    // passengers there.
    laundry.askingForLaundary = AddAskingPassengers<NeedLaundary>(map, building, {4.6f, 0, -2.0f}, "🧺");
    Furnish(building, plot);
}
