#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "support/player.h"

/// Looks at the screen as a player would, for what misleads them:
/// - a card that the game put up of its own accord (the daily reward, the league's invitation ...) while another card
///   is up, or lying behind another;
/// - a toast or an instruction that speaks of a customer and names neither which one nor where;
/// - a hint, a bubble or a toast that lies over what it points at or over what the player must read, or whose place
///   lies under a panel for two seconds running: the tutorial's pointer, its distance marker, a customer's bubble, a
///   toast. Hidden places are seen only by `Keep`, which looks again and again;
/// - two labels over people or things that read over each other, as a car's wash over an offer to hire beside it.
///
/// Each fault fails the test once, with what lay where and a picture, build/pictures/watch_<story>_<map>_<n>.png; the
/// story plays on. Use it in a story as
///
///     ScreenWatch watch(player);
///     watch.Keep();          // looks twice a second from now on, as the player plays
///     ... play ...
///     watch.Check();         // or look once, now
class ScreenWatch {
public:
    explicit ScreenWatch(Player& player);
    /// Stops looking.
    ~ScreenWatch();
    ScreenWatch(const ScreenWatch&) = delete;
    ScreenWatch& operator=(const ScreenWatch&) = delete;

    /// Looks at the screen as it is now.
    void Check();
    /// Looks after every frame that ends this much game time after the last look, until it is destroyed. A story's
    /// own `Options::afterFrame` still runs.
    void Keep(float everySeconds = 0.5f);

    /// Each fault that it found, once.
    const std::vector<std::string>& Faults() const { return faults; }

private:
    void CheckNow();
    void Note(const std::string& fault);
    /// Notes what has been so at every look for a while: the fault, or what it befalls, however it is put.
    void NoteIfLasting(const std::string& fault, const std::string& what = "");

    struct Hidden {
        float since;
        float lastSeen;
    };
    std::map<std::string, Hidden> hiddenSince;
    float lookedAt = 0;

    Player& player;
    std::vector<std::string> faults;
    std::function<void()> storysAfterFrame;
    bool keeping = false;
    float nextLook = 0;
    float every = 0.5f;
};
