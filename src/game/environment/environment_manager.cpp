/*
 * Advances the clock in the game's data and blends the lighting between a day set and a night set.
 * OnUpdate ticks the clock once StartEnvironmentCycle has run. A new time span, a preview or a
 * season leads to ChangeMaps, which picks the set and begins the fade that OnUpdate carries on.
 * The season swaps the skies inside the same two sets, so later changes by the clock keep them.
 */
#include "game/environment/environment_manager.h"

#include "engine/render/material.h"
#include "engine/ui/graphic.h"
#include "game/core/game_controller.h"
#include "game/cruise/cruise_driving_simulation.h"
#include "game/cruise/voyage_props_spawner.h"
#include "game/ui/ui_controller.h"

namespace {

constexpr int kDaySet = 0;
constexpr int kNightSet = 1;
/// The parts of the day, as the clock reads them: night from six in the evening to six in the morning.
constexpr float kNightfall = 0.75f;
constexpr float kDawn = 0.25f;
constexpr float kTwilightSeconds = 5;
constexpr Color kDayWater = Color::Hex(0x165480);
constexpr Color kNightWater = Color::Hex(0x181119);

} // namespace

// Starts from the set's own lighting, so what neither sky nor fog replaces, such as the glow,
// comes from there.
Lighting LightingOf(const EnvLightingData& set) {
    Lighting lighting = set.lightMaps;
    lighting.zenith = set.skyboxMaterial.zenith;
    lighting.horizon = set.skyboxMaterial.horizon;
    lighting.cloudColor = set.skyboxMaterial.cloudColor;
    lighting.cloudCover = set.skyboxMaterial.cloudCover;
    lighting.stars = set.skyboxMaterial.stars;
    lighting.fogColor = set.fogColor;
    return lighting;
}

void EnvironmentManager::SetEnvironmentLights() {
    ChangeMaps(kByTheClock);
}

void EnvironmentManager::StartEnvironmentCycle() {
    dayCycleMinute = float(GameController::instance->dayCycleMinutes);
    startTime = true;
}

void EnvironmentManager::OnUpdate() {
    if (startTime) {
        UpdateGameTime();
        // Set after the first tick, so a change which that tick brings, as in a game resumed at
        // night, shows at once instead of fading.
        hasTicked = true;
    }
    if (fade < 1) {
        fade = Clamp01(fade + Time::RealDelta() / kTwilightSeconds);
        ShowLighting();
    }
}

void EnvironmentManager::UpdateGameTime() {
    if (themePreviewStatus > 0) {
        return;
    }
    GameData& data = GameController::instance->gameData;
    const float dayLength = dayCycleMinute * 60;
    data.currentTime += Time::Delta();
    if (data.currentTime > dayLength) {
        data.currentTime = 0;
        ++data.currentDay;
    }
    // With a 24-minute cycle the day lasts 1440 seconds: it is dark after 1080 and before 360, so
    // night runs on across the reset to 0.
    const bool isDark = data.currentTime > kNightfall * dayLength || data.currentTime < kDawn * dayLength;
    UpdateTimeSpan(isDark ? CurrentTimeSpan::Night : CurrentTimeSpan::Day);
    UIController::instance->UpdateGameTime(data.currentTime, data.currentDay);
    // Exactly nightfall still counts as day in the test above; the next tick that adds time brings
    // the night. During a preview the request waits, because the method returns early.
    if (std::exchange(themeApplyStatus, 0) != 0) {
        data.currentTime = kNightfall * dayLength;
    }
}

void EnvironmentManager::UpdateTimeSpan(CurrentTimeSpan span) {
    if (span != timeSpan) {
        timeSpan = span;
        ChangeMaps(kByTheClock);
    }
}

void EnvironmentManager::ChangeMaps(int timeIndex) {
    if (timeIndex < 0) {
        timeIndex = IsNight() ? kNightSet : kDaySet;
    }
    // Takes what shows now, so a change in mid-fade goes on from the blend without a jump.
    fadingFrom = Lighting::Current();
    fadingTo = LightingOf(lightingData.at(timeIndex));
    fade = hasTicked ? 0 : 1;
    ShowLighting();
    // ShowTextLooks picks the looks by this, so it is set first.
    shownSet = timeIndex;
    ShowTextLooks();

    if (duringVoyageWaterMaterial) {
        duringVoyageWaterMaterial->color = timeIndex == kNightSet ? kNightWater : kDayWater;
    }
    // These two follow the clock, even when the season forces the night's look.
    if (VoyagePropsSpawner::Instance) {
        VoyagePropsSpawner::Instance->UpdatePoolColor(IsNight());
    }
    if (CruiseDrivingSimulation::Instance) {
        CruiseDrivingSimulation::Instance->SwitchMaterial(IsNight());
    }
}

void EnvironmentManager::ShowTextLooks() {
    const std::vector<TextMeshMaterials>& looks = lightingData.at(size_t(shownSet)).textMaterials;
    // Pairs by index, up to the end of the shorter list; a sign with no look here keeps the one it
    // wears.
    for (size_t i = 0; i < looks.size() && i < textMeshes.size(); ++i) {
        if (textMeshes[i] && looks[i].meshMaterial) {
            textMeshes[i]->look = looks[i].meshMaterial;
        }
    }
}

void EnvironmentManager::HandleThemePreview(int value) {
    const CurrentTimeSpan target = value > 0 ? CurrentTimeSpan::Night : defaultTimeSpan;
    if (value > 0) {
        defaultTimeSpan = timeSpan;
    }
    if (target != timeSpan) {
        timeSpan = target;
        ChangeMaps(kByTheClock);
    }
    themePreviewStatus = value;
}

void EnvironmentManager::ShowLighting() {
    Lighting::Current() = Lighting::Blend(fadingFrom, fadingTo, fade);
    for (const Ref<Object>& lights : nightLights) {
        // The lamps switch during the fade, when the blended glow crosses one half.
        lights->SetActive(Lighting::Current().glow > 0.5f);
    }
}

void EnvironmentManager::ApplyTheme(int themeStatus, bool specialEventTheme) {
    themeApplyStatus = themeStatus;
    if (specialEventTheme) {
        HandleSeasonThemePreview(themeStatus);
    }
}

void EnvironmentManager::HandleSeasonThemePreview(int themeStatus) {
    const bool on = themeStatus > 0;
    for (const ThemedSceneObjects& surface : meshesToChange) {
        surface.material->texture = on ? surface.themeTexture : surface.normalTexture;
    }
    // The decor is spawned the first time the season is on; later calls only show or hide it.
    if (themeDecor) {
        themeDecor->SetActive(on);
    } else if (on && themeDecorPrefab) {
        themeDecor = themeDecorPrefab.Spawn(GetObject());
    }
    // Must come before ChangeMaps, which copies the chosen set into the fade's target.
    UseSkies(on ? snowfalllSkybox : defaultSkybox, on ? snowFogColor : defaultFogColor);
    ChangeMaps(on ? kNightSet : kByTheClock);
    snowfallManager->SetActive(on);
}

void EnvironmentManager::UseSkies(const std::array<Skybox, 2>& skyboxes, const std::array<Color, 2>& fogColors) {
    for (const int set : {kDaySet, kNightSet}) {
        lightingData[set].skyboxMaterial = skyboxes[set];
        lightingData[set].fogColor = fogColors[set];
    }
}
