/*
 * Maps the profile to and from its saved record. One list of fields serves reading and writing, so
 * both directions agree. Each text is the key in existing saves: renaming one loses what players
 * have stored under it.
 */
#include "game/core/player_data.h"

#include "engine/data/archive.h"
#include "game/base/names.h"
#include "game/core/game_data.h"

namespace {
/// The maps are the Desert, 0, and the Beach, 1.
constexpr int kLastMap = 1;
} // namespace

void PlayerData::Fields(Archive& archive) {
    archive("playerName", playerName);
    // The length is bounded only on reading, because a save may hold a name that did not pass
    // through the game's own input.
    if (archive.IsReading()) {
        playerName = BoundedName(std::move(playerName));
    }
    archive("avatarIndex", avatarIndex);
    // Each number that play changes lies within what play can reach; one saved outside that costs only its field.
    archive("playerCash", playerCash, 0, kMostCount);
    archive("playerBlitz", playerBlitz, 0, kMostCount);
    archive("playerXP", playerXP, 0, kMostCount);
    // The lower bound is -1 and not 0, since -1 is the field's default until the first map's XP
    // has been noted.
    archive("firstEnvShiftedXp", firstEnvShiftedXp, -1, kMostCount);
    archive("playerLevel", playerLevel, 0, GameData::kHighestLevel);
    archive("playerOrderRecieveCount", playerOrderRecieveCount, 0, kMostCount);
    archive("playerRewardGivenState", playerRewardGivenState);
    archive("selectedQualitySettings", selectedQualitySettings);
    archive("selectedLanguage", selectedLanguage);
    archive("playerTotalSpending", playerTotalSpending);
    // Only 0 and 1 are accepted, so a further map needs a higher `kLastMap` or its saves lose this
    // field.
    archive("lastSelectedEnv", lastSelectedEnv, 0, kLastMap);
    archive("beachModeBtnState", beachModeBtnState);
    archive("qualityPnlDisplayed", qualityPnlDisplayed);
    archive("qualityChosen", qualityChosen);
    archive("initialLocalizationSet", initialLocalizationSet);
    archive("playerPosition", playerPosition);
    archive("playerRotation", playerRotation);
    archive("utcforwelcomebackreward", utcforwelcomebackreward);
    archive("isRemoveAdPurchase", isRemoveAdPurchase);
    archive("isBeachDataRemoved", isBeachDataRemoved);
    archive("firstEnvXpTranferred", firstEnvXpTranferred);
    archive("tutorialCompleteIndex", tutorialCompleteIndex, 0, kMostCount);
    archive("newChangesToOldUser", newChangesToOldUser);
    archive("decorToOldUser", decorToOldUser);
    archive("playerAccountId", playerAccountId);
}
