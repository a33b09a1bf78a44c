#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/animation/clip.h"
#include "engine/scene/scene.h"

/// Plays a graph's clips on its object. Deactivating the object returns it to the first state and clears its
/// parameters.
class Animator : public Component {
public:
    explicit Animator(std::shared_ptr<const AnimationGraph> graph) : graph(std::move(graph)) {}
    explicit Animator(AnimationGraph graph) : Animator(std::make_shared<const AnimationGraph>(std::move(graph))) {}

    /// Hears the clips' events, whether or not anybody sees them.
    Signal<const std::string&> onEvent;
    float speed = 1;
    /// For the interface, which moves while the game stands still.
    bool unscaledTime = false;
    /// No rule reads the pose, so it is worked out only for frames that are drawn.
    bool cosmetic = false;

    /// Starts a state from its beginning; throws when the graph has none of that name.
    void Play(std::string_view state);
    void CrossFade(std::string_view state, float seconds = 0.2f);
    bool HasState(std::string_view state) const;
    const std::string& State() const;
    /// How many times the state's clip has played, with the fraction.
    float Progress() const;
    float ClipLength(std::string_view state) const;

    void SetBool(std::string_view name, bool value);
    void SetInteger(std::string_view name, int value);
    /// Stays set until a transition uses it.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool GetBool(std::string_view name) const;
    int GetInteger(std::string_view name) const;

    /// This animator alone plays the graph's clip `replacement` in that state.
    void OverrideClip(std::string_view state, std::string_view replacement);

    void OnEnable() override;
    void OnDisable() override;

    // For the frame loop.
    static void AdvanceAll();
    static void PoseAllForDrawing();

private:
    struct Parameter {
        int value = 0;
        bool isTrigger = false;
    };
    /// One channel of one part.
    struct Binding {
        Ref<Object> part;
        Clip::Channel channel;
        Vec3 rest;
        Quat restRotation;
        Vec3 current;
        Vec3 fadeFrom;
        /// By clip; null where the clip leaves it at rest.
        std::vector<const Clip::Track*> tracks;
    };

    /// A transition's states by number.
    struct Route {
        int from;
        int to;
    };

    int IndexOf(std::string_view state) const;
    int ClipIndex(int state) const;
    const Clip& CurrentClip() const;
    void Enter(int state, float fade);
    void Advance(float seconds);
    void FireEvents(float from, float to);
    void FollowTransitions();
    void Bind();
    void ApplyPose();

    std::shared_ptr<const AnimationGraph> graph;
    std::map<std::string, Parameter, std::less<>> parameters;
    std::map<int, int> overrides;
    std::vector<Binding> bindings;
    /// By transition, worked out at first use.
    std::vector<Route> routes;
    /// By state, the first state of its name, as transitions name them.
    std::vector<int> named;
    /// By state so named, the transitions from it taken at a clip's end, in order.
    std::vector<std::vector<size_t>> onClipEnd;
    /// Until the state, a parameter or a clip changes, the transitions on parameters answer as they did, so only
    /// those on a clip's end, before where the last full look stopped, need another look.
    bool needsFullLook = true;
    size_t lookedUpTo = 0;
    /// The state has no events and no transitions at its clip's end, so that until the state, a parameter or a clip
    /// changes, a step only moves its clock.
    bool quiet = false;
    bool bound = false;
    bool settled = false;
    int state = 0;
    int entries = 0;
    float time = 0;
    float fadeSeconds = 0;
    float fadeElapsed = 0;
};
