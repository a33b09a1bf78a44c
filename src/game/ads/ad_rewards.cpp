/*
 * Reads a prize's fields from an archive and turns its authored texts into a department or a
 * picture.
 */
#include "game/ads/ad_rewards.h"

#include "engine/data/archive.h"
#include "engine/data/format.h"
#include "game/base/employee_types.h"

void AdReward::Fields(Archive& archive) {
    archive.Named("rewardType", rewardType,
                  {"Cash", "Blitz", "Employee", "Vehicle", "GameItem", "Tool", "FastDeliveries", "DoubleEarning"});
    archive("rewardId", rewardId);
    archive("rewardAmount", rewardAmount);
    archive("rewardDesc", rewardDesc);
    PictogramField(archive, "icon", rewardImg);
}

std::optional<EmployeeType> DepartmentOf(const AdReward& reward) {
    // Text that is no number becomes -1 and fails the range check, as does an index of
    // kDepartmentCount; "0" gives EmployeeType(0).
    const int index = ParseInt(reward.rewardId).value_or(-1);
    return index >= 0 && index < kDepartmentCount ? std::optional(EmployeeType(index)) : std::nullopt;
}

void PictogramField(Archive& archive, std::string_view name, Sprite& sprite) {
    std::string pictogram;
    archive(name, pictogram);
    // An empty name keeps the sprite as it was.
    if (!pictogram.empty()) {
        sprite = Sprite::Pictogram(pictogram);
    }
}
