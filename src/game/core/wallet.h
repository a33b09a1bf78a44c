#pragma once

// Paying and earning as the player sees it: each changes the map's record and plays the HUD's pop-up.

/// A negative amount is a payment.
void ChangeCash(int amount);
void ChangeBlitz(int amount);
/// With `useXpBooster` a running booster doubles it.
void GrantXp(int amount, bool useXpBooster = true);
