#pragma once

#include <optional>
#include <set>

#include "engine/engine.h"
#include "platform/services.h"
#include "support/player.h"
#include "support/temp_folder.h"

struct Player::State {
    /// Frames a game second, as a fast machine draws them unless a story asks for a slower one.
    int framesPerSecond = 60;

    State();

    /// Turns the view by this much in the next frame.
    void Look(Vec2 degrees);
    /// Holds the movement control this way, each axis -1, 0 or 1, until it is called again.
    void Push(Vec2 direction);
    void LiftFingers();

    Options options;
    /// For a test's own scene.
    std::function<void(Object&)> buildScene;
    TempFolder dataFolder;
    std::set<std::string> failures;
    Log::Listener failureListener;
    std::optional<Services> services;
    std::optional<Engine> engine;
    /// Noon on a day in spring, far from any holiday.
    double utc = 1'776'254'400;

    /// Runs when a panel has taken the view away from a player who wants to walk or look.
    std::function<void()> onInterrupted;
    std::function<void(std::string_view)> onThwarted;

    bool touch = false;
    Vec2 pushed;
    std::optional<Vec2> stickFinger;
    std::optional<Vec2> lookFinger;
};
