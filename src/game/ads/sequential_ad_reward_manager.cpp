/*
 * Moves the player through a group of video steps, then through a cool-down, then on to the next
 * group, going round the list without end. The saved record holds the group's id, the next step
 * and the time stamp of the cool-down; groupIndex and coolDownTimer are their counterparts for
 * this run and must be kept in step with them. InitializeData matches the two up. After that,
 * OnSuccessSequentialReward advances the chain, and OnUpdate runs the cool-down and opens the next
 * group.
 */
#include "game/ads/sequential_ad_reward_manager.h"

#include "game/ads/ad_rewards.h"
#include "game/ads/iap_ui_manager.h"
#include "game/ads/sequential_ad_reward_ui_manager.h"
#include "game/ads/store_manager.h"
#include "game/base/saved_ranges.h"
#include "game/business/business.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/time_stamp.h"
#include "game/core/wallet.h"
#include "game/goods/delivery_truck_manager.h"
#include "game/motel/reception.h"
#include "game/player/playervehiclemanager.h"
#include "game/staff/employee.h"
#include "game/staff/employee_manager.h"

namespace {

constexpr int kPrizeTruck = 1;
/// However long the cool-down, one begun in an earlier run is over an hour after it began.
constexpr double kLongestResumedCoolDown = 60 * 60;
/// The worker is kept for the visit at once, so the length of its duty does not matter.
constexpr float kTokenDutyDays = 0.01f;

bool IsCash(const AdReward& reward) {
    return reward.rewardType == AdRewardType::Cash;
}

// An id not listed here counts as not owned, so its prize is never judged useless.
bool HasVehicle(const std::string& id) {
    const Playervehiclemanager& vehicles = *Playervehiclemanager::Instance;
    return (id == "Hoverboard" && vehicles.IsVehiclePurchased(VehicleType::HoverBoard)) ||
           (id == "Trolley" && (vehicles.IsVehiclePurchased(VehicleType::Trolly) || vehicles.trolleyForSession)) ||
           (id == "Truck_1" && DeliveryTruckManager::instance->IsVehiclePurchased(kPrizeTruck));
}

// A step is skipped only if this holds for each of its prizes. Cash, blitz and fast deliveries
// always fall through to false, so a step with one of them is always offered.
bool CheckForUselessReward(const AdReward& reward) {
    if (reward.rewardType == AdRewardType::Employee && DepartmentOf(reward)) {
        const EmployeeManager& staff = *EmployeeManager::Instance;
        // Mirrors GrantWorkerForVisit, which needs either a timed worker to keep on or a free
        // workplace for a new one. If one of the two functions changes, the other has to follow.
        return !staff.GetTimeBasedEmployee(*DepartmentOf(reward)) && staff.GetWorkplaceIndex(*DepartmentOf(reward)) < 0;
    }
    // A boost for a business that this map lacks, or that is not bought yet, would do nothing.
    if (reward.rewardType == AdRewardType::DoubleEarning && reward.rewardId == "GasStation") {
        const Ref<Business> station = Businesses::Find(BusinessKind::GasStation);
        return !station || !station->IsPurchased();
    }
    return reward.rewardType == AdRewardType::Vehicle && HasVehicle(reward.rewardId);
}

void GrantWorkerForVisit(EmployeeType department) {
    EmployeeManager& staff = *EmployeeManager::Instance;
    Ref<Employee> worker = staff.GetTimeBasedEmployee(department);
    const int workplace = staff.GetWorkplaceIndex(department);
    const EmployeeData* profile = staff.GetPermanentHiringEmployeeData(department);
    // A timed worker already in the department is kept on in preference to hiring a second. A new
    // one needs both a profile and a free workplace; failing that, nobody is hired.
    if (!worker && profile && workplace >= 0) {
        worker = staff.SpawnNewEmployee(department, profile->employeeId, workplace, kTokenDutyDays, false);
    }
    if (worker) {
        worker->OnHireForSession();
    }
}

void GrantVehicle(const std::string& id) {
    if (id == "Hoverboard") {
        GameManager::CallGoogleAnalytic("Rvtv_hoverboard");
        Playervehiclemanager::Instance->SetHoverBoardForSession();
    } else if (id == "Trolley") {
        Playervehiclemanager::Instance->SetTrolleyForSession();
    } else if (id == "Truck_1" && !HasVehicle(id)) {
        DeliveryTruckManager::instance->PurchaseVehicleByIdOnAd(kPrizeTruck);
    }
}

// The length comes from the prize's amount, read as seconds. An unknown id, or a store or station
// that is not found, leaves everything as it was.
void GrantDoubleEarning(const std::string& id, float seconds) {
    if (id == "Motel") {
        Reception::instance->AddDoubleRent(seconds);
    } else if (const Ref<Business> store = Businesses::Find(BusinessKind::SuperStore); store && id == "SuperStore") {
        store->doubleEarning.Begin(seconds);
    } else if (const Ref<Business> station = Businesses::Find(BusinessKind::GasStation);
               station && id == "GasStation") {
        station->doubleEarning.Begin(seconds);
    }
}

void ApplyReward(const AdReward& reward) {
    switch (reward.rewardType) {
        case AdRewardType::Cash:
            ChangeCash(reward.rewardAmount);
            IAPUiManager::Instance->UpdateRvCurrency();
            GameManager::CallGoogleAnalytic("Rvtv_cash");
            break;
        case AdRewardType::Blitz:
            ChangeBlitz(reward.rewardAmount);
            GameManager::CallGoogleAnalytic("Rvtv_blitz");
            break;
        case AdRewardType::Employee:
            if (DepartmentOf(reward)) {
                GrantWorkerForVisit(*DepartmentOf(reward));
            }
            break;
        case AdRewardType::Vehicle:
            GrantVehicle(reward.rewardId);
            break;
        case AdRewardType::FastDeliveries:
            GameController::instance->UpdateFastDeliveriesCount(reward.rewardAmount);
            break;
        case AdRewardType::DoubleEarning:
            GrantDoubleEarning(reward.rewardId, float(reward.rewardAmount));
            break;
        case AdRewardType::GameItem:
        case AdRewardType::Tool:
            break;
    }
}

} // namespace

void SequentialAdRewardGroup::Fields(Archive& archive) {
    archive("adGroupId", adGroupId);
    archive("rewardedAdsList", rewardedAdsList);
}

void SequentialAdSavableData::Fields(Archive& archive) {
    archive("adGroupId", adGroupId);
    archive("currentAdRewardIndex", currentAdRewardIndex, 0, kMostCount);
    archive("utcTimeForCoolDown", utcTimeForCoolDown);
}

void SequentialAdRewardManager::InitializeData() {
    // Must be set before Groups() is first used, as it decides which list the saved id is looked
    // up in.
    usesListB = GameManager::instance->rewardedTvGroupValue != 0;
    savedData.Load(this);
    // The group is found by its id, not by a stored position, so progress survives a reordering of
    // the list.
    const auto saved = std::ranges::find(Groups(), savedData->adGroupId, &SequentialAdRewardGroup::adGroupId);
    // A new game, or a group of the other list: the chain starts from the top.
    if (saved == Groups().end() || CurrentStep() < 0) {
        if (!savedData->adGroupId.empty()) {
            Log::Warning("Cannot Fount Reward Group");
        }
        // groupIndex is still 0 from its initializer, which matches the first group chosen here.
        savedData->adGroupId = Groups().at(0).adGroupId;
        savedData->currentAdRewardIndex = 0;
        return;
    }
    groupIndex = size_t(saved - Groups().begin());
    // A saved step equal to the number of steps means that the group was finished and its
    // cool-down had begun.
    if (CurrentStep() >= StepCount()) {
        UpdateCooldownTimer();
    }
}

const std::vector<SequentialAdRewardGroup>& SequentialAdRewardManager::Groups() const {
    return usesListB ? adGroupsB : adGroupsA;
}

const std::vector<SequentialAdReward>& SequentialAdRewardManager::Steps() const {
    return Groups()[groupIndex].rewardedAdsList;
}

int SequentialAdRewardManager::StepCount() const {
    return int(Steps().size());
}

std::vector<AdReward> SequentialAdRewardManager::RewardsOf(int adIndex) const {
    // A copy, so that the cash amounts filled in below do not alter the configured steps. An index
    // outside the group throws.
    std::vector<AdReward> rewards = Steps().at(size_t(adIndex)).adRewards;
    for (AdReward& reward : rewards) {
        if (IsCash(reward)) {
            reward.rewardAmount = GetIncrementedCashReward(adIndex);
        }
    }
    return rewards;
}

int SequentialAdRewardManager::GetIncrementedCashReward(int adIndex) const {
    int amount = StoreManager::Instance->GetCashRVAmount();
    // Covers the steps before adIndex, not the step itself, so the first step pays the plain store
    // amount. With cash in two earlier steps the amount grows twice; a step holding two cash
    // prizes still adds one growth. The index must not exceed the number of steps.
    for (const SequentialAdReward& earlier : std::span(Steps()).first(size_t(adIndex))) {
        if (std::ranges::any_of(earlier.adRewards, IsCash)) {
            amount = GrownByAFifth(amount);
        }
    }
    return amount;
}

void SequentialAdRewardManager::SkipUselessSteps() {
    // The bound is tested first, because the step is then read without a check. A step with no
    // prizes is skipped too, since all_of is true for an empty list.
    while (CurrentStep() < StepCount() &&
           std::ranges::all_of(Steps()[size_t(CurrentStep())].adRewards, CheckForUselessReward)) {
        ++savedData->currentAdRewardIndex;
    }
    CheckForGroupRewardsCompleted();
}

void SequentialAdRewardManager::CheckForGroupRewardsCompleted() {
    // The test of the timer lets this be called repeatedly: a cool-down already running keeps its
    // time stamp and its progress.
    if (CurrentStep() >= StepCount() && !coolDownTimer) {
        // The stamp serves a later run, which works out the time gone by from it; the timer serves
        // this one.
        savedData->utcTimeForCoolDown = TimeStampNow();
        coolDownTimer = 0;
    }
}

// The prizes have to be passed in, because the index moves on before they are paid: looking up the
// current step after that would give the next step's prizes, or fail past the last one.
void SequentialAdRewardManager::OnSuccessSequentialReward(const std::vector<AdReward>& rewards) {
    ++savedData->currentAdRewardIndex;
    SkipUselessSteps();
    for (const AdReward& reward : rewards) {
        ApplyReward(reward);
    }
}

std::optional<float> SequentialAdRewardManager::CoolDownLeft() const {
    // With the default 30 minutes and 600 seconds run, 30 * 60 - 600 leaves 1200 seconds.
    return coolDownTimer ? std::optional(timeForNextAdGroup * 60 - *coolDownTimer) : std::nullopt;
}

std::optional<float> ResumedCoolDown(std::optional<double> elapsed, float minutes) {
    // The shorter limit wins: 30 minutes end after 1800 seconds, while 90 minutes would be 5400
    // but end at 3600. An elapsed time exactly at the limit already counts as over.
    if (!elapsed || *elapsed >= std::min(double(minutes) * 60, kLongestResumedCoolDown)) {
        return std::nullopt;
    }
    // A clock that was set back must not make the wait longer than it is.
    return float(std::max(*elapsed, 0.0));
}

void SequentialAdRewardManager::UpdateCooldownTimer() {
    coolDownTimer = ResumedCoolDown(SecondsSince(savedData->utcTimeForCoolDown), timeForNextAdGroup);
    // Nothing to resume means that the wait is over or that no start was stored; both lead
    // straight to the next group.
    if (!coolDownTimer) {
        SetNewRewrdGroup();
    }
}

void SequentialAdRewardManager::SetNewRewrdGroup() {
    coolDownTimer.reset();
    const auto saved = std::ranges::find(Groups(), savedData->adGroupId, &SequentialAdRewardGroup::adGroupId);
    // If the saved id is not in the list, the count goes on from the group now in use.
    const size_t savedIndex = saved == Groups().end() ? groupIndex : size_t(saved - Groups().begin());
    // With 2 groups, the one at index 1 is followed by (1 + 1) % 2 = 0. The index, the id and the
    // step have to change together, or the saved step would be applied to the wrong group.
    groupIndex = (savedIndex + 1) % Groups().size();
    savedData->adGroupId = Groups()[groupIndex].adGroupId;
    savedData->currentAdRewardIndex = 0;
}

void SequentialAdRewardManager::OnUpdate() {
    // Time spent before the game has started does not count toward the cool-down in this run.
    if (!coolDownTimer || !GameController::instance->gameStarted) {
        return;
    }
    *coolDownTimer += Time::Delta();
    // CoolDownLeft has a value here, because the timer was tested above.
    if (*CoolDownLeft() < 0) {
        // Clears the timer, so this branch runs once for each cool-down. It comes before the UI
        // call so that the UI is set up from the new group.
        SetNewRewrdGroup();
        SequentialAdRewardUIManager::instance->InitializeUI();
    }
}
