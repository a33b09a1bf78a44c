/*
 * Builds the tools a player holds, each one an arm, a wrist and a model under a shared holder,
 * with its animations written out in code. A stroke is given as a few beats; Stroke turns them
 * into a clip, ToolGraph adds a draw and an idle around it, and Tool assembles the hidden object.
 * The builders at the end add the behaviour, its sound and the parts it switches. A clip's name is
 * also the parameter that starts it, so whatever plays a tool has to set exactly that name.
 */
#include "content/kit/models.h"
#include "content/player/builders.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/mesh_renderer.h"
#include "game/player/hand_tools.h"
#include "game/player/layers.h"
#include "game/player/paint_brush_tool.h"

namespace {

using Channel = Clip::Channel;

// Shared by the tools and the broom, so both rest at the same place in the view.
constexpr Vec3 kHolderPosition{0.34f, -0.34f, 0.76f};
// The arm only moves, so that it always comes from below the screen; the turning is done by the wrist.
constexpr const char* kArm = "Arm";
// Stroke aims its tracks at these two names and Tool gives them to the children it makes, so the
// two must stay the same.
constexpr const char* kWrist = "Wrist";

/// One moment of a stroke: how far the hand has moved and turned from where it rests.
struct Beat {
    float time;
    Vec3 move;
    Vec3 turn;
};

// The last beat sets the clip's length, so the list can't be empty and its times must rise. A beat
// with only a time is the resting pose: the closing {0.5f} of Sweep makes a clip 0.5 long that
// ends back at rest.
Clip Stroke(std::string name, std::initializer_list<Beat> beats, bool loop = false) {
    Clip clip{.name = std::move(name), .length = std::rbegin(beats)->time, .loop = loop};
    clip.tracks = {{kArm, Channel::Position}, {kWrist, Channel::Euler}};
    for (const Beat& beat : beats) {
        clip.tracks[0].keys.push_back({beat.time, beat.move});
        clip.tracks[1].keys.push_back({beat.time, beat.turn});
    }
    return clip;
}

/// A tool rises into view, sways a little, and plays its stroke whenever the parameter named after that is set.
AnimationGraph ToolGraph(Clip stroke) {
    // Copied first, because the stroke is moved into the clips before the transitions read its
    // name.
    const std::string name = stroke.name;
    AnimationGraph::Transition back{.from = name, .to = "Idle"};
    // A looping stroke goes back to Idle when its parameter is 0; the others go back without
    // waiting for a parameter.
    if (stroke.loop) {
        back.parameter = name;
        back.value = 0;
    }
    return {
        .clips = {Stroke("Draw", {{0, {0, -0.35f, 0}, {35, 0, 0}}, {0.18f}}),
                  Stroke("Idle", {{0}, {1.2f, {0, 0.008f, 0}, {1.5f, 0, 0}}, {2.4f}}, true), std::move(stroke)},
        .transitions = {{.to = name, .parameter = name, .fadeSeconds = 0.04f}, back, {.from = "Draw", .to = "Idle"}}};
}

Clip Sweep() {
    return Stroke("PlayBrush", {{0},
                                {0.12f, {-0.12f, 0.1f, 0.2f}, {55, 0, -25}},
                                {0.25f, {-0.4f, 0.1f, 0.2f}, {55, 0, 30}},
                                {0.38f, {-0.15f, 0.1f, 0.2f}, {55, 0, -20}},
                                {0.5f}});
}

// The hand is drawn back until 60% of the way to the blow. The hammer lands at 0.14, so its raise
// peaks at 0.084 and it is at rest again at 0.4.
Clip Strike(std::string name, float landsAt, float endsAt) {
    return Stroke(std::move(name), {{0},
                                    {landsAt * 0.6f, {0, 0.14f, -0.04f}, {-35, 0, 0}},
                                    {landsAt, {-0.22f, 0.08f, 0.22f}, {65, -10, 0}},
                                    {endsAt}});
}

// Unlike the other one-shot strokes, this ends away from rest: the hand stays almost still from
// 1.1 to 2.2.
Clip Scoop() {
    return Stroke("PlayBrush", {{0},
                                {0.35f, {0.04f, 0.16f, 0}, {-25, 0, -10}},
                                {0.7f, {-0.28f, 0.02f, 0.3f}, {75, 0, 10}},
                                {1.1f, {-0.14f, -0.1f, 0.2f}, {5, 0, 10}},
                                {2.2f, {-0.14f, -0.12f, 0.2f}, {5, 0, 5}}});
}

/// A hidden tool in the player's hand, leaning by `tilt` and sitting `inHand` from the fist.
Object& Tool(Object& holder, std::string_view name, std::string_view model, Clip stroke, Vec3 tilt = {18, -12, 12},
             Vec3 inHand = {}) {
    Object& tool = holder.AddChild(name);
    tool.tag = tags::kTool;
    tool.SetActive(false);
    Object& arm = tool.AddChild(kArm);
    kit::Dress(arm, "tool_arm");
    // The tilt is the wrist's resting turn and beats are counted from it, so one Sweep serves both
    // the brush and the mop, which lean differently.
    Object& wrist = arm.AddChild(kWrist, {}, tilt);
    kit::Dress(wrist, "tool_hand");
    // A child of its own, so that `inHand` shifts the model and leaves the fist in place.
    kit::Dress(wrist.AddChild("Model", inHand), model);
    tool.Add<Animator>(ToolGraph(std::move(stroke))).cosmetic = true;
    return tool;
}

// The part must already be under the tool, as the result of the search is used at once. Call it
// after Tool has dressed the model.
Object& HiddenPart(const Object& tool, std::string_view name) {
    Object& part = *tool.Find(name);
    part.SetActive(false);
    return part;
}

void BuildPaintBrush(Object& holder) {
    // The first and last beats are equal, so the loop closes without a jump.
    const Clip roll = Stroke("PaintHit",
                             {{0, {-0.1f, -0.04f, 0.14f}, {14, 0, 0}},
                              {0.3f, {-0.12f, 0.2f, 0.16f}, {-4, 0, 0}},
                              {0.6f, {-0.1f, -0.04f, 0.14f}, {14, 0, 0}}},
                             true);
    Object& tool = Tool(holder, tools::kPaintBrush, "tool_roller", roll);
    auto& brush = tool.Add<PaintBrushTool>();
    brush.brushMesh = tool.Find("Paint")->Get<MeshRenderer>();
    brush.defaultMaterial = brush.brushMesh->material;
}

} // namespace

Object& BuildTools(Object& view) {
    Object& holder = view.AddChild("Tools", kHolderPosition);

    const Clip dip =
        Stroke("DustBinHit",
               {{0}, {0.22f, {-0.2f, 0.02f, 0.2f}, {45, 0, 10}}, {0.4f, {-0.08f, 0.08f, 0.1f}, {-8, 0, 0}}, {0.6f}});
    Tool(holder, tools::kDustBin, "tool_dust_bin", dip, {-12, -15, 0}, {-0.13f, -0.03f, 0.07f})
        .Add<DustBinTool>()
        .toolSound = "trash";
    Tool(holder, tools::kBrush, "tool_brush", Sweep()).Add<BrushTool>().toolSound = "sweep";
    Tool(holder, tools::kMop, "tool_mop", Sweep(), {42, -12, 12}).Add<MopTool>().toolSound = "mop";
    Tool(holder, tools::kHammer, "tool_hammer", Strike("PlayHammer", 0.14f, 0.4f), {10, -35, 6})
        .Add<HammerTool>()
        .toolSound = "hammer";
    BuildPaintBrush(holder);

    const Clip scan =
        Stroke("Pressed",
               {{0}, {0.12f, {-0.08f, 0.06f, 0.04f}, {0, -10, 0}}, {0.6f, {-0.1f, 0.06f, 0.04f}, {6, 4, 0}}, {0.75f}});
    auto& machine = Tool(holder, tools::kSellMachine, "tool_sell_machine", scan, {-4, -12, 0}).Add<SellMachineTool>();
    machine.toolSound = "sell";
    machine.machineRays = HiddenPart(machine.GetObject(), "Rays");
    kit::Dress(*machine.machineRays, "tool_sell_rays");

    auto& net = Tool(holder, tools::kRatNet, "tool_rat_net", Scoop(), {35, -12, 12}).Add<RatNetTool>();
    net.toolSound = "whoosh";
    net.ratInsideNet = HiddenPart(net.GetObject(), "Rat");
    Tool(holder, tools::kRatKiller, "tool_rat_killer", Strike("PlayBrush", 0.3f, 0.8f), {25, -35, 8})
        .Add<RatKillerTool>()
        .toolSound = "hit";

    // The spanner works as the mop does: two quick strokes on whatever asks for it.
    const Clip twist =
        Stroke("PlayBrush",
               {{0}, {0.12f, {-0.2f, 0.12f, 0.15f}, {20, 0, 40}}, {0.3f, {-0.2f, 0.12f, 0.15f}, {20, 0, -30}}, {0.5f}});
    Tool(holder, tools::kRepairTool, "tool_repair", twist).Add<MopTool>().toolSound = "hammer";
    return holder;
}

// Returns the broom itself, still hidden, where BuildTools returns the holder.
Object& BuildBroom(Object& view) {
    Object& broom = Tool(view.AddChild("Weapons", kHolderPosition), "Broom", "tool_broom", Strike("hit", 0.2f, 0.5f),
                         {25, -12, 12});
    broom.Add<AudioSource>("hit");
    return broom;
}
