#pragma once

#include <vector>

#include "game/progression/objective_types.h"
#include "game/progression/tutorial_types.h"

/// A map's tutorial. A task that its file only names is taken from those that both maps share.
std::vector<AreaTutorials> LoadTutorial(bool isBeach);
std::vector<GameObjective> LoadObjectives(bool isBeach);
