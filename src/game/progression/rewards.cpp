/*
 * Rewards are handed to the player by type, and turned into a name and picture for the reward
 * panel. Cash, Blitz and items go through one helper that can multiply them, which the video bonus
 * uses as well; employees, vehicles and the selling machine are given once, after a check that
 * they can still be bought. Paying comes before describing, so the panel lists what was really
 * handed over. The text id of a reward is read differently for each type: as a department number,
 * a vehicle number, an item key or a tutorial area.
 */
#include "game/progression/rewards.h"

#include "engine/data/format.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/notices.h"
#include "game/core/wallet.h"
#include "game/goods/box_manager.h"
#include "game/player/playervehiclemanager.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/staff/employee_manager.h"

namespace {

constexpr int kVideoBonusFactor = 2;

// The id must be a number from 0 to kDepartmentCount - 1. Text that is no number becomes -1 and so
// fails the same range check.
std::optional<EmployeeType> DepartmentOf(const ObjectiveReward& reward) {
    const int index = ParseInt(reward.rewardId).value_or(-1);
    return index >= 0 && index < kDepartmentCount ? std::optional(EmployeeType(index)) : std::nullopt;
}

// An id that is no number counts as Walk.
VehicleType VehicleOf(const ObjectiveReward& reward) {
    return VehicleType(ParseInt(reward.rewardId).value_or(int(VehicleType::Walk)));
}

std::optional<RewardDisplay> DescribeEmployee(const ObjectiveReward& reward) {
    const std::optional<EmployeeType> department = DepartmentOf(reward);
    // Without a valid department the lookup is skipped, and both that case and a missing profile
    // leave the reward without a look.
    const EmployeeData* profile =
        department ? EmployeeManager::Instance->GetPermanentHiringEmployeeData(*department) : nullptr;
    if (!profile) {
        return std::nullopt;
    }
    // An employee without a name is shown by the department's name.
    const std::string name = profile->employeeName.empty() ? std::string(ToString(*department)) : profile->employeeName;
    return RewardDisplay{name, profile->displayImg, true};
}

/// Cash, Blitz and items can be given any number of times.
bool GiveGoods(const ObjectiveReward& reward, int times) {
    switch (reward.rewardType) {
        case ObjectiveRewardType::Cash:
            ChangeCash(reward.rewardAmount * times);
            return true;
        case ObjectiveRewardType::Blitz:
            ChangeBlitz(reward.rewardAmount * times);
            return true;
        case ObjectiveRewardType::GameItem:
            if (const ItemData* item = FindItemByKey(reward.rewardId)) {
                // The number of boxes is `times`; the reward's own amount plays no part for items.
                BoxManager::instance->StartSpawnBoxes({{item, times}});
                return true;
            }
            return false;
        // The types that are given once end here, which is how the video bonus passes over them.
        default:
            return false;
    }
}

/// False when the player got nothing, as when they own it already.
bool Give(const ObjectiveReward& reward) {
    switch (reward.rewardType) {
        case ObjectiveRewardType::Employee: {
            const std::optional<EmployeeType> department = DepartmentOf(reward);
            // The department is tested first, since the second test reads its value.
            if (!department || !EmployeeManager::Instance->CanPurchaseEmployee(*department)) {
                return false;
            }
            EmployeeManager::Instance->SpawnPermanentEmployee(*department);
            return true;
        }
        case ObjectiveRewardType::Vehicle:
            if (!Playervehiclemanager::Instance->CanPurchaseVehicle(VehicleOf(reward))) {
                return false;
            }
            Playervehiclemanager::Instance->SpawnNewVehicle(VehicleOf(reward));
            return true;
        case ObjectiveRewardType::Tool:
            if (!GameController::instance->CanPurchaseSellMachine()) {
                return false;
            }
            GameController::instance->OnPurchaseSellMachine();
            return true;
        // This counts as given, yet DescribeReward has no look for it, so it adds no row to the
        // panel.
        case ObjectiveRewardType::Tutorial:
            GameTutorialManager::instance->SetAreaTutorialToShow(reward.rewardId);
            return true;
        default:
            return GiveGoods(reward, 1);
    }
}

} // namespace

const ItemData* FindItemByKey(std::string_view key) {
    // "Furniture_1_0" splits into a category name, subcategory 1 and item 0. Any other number of
    // parts leaves both ids empty.
    const std::vector<std::string> parts = Split(key, '_');
    const std::optional<int> subCatId = parts.size() == 3 ? ParseInt(parts[1]) : std::nullopt;
    const std::optional<int> itemId = parts.size() == 3 ? ParseInt(parts[2]) : std::nullopt;
    // The ids are part of the loop's condition, so a malformed key skips the search and goes
    // straight to the warning, as does an unknown category.
    for (int category = 0; subCatId && itemId && category < kCategoryCount; ++category) {
        if (NameOf(CategoryName(category)) == parts[0]) {
            return GameManager::instance->GetItem(CategoryName(category), *subCatId, *itemId);
        }
    }
    Log::Warning(fmt::format("Invalid Item Id: {}", key));
    return nullptr;
}

std::optional<RewardDisplay> DescribeReward(const ObjectiveReward& reward) {
    switch (reward.rewardType) {
        case ObjectiveRewardType::Cash:
            return RewardDisplay{fmt::format("{} Cash", reward.rewardAmount), Sprite::Pictogram("💵")};
        case ObjectiveRewardType::Blitz:
            return RewardDisplay{fmt::format("{} Blitz", reward.rewardAmount), Sprite::Pictogram("⚡")};
        case ObjectiveRewardType::Employee:
            return DescribeEmployee(reward);
        case ObjectiveRewardType::Vehicle:
            // Any vehicle other than the trolley is shown as a hoverboard.
            return VehicleOf(reward) == VehicleType::Trolly
                       ? RewardDisplay{"Trolley", Sprite::Pictogram("🛒"), true}
                       : RewardDisplay{"Hoverboard", Sprite::Pictogram("🛹"), true};
        case ObjectiveRewardType::GameItem:
            if (const ItemData* item = FindItemByKey(reward.rewardId)) {
                return RewardDisplay{item->itemName, item->itemSprite};
            }
            return std::nullopt;
        case ObjectiveRewardType::Tool:
            return RewardDisplay{"Items Selling Machine", Sprite::Pictogram("🏷️"), true};
        default:
            return std::nullopt;
    }
}

std::vector<RewardDisplay> PayRewards(const std::vector<ObjectiveReward>& rewards) {
    std::vector<RewardDisplay> rows;
    for (const ObjectiveReward& reward : rewards) {
        // Give must run first, because it reports whether the player got anything. A reward that
        // was refused, or that has no look, is left out while the others are still paid.
        std::optional<RewardDisplay> row = Give(reward) ? DescribeReward(reward) : std::nullopt;
        if (!row) {
            continue;
        }
        if (reward.rewardType == ObjectiveRewardType::Vehicle) {
            // Here the row becomes "Permanent Trolley" or "Permanent Hoverboard"; DescribeReward
            // alone leaves the word out.
            row->rewardDesc.insert(0, "Permanent ");
        }
        rows.push_back(*row);
    }
    return rows;
}

// This adds up the list and pays nothing, so it can be called before or after the payment.
int CashIn(const std::vector<ObjectiveReward>& rewards) {
    int cash = 0;
    for (const ObjectiveReward& reward : rewards) {
        cash += reward.rewardType == ObjectiveRewardType::Cash ? reward.rewardAmount : 0;
    }
    return cash;
}

void TellRewardPaid(const std::vector<ObjectiveReward>& rewards) {
    const int cash = CashIn(rewards);
    int blitz = 0;
    for (const ObjectiveReward& reward : rewards) {
        blitz += reward.rewardType == ObjectiveRewardType::Blitz ? reward.rewardAmount : 0;
    }
    // Blitz is told together with cash: a list that holds Blitz alone gives no message.
    if (cash > 0) {
        // What the voyage's card promised, told apart from the prize of the objective that the arrival completes.
        TellMoneyNews(blitz > 0
                          ? fmt::format("The voyage card's reward, paid as you sail: ${} and {} Blitz", cash, blitz)
                          : fmt::format("The voyage card's reward, paid as you sail: ${}", cash));
    }
}

// This comes on top of the first payment: 100 cash adds 200 more, 300 in all. Rewards that
// GiveGoods refuses are skipped without notice.
void PayVideoBonus(const std::vector<ObjectiveReward>& rewards) {
    for (const ObjectiveReward& reward : rewards) {
        GiveGoods(reward, kVideoBonusFactor);
    }
}
