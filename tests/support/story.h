#pragma once

// How stories begin, and what most of them read.

#include "game/core/game_data.h"
#include "support/player.h"

/// Options for a long story: no interstitial interrupts it.
Player::Options WithoutInterstitials();
/// Options for a story about interstitials: the ad network has them to offer.
Player::Options WithInterstitials();
/// Plays this save without interstitials.
Player Begin(const PreparedSave& save);
/// A number from the environment, such as VELLORAN_SEED or VELLORAN_MINUTES, for other runs by hand.
int Setting(const char* name, int usual);

/// The record of the map that is being played.
GameData& Record();
int Cash();
/// Whether the last lesson is done that does not wait for something to happen.
bool IsTutorialOver();

/// The keys shown on buttons that a press can reach, which anything drawn over them hides, even in part: each as
/// "its path under what covers it".
std::vector<std::string> CoveredKeys();
