/*
 * Builds two animation graphs for a figure, one for its gestures and one for its legs. Pitch, Turn
 * and Lift turn short lists of numbers into Movements, and Loop and Once pass those to MakeClip,
 * which gives each pose its time. The gesture graph turns the chest, head, arms and hips, while
 * the leg graph has legs, knees and separate "SwingArm" parts, so both can play at once. Clips are
 * found by name, so a clip has to be in its graph before AddHeldState copies it. GestureGraph and
 * GaitGraph each build their graph on the first call and hand out that same const object
 * afterwards.
 */
#include "content/kit/figure_clips.h"

// A limb hangs down, so a negative x swings it forward, and a positive z swings it to the figure's right.

namespace kit {
namespace {

using Poses = std::initializer_list<Vec3>;

// The poses of one part on one channel: angles in degrees for Euler, metres for Position. A part
// that both turns and moves needs two of these, as "Hips" has in "Fall".
struct Movement {
    std::string part;
    std::vector<Vec3> poses;
    Clip::Channel channel = Clip::Channel::Euler;
};

/// Each part's poses are spread evenly over the clip. A loop returns to its first.
Clip MakeClip(std::string name, float length, bool loop, std::vector<Movement> movements) {
    Clip clip{std::move(name), length, loop};
    for (Movement& movement : movements) {
        // A loop ends on its first pose, so that it starts again without a jump. A single pose is
        // doubled too, which makes two equal keys and keeps the division below from being by zero.
        // A loop's poses must not be empty, since front() is taken here.
        if (loop || movement.poses.size() == 1) {
            movement.poses.push_back(movement.poses.front());
        }
        Clip::Track& track = clip.tracks.emplace_back(movement.part, movement.channel);
        for (size_t i = 0; i < movement.poses.size(); ++i) {
            // The poses' count sets the spacing for each part alone, so parts of one clip may have
            // different counts. The four poses of "Strike", 0.7 s long, fall at 0, 0.23, 0.47 and
            // 0.7 s; a 2 s loop of two poses has keys at 0, 1 and 2 s.
            track.keys.push_back({length * float(i) / float(movement.poses.size() - 1), movement.poses[i]});
        }
    }
    return clip;
}

Clip Loop(std::string name, float length, std::vector<Movement> movements) {
    return MakeClip(std::move(name), length, true, std::move(movements));
}

Clip Once(std::string name, float length, std::vector<Movement> movements) {
    return MakeClip(std::move(name), length, false, std::move(movements));
}

Movement Turn(std::string part, Poses poses) {
    return {std::move(part), poses};
}

// Turns a part about x alone, so a negative angle brings a hanging limb forward.
Movement Pitch(std::string part, std::initializer_list<float> degrees) {
    Movement movement{std::move(part)};
    for (const float angle : degrees) {
        movement.poses.emplace_back(angle, 0, 0);
    }
    return movement;
}

// The one helper that writes the Position channel; it moves a part along y only.
Movement Lift(std::string part, std::initializer_list<float> metres) {
    Movement movement{std::move(part), {}, Clip::Channel::Position};
    for (const float height : metres) {
        movement.poses.emplace_back(0, height, 0);
    }
    return movement;
}

// Serves "Idle", "Walk" and "Run" alike, since the legs' own graph does the walking. The chest's
// four poses make two breaths in 5 s, while the head looks once to each side.
Clip Breathing(std::string name) {
    return Loop(
        std::move(name), 5,
        {Pitch("Chest", {0, 1.5f, 0, 1.5f}), Turn("Head", {{0, 0, 0}, {0, 9, 0}, {2, 0, 0}, {0, -9, 0}}),
         Turn("ArmL", {{0, 0, -4}}), Turn("ArmR", {{0, 0, 4}}), Pitch("ElbowL", {-10}), Pitch("ElbowR", {-10})});
}

std::vector<Clip> WorkClips() {
    Clip strike =
        Once("Strike", 0.7f,
             {Pitch("ArmR", {0, -165, -45, 0}), Pitch("ElbowR", {0, -45, 0, 0}), Pitch("Chest", {0, -8, 18, 0})});
    // The blow lands at 0.42 s, late in the arm's swing from -165 degrees at 0.23 s to -45 at 0.47
    // s. The event has to be added before the list below copies the clip, and it must be moved
    // along if the length or the poses change.
    strike.events.push_back({0.42f, "Hit"});
    return {
        strike,
        Loop("Carry", 2, {Pitch("ArmL", {-35}), Pitch("ArmR", {-35}), Pitch("ElbowL", {-50}), Pitch("ElbowR", {-50})}),
        // From the chest to arms straight out before the figure, and back: on its back, a bar pressed up.
        Loop("Press", 1.6f,
             {Pitch("ArmL", {-20, -90}), Pitch("ArmR", {-20, -90}), Pitch("ElbowL", {-130, 0}),
              Pitch("ElbowR", {-130, 0})}),
        Loop("Work", 0.8f,
             {Pitch("ArmL", {-25, -45}), Pitch("ArmR", {-45, -25}), Pitch("ElbowL", {-65, -40}),
              Pitch("ElbowR", {-40, -65}), Pitch("Chest", {6}), Pitch("Head", {10})}),
        Loop("Sweep", 1.1f,
             {Turn("Chest", {{14, -22, 0}, {14, 22, 0}}), Turn("ArmL", {{-45, 0, 22}}), Turn("ArmR", {{-25, 0, -18}}),
              Pitch("ElbowL", {-45}), Pitch("ElbowR", {-20})}),
        Once("PickUp", 1, {Pitch("Chest", {0, 55, 0}), Pitch("ArmL", {0, -65, -35}), Pitch("ArmR", {0, -65, -35})}),
        Loop("TakeKey", 1.6f, {Pitch("ArmR", {-68, -60}), Pitch("ElbowR", {-15, -30}), Pitch("Chest", {7})}),
        Loop("Give", 2, {Pitch("ArmR", {-62, -66}), Pitch("ElbowR", {-28}), Pitch("Chest", {4})}),
    };
}

// Single poses hold a part still while others move. Repeated pairs make a part go faster than the
// clip: in "Dance1" the hips bob twice while the chest sways once.
std::vector<Clip> MoodClips() {
    return {
        Loop("Angry", 0.45f,
             {Turn("Head", {{6, -18, 0}, {6, 18, 0}}), Pitch("ArmR", {-110, -125}), Pitch("ElbowR", {-70, -45}),
              Turn("ArmL", {{15, 0, -35}}), Turn("ElbowL", {{0, 0, 85}}), Pitch("Chest", {8})}),
        Loop("Talk", 2.4f,
             {Turn("Head", {{-3, 5, 0}, {6, 0, 3}, {-2, -6, 0}, {5, 0, -3}}),
              Turn("ArmR", {{-20, 0, 12}, {-35, 0, 20}}), Pitch("ElbowR", {-75, -45, -85, -55}),
              Turn("ArmL", {{-20, 0, -15}, {0, 0, -5}}), Pitch("ElbowL", {-65, -20})}),
        Loop("Wave", 0.7f,
             {Turn("ArmR", {{0, 0, 125}}), Turn("ElbowR", {{0, 0, 15}, {0, 0, 65}}), Turn("Head", {{0, 0, 5}})}),
        Loop("Confused", 2.6f,
             {Turn("Head", {{0, -35, 8}, {0, 35, -8}}), Turn("ArmR", {{-20, 0, 135}}),
              Turn("ElbowR", {{0, 0, 95}, {0, 0, 112}, {0, 0, 95}, {0, 0, 112}}), Turn("ArmL", {{0, 0, -20}}),
              Pitch("ElbowL", {-75})}),
        Loop("Sick", 2.2f,
             {Turn("Chest", {{24, 0, -5}, {32, 0, 5}}), Pitch("Head", {10, 22}), Turn("ArmL", {{-20, 0, 10}}),
              Turn("ElbowL", {{-50, 0, 60}}), Turn("ArmR", {{-65, 0, -25}}), Pitch("ElbowR", {-115})}),
        Loop("Cheer", 0.55f,
             {Turn("ArmL", {{0, 0, -140}, {0, 0, -165}}), Turn("ArmR", {{0, 0, 140}, {0, 0, 165}}),
              Lift("Hips", {0, 0.1f}), Pitch("Head", {-10})}),
        Once("Fall", 0.6f,
             {Pitch("Hips", {0, -88}), Lift("Hips", {0, -0.72f}), Turn("ArmL", {{0, 0, 0}, {0, 0, -70}}),
              Turn("ArmR", {{0, 0, 0}, {0, 0, 70}})}),
        Loop("Dance1", 0.96f,
             {Turn("Chest", {{0, 15, 9}, {0, -15, -9}}), Lift("Hips", {0, 0.05f, 0, 0.05f}), Pitch("ArmL", {-70, 10}),
              Pitch("ArmR", {10, -70}), Pitch("ElbowL", {-85}), Pitch("ElbowR", {-85})}),
        Loop("Dance2", 0.96f,
             {Turn("ArmR", {{0, 0, 150}, {-40, 0, -30}}), Turn("ArmL", {{15, 0, -35}}), Turn("ElbowL", {{0, 0, 85}}),
              Turn("Chest", {{0, 0, 10}, {10, -15, -6}}), Lift("Hips", {0.04f, 0})}),
        Loop("Dance3", 1.92f,
             {Turn("Hips", {{0, -35, 0}, {0, 35, 0}}), Turn("ArmL", {{0, 0, -175}, {0, 0, -135}}),
              Turn("ArmR", {{0, 0, 135}, {0, 0, 175}}), Lift("Hips", {0, 0.06f, 0, 0.06f, 0, 0.06f, 0, 0.06f})}),
    };
}

/// "hit0" to "hit5": reeling from a blow, each in another direction.
void AddHitClips(AnimationGraph& graph) {
    // The order gives the clips their numbers, so moving an entry changes which way a given "hit"
    // reels.
    const Vec3 recoils[] = {{-24, 0, 0}, {30, 0, 0}, {-10, 35, 0}, {-10, -35, 0}, {-8, 0, 22}, {-8, 0, -22}};
    for (int i = 0; const Vec3& recoil : recoils) {
        const std::string name = "hit" + std::to_string(i++);
        // The chest goes to the recoil, swings back a third as far the other way, and comes to
        // rest: for the first entry -24, then 8, then 0 degrees.
        graph.clips.push_back(Once(name, 0.6f,
                                   {Turn("Chest", {Vec3(0), recoil, recoil / -3.0f, Vec3(0)}),
                                    Pitch("ArmL", {0, -120, -90, 0}), Pitch("ArmR", {0, -120, -90, 0})}));
        graph.transitions.push_back({name, "Idle"});
    }
}

/// Adds a state that plays a clip for as long as a parameter has a value. It is apart from the clip's own state, which
/// code enters and leaves by name.
void AddHeldState(AnimationGraph& graph, std::string state, std::string_view clip, std::string parameter, int value) {
    // Taken by value, because the push_back below may move the vector's clips. The clip must
    // already be in the graph, as the result of the search is used at once.
    Clip copy = *std::ranges::find(graph.clips, clip, &Clip::name);
    copy.name = state;
    graph.clips.push_back(std::move(copy));
    graph.transitions.push_back({"", state, parameter, value, 0.2f});
    // Adds ways back to "Idle" for the values 0 and 1, as far as they lie below the state's own. A
    // value of 1 gets one way back, at 0; values of 2 and 3 get two, at 0 and 1. Going from 3 to 2
    // needs none here, since "Working" has an entry of its own for 2.
    for (int lower = 0; lower < std::min(value, 2); ++lower) {
        graph.transitions.push_back({state, "Idle", parameter, lower, 0.2f});
    }
}

AnimationGraph MakeGestures() {
    AnimationGraph graph{{Breathing("Idle"), Breathing("Walk"), Breathing("Run")}};
    graph.clips.push_back(
        Loop("Sit", 4, {Pitch("ArmL", {-22}), Pitch("ArmR", {-22}), Pitch("ElbowL", {-40}), Pitch("ElbowR", {-40})}));
    // These clips have to be in place before the AddHeldState calls further down, which look up
    // "TakeKey", "Angry", "Give", "Work" and "Carry" among them.
    for (const std::vector<Clip>& group : {WorkClips(), MoodClips()}) {
        graph.clips.insert(graph.clips.end(), group.begin(), group.end());
    }
    for (const char* state : {"Strike", "PickUp"}) {
        graph.transitions.push_back({state, "Idle"});
    }
    AddHitClips(graph);
    AddHeldState(graph, "TakingKey", "TakeKey", "takeKey", 1);
    AddHeldState(graph, "Fuming", "Angry", "angry", 1);
    AddHeldState(graph, "Paying", "Give", "pay", 1);
    AddHeldState(graph, "Working", "Work", "AnimationState", 2);
    AddHeldState(graph, "Handling", "Carry", "AnimationState", 3);
    return graph;
}

// The legs swing against each other, and the right knee's poses are the left's moved on by half a
// stride. With a knee of 48, the left one stays at 4 to 6 degrees while its leg goes back, then
// bends through 19.2 to 48 as the leg comes forward. The body rises and sinks twice, once for each
// step.
void AddStride(AnimationGraph& graph, const std::string& name, float swing, float knee, float bounce) {
    std::vector<Movement> movements{
        Pitch("LegL", {-swing, swing}), Pitch("LegR", {swing, -swing}), Pitch("KneeL", {4, 6, knee * 0.4f, knee}),
        Pitch("KneeR", {knee * 0.4f, knee, 4, 6}), Lift("", {-bounce, bounce / 3, -bounce, bounce / 3})};
    // The "Busy" twin is made before the arm swings are added, which is all that sets the two
    // clips apart.
    graph.clips.push_back(Loop(name + "Busy", 1, movements));
    // Each arm swings against the leg on its own side.
    movements.push_back(Pitch("SwingArmL", {swing, -swing}));
    movements.push_back(Pitch("SwingArmR", {-swing, swing}));
    graph.clips.push_back(Loop(name, 1, movements));
}

AnimationGraph MakeGaits() {
    // "Stand" has no tracks at all. In "Sit" the thighs turn forward by 86 degrees and the knees
    // back by as much, so the shins stay upright, and the body sinks by 0.36 m.
    AnimationGraph graph{{Once("Stand", 1, {}), Once("Sit", 1,
                                                     {Lift("", {-0.36f}), Pitch("LegL", {-86}), Pitch("LegR", {-86}),
                                                      Pitch("KneeL", {86}), Pitch("KneeR", {86})})}};
    // On its back along a bench: the thighs on it, and the shins hanging down from its end.
    graph.clips.push_back(
        Once("Lie", 1, {Pitch("LegL", {15}), Pitch("LegR", {15}), Pitch("KneeL", {75}), Pitch("KneeR", {75})}));
    // The clip lasts one second, so its playback speed is the number of strides per second. Gait
    // relies on that when it divides the figure's speed by a stride's length.
    AddStride(graph, "Walk", 30, 48, 0.04f);
    AddStride(graph, "Run", 48, 85, 0.07f);
    return graph;
}

} // namespace

std::shared_ptr<const AnimationGraph> GestureGraph() {
    static const auto graph = std::make_shared<const AnimationGraph>(MakeGestures());
    return graph;
}

std::shared_ptr<const AnimationGraph> GaitGraph() {
    static const auto graph = std::make_shared<const AnimationGraph>(MakeGaits());
    return graph;
}

} // namespace kit
