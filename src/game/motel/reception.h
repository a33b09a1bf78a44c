#pragma once

#include <vector>

#include "game/business/business.h"

/// The motel's front desk as a business: the motel's open switch, the lobby's cameras, and the time for which every
/// room earns double. It is the player's from the start, and its record is the map's own.
class Reception : public Business {
public:
    static inline Ref<Reception> instance;

    /// Shown in the lobby while rooms earn double, with the time left.
    Ref<Object> doubleRentBoard;
    std::vector<Ref<Text>> doubleRentTimer;

    Reception();

    bool IsBusinessOpend() const override;
    bool CanOpen() override { return true; }
    void Open(bool open) override;
    /// Guests come aboard with the ship's voyage whatever the switch says, so a voyage leaves the switch alone.
    void OnVoyageStarts() override {}
    void OnVoyageEnds() override {}
    CctvRecord& Cctv() override;

    /// Adds to the time for which every room earns double.
    void AddDoubleRent(float seconds);
    bool IsDoubleRent() const { return doubleRentSeconds > 0; }

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

protected:
    /// Guests come and go, and the ship's state changes, without a word to the reception's line.
    void RefreshGuidance() override;

private:
    Routine Load() override { co_return; }
    std::vector<int>& BoughtExpansions() override { return noExpansions; }
    void ShowDoubleRent();

    std::vector<int> noExpansions;
    float doubleRentSeconds = 0;
};
