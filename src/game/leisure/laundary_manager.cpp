/*
 * Keeps the laundry's lists of buckets, counters, machines and racks, and answers the staff's
 * searches for their next job from them. Placed pieces add themselves through the `AddNew` and
 * `AddSaved` methods; a laundryman or receptionist then passes itself to a `CheckFor` method,
 * which writes what it finds into the worker. Those searches leave out what is occupied or kept
 * for the player, which is how staff and player share the same pieces. Purchase, opening and
 * cleaning are written to `laundarySaveableData`, mostly followed by `CheckLaundaryProgress`, so
 * the record must be loaded before they run.
 */
#include "game/leisure/laundary_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/render/mesh_renderer.h"
#include "game/business/culling.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/leisure/dirty_cloth_counter.h"
#include "game/leisure/laundary_bucket.h"
#include "game/leisure/laundary_clean_cloth_rack.h"
#include "game/leisure/laundary_customer.h"
#include "game/leisure/laundary_customer_manager.h"
#include "game/leisure/laundary_machines.h"
#include "game/leisure/laundry_staff_manager.h"
#include "game/leisure/laundry_worker.h"
#include "game/player/surroundings.h"
#include "game/ui/ui_controller.h"

namespace {

// `CanOpen` puts the required level straight after `levelRefusal`, so the space at its end
// matters: level 5 reads "Laundry Will Unlock At Level 5".
constexpr BusinessWording kWording{
    .levelRefusal = "Laundry Will Unlock At Level ",
    .unlocked = "Laundry Unlocked!",
    .unlockFirst = "Unlock Laundry First!",
    .tooEarlyEvent = "laundaryUnlkBfLev",
    .noCashEvent = "NoCshLndry",
    .expansion = {},
};

constexpr float kChimeSeconds = 1;

// Adding the same item twice leaves one entry, so a piece that is placed again is not offered to
// the staff twice. New items go to the end, which makes the list order the order of arrival.
template <class T>
void Register(std::vector<Ref<T>>& list, T& item) {
    if (std::ranges::find(list, Ref<T>(item)) == list.end()) {
        list.push_back(item);
    }
}

// Tells whether the item was in the list, so that callers can skip the progress check when nothing
// changed.
template <class T>
bool Unregister(std::vector<Ref<T>>& list, T& item) {
    return std::erase(list, Ref<T>(item)) > 0;
}

/// Shows or hides what is drawn of an object, leaving its rules running.
void ShowDrawn(Object& object, bool shown) {
    for (MeshRenderer* renderer : object.GetAllInChildren<MeshRenderer>(Search::All)) {
        renderer->SetEnabled(shown);
    }
}

} // namespace

LaundaryManager::LaundaryManager() : Business(BusinessKind::Laundary, kWording) {}

void LaundaryManager::OnCreate() {
    Business::OnCreate();
    // Machines and other pieces reach the manager through this pointer, which is why their
    // per-frame code tests it for null.
    instance = this;
}

// There is no wait before `co_return`, so the steps run through in one go. The record comes first,
// since the trash, the passengers and the staff's workplaces are all set up after it.
Routine LaundaryManager::Load() {
    laundarySaveableData.Load(this);
    totalOrderServed = 1;
    // Which pieces were cleared is not saved, only how many.
    HideFirstChildren(*laundaryTrashContainer, laundarySaveableData->dustBinTrashCounter);
    HideFirstChildren(*laundaryDustContainer, laundarySaveableData->mopTrashCounter);
    // Reads whether the laundry is ready, so it has to follow the loading of the record.
    PessengersAskingLaundary();
    // Before the saved staff come back, so that their workplaces are open to them.
    for (const Ref<LaundryStaffManager>& staff : {laundrymanManager, receptionistManager}) {
        staff->EnableAllUponRequiredLevelReached();
        staff->EnableRV();
    }
    co_return;
}

void LaundaryManager::RefreshLocks() {
    Business::RefreshLocks();
    // Locks may be refreshed before the record has been loaded; the staff are then left alone, and
    // `Load` makes the same call for them later.
    if (IsDataInitialized()) {
        for (const Ref<LaundryStaffManager>& staff : {laundrymanManager, receptionistManager}) {
            staff->EnableAllUponRequiredLevelReached();
        }
    }
}

void LaundaryManager::OnUnlocked(bool paidCash) {
    LaundarySavableData& record = *laundarySaveableData;
    // The record is changed before the progress check, so that the check sees a laundry already
    // bought. Being bought does not make it ready: `CanOpen` tests `isLaundaryReady` separately.
    record.isLaundaryPurchased = true;
    record.isDoorOpen = true;
    CheckLaundaryProgress(true);
    if (paidCash) {
        DisableAskingLaundary();
    }
}

// The tests run from the earliest hurdle to the last, and only the first that fails is told. A
// player below the level who has not bought the laundry hears about the level alone.
bool LaundaryManager::CanOpen() {
    UIController& hud = *UIController::instance;
    if (PlayerLevel() < requiredLevel) {
        hud.DisplayInstructions(fmt::format("{}{}", wording.levelRefusal, requiredLevel));
    } else if (!IsPurchased()) {
        hud.DisplayInstructions("Purchase Laundry First!");
    } else if (!laundarySaveableData->isLaundaryReady) {
        hud.DisplayInstructions("Prepare Laundry First!");
    } else {
        return true;
    }
    return false;
}

void LaundaryManager::Open(bool open) {
    // A voyage opens every business on board, and an unbought laundry has nobody to take the buckets.
    if (open && !IsPurchased()) {
        return;
    }
    // Closing takes this same path, with `open` false, and is not held back by the purchase test
    // above. It stops new customers from spawning but touches no bucket already taken in.
    laundaryCustomerManager->startSpawning = open;
    laundarySaveableData->openStatus = open;
    doubleEarning.isOffered = open;
    if (open) {
        GameManager::CallGoogleAnalytic("LaundaryOpened");
        // The test for playing keeps a repeated opening from starting the music over.
        if (laundaryMusicAudioSource && !laundaryMusicAudioSource->IsPlaying()) {
            laundaryMusicAudioSource->Play();
        }
    } else {
        if (laundaryMusicAudioSource && laundaryMusicAudioSource->IsPlaying()) {
            laundaryMusicAudioSource->Stop();
        }
        GameManager::CallGoogleAnalytic("LaundaryClosed");
    }
    // Comes last, so that the progress check reads the new open status.
    CheckLaundaryProgress(true);
}

void LaundaryManager::SetPlayerAround(bool around, int areaId) {
    Business::SetPlayerAround(around, areaId);
    if (around) {
        CheckLaundaryProgress(true);
    } else {
        GuideFromOutside(true);
    }
    // Runs on leaving as well as on entering, because the facing test depends on whether the
    // player is around.
    CullInterior();
}

void LaundaryManager::OnTrashRemoved(int) {
    // Only the number of cleared pieces is kept, so the argument is ignored. `Load` hides that
    // many on the next start: after 3 removals, the first 3 pieces are gone, whichever ones were
    // picked up.
    ++laundarySaveableData->dustBinTrashCounter;
    CheckLaundaryProgress(true);
}

void LaundaryManager::OnDustRemoved(int) {
    // Counted apart from the trash, as `Load` hides the dust from its own container.
    ++laundarySaveableData->mopTrashCounter;
    CheckLaundaryProgress(true);
}

void LaundaryManager::CullInterior() {
    Business::CullInterior();
    const bool around = IsPlayerAround();
    const bool watched = Culling::IsCameraViewOn();
    const auto cull = [&](Object& object) {
        // Objects that are switched off are left as they are, such as a bucket inside a machine,
        // which `OnTakeOrder` has deactivated.
        if (!object.IsActiveInScene()) {
            return;
        }
        const Vec3 at = object.Position();
        // With the camera view on, everything is drawn. Otherwise an object must be both in range
        // and faced; one that is near but behind the view is hidden.
        ShowDrawn(object, watched || (Culling::IsInRange(at) && Culling::IsFacing(at, around)));
    };
    for (const auto& bucket : laundaryBuckets) {
        // A bucket in the hands is always drawn.
        if (!bucket->isOccupied || bucket->bucketContainerRef) {
            // A free bucket is culled like the furniture, and so is an occupied one that has a
            // container. An occupied bucket without a container is left alone.
            cull(bucket->GetObject());
        }
    }
    for (const auto& counter : dirtyClothCounters) {
        cull(counter->GetObject());
    }
    for (const auto& rack : cleanClothRacks) {
        cull(rack->GetObject());
    }
    for (const auto& machine : laundaryMachines) {
        cull(machine->GetObject());
    }
}

// Registries.

void LaundaryManager::AddNewBucket(LaundaryBucket& bucket) {
    Register(laundaryBuckets, bucket);
    CheckLaundaryProgress(false);
}

// Every call counts as a customer served, whether or not the bucket was still in the list, so this
// is for finished orders and not for general clean-up.
void LaundaryManager::RemoveBucket(LaundaryBucket& bucket) {
    Unregister(laundaryBuckets, bucket);
    for (TakenOnBucket& taken : takenOnBuckets) {
        // The old value is kept by the "or", so an order once handed back stays so when other
        // buckets are removed later.
        taken.isHandedBack = taken.isHandedBack || taken.bucket.Get() == &bucket;
    }
    ++laundarySaveableData->customerServed;
    laundarySaveableData->laundaryTutorialValue = 1;
    CheckLaundaryProgress(false);
}

void LaundaryManager::AddNewDirtyClothCounter(DirtyClothCounter& counter) {
    Register(dirtyClothCounters, counter);
    CheckLaundaryProgress(true);
}

// Restored counters join without a progress check, while a newly placed one triggers it.
void LaundaryManager::AddSavedDirtyClothCounter(DirtyClothCounter& counter) {
    Register(dirtyClothCounters, counter);
}

void LaundaryManager::RemoveDirtyClothCounter(DirtyClothCounter& counter) {
    if (Unregister(dirtyClothCounters, counter)) {
        CheckLaundaryProgress(true);
    }
}

void LaundaryManager::AddNewMachine(LaundaryMachines& machine) {
    Register(laundaryMachines, machine);
    CheckLaundaryProgress(true);
}

void LaundaryManager::AddSavedMachine(LaundaryMachines& machine) {
    Register(laundaryMachines, machine);
}

void LaundaryManager::RemoveMachine(LaundaryMachines& machine) {
    // A machine that is not in the list changes nothing and causes no progress check, so removing
    // it twice has no further effect.
    if (Unregister(laundaryMachines, machine)) {
        CheckLaundaryProgress(true);
    }
}

void LaundaryManager::AddNewCleanClothRack(LaundaryCleanClothRack& rack) {
    Register(cleanClothRacks, rack);
    CheckLaundaryProgress(true);
}

void LaundaryManager::AddSavedCleanClothRack(LaundaryCleanClothRack& rack) {
    Register(cleanClothRacks, rack);
}

void LaundaryManager::RemoveCleanClothRack(LaundaryCleanClothRack& rack) {
    Unregister(cleanClothRacks, rack);
}

// Takes the first counter with room, in order of placing. Spot 0 is a valid place, so callers must
// test for a negative index; -1 comes with a null counter.
std::pair<int, Ref<DirtyClothCounter>> LaundaryManager::GetDirtyClothCounterPoint() {
    for (const Ref<DirtyClothCounter>& counter : dirtyClothCounters) {
        if (const int spot = counter->GetEmptyPlacerPointIndex(); spot >= 0) {
            return {spot, counter};
        }
    }
    return {-1, nullptr};
}

// What the staff look for.

void LaundaryManager::CheckForDirtyBuckets(LaundryWorker& worker) const {
    for (const Ref<LaundaryBucket>& bucket : laundaryBuckets) {
        if (bucket->currentStatus == BucketStatus::Dirty && !bucket->isOccupied && !bucket->IsLeftToPlayer()) {
            worker.currentBucketRef = bucket;
            return;
        }
    }
}

// Follows the same rules as the search for dirty buckets, for those that come out of a washer and
// need drying.
void LaundaryManager::CheckForWetBuckets(LaundryWorker& worker) const {
    for (const Ref<LaundaryBucket>& bucket : laundaryBuckets) {
        if (bucket->currentStatus == BucketStatus::Wet && !bucket->isOccupied && !bucket->IsLeftToPlayer()) {
            worker.currentBucketRef = bucket;
            return;
        }
    }
}

namespace {

// Gives the first machine of one kind and status that is not occupied, or null. The cast is what
// separates washers from dryers, as both share one list.
template <class Kind>
Ref<Kind> FirstMachine(const std::vector<Ref<LaundaryMachines>>& machines, LaundaryMachines::MachineStatus status) {
    for (const Ref<LaundaryMachines>& machine : machines) {
        const Ref<Kind> kind = machine.As<Kind>();
        if (!kind || kind->currentStatus != status || kind->isOccupied) {
            continue;
        }
        // The player's load, and the load that the player brings next, are theirs.
        const bool isPlayers =
            status == LaundaryMachines::MachineStatus::Free ? kind->IsNextLoadPlayers() : kind->HoldsPlayersLoad();
        // Which claim counts depends on the status: a free machine may be promised, a finished one
        // may hold the player's load. If the first of two free washers is promised to the player,
        // the laundryman gets the second.
        if (!isPlayers) {
            return kind;
        }
    }
    return nullptr;
}

} // namespace

// The worker's reference is written only on success, so finding nothing leaves its earlier value
// in place. The other three machine searches do the same.
void LaundaryManager::CheckForWashingMachineWithSpace(LaundryWorker& worker) const {
    if (const auto found =
            FirstMachine<LaundaryWashingMachine>(laundaryMachines, LaundaryMachines::MachineStatus::Free)) {
        worker.currentWashingMachineRef = found;
    }
}

// Finished washers holding the player's load are passed over, so a laundryman does not carry off
// clothes the player means to collect.
void LaundaryManager::CheckForWashingMachineWithBucket(LaundryWorker& worker) const {
    if (const auto found =
            FirstMachine<LaundaryWashingMachine>(laundaryMachines, LaundaryMachines::MachineStatus::TaskComplete)) {
        worker.currentWashingMachineRef = found;
    }
}

void LaundaryManager::CheckForDryerMachineWithSpace(LaundryWorker& worker) const {
    if (const auto found =
            FirstMachine<LaundaryDryerMachine>(laundaryMachines, LaundaryMachines::MachineStatus::Free)) {
        worker.currentDryerMachineRef = found;
    }
}

void LaundaryManager::CheckForDryerMachineWithBucket(LaundryWorker& worker) const {
    if (const auto found =
            FirstMachine<LaundaryDryerMachine>(laundaryMachines, LaundaryMachines::MachineStatus::TaskComplete)) {
        worker.currentDryerMachineRef = found;
    }
}

// The loop does not stop at a match, so the last rack in the list with a free place is the one the
// worker keeps. A rack marked occupied is left out even if it has room.
void LaundaryManager::CheckForCleanRacksWithSpace(LaundryWorker& worker) const {
    for (const Ref<LaundaryCleanClothRack>& rack : cleanClothRacks) {
        if (!rack->isRackOccupied && rack->HasFreePlace()) {
            worker.currentCleanRackRef = rack;
        }
    }
}

// The order number must match as well, so a customer with order 12 is not handed the bucket of
// order 11, even when that one is ready and theirs is not.
void LaundaryManager::CheckForCleanBuckets(LaundryWorker& receptionist, int customerBucketNumber) const {
    for (const Ref<LaundaryBucket>& bucket : laundaryBuckets) {
        if (bucket->currentStatus == BucketStatus::Dispatched && !bucket->isOccupied && !bucket->IsLeftToPlayer() &&
            bucket->orderNumber == customerBucketNumber) {
            receptionist.currentBucketRef = bucket;
            return;
        }
    }
}

void LaundaryManager::PlayTimerSound() {
    if (laundaryTimerAudioSource) {
        laundaryTimerAudioSource->Play();
        // The sound is cut after one second, however long its clip is. Without a source, neither
        // the sound nor the delayed stop is set up.
        After(
            kChimeSeconds, [this] { laundaryTimerAudioSource->Stop(); }, "StopTimerSound");
    }
}

void LaundaryManager::PessengersAskingLaundary() {
    // The passengers ask only between two points: after the cleaning tutorial is done and before
    // the laundry is ready. Outside that span they are hidden, so this both shows and hides them.
    const bool asking = IsTutorialDone("caption_cruise_clean") && !laundarySaveableData->isLaundaryReady;
    for (const Ref<Object>& passenger : askingForLaundary) {
        passenger->SetActive(asking);
    }
}

// Hides them whatever the tutorial or the record says, which lets `OnUnlocked` send them away
// before the laundry is ready.
void LaundaryManager::DisableAskingLaundary() {
    for (const Ref<Object>& passenger : askingForLaundary) {
        passenger->SetActive(false);
    }
}

// No value means that the laundry knows nothing of the task, which differs from 0, a known task
// not yet done. The answer rests on readiness and not on `openStatus`, so a prepared laundry that
// is closed for now still counts as 1.
std::optional<int> LaundaryManager::CatchUpCount(std::string_view taskId) const {
    if (taskId == "OpenLaundry") {
        return laundarySaveableData->isLaundaryReady ? 1 : 0;
    }
    return std::nullopt;
}
