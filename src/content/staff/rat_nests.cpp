// The rats, and where they come from.

#include "content/kit/markers.h"
#include "content/kit/models.h"
#include "content/staff/staff_parts.h"
#include "engine/animation/animator.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/render/effects.h"
#include "engine/render/mesh_renderer.h"
#include "game/player/layers.h"
#include "game/staff/rat_spawn_manager.h"
#include "game/staff/rats.h"

namespace {

/// The rats that live on a map keep near their corner of it.
constexpr float kResidentWalkRadius = 3;

/// A loop that swings a part from one value to another and back.
Clip::Track Sway(std::string part, Clip::Channel channel, float seconds, Vec3 from, Vec3 to) {
    // The last key repeats the first, so the loop closes without a jump. With 1.4 seconds the keys
    // fall at 0, 0.7 and 1.4.
    return {std::move(part), channel, {{0, from}, {seconds / 2, to}, {seconds, from}}};
}

std::shared_ptr<const AnimationGraph> RatMoves() {
    using enum Clip::Channel;
    // Static, so the graph is built on the first call and shared by all rats; it is const because
    // a change would show in every one of them. The transitions only link "idle" and "run", and
    // none leads to "death". In that clip the body rolls onto its back while it hops to 0.35, and
    // comes to rest at 0.06.
    static const auto graph = std::make_shared<const AnimationGraph>(AnimationGraph{
        .clips = {{"idle",
                   1.4f,
                   true,
                   {Sway("Body", Euler, 1.4f, {}, {-22, 0, 0}), Sway("Tail", Euler, 1.4f, {12, -20, 0}, {22, 20, 0})}},
                  {"run",
                   0.22f,
                   true,
                   {Sway("Body", Position, 0.22f, {}, {0, 0.04f, 0}),
                    Sway("Tail", Euler, 0.22f, {0, -25, 0}, {0, 25, 0})}},
                  {"death",
                   0.3f,
                   false,
                   {{"Body", Euler, {{0, {}}, {0.3f, {0, 0, 180}}}},
                    {"Body", Position, {{0, {}}, {0.15f, {0, 0.35f, 0}}, {0.3f, {0, 0.06f, 0}}}}}}},
        .transitions = {{"idle", "run", "run"}, {"run", "idle", "idle"}}});
    return graph;
}

void BuildRatBody(Object& rat, Color fur) {
    kit::Dress(rat, "rat", {{"grey", fur}});
    kit::Shadow(rat, {0.2f, 0.4f});
    // Comes after Dress, so that the parts of the model are put on the layer too.
    rat.SetLayerOfTree(layers::kFigure);
    // Far larger than the rat, which could hardly be aimed at otherwise.
    rat.Add<SphereCollider>(0.45f, Vec3(0, 0.2f, 0)).SetTrigger(true);
    rat.Add<Body>(true);
    rat.Add<Animator>(RatMoves()).cosmetic = true;
    rat.Add<Outline>();
    auto& agent = rat.Add<NavAgent>();
    agent.agentType = Navigation::kAllFloors;
    agent.radius = 0.15f;
    agent.angularSpeed = 900;
    agent.avoidancePriority = 99;
}

void BuildCatchableRat(Object& rat) {
    BuildRatBody(rat, palette::kLinen);
    rat.Add<Rat>();
}

void BuildKillableRat(Object& object, Color fur) {
    BuildRatBody(object, fur);
    auto& rat = object.Add<KillableRat>();
    rat.trap = object.AddChild("Trap");
    kit::Dress(*rat.trap, "rat_target");
    // The trap and the stars start switched off and are handed to KillableRat, which can show them
    // when needed.
    rat.trap->SetActive(false);
    rat.startEffect = object.AddChild("Stars", {0, 0.3f, 0});
    // Switched off before the particles are added, so that playOnEnable doesn't start them during
    // building. They begin once the object is activated.
    rat.startEffect->SetActive(false);
    rat.startEffect->Add<Particles>(Particles::Style{.shape = Particles::Shape::Star,
                                                     .colors = {palette::kYellow},
                                                     .rate = 8,
                                                     .lifetime = 0.6f,
                                                     .speed = 0.4f,
                                                     .spreadDegrees = 80,
                                                     .spin = 240,
                                                     .playOnEnable = true});
}

} // namespace

void BuildRats(MapSite& map, Object& managers) {
    Object& nest = managers.AddChild("Rats");
    auto& spawner = nest.Add<RatSpawnManager>();
    for (const Color fur : {palette::kGrey, palette::kBrown}) {
        // The colour is captured by value because the builder runs long after this loop's variable
        // is gone.
        spawner.ratPrefabs.push_back({"KillableRat", [fur](Object& rat) { BuildKillableRat(rat, fur); }});
    }
    for (const std::vector<Vec3>& walkway : map.plots.walkways) {
        // The name uses the size before the push, so the first walkway becomes Floor0 and names
        // and indices agree.
        const std::string name = fmt::format("Floor{}", spawner.floors.size());
        spawner.floors.push_back({name, kit::PointsOf(kit::Route(nest, name, walkway))});
    }

    // One of each kind lives at the far end of the motel's walkway, or of the ship's highest cabin deck.
    const Vec3 corner =
        map.isBeach ? map.plots.walkways.at(2).back() : map.plots.walkways.front().back() + Vec3{8, 0, -6};
    BuildCatchableRat(nest.AddChild("Rat", corner));
    // Two units to the side of the other rat, so that they don't start inside each other.
    BuildKillableRat(nest.AddChild("KillableRat", corner - kRight * 2.0f), palette::kGrey);
    // Has to follow the two residents, since it goes through the nest's present children. The
    // spawner's entries are builders and not yet rats, so those made later keep their own radius.
    for (RoamingRat* rat : nest.GetAllInChildren<RoamingRat>(Search::All)) {
        rat->walkRadius = kResidentWalkRadius;
    }
}
