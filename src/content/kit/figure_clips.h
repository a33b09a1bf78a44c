#pragma once

#include <memory>

#include "engine/animation/clip.h"

namespace kit {

/// What a figure does with its arms, head and trunk.
std::shared_ptr<const AnimationGraph> GestureGraph();

/// How it stands, walks, runs and sits. Each moving clip is one stride of both legs, a second long, and has a twin that
/// ends in "Busy" and leaves the arms to a gesture.
std::shared_ptr<const AnimationGraph> GaitGraph();

} // namespace kit
