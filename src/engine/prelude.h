#pragma once

// The precompiled header of the layers above the engine. Files still include what they use.

#include "engine/data/archive.h"
#include "engine/data/format.h"
#include "engine/data/log.h"
#include "engine/math/random.h"
#include "engine/scene/scene.h"
#include "engine/standard.h"
