#pragma once

#include <optional>
#include <string>

#include "engine/math/math.h"

class Archive;

/// The profile: what belongs to the player rather than to one map. Some fields are only carried along for old saves.
struct PlayerData {
    static constexpr const char* kRecordName = "Player";

    std::string playerName = "Enter Name";
    int avatarIndex = 0;
    int playerCash = 8000;
    int playerBlitz = 50;
    /// Over both maps; of two saves, the one with more is the newer.
    int playerXP = 0;
    int firstEnvShiftedXp = -1;
    int playerLevel = 1;
    int playerOrderRecieveCount = 0;
    /// Below 1 in a profile from before the spending migration.
    int playerRewardGivenState = 1;
    /// The graphics tier, from 1 to 3.
    int selectedQualitySettings = 3;
    int selectedLanguage = 0;
    int playerTotalSpending = 0;
    int lastSelectedEnv = 0;
    int beachModeBtnState = 0;
    bool qualityPnlDisplayed = false;
    /// The player chose the graphics tier, which is then kept at every start where the device can take it.
    bool qualityChosen = false;
    bool initialLocalizationSet = false;
    Vec3 playerPosition;
    Quat playerRotation;
    std::optional<std::string> utcforwelcomebackreward;
    bool isRemoveAdPurchase = false;
    bool isBeachDataRemoved = false;
    bool firstEnvXpTranferred = false;
    int tutorialCompleteIndex = 0;
    int newChangesToOldUser = 1;
    int decorToOldUser = 0;
    std::optional<std::string> playerAccountId;

    void Fields(Archive& archive);
};
