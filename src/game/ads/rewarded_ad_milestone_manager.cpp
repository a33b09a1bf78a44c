/*
 * Keeps a saved count of watched videos and turns it into prizes, one milestone after another in a
 * ring. Each counted video raises the count and tells the UI, until the current goal is reached;
 * then counting stops until OnClaimReward pays out and moves to the next milestone. InitializeData
 * has to run first, since without a loaded record there is no current milestone and both counting
 * and claiming do nothing.
 */
#include "game/ads/rewarded_ad_milestone_manager.h"

#include "game/ads/ad_rewards.h"
#include "game/ads/milestone_ads_ui_manager.h"
#include "game/base/saved_ranges.h"
#include "game/core/game_controller.h"
#include "game/core/wallet.h"
#include "game/staff/employee.h"
#include "game/staff/employee_manager.h"

namespace {

/// A free workplace first, then longer duty for a temporary worker, and last a workplace that is still locked.
void GrantWorker(EmployeeType department, int days) {
    EmployeeManager& staff = *EmployeeManager::Instance;
    const EmployeeData* profile = staff.GetPermanentHiringEmployeeData(department);
    if (!profile) {
        return;
    }
    // A negative index means that no workplace is free.
    int workplace = staff.GetWorkplaceIndex(department);
    if (workplace < 0) {
        if (const Ref<Employee> temporary = staff.GetTimeOrSessionBasedEmployee(department)) {
            // Duty is given in game days but kept in seconds: 2 days of 600 seconds each would
            // come to 1200.
            temporary->UpdateWorkingTime(float(days) * GameController::instance->SecondsPerDay());
            return;
        }
        workplace = staff.GetAnyWorkplaceIndex(department);
    }
    if (workplace >= 0) {
        staff.SpawnNewEmployee(department, profile->employeeId, workplace, float(days), false);
    }
}

void ApplyMilestoneReward(const RewardedAdMilestone& milestone) {
    for (const AdReward& reward : milestone.rewards) {
        if (reward.rewardType == AdRewardType::Cash) {
            ChangeCash(reward.rewardAmount);
        } else if (reward.rewardType == AdRewardType::Blitz) {
            ChangeBlitz(reward.rewardAmount);
        } else if (reward.rewardType == AdRewardType::Employee && DepartmentOf(reward)) {
            GrantWorker(*DepartmentOf(reward), reward.rewardAmount);
        }
    }
}

} // namespace

void RewardedAdMilestone::Fields(Archive& archive) {
    archive("milestoneName", milestoneName);
    archive("requiredWatchCount", requiredWatchCount);
    PictogramField(archive, "icon", milestoneImg);
    archive("rewards", rewards);
}

void RewardedMilestoneSavable::Fields(Archive& archive) {
    archive("currentAdWatchCount", currentAdWatchCount, 0, kMostCount);
    archive("milestoneCompleteCount", milestoneCompleteCount, 0, kMostCount);
    archive("currentMilestoneIndex", currentMilestoneIndex, 0, kMostCount);
}

void RewardedAdMilestoneManager::InitializeData() {
    savedData.Load(this);
    // The saved index can lie past the end when the list has become shorter since it was stored.
    // It is put right here because GetCurrentMilestoneData throws on an index out of range.
    if (size_t(savedData->currentMilestoneIndex) >= milestones.size()) {
        Log::Warning("Invalide Index Found At Milestone");
        savedData->currentMilestoneIndex = 0;
    }
}

const RewardedAdMilestone* RewardedAdMilestoneManager::GetCurrentMilestoneData() const {
    return savedData.IsLoaded() ? &milestones.at(size_t(savedData->currentMilestoneIndex)) : nullptr;
}

bool RewardedAdMilestoneManager::CanClaim() const {
    // The null test must come first, as WatchCount reads the record without checking that it is
    // loaded.
    return GetCurrentMilestoneData() && WatchCount() >= GetCurrentMilestoneData()->requiredWatchCount;
}

void RewardedAdMilestoneManager::OnWatchRewardedAdSuccess() {
    // A reached goal takes no more videos: at 10 of 10 an eleventh is dropped, not carried over to
    // the next milestone.
    if (!GetCurrentMilestoneData() || CanClaim()) {
        return;
    }
    ++savedData->currentAdWatchCount;
    MilestoneAdsUIManager::instance->OnAdWatched();
}

void RewardedAdMilestoneManager::OnClaimReward() {
    if (!CanClaim()) {
        return;
    }
    // Refers to the list element itself, so it still names the claimed milestone after the index
    // has moved on.
    const RewardedAdMilestone& claimed = *GetCurrentMilestoneData();
    savedData->currentAdWatchCount = 0;
    ++savedData->milestoneCompleteCount;
    // Wraps to the first milestone after the last: with 3 of them, index 2 becomes (2 + 1) % 3 =
    // 0.
    savedData->currentMilestoneIndex = (savedData->currentMilestoneIndex + 1) % int(milestones.size());
    ApplyMilestoneReward(claimed);
}
