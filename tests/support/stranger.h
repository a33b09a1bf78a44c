#pragma once

#include <functional>
#include <set>
#include <string>

#include "support/novice.h"
#include "support/player.h"

/// Somebody who knows nothing of the game and reads what it says as a person would: presses what the hand points at,
/// walks where the marker leads, uses what the instruction names, and otherwise works down the task panel's open
/// lines. What it cannot follow ends the test with the words it was given.
class Stranger {
public:
    explicit Stranger(Player& player);

    /// Plays until the goal is reached, within this much game time.
    void PlayUntil(std::string_view goal, const std::function<bool()>& isReached, float budgetSeconds);

    /// What the game asks for now: the tutorial's words, or the open lines of the task panel.
    std::string Instruction() const;

    /// Goes to a place by the fast-travel panel and serves there by hand, as the area's line and the guide's marker
    /// say, and as the counter's panel offers, until the business counts a customer served. With a moment to come in
    /// at, such as while a worker serves there, it waits inside for that first, within as much time again.
    void ServeByHand(const std::string& place, const std::function<bool()>& isServed, float budgetSeconds,
                     const std::function<bool()>& isTimeToStart = {});
    /// The line that says what the area around the player needs next; empty while there is none.
    static std::string AreaLine();
    /// Every line that the area shows while the player waits this much game time, looked at twice a second.
    static std::set<std::string> AreaLinesOver(Player& player, float seconds);

    /// Each time that a note of the game, such as the tutorial's words or a toast, lay over the button that the hand
    /// pointed at or the place that the pointer showed, or the hand lay over a note. A picture of each is taken.
    const std::vector<std::string>& Covers() const { return covers; }

private:
    void LookForCovers();
    /// Once for each, with a picture.
    void NoteCover(const std::string& cover);
    bool FollowTutorial();
    void FollowTaskPanel();
    /// Does one step of what a line of the task panel says. False when it asks for nothing that can be done now.
    bool Follow(const std::string& line);

    bool ClosePanel();
    /// Takes on the customer that the counter's panel shows; false while it shows none.
    bool ServeAtCounter();
    /// Behind the reception desk: gives the guest at the desk a room whose button reads "Ready"; false while there is
    /// no guest or no such room.
    bool GiveAReadyRoom();
    /// At a ticket window: picks the session that the list lights, then the seat that the map lights, and confirms.
    /// False while nothing is lit.
    bool SellTheLitTicket();
    /// With the gun in hand: the spray on, and swept over every side of the car.
    void WashTheCar(Object& car);
    bool OpenBusiness(const std::string& name);
    bool PrepareRoom(int displayNumber);
    bool CheckInAGuest();
    bool CleanARoom();
    bool ServeShoppers();
    bool StockSupermarket();
    bool AddARack();
    bool StartVoyage();
    bool PutInARoom(int furnitureKind);
    void PutDownAt(Vec3 point);

    Player& player;
    Novice novice;
    std::string lastFollowed;
    /// Whether a line may be followed by going where something is to come, and waiting there.
    bool mayWait = false;
    std::vector<std::string> covers;
};
