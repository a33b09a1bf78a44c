#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "game/base/interactable_objects.h"
#include "game/base/saved_record.h"
#include "game/cinema/cinema_records.h"

class AudioSource;
class CinemaCustomer;
class CounterCamera;
class Image;
class Text;
class TicketcounterCashier;

/// One place in a counter's queue. Place 0 is at the counter.
struct CinemaQueuePoint {
    bool isOccupied = false;
    Ref<Object> queuePoint;
    Ref<CinemaCustomer> queCustomerRef;
};

/// A ticket counter: its queue, the point-of-sale screen, its camera and its cashier. The sale is in
/// ticket_sale.cpp.
class CinemaCounter : public Component, public InteractableObjects {
public:
    bool inUse = false;
    int counterId = 0;
    Ref<CounterCamera> CamScript;
    std::vector<CinemaQueuePoint> CounterQueue;
    Ref<CinemaCustomer> customer;

    // The point-of-sale screen.
    Ref<Text> movieOrderName;
    Ref<Text> subTotal;
    Ref<Text> ticketText;
    Ref<Object> tcketline;
    /// Under the order, the player's next step towards the ticket while the player serves here.
    Ref<Text> ticketStep;
    Ref<Image> movieIcon;
    float customerSubTotal = 0;

    std::vector<Ref<Object>> customerItemsList;
    Ref<Object> ticketCreationPoint;
    Ref<Object> ticketAnimationPoint;
    Ref<AudioSource> soundSource;
    std::string clickSound = "click";
    std::string cashCollectSound = "till";

    Ref<TicketcounterCashier> cashier;
    /// The cashier's hire station.
    Ref<Object> rvCashier;
    Ref<Object> cinemaCounterLock;
    int cinemaCounterUnlockPrice = 0;
    int cinemaCounterUnlockLevel = 1;
    std::vector<Ref<Text>> cineamCounterPriceText;
    TicketCounterState ticketCounterState = TicketCounterState::hallTicketCounter;
    /// A sale or a refusal is settling; the counter takes no new work meanwhile.
    bool servingDealyCheck = false;
    /// The sale that is settling is the cashier's.
    bool isCashierSale = false;

    void OnHoverItems() override;
    void OnInteract() override;
    void TurnOffOutline() override;
    void ResetInUse() { inUse = false; }
    bool IsUnlocked() const;

    void PlayerEntersCounter();
    void OnCompleteEnterToCounter();
    void LeaveCounterBtnClicked();
    void OnCompleteLeaveToCounter();
    bool IsPlayerHere() const;
    /// The customer at the window, ready to be sold a ticket; none while one walks up or a sale settles.
    CinemaCustomer* CustomerToServe() const;
    /// While nobody stands at the window to be served, what it waits for, in a line that follows a refusal.
    std::string_view WhatTheWindowWaitsFor() const;
    /// Somebody other than the customer at the window walks up to it or waits in its line.
    bool IsCustomerComing() const;
    /// The panel's line under "The customer asks for": the seat and the movie, or what the window waits for.
    void ShowCustomerWish() const;

    int GetEmptyCounterPoint(int deductQueuePoints) const;
    void OccupyQueuePoint(int index, CinemaCustomer& customer);
    void OnRemoveCustomerFromQueue();
    Object& QueuePoint(int index) const { return *CounterQueue.at(index).queuePoint; }

    void UpdateCinemaCounterLocking();
    /// Buys the counter for cash, or tells the player why not. The game offers no counter for sale.
    bool OnPurchaseCounter();
    /// An open-air counter comes with the open-air screen.
    void UnlockOpenAirCounterForFree();
    void EnableCashierRV(Ref<TicketcounterCashier> newCashier);
    void DisableCashierRV();
    void CheckForCashierSpawnRV();

    // The sale.
    void SetCustomerOrderOnCounterCanvas();
    /// Says under the order what the player does next for the ticket: pick the hall, the seat, or confirm.
    void ShowTicketStep() const;
    void ClearPosScreen();
    void OnAcceptCustomer();
    void OnAcceptCustomerByCashier();
    void DeclineCinemaCustomer();
    void DeclineCinemaCustomerByCashier();
    void PlaySound(std::string_view sound);

private:
    Routine SendCustomerToCinemaScreen(bool canGiveXps, Ref<CinemaCustomer> sold);
    void FlyTicket();
    void PlayCustomerSound(bool satisfied);
    void SendAway(CinemaCustomer& leaving);
    /// The counter takes no new work for a moment after turning a customer away.
    void SettleRefusal();
};

/// The counters, which of them the player works at, and the first-ticket gate of the tutorial.
class CinemaCounterManager : public Component {
public:
    static inline Ref<CinemaCounterManager> Instance;

    std::vector<Ref<CinemaCounter>> cinemaCounters;
    SavedRecord<CinemaCounterManagerSaveableData> cinemaCounterManagerSaveableData{
        CinemaCounterManagerSaveableData::kFileName};
    int playerAtCounterId = -1;
    /// Set by the first ticket the player sells before any projector has run; cleared when one starts.
    bool LeftToPlayMovie = false;
    Ref<Object> canteenComputer;
    bool isPlayerInCanteenArea = false;
    int _cashierRequiredLevel = 1;

    void OnCreate() override { Instance = this; }

    void InitializeCinemaCounterManager();
    bool IsDataInitialized() const { return isDataInitialized; }
    CinemaCounter* Counter(int id) const;
    CinemaCounter* PlayerCounter() const { return Counter(playerAtCounterId); }
    /// The first counter where somebody stands waiting, as the place that the guidance marks.
    Ref<Object> CounterWithACustomer() const;

    void LeaveCinemaCounter(int counterId);
    void AcceptCustomerWishList(int counterId, CinemaCustomer& customer);
    bool IsTicketCounterUnlocked(int counterId) const;
    void UponUnlockCounter(int counterId);
    void CheckEmployeeState();
    void UpdateCinemaCounterLockAndPrices();
    void EnableAllCashiersUponRequiredLevelReached();
    void AddCashierToCounter(int id, TicketcounterCashier& cashier);
    void RemoveCashierFromCounter(int id);
    void DisableCashierRV(int id);
    void EnableCashierRV(int id);
    void AcceptCustomerByCashier(int counterId);
    /// The first counter with a free place: (counter, place), or (-1, -1).
    std::pair<int, int> isCinemaCountersHaveSpace(TicketCounterState state, int deductQueuePoints,
                                                  bool needToCheckCounterState) const;
    Object& GetCounterQueueTargetPoint(int counterId, int queuePointId) const;
    /// Clears the gate and frees counter 0, which it had kept in use.
    void ClearLeftToPlayMovie();

private:
    bool isDataInitialized = false;
};

/// The cinema's computer, with the movie shop and the session tab.
class CanteenComputer : public Component, public InteractableObjects {
public:
    bool inUse = false;

    void OnHoverItems() override;
    void OnInteract() override;
    void TurnOffOutline() override;
    void ResetInUse() { inUse = false; }
};

/// The board by the counter that stands for it.
class CinemaCruiseCounter : public Component, public InteractableObjects {
public:
    Ref<CinemaCounter> counter;

    void OnHoverItems() override;
    void OnInteract() override;
    void TurnOffOutline() override;
};
