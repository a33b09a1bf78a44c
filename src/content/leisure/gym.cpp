// The gym: a reception counter inside the door on the right, two changing booths on the left, a floor of paintable
// tiles, and the back half fenced off in two expansions. The four machines that make it ready fit the front.

#include "content/ads/offer_tags.h"
#include "content/business/business_fixtures.h"
#include "content/kit/building.h"
#include "content/kit/figure_clips.h"
#include "content/kit/figures.h"
#include "content/kit/markers.h"
#include "content/kit/models.h"
#include "content/kit/shapes.h"
#include "content/kit/signs.h"
#include "content/kit/surfaces.h"
#include "content/kit/widgets.h"
#include "content/leisure/leisure_parts.h"
#include "content/player/fixtures.h"
#include "content/staff/staff_content.h"
#include "engine/animation/clip.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_rect.h"
#include "game/cruise/hint_passenger.h"
#include "game/leisure/gym_customer.h"
#include "game/leisure/gym_customer_manager.h"
#include "game/leisure/gym_machine.h"
#include "game/leisure/gym_manager.h"
#include "game/leisure/gym_reception.h"
#include "game/leisure/gym_receptionist.h"
#include "game/leisure/leisure_tile.h"
#include "game/leisure/leisure_unlock_points.h"
#include "game/player/layers.h"

namespace {

constexpr Spot kDesk{{5.6f, 0, 3.6f}, -90};
constexpr Spot kQueueFront{{4.55f, 0, 3.6f}, 90};
constexpr float kExpansionsFrom = 7.6f;
constexpr float kTileSize = 2;
/// How far apart a figure's hands are, as its skeleton has them.
constexpr float kHandsApart = 0.56f;
constexpr Vec3 kLitter[] = {{-2.4f, 0, 2.6f}, {1.6f, 0, 5.8f}};
constexpr Vec3 kDust[] = {{-0.8f, 0, 4.4f}, {2.8f, 0, 1.6f}};

/// How each exercise looks: the number that the machines give "ExcerciseType", the state, the gesture it borrows and
/// whether a closing move ends it. The bench press's state begins with "Lie", which lays the legs along the bench with
/// the shins hanging from its end, and the treadmill's with "Jog", which runs them on the spot.
struct ExerciseLook {
    int number;
    const char* state;
    const char* gesture;
    bool endsWithMove;
};
constexpr ExerciseLook kExerciseLooks[] = {
    {0, "LieBenchPress", "Press", true}, {1, "PullDown", "Cheer", true},    {2, "BicyleCrunch", "Dance2", true},
    {3, "BicepCurl", "Work", false},     {4, "JogTreadmill", "Run", false}, {5, "Squat", "Cheer", false},
    {6, "Burpee", "Dance1", false},
};

Clip Renamed(const AnimationGraph& graph, std::string_view clip, std::string name) {
    Clip copy = *std::ranges::find(graph.clips, clip, &Clip::name);
    copy.name = std::move(name);
    return copy;
}

/// The figures' gestures, and the exercises: entered from "Exercise" by "ExcerciseType", and closed by "ExcerciceEnd"
/// with a move of its own, which returns to Idle.
std::shared_ptr<const AnimationGraph> GymGoerGestures() {
    static const auto graph = [] {
        AnimationGraph built = *kit::GestureGraph();
        built.clips.push_back(Renamed(built, "Idle", GymCustomer::kExerciseState));
        for (const ExerciseLook& look : kExerciseLooks) {
            built.clips.push_back(Renamed(built, look.gesture, look.state));
            built.transitions.push_back(
                {GymCustomer::kExerciseState, look.state, GymCustomer::kExerciseParameter, look.number, 0.2f});
            if (!look.endsWithMove) {
                continue;
            }
            const std::string end = std::string(look.state) + "End";
            Clip closing = Renamed(built, look.gesture, end);
            closing.loop = false;
            closing.length = GymCustomer::kEndMoveSeconds;
            built.clips.push_back(std::move(closing));
            built.transitions.push_back({look.state, end, GymCustomer::kExerciseEndParameter, 1, 0.3f});
            built.transitions.push_back({end, "Idle"});
        }
        return std::make_shared<const AnimationGraph>(std::move(built));
    }();
    return graph;
}

/// Each visitor's street look, and the gym kit they change into.
struct GymGoer {
    const char* look;
    const char* surname;
    const char* gymLook;
};
// One of each in the queue at most: there are as many of them as queue slots, and they come in turn.
constexpr GymGoer kGymGoers[] = {{"Ben", "Jones", "GymBen"},
                                 {"Carmen", "Ortiz", "GymCarmen"},
                                 {"Felix", "Novak", "GymFelix"},
                                 {"Gita", "Rao", "GymGita"}};

void AddFloorTiles(GymManager& gym, Object& building, const Plot& plot) {
    Object& tiles = building.AddChild("FloorTiles");
    gym.floorTilesParent = tiles;
    const auto bare = kit::SurfaceMaterial({kit::Surface::Planks, palette::kOak});
    const int across = int(plot.size.width / kTileSize);
    const int deep = int(plot.size.depth / kTileSize);
    for (int row = 0; row < deep; ++row) {
        for (int column = 0; column < across; ++column) {
            const Vec3 middle{(float(column) - float(across - 1) / 2) * kTileSize, 0.012f,
                              (float(row) + 0.5f) * kTileSize};
            Object& tile = tiles.AddChild("Tile", middle);
            tile.tag = tags::kFloor;
            tile.SetLayer(layers::kDefault);
            auto& paint = tile.Add<GymFloorPaint>();
            paint.mainCat = CategoryName::Gym;
            paint.SubCatId = 0;
            paint.itemId = -1;
            paint.itemName = "Gym Floor";
            paint.tileRenderer =
                tile.Add<MeshRenderer>(kit::BoxMesh({kTileSize - 0.02f, 0.01f, kTileSize - 0.02f}), bare);
            tile.Add<BoxCollider>(Vec3{kTileSize, 0.02f, kTileSize}).shapesNavigation = false;
        }
    }
}

void AddReception(MapSite& map, GymManager& gym, Object& building) {
    Object& counter = kit::Prop(building, "gym_reception_desk", kDesk.position, {.yaw = kDesk.yaw});
    counter.name = "ReceptionDesk";
    counter.Add<Outline>();
    // At the counter's end by the door, so that the player comes to it beside the queue, not through it.
    Object& computer = kit::Prop(building, "gym_computer", kDesk.At(Vec3{-0.85f, 1.03f, -0.1f}), {.yaw = kDesk.yaw});
    computer.Add<Outline>();
    auto& desk = computer.Add<GymReceptionComputer>();
    counter.Add<GymReceptionDesk>().computer = desk;
    gym.receptionComputer = computer;
    // The counter's front under the computer, where the line's marker stands: the way to it ends on the customers'
    // side, and a tap there is one on the computer.
    Object& front = kit::Point(building, "ReceptionFront", kDesk.At(Spot{{-0.85f, 0, 0.45f}}));
    front.Add<BoxCollider>(Vec3{0.9f, 0.95f, 0.1f}, Vec3{0, 0.475f, 0}).shapesNavigation = false;
    front.Add<GymReceptionDesk>().computer = desk;
    gym.receptionFront = front;
    Object& eye = kit::Point(building, "ReceptionCamera", kDesk.At(Spot{{-0.2f, 2.1f, -1.05f}, 0}));
    eye.SetLocalEuler({18, kDesk.yaw, 0});
    eye.Add<Camera>().fieldOfView = 55;
    eye.SetActive(false);
    desk.receptionCamScript = eye.Add<GymReceptionCamera>();

    gym.receptionObstacle = kit::Point(building, "ReceptionObstacle", kDesk.At(Spot{{0, 0, -0.6f}}));
    gym.receptionObstacle->Add<BoxCollider>(Vec3{2, 1.8f, 0.4f}, Vec3{0, 0.9f, 0}).shapesNavigation = false;
    // Unseen, it keeps the player out from behind a counter at work, and lets the aim through to the counter.
    gym.receptionObstacle->SetLayer(layers::kIgnoreRay);
    gym.receptionObstacle->SetActive(false);
    // Past the counter's end, behind it, clear of the counter and the wall.
    gym.receptionAside = kit::Point(building, "ReceptionAside", kDesk.At(Spot{{-1.7f, 0, -0.8f}}));

    SetWorkerClass(map, EmployeeType::GymReceptionist, [](Object& figure) { figure.Add<GymReceptionist>(); });
    gym.gymCustomerManager->ReceptionistRV = AddWorkplace(map, building, EmployeeType::GymReceptionist,
                                                          {.work = kDesk.At(Spot{{0, 0, -0.75f}}),
                                                           .rest = {{6, 0, 1.2f}, -90},
                                                           .entrance = {{0, 0, -2}, 0},
                                                           .station = Spot{{-4.5f, 0, 0.9f}, 150}});
}

void AddChangingBooths(GymCustomerManager& customers, Object& building) {
    for (const float z : {2.6f, 4.4f}) {
        const Spot booth{{-6.0f, 0, z}, 90};
        kit::Prop(building, "gym_changing_booth", booth.position, {.yaw = booth.yaw});
        AddHingedDoor(building, booth.At(Spot{{0, 0, 0.78f}}),
                      {.width = 0.9f, .colour = palette::kLime, .name = "Changing Room"});
        customers.changingRoomPoints.push_back(kit::Point(building, "ChangingRoom", booth.At(Spot{{0, 0, 1.5f}, 180})));
    }
}

void AddCustomers(MapSite& map, GymManager& gym, Object& building, const Plot& plot) {
    auto& customers = building.AddChild("Customers").Add<GymCustomerManager>();
    gym.gymCustomerManager = customers;
    customers.counterQueue = CounterQueue(kit::Queue(building, {.front = kQueueFront, .slots = 4, .spacing = 1}));
    for (const float x : {-8.0f, 8.0f}) {
        Object& street = kit::Point(building, "Street", {{x, 0, -2.4f}, x < 0 ? 90.0f : -90.0f});
        customers.customerSpawnPoints.push_back(street);
        customers.customerExitPoints.push_back(street);
    }
    customers.customersPool.parent = map.root.AddChild(plot.name + "Customers");
    for (const GymGoer& goer : kGymGoers) {
        customers.customersPool.templates.push_back({goer.look, [goer](Object& person) {
                                                         auto& customer = person.Add<GymCustomer>();
                                                         MakeVisitor(person, goer.look, GymGoerGestures());
                                                         customer.customerName = goer.look;
                                                         customer.customerSurname = goer.surname;
                                                         customer.customerSpeed = 3;
                                                         customer.meshRenderer = person.Get<MeshRenderer>();
                                                         customer.customerNormalCloth = customer.meshRenderer->mesh;
                                                         customer.customerGymCloth = kit::FigureMesh(goer.gymLook);
                                                         customer.leftHandDumbellPos = person.Find("LeftHand");
                                                         customer.rightHandDumbellPos = person.Find("RightHand");
                                                         customer.benchPressBarParent = person.Find("RightHand");
                                                     }});
    }
    AddChangingBooths(customers, building);
    auto& machines = building.Add<GymMachineManager>();
    machines.dumbelPrefab = {"Dumbbell", [](Object& object) { kit::Dress(object, "gym_dumbbell"); }};
    // Held in the right hand, its middle between the two hands.
    machines.benchPressBar = {"Bar", [](Object& object) {
                                  object.SetLocalPosition({-kHandsApart / 2, 0, 0});
                                  kit::Dress(object, "gym_bench_bar");
                              }};
}

void AddPanel(MapSite& map, GymManager& gym) {
    Object& holder = AddRect(map.panels, "GymReception");
    auto& ui = holder.Add<GymReceptionUI>();
    Object& panel = kit::Card(holder, "GymReceptionPanel", at::Bottom(0, 24, 640, 284));
    panel.SetActive(false);
    ui.gymReceptionPanel = panel;
    kit::Label(panel, "Title", "Gym Counter", Place::Top(40, 10), {.size = 26});
    Object& fields = AddRect(panel, "Customer");
    ui.customerFields = fields;
    ui.waitingTxt = kit::Readout(panel, "Waiting", "", at::TopLeft(24, 76, 592, 30), {.color = theme::kMuted});
    const auto field = [&](std::string_view name, std::string_view label, float x, float y) -> Text& {
        kit::Label(fields, std::string(name) + "Label", label, at::TopLeft(x, y, 150, 30), {.align = Anchor::kLeft});
        return kit::Readout(fields, name, "", at::TopLeft(x + 150, y, 140, 30), {.align = Anchor::kLeft});
    };
    ui.customerNameTxt = field("Name", "Name", 24, 52);
    ui.customerSurNameTxt = field("Surname", "Surname", 24, 86);
    ui.customerGymDailyFees = field("DailyFee", "Daily fee $", 330, 52);
    ui.customerGymMembershipFees = field("MembershipFee", "Membership $", 330, 86);
    // The two fees are shares of one payment, which the customer makes on Accept.
    ui.customerGymPaidFees = field("PaidFee", "Pays in all $", 330, 120);
    ui.customerGymPaidFees->color = theme::kCashText;
    ui.machineWaitTxt = kit::Readout(fields, "MachineWait", "", at::TopLeft(24, 154, 592, 46),
                                     {.size = theme::kSmallSize, .color = theme::kMuted});
    ui.machineWaitTxt->wrap = true;
    ui.machineWaitTxt->GetObject().SetActive(false);
    Button& accept = kit::TextButton(panel, "Accept", "Accept", at::BottomLeft(24, 20, 180, 56), theme::kCash);
    accept.onClick.Connect(&ui, &GymReceptionUI::AcceptCustomerBtnClick);
    ui.issueBtn = accept;
    Button& refuse = kit::TextButton(panel, "Refuse", "Refuse", at::Bottom(0, 20, 180, 56), theme::kDanger);
    refuse.onClick.Connect(&ui, &GymReceptionUI::RejectCustomerBtnClick);
    ui.refuseBtn = refuse.GetObject();
    GymReceptionComputer& desk = *gym.GetObject().GetInChildren<GymReceptionComputer>(Search::All);
    Button& leave = kit::TextButton(panel, "Leave", "Leave", at::BottomRight(24, 20, 180, 56), theme::kQuiet);
    kit::BindKey(leave, Key::Escape);
    leave.onClick.Connect(&desk, &GymReceptionComputer::LeaveCounterBtnClicked);
}

void AddDirt(GymManager& gym, Object& building) {
    gym.gymTrashContainer = building.AddChild("Litter");
    for (const Vec3& position : kLitter) {
        AddTrash(*gym.gymTrashContainer, position, ObjectRelavance::Gym);
    }
    gym.gymDustContainer = building.AddChild("DustPatches");
    for (const Vec3& position : kDust) {
        AddDust(*gym.gymDustContainer, position, ObjectRelavance::Gym);
    }
}

void Furnish(Object& building, const Plot& plot) {
    kit::Batch batch(building, "Furnishing");
    const float back = plot.size.depth - kWallThickness;
    const float side = plot.size.width / 2 - kWallThickness;
    batch.Prop("gym_mirror", {-side + 0.03f, 0.8f, 6.3f}, {.yaw = 90, .solid = false});
    batch.Prop("gym_water_cooler", {side - 0.4f, 0, 6.6f}, {.yaw = -90});
    batch.Prop("gym_weights_stack", {side - 0.5f, 0, 5.6f});
    batch.Prop("store_plant", {-side + 0.5f, 0, 0.7f});
    kit::Sign(building, {{0, 2.55f, back - 0.06f}, 180}, "Feel the burn", {3.6f, 0.75f}, palette::kLime);
    auto& music = building.AddChild("Music", {0, 3, plot.size.depth / 2}).Add<AudioSource>("gym_music");
    music.channel = Audio::Channel::Music;
    music.loop = true;
    music.range = 12;
}

} // namespace

void BuildGym(MapSite& map) {
    const Plot& plot = map.plots.Get(PlotId::Gym);
    Object& building = kit::Building(map.root, plot,
                                     {.sign = "GYM",
                                      .walls = {kit::Surface::Stripes, palette::kWhite},
                                      .floor = {kit::Surface::Concrete, palette::kSlate}});
    auto& gym = building.Add<GymManager>();
    gym.basePrice = 2500;
    gym.requiredLevel = 4;
    gym.placedItemParent = building.AddChild("Machines");

    Object& board = AddPremises(gym, building, plot, AreaType::Gym, ObjectRelavance::Gym, "Gym");
    board.Add<GymUnlockCollider>().business = gym;
    AddExpansions<ExpansionUnlockCollider>(gym, building, plot, kExpansionsFrom,
                                           {{"Cardio Corner", 1800, 5}, {"Weights Room", 3200, 8}});
    AddUnlockOffer(gym, building, {{2.4f, 0, -0.6f}, 180});
    AddDoubleEarningOffer(gym, building, {{-2.4f, 0, 0.8f}, 160});
    // In the back corner across from the counter, clear of the way behind it and of the customers' way.
    AddCameras(gym, building, plot, {{0.8f - plot.size.width / 2, 0, 6.8f}, 90});
    AddFloorTiles(gym, building, plot);
    AddDirt(gym, building);
    AddCustomers(map, gym, building, plot);
    AddReception(map, gym, building);
    AddPanel(map, gym);
    gym.askingGymCustomers = AddAskingPassengers<AskingGym>(map, building, {4.6f, 0, -2.0f}, "🏋️");
    Furnish(building, plot);
}
