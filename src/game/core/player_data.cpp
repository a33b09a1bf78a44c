#include "game/core/player_data.h"

#include "engine/data/archive.h"
#include "game/base/names.h"

void PlayerData::Fields(Archive& archive) {
    archive("playerName", playerName);
    if (archive.IsReading()) {
        playerName = BoundedName(std::move(playerName));
    }
    archive("avatarIndex", avatarIndex);
    archive("playerCash", playerCash);
    archive("playerBlitz", playerBlitz);
    archive("playerXP", playerXP);
    archive("firstEnvShiftedXp", firstEnvShiftedXp);
    archive("playerLevel", playerLevel);
    archive("playerOrderRecieveCount", playerOrderRecieveCount);
    archive("playerRewardGivenState", playerRewardGivenState);
    archive("selectedQualitySettings", selectedQualitySettings);
    archive("selectedLanguage", selectedLanguage);
    archive("playerTotalSpending", playerTotalSpending);
    archive("lastSelectedEnv", lastSelectedEnv);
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
    archive("tutorialCompleteIndex", tutorialCompleteIndex);
    archive("newChangesToOldUser", newChangesToOldUser);
    archive("decorToOldUser", decorToOldUser);
    archive("playerAccountId", playerAccountId);
}
