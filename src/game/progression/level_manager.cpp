/*
 * Levels are derived from the map's total XP: one formula gives the total at which each level
 * ends, and the progress bar, the XP label and the level-up check read it. When the check passes,
 * the level rises first, then the level-up panel pays the reward, and then the other managers hear
 * of the new level. The game is saved after the payment, so the save follows both changes.
 */
#include "game/progression/level_manager.h"

#include "game/business/business.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/player_data_manager.h"
#include "game/cruise/caption_mascot_manager.h"
#include "game/motel/cleaner_manager.h"
#include "game/motel/customer_manager.h"
#include "game/motel/room_manager.h"
#include "game/progression/level_up_ui_manager.h"
#include "game/themes/external_theme_manager.h"
#include "game/ui/ui_controller.h"

namespace {
constexpr int kFirstLevelXp = 360;
// From the table's last level on, the cash keeps growing up to a limit.
constexpr int kCashPerLevel = 50;
constexpr int kMostCash = 5000;
} // namespace

void LevelData::Fields(Archive& archive) {
    archive("level", level);
    archive("cashReward", cashReward);
    archive("blitzReward", blitzReward);
}

int LevelManager::XpToLeave(int level) {
    // A level far past any reachable one needs all the XP there can be, rather than wrapping round.
    // Past this level the product already exceeds any int, and a larger one could overflow even 64 bits.
    const int64_t bounded = std::min(level, 1'000'000);
    // These are running totals, not the XP of one level: level 1 ends at 360, level 2 at 2 * 5 *
    // 100 = 1000 and level 3 at 3 * 6 * 100 = 1800.
    const int64_t xp = level < 2 ? kFirstLevelXp : bounded * (bounded + 3) * 100;
    return int(std::min<int64_t>(xp, std::numeric_limits<int>::max()));
}

LevelData LevelManager::RewardFor(int level) const {
    // With ten entries, levels 1 to 9 read entries 0 to 8, and level 10 already goes to the
    // formula below. The table must hold at least one entry, as the formula starts from the last.
    if (level < std::ssize(levels)) {
        return levels.at(level - 1);
    }
    const int cash = std::min(levels.back().cashReward + kCashPerLevel * (level + 1), kMostCash);
    return {level, cash, levels.back().blitzReward};
}

int LevelManager::GetRequiredXP() const {
    return XpToLeave(PlayerLevel());
}

float LevelManager::GetLevelBarFillValue() const {
    // The bar covers the current level alone: at level 3 it runs from 1000 to 1800, so 1400 XP
    // fills half.
    const int start = PlayerLevel() < 2 ? 0 : XpToLeave(PlayerLevel() - 1);
    return InverseLerp(float(start), float(GetRequiredXP()), float(GameController::instance->gameData.mapXP));
}

std::string LevelManager::GetCurrentAndNextLevelRequiredXPS() const {
    return fmt::format("{}/{}", GameController::instance->gameData.mapXP, GetRequiredXP());
}

void LevelManager::CheckForLevelUp() {
    if (GameController::instance->gameData.mapXP >= GetRequiredXP()) {
        LevelUp();
    }
    UIController::instance->UpdateMotelLevelAndXPBar();
}

void LevelManager::LevelUp() {
    // This event is named before the level changes, and the next one after it.
    GameManager::CallFireBase(fmt::format("Level_{}_Up", PlayerLevel()));
    GameController::instance->UpdateLevel(1);
    GameManager::CallGoogleAnalytic(fmt::format("level_up_{}", PlayerDataManager::instance->playerData.playerLevel));
    LevelUpUiManager::Instance->ShowLevelUpPanel();

    RoomManager::instance->OnLevelUpdate();
    CustomerManager::instance->EnableReceptionistRV();
    Businesses::OnLevelUp();
    CleanerManager::instance->EnableAllCleanersUponRequiredLevelReached();
    UIController::instance->OnUpdateLevel();
    GameController::instance->SaveData(false);
    if (ExternalThemeManager::instance) {
        ExternalThemeManager::instance->UpdateThemeBtnUI();
    }
    if (CaptionMascotManager::instance) {
        CaptionMascotManager::instance->ShowCaptionMascot();
    }
}
