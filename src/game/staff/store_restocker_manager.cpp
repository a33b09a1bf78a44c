/*
 * Hides and shows hire stations by store and workplace, and runs two delayed offers. A hire leads
 * to the session panel and a departure to the expired panel; the workplace is noted in the store's
 * RestockerType beforehand, because the panel's button passes just the kind. A press then plays a
 * video, and its callback closes the panel and acts on the noted workplace.
 */
#include "game/staff/store_restocker_manager.h"

#include "game/ads/rewarded_video.h"
#include "game/core/game_manager.h"
#include "game/core/notices.h"
#include "game/staff/employee.h"
#include "game/staff/employee_manager.h"

namespace {

constexpr float kOfferDelay = 1.5f;
constexpr int kRehiredProfile = 0;
constexpr float kRehiredDays = 1;

Ref<Employee> RestockerAt(EmployeeType kind, int workPlaceIndex) {
    return EmployeeManager::Instance->GetEmployeeByDeptIdAndWorkPlace(kind, workPlaceIndex);
}

} // namespace

void StoreRestockerManager::OnCreate() {
    instance = this;
}

// The pointer leads into restockerType and is held by delayed calls and video callbacks, so that
// vector must not grow or shrink while one is pending.
RestockerType* StoreRestockerManager::Find(EmployeeType kind) {
    const auto found = std::ranges::find(restockerType, kind, &RestockerType::kind);
    return found == restockerType.end() ? nullptr : &*found;
}

// Needs a kind with an entry in restockerType, and an index within its stations.
void StoreRestockerManager::DisableStoreRestockerAtWorkPlace(int workPlaceIndex, EmployeeType kind) {
    Find(kind)->StoreRestockerRV.at(workPlaceIndex)->SetActive(false);
}

void StoreRestockerManager::EnableStoreRestockerAtWorkPlace(int workPlaceIndex, EmployeeType kind) {
    Find(kind)->StoreRestockerRV.at(workPlaceIndex)->SetActive(true);
}

void StoreRestockerManager::CheckForPromotionalPanelRestocker(int workPlaceIndex, EmployeeType kind) {
    if (RestockerType* type = Find(kind)) {
        type->recentlyHiredWorkPlaceIndex = workPlaceIndex;
        GameManager::CallFireBase("stocker_for_session_panel");
        After(kOfferDelay, [type] { type->sessionPanel->SetActive(true); });
    }
}

void StoreRestockerManager::OnPressHireForSession(EmployeeType kind) {
    WatchVideo(this, [type = Find(kind)] {
        type->sessionPanel->SetActive(false);
        // Looked up after the video, since the restocker may have left the workplace meanwhile;
        // then there is nobody to keep.
        if (const Ref<Employee> restocker = RestockerAt(type->kind, type->recentlyHiredWorkPlaceIndex)) {
            restocker->OnHireForSession();
            Toast(type->sessionMessage);
            GameManager::CallFireBase("stocker_for_session_hired");
        }
    });
}

void StoreRestockerManager::CheckForStoreRestockerExpiredPanel(int workPlaceIndex, EmployeeType kind) {
    // Asked only then, because a permanent restocker takes over just after the temporary one has left.
    After(kOfferDelay, [type = Find(kind), workPlaceIndex] {
        if (type->restockerExpiredDisplayed || RestockerAt(type->kind, workPlaceIndex)) {
            return;
        }
        // Set when the panel appears rather than when a restocker leaves, so a workplace that is
        // filled again within the delay does not use up the store's one offer.
        type->restockerExpiredDisplayed = true;
        type->recentlyFiredWorkPlaceIndex = workPlaceIndex;
        type->expiredPanel->SetActive(true);
        GameManager::CallFireBase("stocker_exp_panel");
    });
}

void StoreRestockerManager::OnPressRenew(EmployeeType kind) {
    WatchVideo(this, [type = Find(kind)] {
        type->expiredPanel->SetActive(false);
        if (EmployeeManager::Instance->SpawnNewEmployee(type->kind, kRehiredProfile, type->recentlyFiredWorkPlaceIndex,
                                                        kRehiredDays, false)) {
            Toast(type->rehireMessage);
            GameManager::CallFireBase("stocker_renewd");
        }
    });
}
