// Guards and thieves.

#include "content/kit/figures.h"
#include "content/kit/markers.h"
#include "content/kit/models.h"
#include "content/kit/widgets.h"
#include "content/staff/staff_parts.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/render/effects.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/sound_controller.h"
#include "game/player/layers.h"
#include "game/staff/guard_controller.h"
#include "game/staff/security_guard_manager.h"
#include "game/staff/theif_manager.h"
#include "game/staff/theifcontroller.h"

namespace {

// The thief list gets this many entries, and all of them share one look and one builder.
constexpr int kThiefModels = 5;
constexpr float kPatrolSpeed = 1.6f;
// 900 seconds make a quarter of an hour; BuildThieves gives it to the manager as its initial spawn
// timer.
constexpr float kSecondsBetweenRobberies = 900;

// Runs as the addWorker step of SetWorkerClass, after MakeWalker has dressed the figure and before
// AddDutyLabel looks for its Employee. That order is why the right hand and the Animator can be
// found here, and why GuardController must be in place when this returns.
void BuildGuard(Object& figure) {
    auto& guard = figure.Add<GuardController>();
    guard.employeeName = "Security Guard";
    guard.normalSpeed = kPatrolSpeed;
    kit::Dress(figure.Find("RightHand")->AddChild("Baton"), "guard_baton");
    // The damage waits for the animation's "Hit" event, so it lands with the blow and not when the
    // swing begins. A clip that sends no such event deals no damage through here.
    figure.Get<Animator>()->onEvent.Connect(&guard, [&guard](const std::string& event) {
        if (event == "Hit") {
            guard.GiveDamageToThief();
        }
    });
}

// The trigger and StolenMoney sit on the root, while the look, the outline and the animator sit on
// the Sack child. The bobbing therefore moves the picture and leaves the trigger where it is.
void BuildStolenMoney(Object& money) {
    money.SetLayer(layers::kIgnoreRay);
    money.Add<StolenMoney>();
    money.Add<SphereCollider>(0.9f).SetTrigger(true);
    Object& sack = money.AddChild("Sack");
    kit::Dress(sack, "thief_sack");
    sack.SetLocalScale(1.3f);
    // One loop lifts the sack from 0 to 0.15 at 0.8 s and lowers it again by 1.6 s, while it turns
    // from -50 to 50 degrees and back. The first and last keys are equal, so the loop restarts
    // without a jump.
    const Clip bob{.name = "Bob",
                   .length = 1.6f,
                   .loop = true,
                   .tracks = {{"", Clip::Channel::Position, {{0, {}}, {0.8f, {0, 0.15f, 0}}, {1.6f, {}}}},
                              {"", Clip::Channel::Euler, {{0, {0, -50, 0}}, {0.8f, {0, 50, 0}}, {1.6f, {0, -50, 0}}}}}};
    sack.Add<Animator>(AnimationGraph{{bob}}).cosmetic = true;
    sack.Add<Outline>().SetEnabled(true);
    money.Add<Particles>(Particles::Style{.shape = Particles::Shape::Star,
                                          .colors = {palette::kYellow, palette::kWhite},
                                          .rate = 7,
                                          .endSize = 0.02f,
                                          .speed = 0.8f,
                                          .area = Vec3(0.6f),
                                          .playOnEnable = true});
}

// MakeWalker has to come first: it adds the capsule that is resized below and the figure whose
// left hand takes the loot.
void BuildThief(Object& person) {
    MakeWalker(person, "Thief");
    person.Get<CapsuleCollider>()->Resize(0.45f, 1.9f);
    person.Add<Outline>().color = palette::kRed;
    auto& thief = person.Add<Theifcontroller>();
    thief.voice = person.Add<AudioSource>();
    // The sack hangs 0.46 below the hand and starts hidden, so a new thief arrives empty-handed.
    thief.loot = person.Find("LeftHand")->AddChild("Loot", {0, -0.46f, 0});
    kit::Dress(*thief.loot, "thief_sack");
    thief.loot->SetActive(false);
    thief.starsVFX = person.AddChild("Stars", {0, 1.9f, 0})
                         .Add<Particles>(Particles::Style{.shape = Particles::Shape::Star,
                                                          .colors = {palette::kYellow},
                                                          .rate = 14,
                                                          .duration = 1.5f,
                                                          .lifetime = 0.5f,
                                                          .startSize = 0.2f,
                                                          .speed = 0.7f,
                                                          .spreadDegrees = 90,
                                                          .spin = 300});
    thief.soulVFX = person.AddChild("Soul", {0, 0.3f, -0.5f})
                        .Add<Particles>(Particles::Style{.colors = {palette::kWhite, palette::kSilver},
                                                         .burst = 26,
                                                         .lifetime = 1.2f,
                                                         .startSize = 0.45f,
                                                         .endSize = 0.9f,
                                                         .speed = 1.4f,
                                                         .area = {0.4f, 0.1f, 1.4f}});
}

// The dialog is not closable, so its OK button, also pressed by Enter or Escape, is the way out
// that is built here. It goes through HideThiefInstructionPanel, which lets the manager know that
// the panel was dismissed.
void BuildThiefIntro(MapSite& map, TheifManager& thieves) {
    const kit::DialogParts dialog =
        kit::Dialog(map.dialogs, "ThiefIntro", "Thief Alert!", {600, 350}, {.closable = false, .icon = "🚨"});
    kit::Portrait(dialog.body, "Portrait", kit::Portrait("Thief"), at::TopLeft(0, 0, 164, 164));
    kit::Label(dialog.body, "Words",
               "A thief is after your cash! Get close and hit him with your broom until he drops it, or hire a "
               "security guard to do it for you.",
               at::TopRight(0, 0, 366, 164), {.size = 21, .align = Anchor::kLeft});
    Button& close = kit::TextButton(dialog.body, "Close", "OK", at::Bottom(0, 0, 200, theme::kButtonHeight));
    close.keys = {Key::Enter, Key::Escape};
    close.onClick.Connect(&thieves, [&thieves] {
        PlayClick();
        thieves.HideThiefInstructionPanel();
    });
    thieves.thiefInstructionPanel = dialog.object;
}

} // namespace

// Needs the departments loaded, because SetWorkerClass writes to the profiles that are already
// there, and StoreRestockerManager present, because AddWorkplace looks it up.
void BuildGuards(MapSite& map, Object& managers) {
    auto& guards = managers.Add<SecurityGuardManager>();
    SetWorkerClass(map, EmployeeType::SecurityGuard, BuildGuard);

    // One guard minds the rooms' walkway and the other the lobby and the supermarket.
    const Plot& lobby = map.plots.Get(PlotId::Lobby);
    const Plot& market = map.plots.Get(PlotId::Supermarket);
    // Gives a point of the walkway in front of a plot: x runs along the plot, and -2.6 puts it on
    // the front side.
    const auto before = [](const Plot& plot, float x) { return plot.At(Vec3{x, 0, -2.6f}); };
    const std::vector<Vec3> rounds[] = {
        {before(lobby, -6), before(map.plots.rooms.at(2), 0), before(lobby, -16), before(lobby, 3)},
        {before(lobby, 6), before(market, 5), before(lobby, -3), lobby.At(Vec3{2, 0, 3})},
    };
    for (const std::vector<Vec3>& points : rounds) {
        // The size is read before this pass adds its guard, so the first guard takes offer spot 0
        // and the second takes spot 1. The same spot serves as work, rest and entrance, since the
        // patrol route says where the guard walks.
        const Spot post = map.plots.offerSpots.at(guards.securityGuards.size());
        Object& station = AddWorkplace(map, managers, EmployeeType::SecurityGuard, {post, post, post});
        // AddHireStation leaves a station hidden for its business to show. Guards belong to no
        // business, so theirs is shown here.
        station.SetActive(true);
        guards.securityGuards.push_back({kit::Route(managers, "Patrol", points), station});
    }
}

// Fills in the manager's lists: what to spawn, where thieves enter and leave, where they roam and
// what they rob.
void BuildThieves(MapSite& map, Object& managers) {
    auto& thieves = managers.AddChild("Thieves").Add<TheifManager>();
    thieves.initialSpawnTimer = kSecondsBetweenRobberies;
    thieves.avlTheifs.assign(kThiefModels, {"Thief", BuildThief});
    thieves.money = {"StolenMoney", BuildStolenMoney};

    Object& points = managers.AddChild("RobberyPoints");
    for (const Spot& entry : map.plots.thiefEntries) {
        thieves.ThiefSpawnPoints.push_back(kit::Point(points, "Entry", entry));
    }
    // Thieves leave by the same points that they enter by. The copy has to follow the loop above,
    // or it would be empty.
    thieves.exitPoints = thieves.ThiefSpawnPoints;
    thieves.freeRoomPoints = kit::PointsOf(kit::Route(points, "Roaming", map.plots.walkways.front()));
    // A point beside the desk, still in the lobby's own coordinates; At turns it into a place on
    // the map below.
    const Vec3 atTheDesk = lobby::kReceptionDesk.position + Vec3{1.6f, 0, -1.3f};
    thieves.RobPoints = {
        {BusinessKind::Reception, points.AddChild("Till", map.plots.Get(PlotId::Lobby).At(atTheDesk))},
        {BusinessKind::SuperStore, points.AddChild("Till", map.plots.Get(PlotId::Supermarket).At(Vec3{0, 0, 3}))}};
    // The businesses further out are robbed at their doors. A thief makes his rounds of the gas station and the
    // pool too, but goes to the laundry or the gym only for his first theft.
    const std::pair<PlotId, RobPoint> doors[] = {
        {PlotId::GasStation, {.business = BusinessKind::GasStation}},
        {PlotId::Pool, {.business = BusinessKind::Pool}},
        {PlotId::Laundry, {.business = BusinessKind::Laundary, .onRounds = false}},
        {PlotId::Gym, {.business = BusinessKind::Gym, .onRounds = false}},
    };
    // Binding by value copies each entry, so the point can be filled in although the array is
    // const.
    for (auto [plot, spot] : doors) {
        // A map may lack any of these four plots. Find then gives null and the business gets no
        // robbery point, whereas the lobby and the supermarket above are fetched with Get, as
        // plots that are expected to be there.
        if (const Plot* where = map.plots.Find(plot)) {
            spot.point = points.AddChild("Door", where->Doorstep().position);
            thieves.RobPoints.push_back(spot);
        }
    }
    BuildThiefIntro(map, thieves);
}
