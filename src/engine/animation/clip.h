#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/math.h"

/// A movement of an object and the parts below it, with named events along the way.
struct Clip {
    /// Position and Euler are added to the part's resting pose, and Scale multiplies it. UiOffset is added to a
    /// rectangle's offset; Alpha sets a Fade, and Active the part's flag, from x.
    enum class Channel { Position, Euler, Scale, UiOffset, Alpha, Active };

    struct Keyframe {
        float time;
        Vec3 value;
    };
    struct Track {
        /// A path for Object::Find; empty for the animator's own object.
        std::string part;
        Channel channel;
        /// Eased from each to the next.
        std::vector<Keyframe> keys;
    };
    struct Event {
        float time;
        std::string name;
    };

    std::string name;
    float length = 1;
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<Event> events;
};

/// An animator's states, each named after its clip, and what leads from one to another. It starts in the first.
struct AnimationGraph {
    struct Transition {
        /// Empty for any other state.
        std::string from;
        std::string to;
        /// Taken while this parameter equals `value` (true and a set trigger are 1); at the clip's end when empty.
        std::string parameter;
        int value = 1;
        float fadeSeconds = 0.15f;
    };

    std::vector<Clip> clips;
    /// The first that applies is taken.
    std::vector<Transition> transitions;
};
