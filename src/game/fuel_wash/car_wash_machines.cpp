// The car wash's water guns and automatic machines, as the manager runs them for the player and the workers.

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "game/core/sound_controller.h"
#include "game/fuel_wash/car_wash_staff.h"
#include "game/fuel_wash/car_washer_manager.h"
#include "game/fuel_wash/car_washer_vehicle.h"
#include "game/fuel_wash/gas_station_manager.h"
#include "game/fuel_wash/water_gun.h"
#include "game/player/surroundings.h"
#include "game/ui/ui_controller.h"

namespace {
// A null sound is accepted, so a bay without that audio source stays silent. While sound is
// switched off, a request to play stops the source instead. A source already playing is left to
// run on, so callers may repeat the request without starting it over.
void PlayOrStop(const Ref<AudioSource>& sound, bool play) {
    if (!sound) {
        return;
    }
    if (play && SoundController::instance->isSoundOn) {
        if (!sound->IsPlaying()) {
            sound->Play();
        }
    } else {
        sound->Stop();
    }
}
} // namespace

void CarWasherManager::SetGunPickedStatus(int shedIndex, bool gunPicked) {
    for (const Ref<Object>& button : gunButtons) {
        button->SetActive(gunPicked);
    }
    // Wherever it is taken up from, beside the next bay or round the end of the bay's wall, the gun makes its own bay
    // the one that the player is in; put back, the bay is again the one whose area they stand in, if any.
    const bool isOutsideItsBay = std::ranges::find(baysAround, shedIndex) == baysAround.end();
    // The index is kept just when a gun is picked up away from its bay: taking bay 1's gun while
    // baysAround holds only 0 stores 1, and putting it back stores -1.
    gunTakenFromOutside = gunPicked && isOutsideItsBay ? shedIndex : -1;
    if (const int bay = BayOfPlayer(); bay != playerAtShedIndex) {
        CountPlayerIn(bay);
    }
    CheckCarWasherProgress(shedIndex, true);
    ShowWashBars();
    if (GasStationManager::instance) {
        GasStationManager::instance->UpdateGameProgressText();
    }
}

void CarWasherManager::PutGunBack() {
    const Ref<Object> held = HeldItem();
    if (held && held->name == WaterGun::kName) {
        held->Get<WaterGun>()->PutGunBack();
    }
}

void CarWasherManager::OnRotateWaterNozle() {
    if (IsValidShed(playerAtShedIndex) && carWashShed[playerAtShedIndex].washerGun) {
        carWashShed[playerAtShedIndex].washerGun->RotateGunNozle();
    }
}

void CarWasherManager::PlayNozelSound() {
    SoundController::instance->OnPlayInteractionSound(carWasherProperties.waterGunNozleSound);
}

void CarWasherManager::UpdatePlayWasherSound(bool canPlay, int shedIndex) {
    if (IsValidShed(shedIndex)) {
        PlayOrStop(carWashShed[shedIndex].waterSoundAudioSoure, canPlay);
    }
}

void CarWasherManager::UpdatePlayMachineSound(bool canPlay, int shedIndex) {
    if (IsValidShed(shedIndex)) {
        PlayOrStop(carWashShed[shedIndex].machineSoundAudioSoure, canPlay);
    }
}

bool CarWasherManager::CheckShedHasMachine(int shedIndex) const {
    return IsValidShed(shedIndex) && bool(carWashShed[shedIndex].autoMachine);
}

bool CarWasherManager::CanStartWashing(int shedIndex) const {
    // The index is tested first, which keeps the array access in range and spares GetCarInShed's
    // warning. StopMachineOnWashComplete clears canStartAutoWash, so a finished car can't be
    // started on again until the flag is set anew.
    return IsValidShed(shedIndex) && carWashShed[shedIndex].canStartAutoWash && GetCarInShed(shedIndex);
}

void CarWasherManager::StartAutoWashMachine(int shedIndex) {
    if (!CheckShedHasMachine(shedIndex) || !CanStartWashing(shedIndex)) {
        UIController::instance->DisplayInstructions("No Car In Washing Area!");
        return;
    }
    AutoCarWashMachine& machine = *carWashShed[shedIndex].autoMachine;
    // A machine stopped midway is brought back to speed; StartMachine is kept for one that is not
    // paused.
    if (machine.animPaused) {
        UnPauseAutoMachine(shedIndex);
    } else {
        machine.StartMachine();
    }
    // After a resume this repeats UnPauseAutoMachine's request, which leaves a hum that is already
    // playing as it is.
    UpdatePlayMachineSound(true, shedIndex);
}

// Stopping is a pause: animPaused stays set, and StartAutoWashMachine resumes the machine by it.
// Like starting, it needs a car at the wash point.
void CarWasherManager::StopAutoMachine(int shedIndex) {
    if (!CheckShedHasMachine(shedIndex) || !CanStartWashing(shedIndex)) {
        UIController::instance->DisplayInstructions("No Car In Washing Area!");
        return;
    }
    if (!carWashShed[shedIndex].autoMachine->animPaused) {
        PauseAutoMachine(shedIndex);
    }
    UpdatePlayMachineSound(false, shedIndex);
}

// Callers must first check the index and that the bay has a machine, since both are used
// unchecked. machineWaterOn is left as it was, which is how UnPauseAutoMachine knows whether the
// water sound has to come back.
void CarWasherManager::PauseAutoMachine(int shedIndex) {
    AutoCarWashMachine& machine = *carWashShed[shedIndex].autoMachine;
    machine.HandleMachineSpeed(0);
    machine.animPaused = true;
    if (machine.machineWaterOn) {
        UpdatePlayWasherSound(false, shedIndex);
    }
    UpdatePlayMachineSound(false, shedIndex);
}

void CarWasherManager::UnPauseAutoMachine(int shedIndex) {
    AutoCarWashMachine& machine = *carWashShed[shedIndex].autoMachine;
    machine.HandleMachineSpeed(1);
    machine.animPaused = false;
    if (machine.machineWaterOn) {
        UpdatePlayWasherSound(true, shedIndex);
    }
    UpdatePlayMachineSound(true, shedIndex);
}

void CarWasherManager::StopMachineOnWashComplete(int shedIndex) {
    if (!IsValidShed(shedIndex)) {
        return;
    }
    CarWashShed& shed = carWashShed[shedIndex];
    // The lever and the hum end with every run, even one whose car the spray had already finished.
    if (shed.autoMachineControlSwitch) {
        shed.autoMachineControlSwitch->StopAutoCarWashMachine();
    }
    UpdatePlayMachineSound(false, shedIndex);
    // Read before the wash point is cleared below, as GetCarInShed would return null after that.
    const Ref<CarWasherVehicle> car = GetCarInShed(shedIndex);
    if (!car) {
        return;
    }
    // With a worker assigned to the bay the wash counts as the staff's, so the car carries no XP
    // for the player.
    car->canGiveXps = !shed.carWashShedEmp;
    car->SetDirtMaskToBlack();
    // UpdateWashPointEmployeeVehicle fills this field only while it is null, so the next car can't
    // take the wash point until it is cleared.
    shed.carAtWashPoint = nullptr;
    shed.canStartAutoWash = false;
    if (shed.carWashShedEmp) {
        if (const Ref<CarWashOperator> operatorWorker = shed.carWashShedEmp->Get<CarWashOperator>()) {
            operatorWorker->servingVehicle = nullptr;
        }
    }
}
