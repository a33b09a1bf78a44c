/*
 * Runs the cycle of a bought washer or dryer: a bucket goes in, a timer counts down, and the
 * bucket waits inside until someone takes it. `OnInteract` and `TakeOrderFromEmployee` both set
 * `currentBucketRef` and then call `OnTakeOrder`; `OnUpdate` drives the timer, the shake and the
 * end of the cycle; `GiveToPlayer` or `DeliverOrderToEmployee` empties the machine and frees it.
 * Two pieces of state decide who may use it: `currentStatus` for the cycle and `isOccupied` for a
 * reservation or a move. The label, the press and the staff searches in `LaundaryManager` read
 * both, so a change to either must keep them in step.
 */
#include "game/leisure/laundary_machines.h"

#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/ui/graphic.h"
#include "game/core/game_manager.h"
#include "game/core/localization.h"
#include "game/goods/hands.h"
#include "game/leisure/laundary_manager.h"
#include "game/leisure/laundry_staff_manager.h"
#include "game/leisure/laundry_worker.h"
#include "game/player/surroundings.h"
#include "game/player/tool_action.h"
#include "game/progression/game_objective_manager.h"
#include "game/ui/ui_controller.h"

namespace {
/// A washer lets its door swing and shows the clothes before it spins; a dryer only spins.
constexpr float kWasherDoorSeconds = 0.5f;
constexpr float kSpinUpSeconds = 1;
constexpr float kChimeSeconds = 1;
} // namespace

// `currentBucketRef` must already be set, as it is dereferenced at once. `isOccupied` is raised
// only while the bucket is moved in; from then on the `Working` status keeps others off, so the
// reservation can be dropped before the method ends.
void LaundaryMachines::OnTakeOrder() {
    isOccupied = true;
    LaundaryBucket& bucket = *currentBucketRef;
    bucket.ChangeBucketCurrentStatus(BucketStatus::BetweenTask);
    LaundaryManager::instance->OnClothesPlacedInMachine();
    bucket.ChangeParentAndReposition(GetObject());
    bucket.SetActive(false);
    GameManager::CallFireBase(StartedEvent());
    // The rest position is taken afresh at each start, before any shaking, because `OnUpdate`
    // offsets the body from it and puts the body back there at the end.
    originalPosition = machineBody ? machineBody->LocalPosition() : Vec3();
    machineTimer = 0;
    // `SecondsLeft` never returns less than 0, so -1 differs from any real count and the first
    // update is sure to write the display.
    secondsShown = -1;
    currentStatus = MachineStatus::Working;
    isOccupied = false;
    const float clothesShowFor = IsWasher() ? kWasherDoorSeconds : 0;
    // The timer is already running during this lead-in. A washer shows its clothes at 0.5 s and
    // spins at 1.5 s; a dryer does so at 0 s and 1 s. With a working time of 10 s, a washer
    // therefore spins for about 8.5 s.
    After(clothesShowFor, [this] {
        if (clothesRef) {
            clothesRef->SetActive(true);
        }
        After(kSpinUpSeconds, [this] {
            // A working time shorter than the lead-in can end the cycle before this runs. Starting
            // the effects then would leave them on after `OnCompleteOrder` has already stopped
            // them.
            if (currentStatus != MachineStatus::Working) {
                return;
            }
            if (clothesRef) {
                clothesRef->SetActive(false);
            }
            spinVfx->SetActive(true);
            OnStartRunning();
            if (runningSound) {
                runningSound->Play();
            }
        });
    });
}

void LaundaryMachines::TakeOrderFromEmployee(LaundaryBucket& bucket) {
    // Has to come before `OnTakeOrder`, which takes the bucket from this field and has no
    // parameter for it.
    currentBucketRef = bucket;
    OnTakeOrder();
}

// The bucket is held by a local reference because `currentBucketRef` is reset before the end. The
// machine turns `Free` last, once the bucket has left and the drum is empty, so it does not count
// as free with a load still inside.
void LaundaryMachines::DeliverOrderToEmployee(Object& bucketHoldingPos) {
    LaundaryBucket& bucket = *currentBucketRef;
    OnDeliverOrder();
    bucket.OnProcessBucket(int(machineType), true);
    bucket.ChangeParentAndReposition(bucketHoldingPos);
    bucket.SetActive(true);
    currentBucketRef.Reset();
    isOccupied = false;
    if (IsWasher() && clothesRef) {
        clothesRef->SetActive(false);
    }
    currentStatus = MachineStatus::Free;
}

void LaundaryMachines::OnDeliverOrder() {
    // Keeps the machine reserved during the hand-over; both callers clear the flag once the bucket
    // reference has been reset.
    isOccupied = true;
    OnUpdateMachineDisplayText("");
}

void LaundaryMachines::GiveToPlayer() {
    LaundaryBucket& bucket = *currentBucketRef;
    OnDeliverOrder();
    // The bucket is marked as occupied because the staff searches in `LaundaryManager` skip such
    // buckets, so no laundryman sets out for one in the player's hands.
    bucket.isOccupied = bucket.isPlayersLoad = true;
    bucket.SetActive(true);
    bucket.SetObjectToCam();
    SetHeldItem(bucket.GetObject());
    bucket.OnProcessBucket(int(machineType), false);
    currentBucketRef.Reset();
    isOccupied = false;
    if (IsWasher() && clothesRef) {
        clothesRef->SetActive(false);
    }
    currentStatus = MachineStatus::Free;
    // The line turns at once to where the clothes in hand go next.
    LaundaryManager::instance->CheckLaundaryProgress(false);
}

// Ends the effects and sounds the chime, but leaves the bucket hidden in `currentBucketRef` until
// a delivery takes it out. `OnUpdate` sets `TaskComplete` before calling this, so the manager is
// told of a machine that already counts as finished.
void LaundaryMachines::OnCompleteOrder() {
    LaundaryManager::instance->OnMachineTaskComplete();
    spinVfx->SetActive(false);
    OnStopRunning();
    if (runningSound) {
        runningSound->Stop();
    }
    LaundaryManager::instance->PlayTimerSound();
}

void LaundaryWashingMachine::OnStartRunning() {
    bubblesVfx->SetActive(true);
}

// Spin-up hid the clothes, so they are shown again here. They stay until `GiveToPlayer` or
// `DeliverOrderToEmployee` hides them, which is why both do so for washers alone.
void LaundaryWashingMachine::OnStopRunning() {
    bubblesVfx->SetActive(false);
    // The washed clothes stay to be seen in the drum.
    if (clothesRef) {
        clothesRef->SetActive(true);
    }
}

void LaundaryMachines::OnUpdateMachineDisplayText(std::string_view text) {
    machineDisplayText->text = std::string(text);
    // Empty text hides the whole display, so passing "" is how the other methods switch it off.
    displayTextContainer->SetActive(!text.empty());
}

void LaundaryMachines::SetMachineTimer(int remTimer) {
    // Both parts are padded to two digits: 75 seconds give 75 / 60 = 1 and 75 % 60 = 15, shown as
    // "01:15".
    OnUpdateMachineDisplayText(fmt::format("{:02}:{:02}", remTimer / 60, remTimer % 60));
}

void LaundaryMachines::OnUpdate() {
    Rack::OnUpdate();
    if (currentStatus != MachineStatus::Working) {
        // While a laundryman brings it a load, the line that the player with a bucket for it reads says when it
        // frees, and changes with the label once a second.
        const Ref<LaundaryBucket> held = isOccupied ? HeldItem<LaundaryBucket>() : nullptr;
        const Ref<LaundaryManager> laundry = LaundaryManager::instance;
        if (held && held->currentStatus == requiredBucketState && laundry && laundry->IsPlayerAround() &&
            IsLoadOnItsWay()) {
            if (const int seconds = int(SecondsToFree()); seconds != secondsToldOnTheWay) {
                secondsToldOnTheWay = seconds;
                laundry->CheckLaundaryProgress(false);
            }
        } else {
            // Forgets the last told time, so the next load on its way is announced at once even if
            // its count happens to match.
            secondsToldOnTheWay = -1;
        }
        return;
    }
    machineTimer += Time::Delta();
    // The display, the aim's label and the line tell one time, and change it together, once a second.
    if (const int seconds = SecondsLeft(); seconds != secondsShown) {
        secondsShown = seconds;
        SetMachineTimer(seconds);
        const Ref<LaundaryManager> laundry = LaundaryManager::instance;
        if (laundry && laundry->IsPlayerAround() && HeldItem<LaundaryBucket>()) {
            laundry->CheckLaundaryProgress(false);
        }
    }
    if (machineTimer >= machineWorkingTime) {
        machineTimer = 0;
        // The status changes before `OnCompleteOrder` tells the manager. The closing words are
        // written after the timer text of this same frame, so they are what stays on the display.
        currentStatus = MachineStatus::TaskComplete;
        OnCompleteOrder();
        OnUpdateMachineDisplayText(DoneText());
        if (machineBody) {
            // The last jolt leaves the body off its place, and no later frame would correct it
            // once the machine stops working.
            machineBody->SetLocalPosition(originalPosition);
        }
        return;
    }
    if (machineBody) {
        const float high = IsWasher() ? 0.3f : 0.2f;
        const Vec3 jolt{Random::Range(-0.1f, high), Random::Range(-0.1f, high), Random::Range(-0.1f, high)};
        // The offset is added to the rest position, not to the current one, so the jolts do not
        // add up and the body cannot drift. With an intensity of 0.05, a washer moves at most 0.3
        // * 0.05 = 0.015 along an axis and a dryer 0.2 * 0.05 = 0.01.
        machineBody->SetLocalPosition(originalPosition + jolt * shakeIntensity * std::sin(Time::Now() * shakeSpeed));
    }
}

// Null has two meanings: nobody has reserved the machine, or it is occupied by something other
// than a laundryman's job, such as the player carrying it. Callers that need to tell these apart
// check `isOccupied` as well.
Ref<LaundryWorker> LaundaryMachines::Holder() const {
    const Ref<LaundryStaffManager> laundrymen = LaundryStaffManager::Of(EmployeeType::Laundryman);
    if (!isOccupied || !laundrymen) {
        return nullptr;
    }
    for (const Ref<LaundryWorker>& worker : laundrymen->staff) {
        if (worker && worker->Holds(*this)) {
            return worker;
        }
    }
    return nullptr;
}

bool LaundaryMachines::TakeOver() {
    if (!isOccupied) {
        return true;
    }
    const Ref<LaundryWorker> holder = Holder();
    if (!holder || !holder->MayGiveWay()) {
        return false;
    }
    holder->GiveWay();
    // The flag is read again rather than taken for granted, so the player gets the machine only if
    // the laundryman's giving way really released it.
    return !isOccupied;
}

bool LaundaryMachines::HoldsPlayersLoad() const {
    return currentBucketRef && currentBucketRef->IsLeftToPlayer();
}

// The promise alone does not hold the machine. It counts only while the player is about the
// laundry with a fitting bucket in hand; otherwise `FirstMachine` offers the machine to the
// laundrymen.
bool LaundaryMachines::IsNextLoadPlayers() const {
    const Ref<LaundaryManager> laundry = LaundaryManager::instance;
    const Ref<LaundaryBucket> held = HeldItem<LaundaryBucket>();
    return isPromisedToPlayer && laundry && laundry->IsPlayerAround() && held &&
           held->currentStatus == requiredBucketState;
}

bool LaundaryMachines::IsPlayersToEmpty() const {
    const Ref<LaundaryManager> laundry = LaundaryManager::instance;
    // A null manager makes the load the player's, and testing for it first keeps the later calls
    // from dereferencing it.
    return currentStatus == MachineStatus::TaskComplete && !isOccupied &&
           (HoldsPlayersLoad() || !laundry || !laundry->AreLaundrymenAtWork() || !laundry->HasPlaceForLoadOf(*this));
}

bool LaundaryMachines::IsLoadOnItsWay() const {
    const Ref<LaundryWorker> holder = currentStatus == MachineStatus::Free ? Holder() : nullptr;
    // A holder who may still give way does not count, since a press by the player would take the
    // machine from him and make any time told for his load wrong.
    return holder && !holder->MayGiveWay() && holder->currentBucketRef;
}

// A load that a laundryman carries to it runs a whole cycle once he has put it in.
float LaundaryMachines::SecondsToFree() const {
    if (currentStatus == MachineStatus::Working) {
        return machineWorkingTime - machineTimer;
    }
    if (IsLoadOnItsWay() && machineAccessPos) {
        // The walk and a full cycle are added up: 4 s to reach the machine and a working time of
        // 10 s make 14 s.
        return Holder()->SecondsToDrop(*machineAccessPos) + machineWorkingTime;
    }
    // The largest float stands for no known time and compares as later than a real wait.
    return std::numeric_limits<float>::max();
}

int LaundaryMachines::SecondsLeft() const {
    // A long frame can carry the timer past the end: at 11.5 s of 10 s the difference is cut to
    // -1, which would match the unset value of `secondsShown`. The clamp gives 0 instead.
    return std::max(0, int(machineWorkingTime - machineTimer));
}

std::string LaundaryMachines::FreeIn() const {
    if (currentStatus != MachineStatus::Working && !IsLoadOnItsWay()) {
        return {};
    }
    const int seconds = currentStatus == MachineStatus::Working ? SecondsLeft() : int(SecondsToFree());
    // Minutes are not padded here, unlike on the machine's display: 125 seconds read "2:05".
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

std::string LaundaryMachines::WhyBusy(bool handsFull) const {
    if (currentStatus == MachineStatus::Working) {
        // The format string comes from a translation at run time, so it needs `fmt::runtime` in
        // place of the compile-time check.
        std::string busy = fmt::format(fmt::runtime(Translate("Machine Is In Use! Free in {}")), FreeIn());
        const Ref<LaundaryBucket> held = HeldItem<LaundaryBucket>();
        if (currentBucketRef && currentBucketRef->isPlayersLoad) {
            busy += ". " + Translate("Your load is in it");
        } else if (held && held->currentStatus == requiredBucketState) {
            busy += ". " + Translate("The next load is yours");
        }
        return busy;
    }
    const Ref<LaundryWorker> holder = Holder();
    // A holder who may give way is not reported as a reason, because `TakeOver` will remove him
    // when the player presses. Without this test the label would refuse a machine that the press
    // accepts.
    if (isOccupied && (!holder || !holder->MayGiveWay())) {
        if (currentStatus == MachineStatus::TaskComplete) {
            return Translate("Your laundryman is taking the clothes out");
        }
        // As a running machine does, it says when it frees: once it has run the load that he brings.
        std::string busy = Translate("Your laundryman is bringing a load to it");
        // The time is empty while the holder has no bucket yet, and then only the first sentence
        // is shown.
        if (const std::string when = FreeIn(); !when.empty()) {
            busy += ". " + fmt::format(fmt::runtime(Translate("Free in {}")), when);
            const Ref<LaundaryBucket> held = HeldItem<LaundaryBucket>();
            if (held && held->currentStatus == requiredBucketState) {
                busy += ". " + Translate("The next load is yours");
            }
        }
        return busy;
    }
    // A laundryman empties it soon: the bucket in hand waits for it rather than be put down.
    if (currentStatus == MachineStatus::TaskComplete && handsFull && !IsPlayersToEmpty()) {
        return Translate("Your laundryman takes the clothes out of it next: your bucket goes in after");
    }
    if (currentStatus == MachineStatus::TaskComplete && handsFull) {
        return fmt::format(
            fmt::runtime(Translate("Put your bucket down with Throw ({}) to take out the clothes in it")),
            Input::KeyName(Key::Q));
    }
    // Empty text is what `OnHoverItems` takes as leave to offer an action, so each new reason for
    // refusing must return before this point.
    return {};
}

void LaundaryMachines::OnHoverItems() {
    const Ref<LaundaryBucket> bucket = HeldItem<LaundaryBucket>();
    UIController& hud = *UIController::instance;
    if (AreHandsEmpty() && !IsRidingTrolley()) {
        if (const std::string busy = WhyBusy(false); !busy.empty()) {
            hud.DisplayHoverObjectName(busy, true, HoverInstructionType::Warning);
            return;
        }
        if (currentStatus == MachineStatus::TaskComplete) {
            OfferInteraction("Tap to Interact");
        } else {
            OfferInteraction(IsPlacedRight() ? "Tap and hold to Reposition Machine" : "Tap To Place Machine");
        }
        OfferSale(*this);
        ShowOutline(GetObject(), true);
    } else if (bucket && IsPlacedRight() && bucket->currentStatus == requiredBucketState) {
        // A machine that will not take the bucket now says when it will, and offers nothing; its next load is the
        // player's.
        if (const std::string busy = WhyBusy(true); !busy.empty()) {
            // Aiming at a busy machine with a fitting bucket is enough to claim its next load; no
            // press is needed.
            isPromisedToPlayer = true;
            hud.DisplayHoverObjectName(busy, true, HoverInstructionType::Warning);
        } else {
            OfferInteraction("Tap to Place Clothes In Machine", HoverInstructionType::Warning);
        }
        ShowOutline(GetObject(), true);
    } else {
        hud.DisplayHoverObjectName(itemName, true, HoverInstructionType::Unknown);
    }
}

// Repeats the conditions of the first two branches of `OnHoverItems`. The two must change
// together, or a refused press would either be explained twice or not at all.
bool LaundaryMachines::LabelsWhyBusy() const {
    const Ref<LaundaryBucket> bucket = HeldItem<LaundaryBucket>();
    return (AreHandsEmpty() && !IsRidingTrolley()) ||
           (bucket && IsPlacedRight() && bucket->currentStatus == requiredBucketState);
}

void LaundaryMachines::TellWhyBusy(bool handsFull) const {
    // The label at the aim says it already, and counts down: a message of the press would say it twice, its time
    // standing still.
    if (!LabelsWhyBusy()) {
        Instruct(WhyBusy(handsFull));
    }
}

void LaundaryMachines::OnInteract() {
    // A laundryman who has only set out for a job lets the player have the machine, and finds another.
    if (!TakeOver()) {
        TellWhyBusy(!AreHandsEmpty());
        return;
    }
    if (AreHandsEmpty() && !IsRidingTrolley()) {
        // Empty hands take out a finished load or pick up a free machine to move it. A working
        // machine does nothing here, as its label already gives the reason.
        if (currentStatus == MachineStatus::TaskComplete && currentBucketRef) {
            GiveToPlayer();
        } else if (currentStatus == MachineStatus::Free) {
            Rack::OnInteract();
        }
        return;
    }
    const Ref<LaundaryBucket> bucket = HeldItem<LaundaryBucket>();
    if (!bucket) {
        return;
    }
    if (currentStatus != MachineStatus::Free) {
        // A bucket of the wrong kind makes no claim and also withdraws an earlier one, so it
        // cannot keep the laundrymen away.
        isPromisedToPlayer = bucket->currentStatus == requiredBucketState;
        TellWhyBusy(true);
        return;
    }
    if (bucket->currentStatus != requiredBucketState) {
        Instruct(WrongBucketText());
        return;
    }
    // The bucket is stored and marked as the player's before the cycle starts, and the hands are
    // emptied after. The promise is cleared because this load is the one it was kept for.
    currentBucketRef = bucket;
    bucket->isPlayersLoad = true;
    isPromisedToPlayer = false;
    OnTakeOrder();
    SetHeldItem(nullptr);
    LaundaryManager::instance->CheckLaundaryProgress(false);
    UIController& hud = *UIController::instance;
    hud.OnChangeInteraction(InteractType::Pick, false);
    hud.EnableThrowBtn(false, 0);
    hud.DisableSellBtn();
}

void LaundaryMachines::SellItem() {
    if (const std::string refusal = CheckForSellItem(); !refusal.empty()) {
        Instruct(refusal);
        return;
    }
    // A finished load still inside blocks the sale too, so the machine is not sold together with a
    // customer's bucket.
    if (currentStatus != MachineStatus::Free) {
        Instruct("Machine Is In Use!");
        return;
    }
    // Taken off the manager's list before the sale, so that the staff searches no longer find it.
    Unregister();
    SellWithMachine();
}

void LaundaryMachines::OnCarried(bool carried) {
    // A carried machine counts as occupied, so `FirstMachine` passes over it and no laundryman
    // heads for a place it is leaving.
    isOccupied = carried;
    OnUpdateMachineDisplayText("");
}

bool LaundaryMachines::IsInItsArea() const {
    return IsLastArea(AreaType::Laundary);
}

void LaundaryMachines::ReportPlacedInArea() const {
    const ItemSavingProps& props = *itemsSavingProps;
    // The two reports differ in detail. For main category 3, sub-category 1 and item 4 the event
    // is "LndryMchnPlcd_3_1_4", while the objective uses the category's name and leaves out the
    // item, so any item of that sub-category counts.
    GameManager::CallFireBase(
        fmt::format("LndryMchnPlcd_{}_{}_{}", int(props.mainCatId), props.subCatId, props.itemId));
    GameObjectiveManager::instance->OnPerformTask(
        fmt::format("PlaceAny_{}_{}", NameOf(props.mainCatId), props.subCatId));
}

int LaundaryMachines::RegisterNew() {
    LaundaryManager::instance->AddNewMachine(*this);
    return 0;
}

// Unlike `RegisterNew`, this leads to no progress check: a restored machine is not a step the
// player has just made.
void LaundaryMachines::RegisterSaved() {
    LaundaryManager::instance->AddSavedMachine(*this);
}

void LaundaryMachines::Unregister() {
    if (IsPlacedRight()) {
        LaundaryManager::instance->RemoveMachine(*this);
    }
}
