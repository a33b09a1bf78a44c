#include "game/fuel_wash/car_washer_manager.h"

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
#include "game/ui/area_progress_bar.h"
#include "game/ui/ui_controller.h"
#include "platform/preferences.h"

namespace {

constexpr float kLeadSeconds = 0.5f;
/// About the car wash's forecourt, where its bays are in sight.
constexpr float kNearbyMetres = 14;

constexpr int kCarsPerShed = 2;
constexpr float kNoRoomDelay = 5;
constexpr int kWashXp = 10;
/// How long a car that the player began to wash waits for them once they have put its bay's gun down.
constexpr float kLeftHalfWashedSeconds = 20;
/// How long the player's spray may run without cleaning more before they are told where the dirt is.
constexpr float kFruitlessSpraySeconds = 4;
/// How long a car in the player's hands may stand at one share before its washer takes it on.
constexpr float kStoodStillSeconds = 60;

/// The car wash's gun in the player's hand, if that is what they hold.
Ref<WaterGun> HeldGun() {
    const Ref<Object> held = HeldItem();
    return held && held->name == WaterGun::kName ? held->Get<WaterGun>() : nullptr;
}

/// What the bay's line says to do once the spray has stopped cleaning: where the dirt is left.
std::string_view DirtLeftLine(CarPart part) {
    switch (part) {
        case CarPart::Front:
            return "Dirt Is Left On The Car's Front";
        case CarPart::Back:
            return "Dirt Is Left On The Car's Back";
        case CarPart::Roof:
            return "Dirt Is Left On The Car's Roof";
        case CarPart::LeftSide:
            return "Dirt Is Left On The Car's Left Side";
        case CarPart::RightSide:
            return "Dirt Is Left On The Car's Right Side";
    }
    return "Point At Car & Tap To Wash";
}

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

CarWasherManager::CarWasherManager() : Business(BusinessKind::CarWasher, kWording) {
    hasPremisesBoard = false;
}

void CarWasherManager::OnCreate() {
    Business::OnCreate();
    instance = this;
}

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

void CarWasherManager::UnlockWorkplace(int index, bool unlocked) {
    EmployeeManager& staff = *EmployeeManager::Instance;
    staff.SetDeptWorkPlaceLockState(EmployeeType::CarWasher, index, unlocked);
    if (index > 1) {
        staff.SetDeptWorkPlaceLockState(EmployeeType::CarWashOperator, index - 2, unlocked);
    }
}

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
    if (startSpawning && (spawningTimer -= Time::Delta()) < 0) {
        spawningTimer = appproxVehicleSpawnDelay;
        SpawnCar();
    }
    for (CarWashShed& shed : carWashShed) {
        shed.doubleEarning.Update(Time::Delta());
    }
    WatchPlayersWashes(Time::Delta());
    WatchThePlayersSpray(Time::Delta());
    WatchNightfall();
    if ((leadTimer -= Time::Delta()) <= 0) {
        leadTimer = kLeadSeconds;
        LeadToAWaitingCar();
    }
}

void CarWasherManager::LeadToAWaitingCar() {
    const Ref<Camera> eye = Camera::Main();
    const bool isNear = eye && Distance(Flat(eye->Position()), Flat(GetObject().Position())) < kNearbyMetres;
    Ref<Object> waiting;
    for (const CarWashShed& shed : carWashShed) {
        const Ref<CarWasherVehicle> car = shed.carQueue.empty() ? nullptr : shed.carQueue.front();
        const bool isFree =
            shed.washerType == CarWasherType::Automatic || (shed.washerGun && !shed.washerGun->IsInWorkersHand());
        // The way in leads into the bay: to its machine's lever by the mouth, or to the car, where the bay's own line
        // then leads on to its gun.
        if (!waiting && car && car->vehicleStatus == CarWasherVehicleStatus::Washing && isFree) {
            waiting = shed.washerType == CarWasherType::Automatic
                          ? (shed.autoMachineControlSwitch ? Ref<Object>(&shed.autoMachineControlSwitch->GetObject())
                                                           : nullptr)
                          : Ref<Object>(&car->GetObject());
        }
    }
    // A player who serves another business, one at hand or with its things in hand, keeps that business's line: a
    // car waiting here is not their next step.
    const Ref<Object> held = HeldItem();
    const bool isServingElsewhere =
        (held && held->name != WaterGun::kName) || std::ranges::any_of(Businesses::All(), [this](Business* business) {
            return business != this && business->IsPlayerAround();
        });
    const bool leads = isNear && !isServingElsewhere && playerAtShedIndex < 0 && waiting &&
                       GameController::instance->gameData.carwasherOpenStatus;
    UIController& hud = *UIController::instance;
    if (leads) {
        hud.UpdateGameProgressText(true, "A car waits in this bay: walk in to wash it", waiting);
    } else if (ledTo && playerAtShedIndex < 0 && hud.areaProgress->Place() == ledTo) {
        // Only its own card: another that has come up since stays.
        hud.DisableProgressBar();
    }
    ledTo = leads ? waiting : nullptr;
}

void CarWasherManager::WatchPlayersWashes(float delta) {
    const auto isPlayersWash = [](const CarWashShed& shed) {
        return shed.carAtWashPoint && shed.carAtWashPoint->isPlayersWash;
    };
    if (std::ranges::none_of(carWashShed, isPlayersWash)) {
        return;
    }
    for (CarWashShed& shed : carWashShed) {
        const Ref<CarWasherVehicle> car = shed.carAtWashPoint;
        if (!car || !car->isPlayersWash) {
            continue;
        }
        // Only the gun in hand keeps it: a player who has put the gun down, whether they stand by the car, in the next
        // bay or at the pumps, has left it. One whose car stands at one share for long has the washer's help: the gun
        // goes back to its holder, where the washer takes it up.
        if (shed.washerGun && shed.washerGun->gunPicked) {
            car->playerAwayFor = 0;
            if (shed.carWashShedEmp && (car->shareStoodFor += delta) >= kStoodStillSeconds) {
                car->isPlayersWash = false;
                shed.washerGun->PutGunBack();
                UIController::instance->DisplayInstructions(
                    fmt::format(fmt::runtime(Translate("Your car washer finishes the car that stood at {}% clean")),
                                car->CleanPercentShown()));
            }
        } else if ((car->playerAwayFor += delta) >= kLeftHalfWashedSeconds) {
            car->isPlayersWash = false;
            // Its washer takes it on; a bay that has none keeps it for the player, and says so.
            if (!shed.carWashShedEmp) {
                UIController::instance->DisplayInstructions(
                    Translate(fmt::format("Wash Bay {}", shed.shedId + 1)) + ": " +
                    Translate("The car left half washed waits for you, as no car washer works in this bay"));
            }
        }
    }
}

void CarWasherManager::WatchThePlayersSpray(float delta) {
    if (!IsValidShed(playerAtShedIndex)) {
        return;
    }
    const CarWashShed& shed = carWashShed[playerAtShedIndex];
    const Ref<CarWasherVehicle> car = shed.carAtWashPoint;
    if (!car || car->isCompleted || !shed.washerGun || !shed.washerGun->gunPicked || !shed.washerGun->isGunOn) {
        return;
    }
    if ((car->sprayedWithoutGainFor += delta) < kFruitlessSpraySeconds) {
        return;
    }
    // Again while it still cleans nothing, so that the dirt stays lit up.
    car->sprayedWithoutGainFor = 0;
    car->ShowWhereTheDirtIs();
    CheckCarWasherProgress(playerAtShedIndex, true);
}

void CarWasherManager::WatchNightfall() {
    const bool night = EnvironmentManager::instance && EnvironmentManager::instance->IsNight();
    if (night == wasNight) {
        return;
    }
    wasNight = night;
    for (const CarWashShed& shed : carWashShed) {
        for (const Ref<CarWasherVehicle>& car : shed.carQueue) {
            if (car && car->vehicleStatus == CarWasherVehicleStatus::Washing) {
                car->LightDirtByNight(night);
            }
        }
    }
}

void CarWasherManager::ShowWashBars() {
    Ref<CarWasherVehicle> inHand;
    for (const CarWashShed& shed : carWashShed) {
        const bool isHeld = shed.washerGun && shed.washerGun->gunPicked;
        for (const Ref<CarWasherVehicle>& car : shed.carQueue) {
            if (!car) {
                continue;
            }
            const bool isOnTheScreen = isHeld && car->barShown && !inHand;
            if (isOnTheScreen) {
                inHand = car;
            }
            if (car->washCompleteBarCanvas) {
                car->washCompleteBarCanvas->SetActive(car->barShown && !isOnTheScreen);
            }
        }
    }
    if (!handWashBar) {
        return;
    }
    handWashBar->SetActive(bool(inHand));
    if (inHand && inHand->washCompleteBarText && handWashBarText) {
        handWashBarText->text = inHand->washCompleteBarText->text;
    }
    if (inHand && inHand->washCompleteBarImg && handWashBarFill) {
        handWashBarFill->fillAmount = inHand->washCompleteBarImg->fillAmount;
    }
}

// Open and close.

bool CarWasherManager::CanOpenCarWasher() {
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
    spawningTimer = appproxVehicleSpawnDelay;
    carWasherSaveableData->openStatus = open;
    if (open) {
        PlayWasherMusic();
        GameManager::CallFireBase("CarWasherOpened");
    } else {
        StopWasherMusic();
        GameManager::CallFireBase("CarWasherClosed");
    }
    if (playerAtShedIndex >= 0) {
        CheckCarWasherProgress(playerAtShedIndex, true);
    }
}

void CarWasherManager::PressOpenSwitch() {
    const SwitchWording& words = Row().wording;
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
    std::erase(baysAround, areaId);
    if (around) {
        baysAround.push_back(areaId);
    }
    // A gun taken up from outside its bay keeps the player in that bay only until they walk into or out of one.
    gunTakenFromOutside = -1;
    CountPlayerIn(BayOfPlayer());
}

void CarWasherManager::CountPlayerIn(int bay) {
    Business::SetPlayerAround(bay >= 0, bay);
    UpdateAroundShedTrigger(bay >= 0, bay);
}

int CarWasherManager::BayOfPlayer() const {
    const Ref<WaterGun> gun = HeldGun();
    if (gun && (gun->gunShedIndex == gunTakenFromOutside ||
                std::ranges::find(baysAround, gun->gunShedIndex) != baysAround.end())) {
        return gun->gunShedIndex;
    }
    return baysAround.empty() ? -1 : baysAround.back();
}

void CarWasherManager::UpdateAroundShedTrigger(bool, int shedIndex) {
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
    if (shedIndex >= 0) {
        CheckCarWasherProgress(shedIndex, true);
    }
}

void CarWasherManager::OnRemoveDustBinTrash(int shedIndex) {
    if (IsValidShed(shedIndex)) {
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

void CarWasherManager::UpdateGameProgressText(std::string_view text, Ref<Object> place) {
    if (playerAtShedIndex >= 0) {
        UIController::instance->UpdateGameProgressText(!text.empty(), text, place);
    }
}

Ref<Object> CarWasherManager::GuidancePlace(int index) const {
    const CarWashShed& shed = carWashShed[index];
    const Ref<CarWasherVehicle> car = shed.carQueue.empty() ? nullptr : shed.carQueue.front();
    if (!GameController::instance->gameData.carwasherOpenStatus) {
        return nullptr;
    }
    // The car is waited for where it stops to be washed: the end of its way into the bay.
    if (!car || car->vehicleStatus != CarWasherVehicleStatus::Washing) {
        return shed.washPoints && shed.washPoints->ChildCount() > 0
                   ? Ref<Object>(&shed.washPoints->Child(shed.washPoints->ChildCount() - 1))
                   : nullptr;
    }
    if (shed.washerType == CarWasherType::Automatic) {
        return shed.autoMachineControlSwitch ? Ref<Object>(&shed.autoMachineControlSwitch->GetObject()) : nullptr;
    }
    if (!shed.washerGun || shed.washerGun->IsInWorkersHand()) {
        return nullptr;
    }
    if (!shed.washerGun->gunPicked) {
        return Ref<Object>(&shed.washerGun->GetObject());
    }
    return car->dirtLeftOn && car->dirtLeftMarker ? car->dirtLeftMarker : Ref<Object>(&car->GetObject());
}

std::string CarWasherManager::Guidance(int index) const {
    const CarWashShed& shed = carWashShed[index];
    if (!GameController::instance->gameData.carwasherOpenStatus) {
        return "Open Car Washer From Store To Serve Customers";
    }
    if (!shed.carQueue.empty() && shed.carQueue.front() && shed.carQueue.front()->isCompleted) {
        return "Car Washed! Wait For The Next Car";
    }
    if (shed.carQueue.empty() || !shed.carQueue.front() ||
        shed.carQueue.front()->vehicleStatus != CarWasherVehicleStatus::Washing) {
        return "Wait For Car To Reach At Washer!";
    }
    const bool firstTime = [&] {
        return Preferences::Current().GetInt(shed.washerType == CarWasherType::Automatic ? "IsSwitchUsed"
                                                                                         : "IsGunPicked") == 0;
    }();
    if (shed.washerType == CarWasherType::Automatic) {
        if (firstTime && shed.autoMachineControlSwitch) {
            shed.autoMachineControlSwitch->HandleLeverOutline(true);
        }
        return "Use Control Switch To Start Automatic Washing Machine";
    }
    if (shed.washerGun && shed.washerGun->IsInWorkersHand()) {
        return "Your car washer is washing this car";
    }
    if (shed.washerGun && shed.washerGun->gunPicked) {
        // The car's own bar over its roof may be out of sight from beside it: the line always shows how far it is,
        // and once the spray cleans no more, where the dirt is left.
        const CarWasherVehicle& car = *shed.carQueue.front();
        if (car.dirtLeftOn) {
            return fmt::format("{}: Clean {}%. {}", Translate(DirtLeftLine(*car.dirtLeftOn)), car.CleanPercentShown(),
                               Translate("Press 7, or Dirt, to see it in yellow"));
        }
        return fmt::format("{}: Clean {}%", Translate("Point At Car & Tap To Wash"), car.CleanPercentShown());
    }
    if (firstTime && shed.washerGun) {
        shed.washerGun->EnableOutline(true);
    }
    return "Pick Gun To Wash The Car";
}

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
        if (isPreparing && saved.shedStatus == CarWasherStatus::NotReady &&
            saved.dustBinTrashCounter >= shed.totalDustBinTrash && saved.mopTrashCounter >= shed.totalMopTrash) {
            UnlockWorkplace(shedIndex, true);
            saved.shedStatus = CarWasherStatus::Ready;
            carWashShed[shedIndex].doubleEarning.isOffered = true;
        }
        return;
    }
    CarWasherStatus computed = CarWasherStatus::Ready;
    if (saved.dustBinTrashCounter < shed.totalDustBinTrash) {
        ShowCount(hud, "Remove Dustbin Trash", saved.dustBinTrashCounter, shed.totalDustBinTrash);
        computed = CarWasherStatus::NotReady;
    } else if (saved.mopTrashCounter < shed.totalMopTrash) {
        ShowCount(hud, "Clean Mop Dust", saved.mopTrashCounter, shed.totalMopTrash);
        computed = CarWasherStatus::NotReady;
    } else if (isPreparing) {
        UpdateGameProgressText(Guidance(shedIndex), GuidancePlace(shedIndex));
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

// Cars.

void CarWasherManager::SpawnCar() {
    int chosen = -1;
    for (int i = 0; i < TotalShed() && chosen < 0; ++i) {
        if (Saved(i).shedStatus == CarWasherStatus::Ready && int(carWashShed[i].carQueue.size()) < kCarsPerShed) {
            chosen = i;
        }
    }
    if (chosen < 0) {
        Log::Info("No unlocked sheds with available space.");
        spawningTimer += kNoRoomDelay;
        return;
    }
    ModelPool& pool = carWasherProperties.carsPool;
    Object& carObject = pool.Take(spawnedVehicleIndex, carWasherProperties.carSpawnPos->GetPose());
    const Ref<CarWasherVehicle> car = carObject.Get<CarWasherVehicle>();
    CarWashShed& shed = carWashShed[chosen];
    shed.carQueue.push_back(car);
    car->OnSpawnVehicle(chosen, int(shed.carQueue.size()) - 1, *carWasherProperties.carWasherPoints);
    spawnedVehicleIndex = (spawnedVehicleIndex + 1) % std::max(1, pool.TemplateCount());
}

void CarWasherManager::OnCompleteWash(int shedIndex, CarWasherVehicle& car) {
    if (!IsValidShed(shedIndex)) {
        return;
    }
    CarWashShed& shed = carWashShed[shedIndex];
    std::erase_if(shed.carQueue, [&car](const Ref<CarWasherVehicle>& queued) { return queued.Get() == &car; });
    shed.isInUse = false;
    if (!shed.carQueue.empty() && shed.carQueue.front()) {
        shed.isInUse = true;
        shed.carQueue.front()->OnShedFree();
    }
}

void CarWasherManager::ReturnVehicle(Object& vehicle) {
    carWasherProperties.carsPool.Return(vehicle);
}

void CarWasherManager::UpdateCustomersInWait(int delta) {
    customersInWaiting = std::max(0, customersInWaiting + delta);
    UIController::instance->UpdateBusinessAlertText(customersInWaiting, BusinessCustomerType::CarWasher);
}

bool CarWasherManager::IsCarWashingInShed(int shedIndex) const {
    return IsValidShed(shedIndex) && carWashShed[shedIndex].isInUse;
}

void CarWasherManager::SetCarShedInUseOrNot(int shedIndex, bool inUse) {
    if (IsValidShed(shedIndex)) {
        carWashShed[shedIndex].isInUse = inUse;
    }
}

void CarWasherManager::GiveCashAndXpsOnWashComplete(bool canGiveXps, int shedId) {
    const bool doubled = IsShedDoubleEarning(shedId);
    const int amount = doubled ? washPrice * 2 : washPrice;
    ChangeCash(amount);
    // The player tells a car of their own from one that their staff washed, and hears of the staff's only here, and
    // not while spraying a car of their own, whose line it would cover.
    const bool automatic = IsValidShed(shedId) && carWashShed[shedId].washerType == CarWasherType::Automatic;
    if (canGiveXps) {
        UIController::instance->DisplayInstructions(fmt::format("${} is Added! You washed the car", amount));
    } else if (IsPlayerAround() && !HeldGun()) {
        UIController::instance->DisplayInstructions(
            fmt::format("${} is Added! {}", amount,
                        automatic ? "Your car wash operator washed a car" : "Your car washer washed a car"));
    }
    if (canGiveXps) {
        GrantXp(kWashXp);
    }
    PlaySoundForHappyCustomer();
    CheckCarWasherProgress(shedId, true);
    ++carWasherSaveableData->servedCustomers;
    ReportServed(amount);
    if (IsValidShed(shedId) && carWashShed[shedId].washerType == CarWasherType::Automatic) {
        GameObjectiveManager::instance->OnPerformTask("SrvAtoCarWshrCustmr");
    }
}

Ref<CarWasherVehicle> CarWasherManager::GetCarInShed(int shedIndex) const {
    if (!IsValidShed(shedIndex)) {
        Log::Warning("Invalid Index For Filling Point");
        return nullptr;
    }
    const CarWashShed& shed = carWashShed[shedIndex];
    return shed.carQueue.empty() ? nullptr : shed.carAtWashPoint;
}

void CarWasherManager::UpdateWashPointEmployeeVehicle(int shedIndex, CarWasherVehicle& vehicle) {
    if (!IsValidShed(shedIndex)) {
        Log::Warning("Invalid Index For Customer Assignment");
        return;
    }
    if (!carWashShed[shedIndex].carAtWashPoint) {
        carWashShed[shedIndex].carAtWashPoint = vehicle;
    }
}

void CarWasherManager::ShowCarDust() {
    if (!IsValidShed(playerAtShedIndex)) {
        return;
    }
    for (const Ref<CarWasherVehicle>& car : carWashShed[playerAtShedIndex].carQueue) {
        if (car && car->vehicleStatus == CarWasherVehicleStatus::Washing) {
            car->HighlightTheDustPart();
        }
    }
}

// Workers.

void CarWasherManager::AddEmployeeToCarWashShed(int shedIndex, Ref<Object> employee) {
    if (!IsValidShed(shedIndex)) {
        Log::Warning("Invalid Index For Filling Point");
        return;
    }
    CarWashShed& shed = carWashShed[shedIndex];
    if (shed.carWashShedEmp) {
        Log::Warning("Already Employee At Filling Point!");
        return;
    }
    shed.carWashShedEmp = employee;
    shed.DisableCarWashShedEmpRV();
}

void CarWasherManager::RemoveEmployeeFromCarWashShed(int shedIndex) {
    if (!IsValidShed(shedIndex)) {
        Log::Warning("Invalid Index For Filling Point");
        return;
    }
    CarWashShed& shed = carWashShed[shedIndex];
    if (!shed.carWashShedEmp) {
        Log::Warning("No Employee At Filling Point!");
        return;
    }
    shed.carWashShedEmp = nullptr;
    shed.EnableCarWashShedEmpRV();
}

void CarWasherManager::RemoveCarRefForEmployee(int shedIndex) {
    if (!IsValidShed(shedIndex) || !carWashShed[shedIndex].carWashShedEmp) {
        return;
    }
    ResetWorkerCar(*carWashShed[shedIndex].carWashShedEmp);
    carWashShed[shedIndex].carAtWashPoint = nullptr;
}

Ref<WaterGun> CarWasherManager::GetWaterGun(int shedIndex) const {
    if (!IsValidShed(shedIndex)) {
        Log::Warning("Invalid Index For Filling Point");
        return nullptr;
    }
    return carWashShed[shedIndex].washerGun;
}

Ref<Object> CarWasherManager::GetWaterGunPickPoint(int shedIndex) const {
    if (!IsValidShed(shedIndex)) {
        Log::Warning("Invalid Index For Filling Point");
        return nullptr;
    }
    return carWashShed[shedIndex].waterGunPickPoint;
}

Ref<Object> CarWasherManager::GetAutoMachineOperatePoint(int shedIndex) const {
    if (!IsValidShed(shedIndex)) {
        Log::Warning("Invalid Index For Filling Point");
        return nullptr;
    }
    return carWashShed[shedIndex].autoMachineOperatePoint;
}
