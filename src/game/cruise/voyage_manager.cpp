/*
 * Keeps a voyage's earnings in a saved record and switches the ship's surroundings between harbour
 * and sea. InitializeVoyageData loads the record before anything is added to it here. The scenery
 * is switched in ShowOpenSea, which also cancels a departure still under way, while PullAway moves
 * the harbour frame by frame. The sound methods share the looping sources and one routine for the
 * wave hits.
 */
#include "game/cruise/voyage_manager.h"

#include <algorithm>
#include <limits>

#include "engine/audio/audio_source.h"
#include "game/base/saved_ranges.h"
#include "game/business/business.h"
#include "game/cruise/cruise_manager.h"
#include "game/cruise/sea_scenery.h"
#include "game/cruise/voyage_props_spawner.h"
#include "game/player/controllerinputmanager.h"
#include "game/player/controlsmanager.h"

namespace {

constexpr float kShortestCalm = 8;
constexpr float kLongestCalm = 20;
constexpr float kResumedAmbienceVolume = 0.03f;

// The ship stays where it is; to leave, the harbour moves off: first away from the gangway, then astern.
constexpr float kPullAwaySeconds = 28;
constexpr float kCastOffSeconds = 9;
constexpr float kCastOffDistance = 26;
constexpr float kAcceleration = 1.3f;

// Stretches noise from 0..1 to -1..1, so 0.75 becomes 0.5. Heave and roll read different rows, so
// they don't move in step.
float SignedNoise(float row, float speed) {
    return 2 * PerlinNoise(row, Time::Now() * speed) - 1;
}

} // namespace

void VoyageSavableData::Fields(Archive& archive) {
    archive("cruiseState", cruiseState);
    // Paid into the cash when the voyage ends, so never less than nothing.
    archive("cabinEarnings", cabinEarnings, 0, std::numeric_limits<int>::max());
    archive("superstoreEarnings", superstoreEarnings, 0, std::numeric_limits<int>::max());
    archive("totalVoyageStarted", totalVoyageStarted, 0, kMostCount);
    archive("paidCards", paidCards);
}

Routine VoyageManager::InitializeVoyageData() {
    voyageSavableData.Load(this);
    // What the supermarket takes counts toward the voyage's earnings.
    if (const Ref<Business> supermarket = Businesses::Find(BusinessKind::SuperStore)) {
        supermarket->served.Connect(this, [this](int cash) { AddSuperStoreEarnings(cash); });
    }
    // SetWaterAndOuter needs the props spawner and the controls manager, so both must exist by the
    // time this resumes.
    co_await NextFrame();
    SetWaterAndOuter();
}

// Clears the two sums only; the paid cards and the count of voyages stay in the record.
void VoyageManager::ResetEarningsOnVoyageEnds() {
    voyageSavableData->cabinEarnings = 0;
    voyageSavableData->superstoreEarnings = 0;
}

void VoyageManager::NoteCardPaid(std::string_view objectiveId) {
    if (!IsCardPaid(objectiveId)) {
        voyageSavableData->paidCards.emplace_back(objectiveId);
    }
}

bool VoyageManager::IsCardPaid(std::string_view objectiveId) const {
    return std::ranges::count(voyageSavableData->paidCards, objectiveId) > 0;
}

void VoyageManager::SetWaterAndOuter() {
    ShowOpenSea(CruiseManager::IsOnVoyage());
    VoyagePropsSpawner::Instance->StartPropsSpawning(CruiseManager::IsOnVoyage());
}

void VoyageManager::EnableCutSceneEffect() {
    ShowOpenSea(true);
}

void VoyageManager::DisableCutSceneEffect() {
    ShowOpenSea(false);
}

void VoyageManager::ShowOpenSea(bool atSea) {
    // Stopped first, or a departure still running would move the harbour again on the next frame.
    // The position is reset because PullAway leaves the harbour far off.
    departure.Stop();
    OuterEnv->SetLocalPosition({});
    OuterEnv->SetActive(!atSea);
    WaterStill->SetActive(!atSea);
    WaterDuringVoyage->SetActive(atSea);
    travelVfx->SetActive(atSea);
    // The foam's object is shown before its foam starts, which makes its pool the first time, and hidden after.
    if (atSea) {
        waterFoam->SetActive(true);
    }
    waterFoam->SetSpawning(atSea);
    if (!atSea) {
        waterFoam->SetActive(false);
    }
    Controlsmanager::instance->inputManager->EnableVoyageRollCamera(atSea);
}

void VoyageManager::LeaveHarbour() {
    ShowOpenSea(true);
    departure = Start(PullAway());
}

Routine VoyageManager::PullAway() {
    OuterEnv->SetActive(true);
    // The offset is worked out afresh from the elapsed time. Along x it is half the acceleration
    // times the time squared: 1.3 * 10 * 10 / 2 = 65 units after 10 seconds, and about 510 after
    // 28.
    for (float time = 0; time < kPullAwaySeconds; time += Time::Delta()) {
        OuterEnv->SetLocalPosition(
            {-kAcceleration * time * time / 2, 0, -SmoothStep(0, kCastOffDistance, time / kCastOffSeconds)});
        co_await NextFrame();
    }
    // Reads the cruise's state again, so the harbour returns to its place if the voyage is no
    // longer on.
    SetWaterAndOuter();
}

void VoyageManager::PlayVoyageStartSound() {
    oneShotSource->PlayOneShot("ship_bell");
    oneShotSource->PlayOneShot("ship_horn");
    StartLoops();
}

void VoyageManager::UponResumeVoyagePlayResumedSound() {
    ambienceSource->volume = kResumedAmbienceVolume;
    StartLoops();
}

void VoyageManager::StartLoops() {
    for (const Ref<AudioSource>& loop : {ambienceSource, engineSource, windSource}) {
        loop->Play();
    }
    // Without the stop, a second start would leave two routines playing wave hits.
    waveRoutine.Stop();
    waveRoutine = Start(PlayWaveHits());
}

void VoyageManager::StopVoyageSound() {
    for (const Ref<AudioSource>& loop : {ambienceSource, engineSource, windSource}) {
        loop->Stop();
    }
    waveRoutine.Stop();
    oneShotSource->PlayOneShot("ship_bell");
}

Routine VoyageManager::PlayWaveHits() {
    oneShotSource->PlayOneShot("wave_hit", Random::Range(0.7f, 1.0f));
    while (true) {
        co_await Seconds(Random::Range(kShortestCalm, kLongestCalm));
        oneShotSource->PlayOneShot("wave_hit");
    }
}

void VoyageCameraSway::OnLateUpdate() {
    Object& camera = GetObject();
    // The noise sets a speed, not an offset: at full strength the camera rises 0.05 units a second
    // from wherever it stands.
    camera.SetPosition(camera.Position() +
                       camera.Up() * verticalAmplitude * SignedNoise(0.5f, verticalSpeed) * Time::Delta());
    camera.Rotate({0, 0, rollAmplitude * SignedNoise(50.5f, rollSpeed) * Time::Delta()});
}
