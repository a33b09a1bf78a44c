#pragma once

#include <string_view>

#include "game/progression/game_tutorial_manager.h"

// What the screens ask of the tutorial, and tell it.

/// Completes the tutorial's step if it waits for this press.
inline void ReportPress(std::string_view actionId) {
    GameTutorialManager::instance->OnActionBtnPressed(actionId);
}
