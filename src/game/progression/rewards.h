#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/base/ui_types.h"
#include "game/progression/objective_types.h"

struct ItemData;

/// The catalogue's item for a key such as "Furniture_1_0"; null when there is none.
const ItemData* FindItemByKey(std::string_view key);

/// How a reward is shown; nothing for one that has no look, or that names nothing.
std::optional<RewardDisplay> DescribeReward(const ObjectiveReward& reward);

/// Hands the rewards over, and returns a row for each that the player really got.
std::vector<RewardDisplay> PayRewards(const std::vector<ObjectiveReward>& rewards);
/// The cash that paying these rewards adds.
int CashIn(const std::vector<ObjectiveReward>& rewards);

/// Tells on the line of money news the cash, and the Blitz with it, that paying these rewards added.
void TellRewardPaid(const std::vector<ObjectiveReward>& rewards);

/// What the reward panel's video adds: twice the cash, Blitz and items, which makes three times in all.
void PayVideoBonus(const std::vector<ObjectiveReward>& rewards);
