/*
 * Steps running animators through their graphs' states and writes the resulting pose onto their
 * objects' parts. AdvanceAll calls Advance, which looks for a transition, moves the clock, poses
 * and then fires the events passed; cosmetic animators are posed by PoseAllForDrawing instead.
 * States change through Enter. needsFullLook and quiet cut short the search for transitions, and
 * settled skips poses that cannot change, so code that changes a state, parameter or clip has to
 * reset the flags it affects.
 */
#include "engine/animation/animator.h"

#include <fmt/core.h>

#include "engine/scene/stage.h"
#include "engine/ui/graphic.h"

namespace {

using Channel = Clip::Channel;

constexpr int kAnyState = -1;
constexpr int kNoState = -2;

std::vector<Animator*> runningAnimators;

/// What a channel holds where no clip moves it.
Vec3 Neutral(Channel channel, Vec3 rest) {
    // These two are set outright, so their neutral is the rest value itself; the others are
    // offsets or factors, where 0 or 1 leaves the part at rest.
    if (channel == Channel::Alpha || channel == Channel::Active) {
        return rest;
    }
    return Vec3(channel == Channel::Scale ? 1 : 0);
}

Vec3 Sample(const Clip::Track& track, float time) {
    // Keys must be in order of time and not empty; Bind stores null for a track without keys. This
    // finds the first key later than `time`, so the two keys used are never at the same time. With
    // keys at 0 and 2, time 0.5 gives the fraction 0.25 before easing.
    const auto next = std::ranges::upper_bound(track.keys, time, {}, &Clip::Keyframe::time);
    if (next == track.keys.begin()) {
        return next->value;
    }
    const auto previous = next - 1;
    if (next == track.keys.end() || track.channel == Channel::Active) {
        return previous->value;
    }
    return Lerp(previous->value, next->value, SmoothStep(0, 1, InverseLerp(previous->time, next->time, time)));
}

Vec3 ReadRest(Object& part, Channel channel) {
    switch (channel) {
        case Channel::Position:
            return part.LocalPosition();
        case Channel::Scale:
            return part.LocalScale();
        case Channel::UiOffset:
            return Vec3(part.Get<UiRect>()->place.offset, 0);
        case Channel::Alpha:
            // Reading adds a Fade where the part has none, and ApplyPose relies on it being there.
            return Vec3(part.Get<Fade>() ? part.Get<Fade>()->alpha : part.Add<Fade>().alpha);
        case Channel::Active:
            return Vec3(part.IsActive());
        case Channel::Euler:
            break;
    }
    return {};
}

} // namespace

void Animator::OnEnable() {
    runningAnimators.push_back(this);
    settled = false;
}

void Animator::OnDisable() {
    std::erase(runningAnimators, this);
    // Only an object gone inactive starts over; switching off just this component keeps its state,
    // clock and parameters.
    if (!GetObject().IsActiveInScene()) {
        parameters.clear();
        Enter(0, 0);
    }
}

int Animator::IndexOf(std::string_view name) const {
    const auto clip = std::ranges::find(graph->clips, name, &Clip::name);
    if (clip == graph->clips.end()) {
        throw std::logic_error(fmt::format("{} has no animation \"{}\"", GetObject().Path(), name));
    }
    return int(clip - graph->clips.begin());
}

// The lookup is one step deep: if state 1 plays clip 2 and state 2 plays clip 3, state 1 still
// plays clip 2.
int Animator::ClipIndex(int of) const {
    const auto replacement = overrides.find(of);
    return replacement == overrides.end() ? of : replacement->second;
}

const Clip& Animator::CurrentClip() const {
    return graph->clips.at(ClipIndex(state));
}

void Animator::Play(std::string_view name) {
    Enter(IndexOf(name), 0);
}

void Animator::CrossFade(std::string_view name, float seconds) {
    Enter(IndexOf(name), seconds);
}

bool Animator::HasState(std::string_view name) const {
    return std::ranges::find(graph->clips, name, &Clip::name) != graph->clips.end();
}

const std::string& Animator::State() const {
    return graph->clips.at(state).name;
}

float Animator::Progress() const {
    return time / CurrentClip().length;
}

float Animator::ClipLength(std::string_view name) const {
    return graph->clips[ClipIndex(IndexOf(name))].length;
}

void Animator::SetBool(std::string_view name, bool value) {
    SetInteger(name, value);
}

void Animator::SetInteger(std::string_view name, int value) {
    // Many set the same value every frame; that changes nothing, as a parameter never set reads 0.
    const auto found = parameters.find(name);
    // A set trigger of the same value is still replaced, because it has to become a plain
    // parameter.
    if (found == parameters.end() ? value == 0 : found->second.value == value && !found->second.isTrigger) {
        return;
    }
    parameters[std::string(name)] = {value};
    needsFullLook = true;
}

void Animator::SetTrigger(std::string_view name) {
    parameters[std::string(name)] = {1, true};
    needsFullLook = true;
}

void Animator::ResetTrigger(std::string_view name) {
    SetInteger(name, 0);
}

bool Animator::GetBool(std::string_view name) const {
    return GetInteger(name) != 0;
}

int Animator::GetInteger(std::string_view name) const {
    const auto parameter = parameters.find(name);
    return parameter == parameters.end() ? 0 : parameter->second.value;
}

void Animator::OverrideClip(std::string_view name, std::string_view replacement) {
    overrides[IndexOf(name)] = IndexOf(replacement);
    settled = false;
    needsFullLook = true;
}

void Animator::Enter(int next, float fade) {
    state = next;
    time = fadeElapsed = 0;
    fadeSeconds = fade;
    settled = false;
    needsFullLook = true;
    ++entries;
    // Fading from the values last applied lets a state entered in the middle of another fade go on
    // without a jump.
    for (Binding& binding : bindings) {
        binding.fadeFrom = binding.current;
    }
}

void Animator::AdvanceAll() {
    // Events may switch animators on and off.
    for (Animator* animator : std::vector(runningAnimators)) {
        // One switched off earlier in this pass is still in the copy; one switched on waits for
        // the next call.
        if (animator->IsRunning()) {
            CallGuarded(*animator, &Animator::Advance, animator->unscaledTime ? Time::RealDelta() : Time::Delta());
        }
    }
}

void Animator::PoseAllForDrawing() {
    for (Animator* animator : std::vector(runningAnimators)) {
        if (animator->cosmetic) {
            CallGuarded(*animator, &Animator::ApplyPose);
        }
    }
}

void Animator::Advance(float seconds) {
    const bool onlyTheClock = quiet && !needsFullLook;
    if (!onlyTheClock) {
        FollowTransitions();
    }
    // Read after FollowTransitions, since Enter sets the clock back to 0. Transitions see the time
    // the previous step reached, so a clip's end is posed before a transition there leaves it.
    const float before = time;
    time += seconds * speed;
    fadeElapsed += seconds;
    if (!cosmetic) {
        ApplyPose();
    }
    if (!onlyTheClock) {
        FireEvents(before, time);
        // Empty transitions are tested first, because `named` and `onClipEnd` are then never
        // filled and cannot be indexed.
        quiet = !needsFullLook && CurrentClip().events.empty() &&
                (graph->transitions.empty() || onClipEnd[named[state]].empty());
    }
}

void Animator::FollowTransitions() {
    const std::vector<AnimationGraph::Transition>& transitions = graph->transitions;
    if (transitions.empty()) {
        needsFullLook = false;
        return;
    }
    if (routes.empty()) {
        for (const Clip& clip : graph->clips) {
            named.push_back(IndexOf(clip.name));
        }
        const auto numberOf = [&](const std::string& name) {
            const auto clip = std::ranges::find(graph->clips, name, &Clip::name);
            // An unknown name does not throw yet: as `from` it matches no state, and as `to` it
            // throws in IndexOf once the transition is taken.
            return clip == graph->clips.end() ? kNoState : int(clip - graph->clips.begin());
        };
        onClipEnd.resize(graph->clips.size());
        for (const AnimationGraph::Transition& transition : transitions) {
            const Route& route = routes.emplace_back(transition.from.empty() ? kAnyState : numberOf(transition.from),
                                                     numberOf(transition.to));
            for (size_t from = 0; transition.parameter.empty() && from < graph->clips.size(); ++from) {
                if (route.from == kAnyState || route.from == int(from)) {
                    onClipEnd[from].push_back(routes.size() - 1);
                }
            }
        }
    }
    // Whether the transition is taken, or holds the state; either ends the look.
    const auto decides = [&](size_t i) {
        const AnimationGraph::Transition& transition = transitions[i];
        const auto parameter = parameters.find(transition.parameter);
        const bool isTrigger = parameter != parameters.end() && parameter->second.isTrigger;
        const bool applies = transition.parameter.empty()
                                 ? time >= CurrentClip().length
                                 : (parameter == parameters.end() ? 0 : parameter->second.value) == transition.value;
        if (!applies) {
            return false;
        }
        // A state that is already being asked for stays, rather than giving way to a later transition.
        if (transition.from.empty() && transition.to == State() && !isTrigger) {
            // A looping clip holds here, and lookedUpTo shuts out the transitions after this one.
            // A clip that ends is passed over instead, so that a later transition can still lead
            // out of it.
            if (CurrentClip().loop) {
                lookedUpTo = i;
                return true;
            }
            return false;
        }
        if (isTrigger) {
            parameter->second = {};
        }
        Enter(routes[i].to != kNoState ? routes[i].to : IndexOf(transition.to), transition.fadeSeconds);
        return true;
    };
    // The flag is cleared before looking, because Enter may set it again for the next step. If
    // nothing changed, only transitions at the clip's end are tried, in rising order: with
    // lookedUpTo 2 and the list {1, 4}, 1 is tried and 4 ends the look.
    if (!std::exchange(needsFullLook, false)) {
        for (const size_t i : onClipEnd[named[state]]) {
            if (i >= lookedUpTo || decides(i)) {
                return;
            }
        }
        return;
    }
    lookedUpTo = transitions.size();
    for (size_t i = 0; i < transitions.size(); ++i) {
        if ((routes[i].from == kAnyState || routes[i].from == named[state]) && decides(i)) {
            return;
        }
    }
}

void Animator::FireEvents(float from, float to) {
    const Clip& clip = CurrentClip();
    const int entry = entries;
    for (const Clip::Event& event : clip.events) {
        // Finds the event's first occurrence at or after `from`, so one step fires it at most
        // once, however many laps it spans. With length 2, an event at 0.5 and a step from 2.4 to
        // 2.6, ceil(0.95) is 1 and the event falls at 2.5.
        const float lap = clip.loop ? std::ceil((from - event.time) / clip.length) * clip.length : 0;
        // An event exactly at `to` is left for the next step, so it does not fire twice. A
        // listener that enters a state changes `entries`, which drops the old clip's remaining
        // events.
        if (from <= event.time + lap && event.time + lap < to && entries == entry) {
            onEvent.Emit(event.name);
        }
    }
}

void Animator::Bind() {
    // Set first, so a missing part throws once and not again at each later pose.
    bound = true;
    std::map<std::pair<std::string_view, Channel>, size_t> known;
    for (size_t clip = 0; clip < graph->clips.size(); ++clip) {
        for (const Clip::Track& track : graph->clips[clip].tracks) {
            const auto [entry, isNew] = known.try_emplace({track.part, track.channel}, bindings.size());
            if (isNew) {
                const Ref<Object> part = track.part.empty() ? GetObject() : GetObject().Find(track.part);
                if (!part) {
                    throw std::logic_error(fmt::format("an animation moves \"{}\", which is missing", track.part));
                }
                // The rest pose is whatever the part holds when the animator is first posed.
                const Vec3 rest = ReadRest(*part, track.channel);
                const Vec3 neutral = Neutral(track.channel, rest);
                bindings.push_back({part, track.channel, rest, part->LocalRotation(), neutral, neutral,
                                    std::vector<const Clip::Track*>(graph->clips.size())});
            }
            bindings[entry->second].tracks[clip] = track.keys.empty() ? nullptr : &track;
        }
    }
}

void Animator::ApplyPose() {
    if (!bound) {
        Bind();
    }
    if (settled) {
        return;
    }
    const Clip& clip = CurrentClip();
    const int clipIndex = ClipIndex(state);
    const float clipTime = clip.loop ? Repeat(time, clip.length) : time;
    // A fade of 0 seconds gives 1 without dividing by zero.
    const float blend = fadeElapsed < fadeSeconds ? fadeElapsed / fadeSeconds : 1;
    // Set before the loop, so the final pose is still written once.
    settled = blend == 1 && (clip.tracks.empty() || (!clip.loop && time >= clip.length));
    // Bindings the clip has no track for are written too, which brings parts moved by an earlier
    // clip back to rest.
    for (Binding& binding : bindings) {
        const Clip::Track* track = binding.tracks[clipIndex];
        const Vec3 target = track ? Sample(*track, clipTime) : Neutral(binding.channel, binding.rest);
        const Vec3 value = binding.current = Lerp(binding.fadeFrom, target, blend);
        Object* part = binding.part.Get();
        if (!part) {
            continue;
        }
        switch (binding.channel) {
            case Channel::Position:
                part->SetLocalPosition(binding.rest + value);
                break;
            case Channel::Euler:
                part->SetLocalRotation(binding.restRotation * Euler(value));
                break;
            case Channel::Scale:
                part->SetLocalScale(binding.rest * value);
                break;
            case Channel::UiOffset:
                part->Get<UiRect>()->place.offset = binding.rest + value;
                break;
            case Channel::Alpha:
                part->Get<Fade>()->alpha = value.x;
                break;
            case Channel::Active:
                // Uses the target and not the blended value, so a flag switches as the fade starts
                // instead of partway through it.
                part->SetActive(target.x > 0.5f);
                break;
        }
    }
}
