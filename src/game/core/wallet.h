#pragma once

// Paying and earning as the player sees it: each changes the map's record and plays the HUD's pop-up.

#include <deque>
#include <string>
#include <string_view>

/// A negative amount is a payment. One that names what took the money is listed among the player's losses: the
/// number of its entry is returned, for what may come back of it later. Otherwise 0.
int ChangeCash(int amount, std::string_view lostTo = {});
/// Notes in the list that this much of a loss has come back, as from a thief who is stopped; the cash gains it apart.
/// Nothing for an entry that has left the list, or none (0).
void NoteCashBack(int lossNumber, int amount);
void ChangeBlitz(int amount);
/// With `useXpBooster` a running booster doubles it.
void GrantXp(int amount, bool useXpBooster = true);

/// Money that went to thieves, wages and orders, for the player to look back on.
struct CashLoss {
    /// Counts up from 1 over the game.
    int number = 0;
    /// In English; translated where it is shown.
    std::string lostTo;
    int amount = 0;
    /// The game's day and clock when it went, as the HUD showed them.
    std::string when;
    /// What of it has come back since.
    int cameBack = 0;
};
/// The map's, the latest first, a few dozen at most, since the game started.
const std::deque<CashLoss>& CashLosses();
/// Changes whenever the list does, for a list on the screen to follow it.
unsigned CashLossesGeneration();
