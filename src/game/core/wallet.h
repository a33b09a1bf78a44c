#pragma once

// Paying and earning as the player sees it: each changes the map's record and plays the HUD's pop-up.

#include <deque>
#include <string>
#include <string_view>

/// A negative amount is a payment. One that names what took the money is listed among the player's losses.
void ChangeCash(int amount, std::string_view lostTo = {});
void ChangeBlitz(int amount);
/// With `useXpBooster` a running booster doubles it.
void GrantXp(int amount, bool useXpBooster = true);

/// Money that went to thieves, wages and orders, for the player to look back on.
struct CashLoss {
    /// In English; translated where it is shown.
    std::string lostTo;
    int amount = 0;
    /// The game's day and clock when it went, as the HUD showed them.
    std::string when;
};
/// The latest first, a few dozen at most, since the game started.
const std::deque<CashLoss>& CashLosses();
