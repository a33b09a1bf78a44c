/*
 * Puts people and events aboard: a strolling captain, a wandering crowd, a party on its own deck
 * and four kinds of incident. Each builder adds a manager to the scene and hands it the places and
 * prefabs it works with; a prefab here is a name with a function that fits out an object. The
 * places on the promenades come from DeckPoints, which turns the map's walkways into marker
 * objects, while the party lays its points round its own dance floor. Guests come from Passengers,
 * which runs MakePassenger and then the finishing step of the given kind. The captain is the
 * exception: he is built at once, as a single hidden figure.
 */
#include "content/cruise/cruise_parts.h"
#include "content/kit/batch.h"
#include "content/kit/building.h"
#include "content/kit/figures.h"
#include "content/kit/markers.h"
#include "content/kit/widgets.h"
#include "content/player/fixtures.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/data/assets.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/render/effects.h"
#include "engine/render/mesh_renderer.h"
#include "game/cruise/caption_mascot_manager.h"
#include "game/cruise/cruise_caption.h"
#include "game/cruise/floor_incidents.h"
#include "game/cruise/incident_passengers.h"
#include "game/cruise/npc_manager.h"
#include "game/cruise/party_manager.h"
#include "game/ui/clear_of_labels.h"
#include "game/ui/small_motions.h"
#include "game/ui/toast_placement.h"

namespace {

constexpr float kCaptainSpeed = 0.7f;
constexpr float kChildScale = 0.66f;
/// Incidents are seen from anywhere on the ship.
constexpr float kBubbleRange = 160;

// Both members point at string literals, which live as long as the program, so a copy of this
// struct held by a prefab stays valid.
struct LostThing {
    const char* model;
    const char* name;
};

constexpr LostThing kLostThings[] = {
    {"lost_handbag", "Handbag"}, {"lost_camera", "Camera"}, {"lost_teddy", "Teddy Bear"}, {"lost_sun_hat", "Sun Hat"}};

/// A passenger whom the player can aim at, and walks through.
void MakePassenger(Object& person, std::string_view look, float speed = 3.5f) {
    // The figure is built first, so that its parts are there when the layer is set on the whole
    // tree.
    kit::Figure(person, look);
    person.SetLayerOfTree(layers::kFigure);
    person.Add<CapsuleCollider>(0.38f, 1.85f).SetTrigger(true);
    auto& agent = person.Add<NavAgent>();
    agent.speed = speed;
    agent.agentType = Navigation::kAllFloors;
}

/// One prefab for each of the guests' looks.
std::vector<Prefab> Passengers(const char* name, std::function<void(Object&)> finish, float speed = 3.5f) {
    std::vector<Prefab> prefabs;
    for (const std::string& look : kit::GuestLooks()) {
        // Look, finishing step and speed are captured by value, since the prefab outlives both the
        // loop and this call; a reference to any of them would dangle by the time a guest is made.
        prefabs.push_back({name, [look, finish, speed](Object& person) {
                               // The common parts come before the finishing step, which may then
                               // rely on the figure and its agent: BuildSickPassenger, for one,
                               // looks for the figure's right hand.
                               MakePassenger(person, look, speed);
                               finish(person);
                           }});
    }
    return prefabs;
}

/// A pictogram over an incident, which shows through walls so that the player can find it.
Object& AddBubble(Object& parent, std::string_view pictogram, float height) {
    Object& bubble = AddWorldCanvas(parent, "Bubble", {0, height, 0}, {0.8f, 0.8f});
    Canvas& canvas = *bubble.Get<Canvas>();
    canvas.faceCamera = canvas.seenThroughWalls = true;
    canvas.cullDistance = kBubbleRange;
    bubble.Add<ClearOfHud>();
    bubble.Add<ClearOfLabels>();
    // The three layers fill the same canvas with insets of 0, 10 and 30, so that the rim stays
    // visible as a ring round the face, and the sign keeps clear of it.
    kit::Disc(bubble, "Rim", Place::Fill(), theme::kAccent);
    kit::Disc(bubble, "Face", Place::Fill(10), theme::kPaper);
    kit::Icon(bubble, "Sign", pictogram, Place::Fill(30));
    return bubble;
}

void BuildLostItem(Object& object, const LostThing& thing) {
    auto& item = object.Add<LostItem>();
    item.itemName = thing.name;
    MakeCarriable(item, thing.model);
    item.canPlaceDynamically = false;
    // Kinematic, so that physics leaves the thing on its spot instead of letting it fall.
    item.SetKinematic(true);
    // The bubble floats clear above the thing, at its own size however large the thing is shown.
    constexpr float kShown = LostandFoundManager::kShownScale;
    item.bubble = AddBubble(object, "🔍", 2.0f / kShown);
    // Height and scale are both divided by the shown scale, which then cancels out. Were that
    // scale 2, the bubble would sit at a local height of 1 and a local scale of 0.5, which come
    // out as 2 above the thing and full size.
    item.bubble->SetLocalScale(Vec3(1 / kShown));
}

void BuildSickPassenger(Object& person) {
    auto& sick = person.Add<SickPerson>();
    sick.sadEmoji = AddBubble(person, "🤢", 2.35f);
    kit::Prop(person, "sick_puddle", {0, 0, 0.7f}, {.solid = false, .shadow = false});
    // Turned 140 degrees about x, the upward direction points down and ahead (about -0.77 up and
    // 0.64 forward), towards the puddle that lies 0.7 in front of the feet.
    sick.vomit = person.AddChild("Vomit", {0, 1.3f, 0.45f}, {140, 0, 0});
    sick.vomit->Add<Particles>(Particles::Style{.shape = Particles::Shape::Round,
                                                .colors = {palette::kLime, palette::kGreen},
                                                .rate = 30,
                                                .lifetime = 0.45f,
                                                .startSize = 0.06f,
                                                .endSize = 0.09f,
                                                .spreadDegrees = 12,
                                                .gravity = {0, -9, 0},
                                                .playOnEnable = true});
    sick.medicine = kit::Prop(*person.Find("RightHand"), "medicine_bottle", {}, {.solid = false, .shadow = false});
    // Starts out of sight in the hand; the reference in SickPerson is what it can be shown by.
    sick.medicine->SetActive(false);
}

void BuildWetFloor(Object& patch) {
    kit::Dress(patch, "water_patch");
    // The box is 0.4 high with its centre at 0.2, so it reaches from the floor to 0.4. As a
    // trigger it notices feet without stopping them.
    patch.Add<BoxCollider>(Vec3{2, 0.4f, 1.5f}, Vec3{0, 0.2f, 0}).SetTrigger(true);
    patch.Add<Outline>().SetEnabled(true);
    patch.Add<WaterPatch>();
    AddBubble(patch, "💦", 1.5f);
}

/// The points of one deck's promenade, moved along it so that each kind of incident has spots of its own.
std::vector<Ref<Object>> DeckPoints(const MapSite& map, Object& parent, int deck, float shift = 0) {
    // Each call makes a set of markers of its own, even for a deck that was asked for before, so
    // no two managers share marker objects.
    Object& points = parent.AddChild("Points");
    for (const Vec3& point : map.plots.walkways.at(deck)) {
        kit::Point(points, "Point", {point + kRight * shift, 90});
    }
    return kit::PointsOf(points);
}

/// The two lowest decks: from higher up a short voyage would be over before the player got there.
std::vector<FloorSpawnData> IncidentFloors(const MapSite& map, Object& parent, float shift) {
    // Each list holds the points of a single deck, so a manager can tell the floors apart by name.
    return {{"first", DeckPoints(map, parent, 0, shift)}, {"second", DeckPoints(map, parent, 1, shift)}};
}

// From any one walkway point the shifts are -1.5 for the confused, 1.5 for the sick, 3 and 6 for
// the lost and found, and 4.5 for wet floors, with the crowd and the captain at 0. That keeps the
// kinds at least 1.5 apart there; a new kind needs a shift that is not yet taken.
void BuildIncidents(MapSite& map, Object& managers) {
    auto& lost = managers.AddChild("LostAndFound").Add<LostandFoundManager>();
    // Unlike the other incidents this one has a single floor, but two sets of points on it, 3
    // apart.
    lost.floors = {{"first", DeckPoints(map, managers, 0, 3), DeckPoints(map, managers, 0, 6)}};
    lost.prefabs = Passengers("LostItemOwner", [](Object& person) {
        person.Add<LostItemPassenger>().cryVfx = AddBubble(person, "😭", 2.35f);
    });
    for (const LostThing& thing : kLostThings) {
        lost.lostItems.push_back({"LostItem", [thing](Object& item) { BuildLostItem(item, thing); }});
    }

    auto& confused = managers.AddChild("ConfusedPassengers").Add<ConfusedTourist>();
    confused.floors = IncidentFloors(map, managers, -1.5f);
    confused.prefabs = Passengers("ConfusedPassenger", [](Object& person) {
        person.Add<ConfusedPessanger>().cryVfx = AddBubble(person, "❓", 2.35f);
    });

    auto& sick = managers.AddChild("SickPassengers").Add<SickPersonManager>();
    sick.floors = IncidentFloors(map, managers, 1.5f);
    sick.prefabs = Passengers("SickPassenger", BuildSickPassenger);

    auto& wet = managers.AddChild("WetFloors").Add<SlipperyFloorManager>();
    wet.floors = IncidentFloors(map, managers, 4.5f);
    wet.prefabs = {{"WetFloor", BuildWetFloor}};
}

void BuildParty(MapSite& map, Object& managers) {
    // Positions in this function are local to the party deck's plot object, whose z runs from the
    // front edge inwards.
    constexpr Vec3 kDanceFloor{0, 0, 6.8f};
    constexpr Vec3 kDesk{0, 0, 12.2f};
    constexpr float kBoothReach = 2.5f;
    Object& deck = kit::PlotObject(managers, map.plots.Get(PlotId::PartyDeck));
    auto& party = deck.Add<PartyManager>();
    {
        kit::Batch batch(deck, "Furnishing");
        batch.Prop("party_floor", kDanceFloor, {.solid = false, .shadow = false});
        batch.Prop("party_truss", kDanceFloor, {.shadow = false});
    }
    // The booth is the desk with its speakers: aimed at, any of them offers the party.
    Object& desk = kit::Prop(deck, "dj_desk", kDesk, {.yaw = 180});
    desk.name = "DjDesk";
    for (const float side : {-1.0f, 1.0f}) {
        // The speakers are children of the desk and follow its half turn: side -1 puts one at x
        // -2.2 of the desk, which is +2.2 on the deck, turned by 15 degrees.
        kit::Prop(desk, "party_speaker", kRight * 2.2f * side, {.yaw = -15 * side});
    }
    // The booth stands beyond the dance floor, farther than the hands reach from where a player looks at it: its front
    // answers the aim from across the floor, where it stayed silent unless the player walked right up to it.
    Object& front = desk.AddChild("Front", Vec3{0, 0.8f, 0.46f + kBoothReach / 2});
    // The box reaches from 0.46 to 2.96 in front of the desk, which is z 11.74 to 9.24 on the
    // deck. It lies over floor that guests cross, so it must neither block them nor cut their
    // paths.
    front.Add<BoxCollider>(Vec3{5.4f, 1.6f, kBoothReach}).SetTrigger(true).shapesNavigation = false;
    desk.Add<Outline>();
    desk.Add<DJDesk>();
    party.djDesk = desk;
    const Plot& plot = map.plots.Get(PlotId::PartyDeck);
    // Centred half the plot's depth in, the volume covers the whole plot, from the floor up to 3.
    kit::AreaVolume(deck, "DeckArea", {{0, 1.5f, plot.size.depth / 2}, {plot.size.width, 3, plot.size.depth}}, "")
        .Add<PartyDeckArea>();

    // What appears just for the party hangs under this one object, so a single switch shows or
    // hides lights, balloons, confetti and DJ. The confetti starts by itself when the set is
    // activated.
    party.partySetup = deck.AddChild("PartySet");
    party.partySetup->SetActive(false);
    kit::Prop(*party.partySetup, "party_lights", kDanceFloor, {.solid = false, .shadow = false})
        .Find("ball")
        ->Add<Rotatereward>();
    for (const float x : {-5.4f, -3.4f, 3.4f, 5.4f}) {
        kit::Prop(*party.partySetup, "party_balloons", {x, 0, 12}, {.solid = false, .shadow = false});
    }
    party.partySetup->AddChild("Confetti", kDanceFloor + kUp * 3.2f)
        .Add<Particles>(Particles::Style{.shape = Particles::Shape::Square,
                                         .colors = {palette::kPink, palette::kYellow, palette::kAqua},
                                         .rate = 24,
                                         .lifetime = 3.5f,
                                         .speed = 0.3f,
                                         .spreadDegrees = 180,
                                         .area = {8, 0, 8},
                                         .gravity = {0, -0.5f, 0},
                                         .spin = 200,
                                         .playOnEnable = true});
    // At z 13.1 the DJ stands behind the desk at 12.2 and, turned by 180, faces the dancers across
    // it.
    party.dj = kit::Figure(kit::Point(*party.partySetup, "DJ", {kDesk + kForward * 0.9f, 180}), "DJ");

    // The music sits on the desk rather than in the party set, so hiding the set does not switch
    // off its source.
    party.music = desk.Add<AudioSource>("party_music");
    party.music->loop = true;
    party.music->range = 70;
    // Four corners and the middle of a square of 4 by 4 on the dance floor, so z runs from 4.8 to
    // 8.8.
    for (const Vec3& corner : {Vec3(-2, 0, -2), Vec3(2, 0, -2), Vec3(-2, 0, 2), Vec3(2, 0, 2), Vec3(0)}) {
        party.partyWalkPoints.push_back(deck.AddChild("Point", kDanceFloor + corner));
    }
    party.partyPeoplePrefabs = Passengers(
        "PartyGuest",
        [](Object& person) {
            person.Add<Outline>();
            person.Add<PartyPerson>();
        },
        2);
}

void BuildCrowd(MapSite& map, Object& managers) {
    auto& crowd = managers.AddChild("Crowd").Add<NPCManager>();
    // Most stay on the main deck, where the player is.
    for (const int deck : {0, 0, 0, 1, 3}) {
        std::ranges::copy(DeckPoints(map, managers, deck), std::back_inserter(crowd.walkPoints));
    }
    crowd.npcPrefabs = Passengers("Passenger", [](Object& person) {
        auto& walker = person.Add<CruiseNPC>();
        // Drawn each time the prefab's function runs, not once per look, so the same look can turn
        // up as a child and as an adult.
        walker.isChild = Random::Chance(0.2f);
        person.SetLocalScale(walker.isChild ? kChildScale : 1);
    });
}

void BuildCaptain(MapSite& map, Object& managers) {
    const std::vector<Ref<Object>> promenade = DeckPoints(map, managers, 0);
    Object& figure = kit::Point(managers, "Captain", {promenade.at(1)->Position(), -90});
    figure.SetActive(false);
    MakePassenger(figure, "Captain", kCaptainSpeed);
    auto& captain = figure.Add<CruiseCaption>();
    // The captain's round is the first four points, and he starts at the second of them. Deck 0
    // must therefore have at least four walkway points, or this range would run past the end of
    // the list.
    captain.walkPoints.assign(promenade.begin(), promenade.begin() + 4);
    captain.captainGreetings = Assets::Load<std::vector<std::string>>("cruise/captain_greetings.json");
    managers.Add<CaptionMascotManager>().captionMascot = figure;
}

} // namespace

void BuildLifeOnBoard(MapSite& map, Object& managers) {
    BuildCaptain(map, managers);
    BuildCrowd(map, managers);
    BuildParty(map, managers);
    BuildIncidents(map, managers);
}
