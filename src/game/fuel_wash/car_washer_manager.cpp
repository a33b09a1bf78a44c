/*
 * Keeps the car wash running: it loads the saved state of the sheds, opens and closes the
 * business, spawns cars and tracks which bay the player is in. Area triggers feed baysAround,
 * BayOfPlayer picks one bay from it, and UpdateAroundShedTrigger stores that as playerAtShedIndex,
 * on which the HUD and the rule for returning the gun depend. Clearing litter raises the saved
 * counters, and CheckCarWasherProgress compares them with the totals to decide whether a shed is
 * ready. CheckTrashBoolInStart has to set those totals first. A ready shed in turn unlocks its
 * staff workplaces and allows the business to open.
 */
#include "game/fuel_wash/car_washer_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/data/log.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"
#include "game/business/business_table.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/localization.h"
#include "game/core/notices.h"
#include "game/core/sound_controller.h"
#include "game/core/wallet.h"
#include "game/environment/environment_manager.h"
#include "game/fuel_wash/car_wash_staff.h"
#include "game/fuel_wash/car_washer_vehicle.h"
#include "game/fuel_wash/water_gun.h"
#include "game/player/surroundings.h"
#include "game/progression/game_objective_manager.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/staff/employee_manager.h"
#include "game/ui/ui_controller.h"
#include "platform/preferences.h"

namespace {

// Looking for a waiting car to lead the player to runs at this interval instead of on every frame.
constexpr float kLeadSeconds = 0.5f;

const BusinessWording kWording{
    .levelRefusal = "Car Washer Will Unlock At Level ",
    .unlocked = "Car Washer Unlocked!",
    .unlockFirst = "Purchase Car Wash First!",
    .tooEarlyEvent = "washerUnlkBfLev",
    .noCashEvent = "NoCshWasher",
    .expansion = {},
};

/// The progress line with a count: "Clean Mop Dust 1/3".
void ShowCount(UIController& hud, std::string_view headline, int done, int total) {
    hud.UpdateGameProgressText(true, fmt::format("{} {}/{}", Translate(headline), done, total));
}

} // namespace

// Null when the hand is empty or holds something else; the name is compared before the component
// is looked up.
Ref<WaterGun> CarWasherManager::HeldGun() {
    const Ref<Object> held = HeldItem();
    return held && held->name == WaterGun::kName ? held->Get<WaterGun>() : nullptr;
}

CarWasherManager::CarWasherManager() : Business(BusinessKind::CarWasher, kWording) {
    hasPremisesBoard = false;
}

void CarWasherManager::OnCreate() {
    Business::OnCreate();
    // The workers reach the car wash through this pointer and do not check it for null.
    instance = this;
}

// The order matters: the record is loaded before anything reads Saved(), and the litter totals are
// set before the loop hands out workplaces.
Routine CarWasherManager::Load() {
    carWasherSaveableData.Load(this);
    co_await NextFrame();
    SetCarWasherLockStatus();
    CheckTrashBoolInStart();
    for (int i = 0; i < TotalShed(); ++i) {
        UnlockWorkplace(i, Saved(i).shedStatus == CarWasherStatus::Ready);
        if (carWashShed[i].isActive) {
            carWashShed[i].EnableCarWashShedEmpRV();
        }
    }
}

bool CarWasherManager::IsReadyForStaff() const {
    return std::ranges::any_of(carWasherSaveableData->shedSaveData,
                               [](const ShedSaveData& shed) { return shed.shedStatus == CarWasherStatus::Ready; });
}

// Each shed has a washer workplace under its own index. From shed 2 on it also has an operator
// workplace, counted from 0, so shed 3 unlocks operator workplace 1. This has to agree with
// CarWashOperator::ShedIndex(), which adds the 2 back.
void CarWasherManager::UnlockWorkplace(int index, bool unlocked) {
    EmployeeManager& staff = *EmployeeManager::Instance;
    staff.SetDeptWorkPlaceLockState(EmployeeType::CarWasher, index, unlocked);
    if (index > 1) {
        staff.SetDeptWorkPlaceLockState(EmployeeType::CarWashOperator, index - 2, unlocked);
    }
}

// Brings the litter in line with the save. With a counter of 2 and five children, 2 is passed on
// for hiding and the total becomes 5, so three pieces remain to be cleared. A shed without a
// container keeps the total it already has.
void CarWasherManager::CheckTrashBoolInStart() {
    for (int i = 0; i < TotalShed(); ++i) {
        CarWashShed& shed = carWashShed[i];
        if (shed.trashContainer) {
            HideFirstChildren(*shed.trashContainer, std::max(0, Saved(i).dustBinTrashCounter));
            shed.totalDustBinTrash = shed.trashContainer->ChildCount();
        }
        if (shed.dustContainer) {
            HideFirstChildren(*shed.dustContainer, std::max(0, Saved(i).mopTrashCounter));
            shed.totalMopTrash = shed.dustContainer->ChildCount();
        }
    }
}

// A shed counts as bought when it is NotReady or Ready. An empty record gives true, as all_of does
// on an empty range.
bool CarWasherManager::IsAllCarWasherUnlocked() const {
    return std::ranges::all_of(carWasherSaveableData->shedSaveData, &ShedSaveData::IsBought);
}

bool CarWasherManager::IsAllAutoCarWasherOpened() const {
    int automatic = 0;
    int ready = 0;
    for (int i = 0; i < TotalShed(); ++i) {
        if (carWashShed[i].washerType != CarWasherType::Automatic) {
            continue;
        }
        ++automatic;
        // The size check guards Saved(i). An automatic shed without an entry counts as automatic
        // but not as ready, so the result is then false; with no automatic sheds at all, 0 >= 0
        // gives true.
        if (i < int(carWasherSaveableData->shedSaveData.size()) && Saved(i).shedStatus == CarWasherStatus::Ready) {
            ++ready;
        }
    }
    return ready >= automatic;
}

bool CarWasherManager::IsCarWasherUnlocked(int index) const {
    return IsValidShed(index) && index < int(carWasherSaveableData->shedSaveData.size()) && Saved(index).IsBought();
}

bool CarWasherManager::IsAnyCarWasherUnlocked() const {
    return std::ranges::any_of(carWasherSaveableData->shedSaveData, &ShedSaveData::IsBought);
}

void CarWasherManager::OnUpdate() {
    Business::OnUpdate();
    if (!gameStarted) {
        return;
    }
    // The timer runs down only while the wash is open, because the subtraction sits behind
    // startSpawning.
    if (startSpawning && (spawningTimer -= Time::Delta()) < 0) {
        spawningTimer = appproxVehicleSpawnDelay;
        SpawnCar();
    }
    for (CarWashShed& shed : carWashShed) {
        shed.doubleEarning.Update(Time::Delta());
    }
    WatchPlayersWashes(Time::Delta());
    WatchOffers(Time::Delta());
    WatchThePlayersSpray(Time::Delta());
    WatchTheGunsReach();
    WatchNightfall();
    if ((leadTimer -= Time::Delta()) <= 0) {
        leadTimer = kLeadSeconds;
        LeadToAWaitingCar();
    }
}

// Open and close.

bool CarWasherManager::CanOpenCarWasher() {
    // One Ready shed is enough to open, whatever state the others are in. The messages are tried
    // only when there is none, and the level is compared with the first shed's alone.
    UIController& hud = *UIController::instance;
    if (!carWashShed.empty() && PlayerLevel() < carWashShed[0].reqLevel) {
        hud.DisplayInstructions(fmt::format("Car Wash Will Unlock At Level {}", carWashShed[0].reqLevel));
        return false;
    }
    const auto& sheds = carWasherSaveableData->shedSaveData;
    const auto has = [&sheds](auto test) { return std::ranges::any_of(sheds, test); };
    if (has([](const ShedSaveData& shed) { return shed.shedStatus == CarWasherStatus::Ready; })) {
        return true;
    }
    if (has([](const ShedSaveData& shed) { return !shed.IsBought(); })) {
        hud.DisplayInstructions("Purchase Car Wash First!");
    } else if (has([](const ShedSaveData& shed) { return shed.shedStatus == CarWasherStatus::NotReady; })) {
        hud.DisplayInstructions("Prepare Car Wash First!");
    }
    return false;
}

void CarWasherManager::OpenCarWasher(bool open) {
    startSpawning = open;
    // Starts a full delay on each call, so the first car comes one whole interval after opening
    // and no time is carried over from before.
    spawningTimer = appproxVehicleSpawnDelay;
    carWasherSaveableData->openStatus = open;
    if (open) {
        PlayWasherMusic();
        GameManager::CallFireBase("CarWasherOpened");
    } else {
        StopWasherMusic();
        GameManager::CallFireBase("CarWasherClosed");
    }
    // The progress line is worked out again for a player standing in a bay when the state changes.
    if (playerAtShedIndex >= 0) {
        CheckCarWasherProgress(playerAtShedIndex, true);
    }
}

void CarWasherManager::PressOpenSwitch() {
    const SwitchWording& words = Row().wording;
    // Closing needs no conditions, while opening has to pass CanOpenCarWasher, which tells the
    // player what is in the way.
    if (GameController::instance->gameData.carwasherOpenStatus) {
        SetOpen(false);
        Toast(words.closedToast);
        GameManager::CallFireBase(words.closedEvent);
        return;
    }
    if (!CanOpenCarWasher()) {
        GameManager::CallFireBase(words.notReadyEvent);
        return;
    }
    SetOpen(true);
    Toast(words.openedToast);
    GameManager::CallFireBase(words.openedEvent);
    if (GameTutorialManager::instance &&
        !GameTutorialManager::instance->IsAreaTutorialComplete("CarWasher", "Open_CarWasher")) {
        GameTutorialManager::instance->SetSubTaskToComplete("CarWasher", "Open_CarWasher");
    }
}

// The yes or no answers become counts of 1 or 0. A task id that contains neither text gives
// nullopt, which is different from a count of 0.
std::optional<int> CarWasherManager::CatchUpCount(std::string_view taskId) const {
    if (Contains(taskId, "UnlckCarWshr")) {
        return IsAllCarWasherUnlocked();
    }
    if (Contains(taskId, "OpenCarWshrAto")) {
        return IsAllAutoCarWasherOpened();
    }
    return std::nullopt;
}

void CarWasherManager::PlayWasherMusic() {
    for (const Ref<AudioSource>& music : carWasherProperties.washerMusicAudioSource) {
        // Music that is already playing is left alone, so opening again does not restart it.
        if (!music->IsPlaying()) {
            music->Play();
        }
    }
}

void CarWasherManager::StopWasherMusic() {
    for (const Ref<AudioSource>& music : carWasherProperties.washerMusicAudioSource) {
        if (music->IsPlaying()) {
            music->Stop();
        }
    }
}

void CarWasherManager::PlaySoundForHappyCustomer() {
    if (playerAtShedIndex >= 0) {
        SoundController::instance->OnPlayInteractionSound(carWasherProperties.customerHappySound);
    }
}

// The player in a shed.

void CarWasherManager::SetPlayerAround(bool around, int areaId) {
    // The bays' areas meet: beside a bay's gun holder the player stands in the next bay's area too, and walking from
    // one bay into the next, its entry may come before the first one's exit.
    // A bay's area is two boxes, the bay between its walls and its mouth, which reaches wider: it is left once both
    // are.
    if (around) {
        // Each box entered adds an entry, so the same bay may be listed twice: from {1, 1},
        // leaving the mouth gives {1}, and the player still counts as inside. The erase below
        // removes a single entry for that reason, and an exit without a matching entry is ignored.
        baysAround.push_back(areaId);
    } else if (const auto entry = std::ranges::find(baysAround, areaId); entry != baysAround.end()) {
        baysAround.erase(entry);
    }
    // A gun taken up from outside its bay keeps the player in that bay only until they walk into or out of one.
    gunTakenFromOutside = -1;
    // Comes after the reset of gunTakenFromOutside, which BayOfPlayer reads.
    CountPlayerIn(BayOfPlayer());
}

void CarWasherManager::CountPlayerIn(int bay) {
    Business::SetPlayerAround(bay >= 0, bay);
    UpdateAroundShedTrigger(bay >= 0, bay);
}

// Where areas overlap, the bay of the held gun wins over the bay entered last. With baysAround {0,
// 1}, a player holding bay 0's gun is in bay 0, and one with empty hands is in bay 1. Once only
// {1} is left, the answer is 1 even with bay 0's gun, and UpdateAroundShedTrigger then puts that
// gun back. Returns -1 outside all bays.
int CarWasherManager::BayOfPlayer() const {
    const Ref<WaterGun> gun = HeldGun();
    if (gun && (gun->gunShedIndex == gunTakenFromOutside ||
                std::ranges::find(baysAround, gun->gunShedIndex) != baysAround.end())) {
        return gun->gunShedIndex;
    }
    return baysAround.empty() ? -1 : baysAround.back();
}

void CarWasherManager::UpdateAroundShedTrigger(bool, int shedIndex) {
    // Set first, because CheckCarWasherProgress and UpdateGameProgressText below compare against
    // it.
    playerAtShedIndex = shedIndex;
    if (shedIndex < 0) {
        UIController::instance->DisableProgressBar();
    }
    // Out of its own bay, to the forecourt or into the next bay, a gun goes back on its holder.
    const Ref<WaterGun> gun = HeldGun();
    if (gun && gun->gunShedIndex != shedIndex) {
        UIController::instance->DisplayInstructions(
            "Out of the wash bay, the gun went back on its holder: pick it up there again");
        gun->PutGunBack();
    }
    // A car held for the player waits a while for them to take up the gun, once they are in its bay.
    if (IsValidShed(shedIndex) && carWashShed[shedIndex].offerHeldFor > 0) {
        // Taking the larger value can lengthen the hold but not shorten it. A hold that has
        // already run out is not revived, since only values above 0 get here.
        carWashShed[shedIndex].offerHeldFor = std::max(carWashShed[shedIndex].offerHeldFor, kHeldInTheBaySeconds);
    }
    if (shedIndex >= 0) {
        CheckCarWasherProgress(shedIndex, true);
    }
}

// Warns before UpdateAroundShedTrigger would take the gun away. The eye's position is turned into
// the mouth area's own space, where the open front lies towards negative z. With half sizes of 2
// in x and 3 in z, the warning zone starts beyond 1.4 to either side and below -2.4 in z.
void CarWasherManager::WatchTheGunsReach() {
    // Within this of the mouth's open edges, a step further takes the player out of the bay.
    constexpr float kWarningMetres = 0.6f;
    const Ref<WaterGun> gun = HeldGun();
    const Ref<Camera> eye = Camera::Main();
    bool isAtTheEdge = false;
    if (gun && eye && gun->gunShedIndex == playerAtShedIndex && IsValidShed(playerAtShedIndex)) {
        const CarWashShed& shed = carWashShed[playerAtShedIndex];
        if (shed.mouthArea) {
            const Vec3 at = shed.mouthArea->ToLocal(eye->Position());
            const Vec3 half = shed.mouthAreaHalfSize;
            // Its back lies between the walls, which the player does not walk through.
            isAtTheEdge = std::abs(at.x) > half.x - kWarningMetres || at.z < kWarningMetres - half.z;
        }
    }
    // Shown once on reaching the edge, not on every frame. Stepping back in or letting go of the
    // gun clears the flag, so the next approach warns again.
    if (isAtTheEdge && !isAtTheGunsReach) {
        UIController::instance->DisplayInstructions(
            "A step further out of the wash bay puts the gun back on its holder: keep in the bay to wash");
    }
    isAtTheGunsReach = isAtTheEdge;
}

void CarWasherManager::OnRemoveDustBinTrash(int shedIndex) {
    if (IsValidShed(shedIndex)) {
        // Counted before the check, so that the last piece can make the shed ready in the same
        // call.
        ++Saved(shedIndex).dustBinTrashCounter;
        CheckCarWasherProgress(shedIndex, true);
    }
}

void CarWasherManager::OnRemoveMopDust(int shedIndex) {
    if (IsValidShed(shedIndex)) {
        ++Saved(shedIndex).mopTrashCounter;
        CheckCarWasherProgress(shedIndex, true);
    }
}

// An empty text hides the line. While the player is outside the bays the call is ignored, so sheds
// elsewhere do not write to the HUD.
void CarWasherManager::UpdateGameProgressText(std::string_view text, Ref<Object> place) {
    if (playerAtShedIndex >= 0) {
        UIController::instance->UpdateGameProgressText(!text.empty(), text, place);
    }
}

// Compares the saved counters with the litter totals and updates the shed's status; the HUD is
// touched only for the player's own shed or for index -1, which hides the bar. Unbought sheds are
// skipped, so litter alone cannot make one ready.
void CarWasherManager::CheckCarWasherProgress(int shedIndex, bool isPreparing) {
    UIController& hud = *UIController::instance;
    if (shedIndex == -1) {
        hud.DisableProgressBar();
        return;
    }
    if (!IsValidShed(shedIndex)) {
        return;
    }
    const CarWashShed& shed = carWashShed[shedIndex];
    ShedSaveData& saved = Saved(shedIndex);
    if (!saved.IsBought()) {
        return;
    }
    // The last piece of litter may be cleared from outside the shed: the shed is ready all the same, and only its
    // progress on the HUD waits for the player to be inside.
    if (shedIndex != playerAtShedIndex) {
        // Limited to NotReady, so the workplace is unlocked and the offer made once, at the moment
        // of change.
        if (isPreparing && saved.shedStatus == CarWasherStatus::NotReady &&
            saved.dustBinTrashCounter >= shed.totalDustBinTrash && saved.mopTrashCounter >= shed.totalMopTrash) {
            UnlockWorkplace(shedIndex, true);
            saved.shedStatus = CarWasherStatus::Ready;
            carWashShed[shedIndex].doubleEarning.isOffered = true;
        }
        return;
    }
    CarWasherStatus computed = CarWasherStatus::Ready;
    // Dustbin trash comes before mop dust. With 3 of 3 bin pieces and 1 of 3 mop pieces cleared,
    // the line reads "Clean Mop Dust 1/3" and the shed is NotReady.
    if (saved.dustBinTrashCounter < shed.totalDustBinTrash) {
        ShowCount(hud, "Remove Dustbin Trash", saved.dustBinTrashCounter, shed.totalDustBinTrash);
        computed = CarWasherStatus::NotReady;
    } else if (saved.mopTrashCounter < shed.totalMopTrash) {
        ShowCount(hud, "Clean Mop Dust", saved.mopTrashCounter, shed.totalMopTrash);
        computed = CarWasherStatus::NotReady;
    } else if (isPreparing) {
        UpdateGameProgressText(Guidance(shedIndex), GuidancePlace(shedIndex));
        HoldWhatTheLineOffers(shedIndex);
        // Must be tested before the status is overwritten below; otherwise the message, the
        // unlocking and the event would never happen. Later checks of a Ready shed skip them.
        if (saved.shedStatus != CarWasherStatus::Ready) {
            hud.DisplayInstructions("Car Washer is Ready");
            // A shed that becomes ready gives its worker a place.
            UnlockWorkplace(shedIndex, true);
            GameManager::CallFireBase("CarWasherReady");
        }
        saved.shedStatus = CarWasherStatus::Ready;
        carWashShed[shedIndex].doubleEarning.isOffered = true;
    } else {
        hud.DisableProgressBar();
    }
    if (saved.IsBought()) {
        saved.shedStatus = computed;
    }
}
