#pragma once

#include <functional>
#include <string>

#include "support/player.h"

/// Somebody who has never played: does what the hand, the pointer and the task panel say, and nothing else.
class Novice {
public:
    explicit Novice(Player& player);
    ~Novice();

    /// Runs whenever the tutorial has moved on to another task, before anything is done about it.
    std::function<void()> onNewTask;

    /// Follows the tutorial while it shows something to do, and the task panel otherwise.
    void PlayUntil(std::string_view goal, const std::function<bool()>& isReached);
    /// Taps away captions, level-ups and rewards. False when there was none.
    bool DismissPopUp();
    /// Closes every panel, and waits until no more come up.
    void Settle();
    /// Walks up to a thing and clicks it, closing whatever pops up on the way.
    void Use(const Target& thing);

    /// "Room_2/R2_Inventory"; empty while no tutorial is shown.
    static std::string TutorialTask();

private:
    bool FollowTutorial();
    void WorkOnObjective();
    bool ClosePanel();
    void PutDownAt(Vec3 point);
    void PrepareRoom(int index);
    bool CleanARoom();
    bool CheckInAGuest();
    void ServeAShopper();
    void StockSupermarket();
    void OpenBusiness(const std::string& name);
    /// Presses the last of these tutorial names that is within reach. False when none is.
    bool PressLast(std::initializer_list<std::string_view> names);

    Player& player;
    std::string lastTask;
};
