// The cinema on deck 1: a foyer with the ticket counter and the computer, then a corridor with the halls on both
// sides. The plot's origin is the middle of its front wall; +z leads in along the corridor.

#include "content/cinema/cinema_content.h"

#include "content/business/business_fixtures.h"
#include "content/cinema/cinema_parts.h"
#include "content/kit/building.h"
#include "content/kit/figure_clips.h"
#include "content/kit/figures.h"
#include "content/kit/markers.h"
#include "content/kit/signs.h"
#include "content/kit/widgets.h"
#include "content/staff/staff_content.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_rect.h"
#include "game/base/area_types.h"
#include "game/business/counter_camera.h"
#include "game/cinema/cinema_cctv.h"
#include "game/cinema/cinema_counter.h"
#include "game/cinema/cinema_customer.h"
#include "game/cinema/cinema_manager.h"
#include "game/cinema/cinema_panels.h"
#include "game/cinema/cinema_staff.h"
#include "game/cinema/cinema_unlock.h"
#include "game/cinema/movies_manager.h"
#include "game/cinema/sessions_manager.h"
#include "game/cinema/tickets_manager.h"
#include "game/player/layers.h"
#include "game/ui/cctv_view_panel.h"
#include "game/ui/ui_controller.h"

namespace {

using namespace cinema;

// Puts up the cinema on the beach map and fills it with furniture, counters, customers' templates,
// staff stations, halls and panels. The managers all sit on one child object, CinemaManagers, and
// the later steps look them up there through Of and register what they build, so AddManagers has
// to run before them. Customers are not created here: the customer manager gets named build
// functions to run when one is needed. Positions are in the building's coordinates, except those a
// desk converts with At.
constexpr int kCinemaPrice = 4000;
constexpr int kCinemaLevel = 4;
// Sets both the number of rope posts and the number of queue slots. The spacing of 1.1 is written
// out separately in Furnish and AddCounter, so the two have to be changed together to stay in
// step.
constexpr int kQueuePlaces = 5;
// The foyer takes the first bay on the left; the desks face the corridor across it.

/// A ticket counter: where its desk and its cashier's rest and hire station stand, and what it would cost. The first
/// comes with the cinema. Nothing sells the second: it is open only on a ship that bought it under an earlier build.
struct CounterPlan {
    Spot desk;
    Spot rest;
    Spot station;
    int price;
    int level;
};
// The index is the counter's id: AddCounter reads its plan by it and stores it in counterId, so
// the order of the entries matters.
constexpr CounterPlan kCounters[] = {
    {{{-8.2f, 0, 4.2f}, 90}, {{-11.2f, 0, 4.3f}, 90}, {{-10.6f, 0, 2.4f}, 90}, 0, 1},
    {{{-8.2f, 0, 6.6f}, 90}, {{-10.2f, 0, 5.6f}, 90}, {{-4.6f, 0, 7.4f}, 180}, 1500, 6},
};
constexpr Spot kComputer{{-11.6f, 0, 6.4f}, 90};
constexpr Spot kOutside{{0, 0, -2.2f}, 0};

// Women's looks, whose templates are named with an F so that they speak with women's voices.
constexpr const char* kFemaleLooks[] = {"Amelia", "Carmen", "Elsie", "Gita", "Imani", "Kira"};

bool IsFemaleLook(std::string_view look) {
    // An exact, case-sensitive match. A look missing from the list is taken as male, and its
    // template gets the prefix M_.
    return std::ranges::find(kFemaleLooks, look) != std::end(kFemaleLooks);
}

/// The managers, found on the object that carries them all.
template <class Manager>
Manager& Of(Object& building) {
    // Neither lookup is checked, so CinemaManagers must exist and carry the manager asked for.
    // AddManagers sees to both.
    return *building.Find("CinemaManagers")->Get<Manager>();
}

void AddManagers(Object& building) {
    Object& managers = building.AddChild("CinemaManagers");
    managers.Add<MoviesManager>().clips = MovieReels();
    managers.Add<SessionsManager>();
    managers.Add<TicketsManager>().totalCustomerRequiredToPlayMovie = 1;
    managers.Add<CinemaCounterManager>();
    managers.Add<CinemaCustomerManager>();
    auto& cctv = managers.Add<CCTVManager>();
    cctv.audioSource = managers.Add<AudioSource>();
    auto& reactions = managers.Add<VfxManager>();
    for (const char* face : {"reaction_happy", "reaction_laugh", "reaction_love"}) {
        // The face is captured by value. The pointer refers to a string literal, which lives as
        // long as the program, so the function can still run long after this loop has ended.
        reactions.happyvfx.push_back({face, [face](Object& object) { kit::Dress(object, face); }});
    }
    for (const char* face : {"reaction_sad", "reaction_scared"}) {
        reactions.sadvfx.push_back({face, [face](Object& object) {
                                        kit::Dress(object, face);
                                        object.Destroy(3);
                                    }});
    }
    for (Prefab& face : reactions.happyvfx) {
        // The old build function is copied into look before face.build is replaced. Capturing the
        // prefab by reference instead would make the new function call itself without end.
        // Afterwards the happy faces remove themselves with the same delay as the sad ones, which
        // ask for it in their own functions.
        face.build = [look = face.build](Object& object) {
            look(object);
            object.Destroy(3);
        };
    }
    managers.Add<CinemaHallCleanerManager>();
    managers.Add<ProjectionistManager>();
}

void Furnish(Object& building, const Plot& plot) {
    kit::Batch batch(building, "Foyer");
    // Centred on x = -8 and 9.6 wide, this carpet runs from -12.8 to -3.2 and stops just short of
    // the corridor's strip, which begins at -3. The small heights lift both off the plane y = 0,
    // where they could flicker against a floor.
    batch.Patch({-8, 0.013f, 4}, {9.6f, 7.6f}, {kit::Surface::Carpet, palette::kWine});
    batch.Patch({0, 0.012f, plot.size.depth / 2}, {2 * kCorridorHalf, plot.size.depth - 0.4f},
                {kit::Surface::Carpet, Color::Hex(0x3b2a55)});
    batch.Prop("popcorn_cart", {-11.8f, 0, 1.2f}, {.yaw = 90});
    batch.Prop("planter_palm", {-12.3f, 0, 7.3f});
    batch.Prop("bench", {-10.4f, 0, 7.4f}, {.yaw = 180});
    for (const auto& [z, colour] : {std::pair{2.2f, palette::kNavy}, {5.6f, palette::kPlum}}) {
        batch.Prop("film_poster", {-12.8f, 1.7f, z}, {.yaw = 90, .solid = false, .recolour = {{"navy", colour}}});
    }
    // Ropes guide the queue from the door to the window.
    for (int i = 0; i < kQueuePlaces; ++i) {
        // The posts stand at x = -6.5, -5.4, -4.3, -3.2 and -2.1, beside the first counter's queue
        // at z = 4.2. They are not solid, so they mark the line without blocking anyone in it.
        batch.Prop("cinema_stanchion", {-6.5f + 1.1f * float(i), 0, 3.3f}, {.solid = false});
    }
    kit::Sign(building, {{-8.2f, 2.9f, 7.7f}, 180}, "TICKETS", {2.4f, 0.5f}, palette::kWine);
}

/// The point-of-sale screen on the seller's monitor.
void AddPosScreen(CinemaCounter& counter, Object& desk) {
    constexpr Vec2 kMetres{0.3f, 0.21f};
    Object& glass = AddWorldCanvas(*desk.Find("screen"), "Display", {}, kMetres);
    Canvas& canvas = *glass.Get<Canvas>();
    // The canvas becomes 0.3 × 1400 = 420 by 0.21 × 1400 = 294 units, and the sizes and offsets
    // below are chosen for that. The order's text, for instance, keeps 420 - 84 - 10 = 326 units
    // of width, starting to the right of the icon, which ends at 12 + 64 = 76. Set this before
    // worldSize, which is computed from it.
    canvas.unitsPerMetre = 1400;
    canvas.worldSize = kMetres * canvas.unitsPerMetre;
    kit::Card(glass, "Ground", Place::Fill(), theme::kWell, 6);
    counter.ticketText = kit::Readout(glass, "Ticket", "", Place::Top(40, 6), {.size = 30, .color = theme::kGold});
    counter.tcketline = kit::Card(glass, "Line", Place::Top(3, 48, 14), theme::kGold, 1);
    counter.tcketline->SetActive(false);
    counter.movieIcon = kit::Icon(glass, "Icon", "🎬", at::Left(12, 6, 64, 64));
    // The icon field refers to an image, so its object has to be fetched to hide it; the line
    // above is held as an object already.
    counter.movieIcon->GetObject().SetActive(false);
    counter.movieOrderName =
        kit::Readout(glass, "Order", "", Place::Fill({84, 60, 10, 90}), {.size = 24, .align = Anchor::kLeft});
    counter.movieOrderName->wrap = true;
    counter.ticketStep = kit::Label(glass, "Step", "", Place::Bottom(32, 56, 12), {.size = 24});
    counter.subTotal =
        kit::Readout(glass, "Total", "", Place::Bottom(40, 14, 12), {.size = 30, .color = theme::kCashText});
}

void AddCounterView(CinemaCounter& counter, Object& desk) {
    // Behind the desk and 0.6 further back than the cashier's place at -0.75, tilted by 16 degrees
    // to take in the desk and the customer at the window.
    Object& view = desk.AddChild("CounterCamera", {0, 1.72f, -1.35f}, {16, 0, 0});
    // Switched off from the start, so that this camera does not compete with the player's view
    // until the counter is used.
    view.SetActive(false);
    auto& camera = view.Add<Camera>();
    camera.fieldOfView = 58;
    camera.priority = 1;
    // All layers but the player's, so the player's own figure cannot stand in the way of the view.
    camera.layers = ~layers::Bit(layers::kPlayer);
    counter.CamScript = view.Add<CounterCamera>();
}

/// Before a locked counter, its lock, with a board that tells the level and then the price it would take.
void AddCounterLock(CinemaCounter& counter, Object& desk) {
    Object& lock = desk.AddChild("Lock");
    counter.cinemaCounterLock = lock;
    const kit::LockBoardParts board = kit::LockBoard(lock, {{0, 0, 0.9f}}, "Ticket Counter");
    // The board stands right where customers come to the window. Keeping its colliders out of
    // navigation leaves that floor walkable there, whether the lock is shown or not.
    for (Collider* collider : board.object.GetAllInChildren<Collider>(Search::All)) {
        collider->shapesNavigation = false;
    }
    board.object.name = "CounterLockBoard";
    counter.cineamCounterPriceText.push_back(board.detail);
}

CinemaCounter& AddCounter(MapSite& map, Object& building, int id) {
    // The id must be a valid index into kCounters, so 0 or 1 here. BuildCinema adds the counters
    // in that order, which also keeps each one's position in the manager's cinemaCounters equal to
    // its id.
    const CounterPlan& plan = kCounters[id];
    Object& desk = kit::Prop(building, "cinema_ticket_desk", plan.desk.position, {.yaw = plan.desk.yaw});
    // The first keeps the plain name and later ones count from two, so id 1 becomes
    // TicketCounter2.
    desk.name = id == 0 ? "TicketCounter" : fmt::format("TicketCounter{}", id + 1);
    auto& counter = desk.Add<CinemaCounter>();
    counter.counterId = id;
    counter.ticketCounterState = TicketCounterState::hallTicketCounter;
    counter.cinemaCounterUnlockPrice = plan.price;
    counter.cinemaCounterUnlockLevel = plan.level;
    counter.soundSource = desk.Add<AudioSource>();
    counter.soundSource->range = 12;
    counter.cashCollectSound = "till_coin";
    // Both points, like the screen, are found by name beneath the desk, so a replacement model
    // needs parts with the same names.
    counter.ticketCreationPoint = desk.Find("ticket_start");
    counter.ticketAnimationPoint = desk.Find("ticket_end");
    // The glass and the sign over it are where a customer looks at the window: they answer an aim as the booth does.
    auto& window = desk.Add<BoxCollider>(Vec3(2.7f, 1.45f, 0.12f), Vec3(0, 1.05f + 1.45f / 2, 0.3f));
    // The box reaches from 1.05 to 2.5 in height, above the desk top, and serves aiming alone; it
    // must not cut into the floor people walk on.
    window.shapesNavigation = false;
    AddPosScreen(counter, desk);
    AddCounterView(counter, desk);
    // The first counter comes with the cinema, so it gets no lock, and its cinemaCounterLock stays
    // unset.
    if (id > 0) {
        AddCounterLock(counter, desk);
    }
    // The window faces the corridor; the queue runs back from it towards the door.
    const Object& queue =
        kit::Queue(building, {.front = {plan.desk.At(Vec3{0, 0, 1.05f}), -90}, .slots = kQueuePlaces, .spacing = 1.1f});
    for (const Ref<Object>& place : kit::PointsOf(queue)) {
        // The first slot lies 1.05 in front of the desk, which for the first counter is x = -8.2 +
        // 1.05 = -7.15. The others follow at 1.1 apart, so the fifth is at -2.75, already in the
        // corridor.
        counter.CounterQueue.push_back({.queuePoint = place});
    }
    // The work spot is given relative to the desk and turned with it, while rest, entrance and
    // station are already in the building's coordinates. For the first counter, 0.75 behind the
    // desk comes to x = -8.95. Even that counter starts without its cashier unlocked.
    counter.rvCashier = AddWorkplace(map, building, EmployeeType::CinemaCashier,
                                     {.work = plan.desk.At(Spot{{0, 0, -0.75f}}),
                                      .rest = plan.rest,
                                      .entrance = kOutside,
                                      .station = plan.station,
                                      .unlocked = false});
    Of<CinemaCounterManager>(building).cinemaCounters.push_back(counter);
    return counter;
}

void AddComputer(Object& building) {
    Object& desk = kit::Prop(building, "computer_desk", kComputer.position, {.yaw = kComputer.yaw});
    desk.name = "CinemaComputer";
    desk.Add<CanteenComputer>();
    Of<CinemaCounterManager>(building).canteenComputer = desk;
}

void AddCruiseCounterBoard(Object& building, CinemaCounter& counter) {
    Object& board = kit::Point(building, "CounterBoard", {{-4.2f, 0, 1.0f}, 180});
    kit::Prop(board, "promo_stand", {}, {.solid = false});
    kit::Sign(board, {{0, 1.55f, -0.08f}, 180}, "TICKETS THIS WAY", {1.3f, 0.32f}, palette::kWine);
    // The stand is added as not solid, so this one box, from the floor to 1.8, stands in for stand
    // and sign together.
    board.Add<BoxCollider>(Vec3(0.8f, 1.8f, 0.4f), Vec3(0, 0.9f, 0));
    board.Add<CinemaCruiseCounter>().counter = counter;
}

/// A passenger of this look, with the animations the cinema asks for.
void BuildCustomer(Object& person, const std::string& look) {
    person.tag = tags::kCustomer;
    // The figure comes first because the Head looked up below is part of it.
    kit::Figure(person, look);
    person.Add<CapsuleCollider>().SetTrigger(true);
    person.Add<Body>(true);
    auto& agent = person.Add<NavAgent>();
    agent.agentType = Navigation::kAllFloors;
    // Off until the customer is placed and told to walk, so that the agent does not move or snap
    // the person beforehand.
    agent.SetEnabled(false);
    auto& customer = person.Add<CinemaCustomer>();
    customer.customerName = "Passenger";
    customer.headparent = person.Find("Head")->AddChild("Reactions", {0, 0.45f, 0});
    // Done last, so that the layer also reaches the figure's parts and the Reactions object added
    // above.
    person.SetLayerOfTree(layers::kFigure);
}

void AddCustomers(MapSite& map, Object& building) {
    auto& customers = Of<CinemaCustomerManager>(building);
    customers.spawnedCustomerParent = map.root.AddChild("CinemaCustomers");
    // All three arrival points have a negative z, which puts them outside the front wall. The
    // first of them is also used as firstCustomerSpawnPoint below.
    customers.customerSpawnPoints = {kit::Point(building, "Arrival", kOutside),
                                     kit::Point(building, "Arrival", {{-1.4f, 0, -2.6f}}),
                                     kit::Point(building, "Arrival", {{1.4f, 0, -2.6f}})};
    customers.customersExitPoint = kit::Point(building, "Exit", {{0.6f, 0, -3}, 180});
    customers.firstCustomerSpawnPoint = customers.customerSpawnPoints.front();
    for (const std::string& look : kit::GuestLooks()) {
        const std::string name = (IsFemaleLook(look) ? "F_" : "M_") + look;
        // The look is copied into the function, because the loop variable is gone by the time a
        // customer is built. Kira, for example, is listed as F_Kira but still dressed from the
        // look Kira.
        customers.availableCustomers.push_back({name, [look](Object& person) { BuildCustomer(person, look); }});
    }
    // The sad positions in the cheering list below count from zero: 3 is Sick, 8 is Confused and 9
    // is Angry. Inserting or removing a clip before them would shift which ones count as sad.
    customers.idleClips = {"Idle", "Talk"};
    // Three, eight and nine are the sad ones.
    customers.cheeringClips = {"Cheer",  "Talk",   "Wave",     "Sick",  "Dance1", "Sit",
                               "Dance2", "Dance3", "Confused", "Angry", "Cheer",  "Wave"};
    customers.walkingClips = {"Walk"};
    customers.satisfactionSoundSoundMale = {"cinema_pleased_male"};
    customers.satisfactionSoundSoundFeMale = {"cinema_pleased_female"};
    customers.dissatisfactionSoundSoundMale = {"cinema_vexed_male"};
    customers.dissatisfactionSoundSoundFeMale = {"cinema_vexed_female"};
}

/// The stations of the hall cleaners and the projectionists, in the foyer.
void AddStaffStations(MapSite& map, Object& building) {
    // Each function adds the worker's component to a figure. They are registered before the
    // workplaces of the same types are added below.
    SetWorkerClass(map, EmployeeType::CinemahallCleaner, [](Object& figure) { figure.Add<CinemahallCleaner>(); });
    SetWorkerClass(map, EmployeeType::Projectionist, [](Object& figure) { figure.Add<Projectionist>(); });
    auto& cleaners = Of<CinemaHallCleanerManager>(building);
    auto& projectionists = Of<ProjectionistManager>(building);
    cleaners.requiredLevel = kCinemaLevel;
    projectionists.requiredLevel = kCinemaLevel;
    // Used for both work and rest, as neither job has a fixed desk. At x = -2.2 and 2.2 the two
    // wait on opposite sides of the corridor, 0.8 from its walls.
    const Spot cleanerRest{{-2.2f, 0, 29.5f}, 180};
    const Spot projectionistRest{{2.2f, 0, 29.5f}, 180};
    cleaners.stations.push_back(AddWorkplace(map, building, EmployeeType::CinemahallCleaner,
                                             {.work = cleanerRest,
                                              .rest = cleanerRest,
                                              .entrance = kOutside,
                                              .station = Spot{{-11.4f, 0, 0.9f}, 45},
                                              .unlocked = false}));
    projectionists.stations.push_back(AddWorkplace(map, building, EmployeeType::Projectionist,
                                                   {.work = projectionistRest,
                                                    .rest = projectionistRest,
                                                    .entrance = kOutside,
                                                    .station = Spot{{-9.6f, 0, 0.9f}},
                                                    .unlocked = false}));
}

} // namespace

void BuildCinema(MapSite& map) {
    // Other maps get no cinema at all, so nothing there may count on CinemaManager or its
    // companions being found.
    if (!map.isBeach) {
        return;
    }
    const Plot& plot = map.plots.Get(PlotId::Cinema);
    Object& building = kit::Building(map.root, plot,
                                     {.sign = "CINEMA",
                                      .walls = {kit::Surface::Panels, Color::Hex(0x4a2740)},
                                      .floor = {kit::Surface::Carpet, Color::Hex(0x2f2340)}});
    auto& cinema = building.Add<CinemaManager>();
    cinema.basePrice = kCinemaPrice;
    cinema.requiredLevel = kCinemaLevel;
    // Must come before the counters, the computer, the customers and the stations, all of which
    // fetch their managers through Of.
    AddManagers(building);
    Object& board = AddPremises(cinema, building, plot, AreaType::Cinema, ObjectRelavance::Cinema, "Cruise Cinema");
    board.Add<CinemaUnlockCollider>().business = cinema;

    Furnish(building, plot);
    // Registered ahead of AddCounter, which adds a cashier's workplace for each counter.
    SetWorkerClass(map, EmployeeType::CinemaCashier, [](Object& figure) { figure.Add<TicketcounterCashier>(); });
    // Kept because the board outside the queue points to this counter; the second one's reference
    // is not needed.
    CinemaCounter& counter = AddCounter(map, building, 0);
    AddCounter(map, building, 1);
    Of<CinemaCounterManager>(building)._cashierRequiredLevel = kCinemaLevel;
    AddComputer(building);
    AddCruiseCounterBoard(building, counter);
    AddCustomers(map, building);
    AddStaffStations(map, building);
    BuildHalls(map, cinema, building);
    BuildOpenAirScreen(map, cinema);
    BuildCinemaPanels(map);
    // Comes last because it takes a snapshot of the CCTV managers under map.root and replaces the
    // view's list with it. One added afterwards would not appear in the view. The UIController and
    // its cctvView must exist by now.
    map.Find<UIController>().cctvView->cameras = map.root.GetInChildren<CCTVManager>(Search::All);
}
