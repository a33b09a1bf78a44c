#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/base/business_types.h"
#include "game/base/employee_types.h"
#include "game/base/game_types.h"
#include "support/player.h"

class Business;
class CheckoutCounter;
class Room;
class Store;
struct ItemData;

/// Somebody who knows the game and runs the place: works through the objectives, does the daily round, and keeps on
/// whatever staff an objective has had them hire. Watches no videos, so all their money is earned.
///
/// Each chore does one step and answers true, or answers false when it has nothing to do just now.
class Proprietor {
public:
    explicit Proprietor(Player& player);
    ~Proprietor();

    /// Does the most pressing thing, or waits a moment when there is none.
    void Act();

    /// How often each panel has had to be closed, by its name.
    std::map<std::string, int> closedPanels;
    /// What could not be done although no panel was in the way.
    std::vector<std::string> mishaps;

private:
    /// Whether a panel that comes up unasked, such as an objective's reward, holds the game.
    bool IsPoppedUp() const;
    bool DoAChore();
    bool ClosePanel();
    bool EmptyHands();
    bool WorkOnObjective();
    bool WorkOn(const std::string& taskId);
    bool HandleIncident(const std::string& taskId);
    bool Sail();
    bool Hire(EmployeeType kind);
    bool RenewStaff();
    bool BuyTruck(int id);
    bool HurryDelivery();
    /// Uses a lock board, if the level is reached and the price can be spared.
    bool Unlock(const Target& board, int level, int price);
    /// Orders the item, or takes it out once it has come.
    bool Fetch(const ItemData& item);
    bool OrderBoxes(const std::vector<ItemKey>& boxes);

    // Rooms.

    bool CheckInAGuest();
    bool CleanARoom();
    bool Prepare(Room& room);
    bool RaiseRent(Room& room, int rent);
    bool Furnish(Room* room, const ItemData* item);
    void PlaceFurniture();

    // Stores.

    bool Run(Store& store);
    bool AddRack(Store& store, int productKind);
    bool Supply(Store& store, int productKind);
    bool ShelveDeliveries(Store& store);
    bool Reorder(Store& store);
    bool Serve(Store& store);
    void RingUp(CheckoutCounter& counter);
    void PlaceRack(Store& store);
    void ShelveTray(Store& store, ItemKey product);

    // The cinema. Empty for a task that is not the cinema's.

    std::optional<bool> WorkOnCinema(const std::string& taskId);
    /// Starts the movies that have sold tickets and clears the dirty halls, so that the audiences come and go.
    bool RunCinema();
    bool SellATicket();
    bool ShowMovieInSecondHall();

    // The cafe, the gas station, the laundry, the gym, the pool and the car wash. Empty for a task that is none of
    // theirs.

    std::optional<bool> WorkOnBusiness(const std::string& taskId);
    /// Clears the bought businesses, switches on those that are ready, keeps the cafe stocked and the tank filled.
    bool RunBusinesses();
    /// Joins the weekly league once the level allows.
    bool JoinLeague();
    /// Joins the trophy contest for cash once it is running and its other conditions are met.
    bool JoinContest();
    /// Buys the motel's second theme once there is cash to spare.
    bool BuyTheme();
    bool ClearLitter(const Business& business);
    bool SwitchOn(const Business& business);
    /// Orders, carries and sets down the next piece that the business lacks.
    bool SetUp(BusinessKind kind);
    void SetDown(const struct BusinessPiece& piece);
    /// Sets down a business's piece that is in the hands; false for anything else.
    bool SetDownHeld(ItemKey item);
    bool SetUpPool();
    bool StaffCafe();
    /// Hires a worker of this kind for good, once the business is open and has none.
    bool HireFor(BusinessKind kind, EmployeeType worker);
    bool StockCafe();
    void CloseComputer();
    void EmptyPackInto(class CafeMachine& machine);
    bool BuyFillingPoint();
    bool OrderFuel();
    bool UpgradeTank();
    bool BuyShed(bool automatic);
    /// Pulls the lever of a wash machine that has a car under it and nobody at it.
    bool StartWashMachine();

    /// What is kept back for stock and wages when buying for good.
    static constexpr int kReserve = 100;

    Player& player;
    std::vector<EmployeeType> keptStaff{EmployeeType::Receptionist};
    /// Where the furniture in hand is to go.
    Ref<Room> roomToFurnish;
    /// Walks in a row that found no way to their goal.
    int blockedWalks = 0;
};
