#pragma once

#include <vector>

#include "game/base/saved_record.h"
#include "game/business/business.h"
#include "game/cinema/cinema_records.h"
#include "game/ui/cctv_view_panel.h"

class CinemaScreen;

/// The ship's cinema: bought once for cash at its board, open for customers during a voyage, with its screens.
class CinemaManager : public Business {
public:
    static inline Ref<CinemaManager> instance;

    SavedRecord<CinemaSaveableData> cinemaData{CinemaSaveableData::kFileName};
    /// By index; the open-air screen is the one whose type is OpenAir.
    std::vector<Ref<CinemaScreen>> availableScreens;
    bool isAroundCinemaMainHall = false;
    /// The HUD's way into the halls' cameras, shown while the player is in the bought cinema.
    Ref<Object> cctvButton;
    /// Tickets sold since the map started.
    int currentSessionCustomerServed = 0;

    CinemaManager();
    void OnCreate() override;
    void OnUpdate() override;

    bool IsPurchased() const override { return cinemaData->isCinemaPurchased; }
    bool IsBusinessOpend() const override { return cinemaData->openStatus; }
    /// Customers come only while it is open and the ship is under way.
    void Open(bool open) override;
    void OpenCinema(bool open) { Open(open); }
    bool OnPurchaseCinema() { return Purchase(); }
    void UpdateCinemaLocking() { RefreshLocks(); }
    /// The lock board, and the hire stations that the player's level allows.
    void RefreshLocks() override;
    CctvRecord& Cctv() override { return cctv; }
    bool IsReadyForStaff() const override { return IsPurchased() && isStarted; }
    int ServedCustomerCount() const override { return cinemaData->totalCustomers; }
    std::optional<int> CatchUpCount(std::string_view taskId) const override;
    /// The start-up has ended: screens count down and staff may work.
    bool IsStarted() const { return isStarted; }

    void UpdateGameProgressBar(bool isEntering);
    void UpdateAroundCinemaHallTrigger(bool isAround);
    void UpdateAroundGalleryTrigger(bool isAround);
    void SetPlayerAround(bool around, int areaId = 0) override;
    void OnTrashRemoved(int areaId = 0) override;

    bool isAnyCustomerWaiting() const { return GetcustomerwaitingScreenId() >= 0; }
    int GetcustomerwaitingScreenId() const;
    /// The first screen whose customers wait for the player to start its movie, as none of the projectionists is on
    /// the way to it; -1 when none.
    int HallThatWaitsForThePlayer() const;
    /// The line for the customers who wait in this screen, with the number of a hall after its words.
    std::string WaitingLine(int screenId) const;
    bool isFirstScreenUnlocked() const;
    int GetScreenIdWherePlayerIs() const;
    Ref<CinemaScreen> GetDirtyScreen();
    Ref<CinemaScreen> CanEmployeeProjectorOn();
    bool isCinemaHallCleaned() const { return true; }
    void TotalEarningUI(int) {}
    CinemaScreen* Screen(int index) const;
    CinemaScreen* OpenAirScreen() const;

protected:
    /// Customers reach the counter without a word to the line, so it is looked at again while the player is inside.
    void RefreshGuidance() override;

private:
    Routine Load() override;
    void OnUnlocked(bool paidCash) override;
    std::vector<int>& BoughtExpansions() override { return noExpansions; }

    CctvRecord cctv;
    std::vector<int> noExpansions;
    bool isStarted = false;
};
