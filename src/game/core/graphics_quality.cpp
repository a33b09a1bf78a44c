/*
 * Sorts a device into a graphics tier from its processor, memory and GPU, and applies that tier or
 * the player's own choice. DecideQualitySettings must run before a choice is handled, because it
 * fills in the GPU facts and the device's tier that the later checks read. Choices arrive as list
 * indices from 0, while tiers count from 1. Every change of tier goes through SetGameQuality,
 * which keeps the profile, the list and the renderer in step.
 */
#include "game/core/graphics_quality.h"

#include "engine/data/format.h"
#include "engine/render/graphics.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "game/core/game_controller.h"
#include "game/core/localization.h"
#include "game/core/notices.h"
#include "game/core/player_data_manager.h"
#include "game/ui/main_menu.h"
#include "game/ui/ui_controller.h"
#include "platform/device.h"

namespace {

constexpr int kLeastMemoryForMediumMb = 2600;
constexpr int kLeastMemoryForHighMb = 4200;
constexpr float kRefusalSeconds = 3;

// The name is lowered but the parts are not, so the parts must be written in lower case. A part
// may match anywhere in the name.
bool NameHasAny(const std::string& name, std::initializer_list<std::string_view> parts) {
    const std::string lower = ToLower(name);
    return std::ranges::any_of(parts, [&](std::string_view part) { return Contains(lower, part); });
}

bool HasLowProcessor(const DeviceFacts& device) {
    return NameHasAny(device.processorName, {"a53"});
}

// Kept apart from HasLowGraphics because the two choice handlers also ask for it: these GPUs are
// refused anything above Low.
bool HasLimitedGraphics(const DeviceFacts& device) {
    return NameHasAny(device.gpuName, {"adreno 506", "mali-g52", "powervr"});
}

bool HasLowGraphics(const DeviceFacts& device) {
    return device.softwareRendering || HasLimitedGraphics(device) || device.gpuMemoryMb < 700 ||
           device.shaderLevel < 35 ||
           NameHasAny(device.gpuName, {"adreno 304", "adreno 308", "mali-400", "mali-t720", "mali-t760"});
}

bool HasMidGraphics(const DeviceFacts& device) {
    return NameHasAny(device.gpuName, {"adreno 618", "mali-g68"}) || device.gpuMemoryMb < 2000 ||
           device.shaderLevel < 45;
}

bool IsWeak(const DeviceFacts& device) {
    return HasLowProcessor(device) || device.systemMemoryMb < kLeastMemoryForMediumMb;
}

void Tell(std::string_view message) {
    if (UIController::instance) {
        Toast(message);
    } else {
        MainMenu::instance->DisplayResponseText(message);
    }
}

} // namespace

// A tier outside the range takes the nearest one: 0 gives the distances of tier 1, and 5 those of
// tier 3.
TierDistances DistancesOfTier(int tier) {
    constexpr TierDistances kTiers[] = {{20, 45}, {23, 65}, {28, 85}};
    return kTiers[std::clamp(tier, 1, 3) - 1];
}

// The worst fact decides. With a GPU that passes both graphics checks, 2500 MB of system memory
// gives tier 1, 3000 MB tier 2 and 6000 MB tier 3.
int DecideTier(const DeviceFacts& device) {
    if (IsWeak(device) || HasLowGraphics(device)) {
        return 1;
    }
    return HasMidGraphics(device) || device.systemMemoryMb < kLeastMemoryForHighMb ? 2 : 3;
}

void GraphicsQuality::DecideQualitySettings() {
    // Taken by reference, since the GPU name written here is what DecideTier and the later checks
    // of a choice read.
    DeviceFacts& device = Device::Current().facts;
    device.gpuName = Graphics::CurrentDevice().name;
    device.softwareRendering = Graphics::CurrentDevice().isSoftware;
    deviceQltyIndex = DecideTier(device);
    // What the player chose stays, within the one step above its own tier that a device may go.
    const PlayerData& profile = PlayerDataManager::instance->playerData;
    // On a device of tier 1, a stored choice of 3 comes back as 2.
    SetGameQuality(profile.qualityChosen ? std::clamp(profile.selectedQualitySettings, 1, deviceQltyIndex + 1)
                                         : deviceQltyIndex);
}

void GraphicsQuality::ShowOptions() {
    avlQualityStngs->SetOptions({Translate("Low"), Translate("Medium"), Translate("High")});
    avlQualityStngs->SetValue(tier - 1);
}

void GraphicsQuality::UpdateQualitySettings(int index) {
    const DeviceFacts& device = Device::Current().facts;
    // Must come before the one-step rule below, which would grant Medium to a weak device of tier
    // 1.
    if (index >= 1 && (HasLimitedGraphics(device) || IsWeak(device))) {
        avlQualityStngs->SetValue(0);
        ShowRefusal("Your device doesn't support higher graphic settings");
        return;
    }
    // A device may go one step above its own tier. The list then shows what is set, and the player is told why.
    const int granted = std::min(index, deviceQltyIndex) + 1;
    // The index is one less than its tier, so capping it at the device's tier allows one step
    // more. On tier 1, index 2 (High) becomes min(2, 1) + 1 = 2, which is Medium.
    SetGameQuality(granted);
    // Marks the tier as the player's, so that the next boot keeps it. SetGameQuality does not set
    // this, as the boot calls it too.
    PlayerDataManager::instance->playerData.qualityChosen = true;
    if (granted != index + 1) {
        const std::string_view names[] = {"Low", "Medium", "High"};
        const std::string refusal = fmt::format("Your device can take {} graphics at most", names[granted - 1]);
        ShowRefusal(refusal);
        // Outside the settings, as on the menu's first question, the line under the list is not in sight.
        if (!qualityStngMsg->IsActiveInScene()) {
            Tell(refusal);
        }
    }
}

void GraphicsQuality::ShowRefusal(std::string_view refusal) {
    Localize(qualityStngMsg->Get<Text>(), refusal);
    qualityStngMsg->SetActive(true);
    // Drops the timer of an earlier refusal. Without this, a message shown two seconds after
    // another would vanish after one second instead of three.
    CancelCalls("HideRefusal");
    AfterReal(
        kRefusalSeconds, [this] { qualityStngMsg->SetActive(false); }, "HideRefusal");
}

void GraphicsQuality::OnChangeQualityFromInitialPanel(int index) {
    const DeviceFacts& device = Device::Current().facts;
    if (index >= 1 && HasLimitedGraphics(device)) {
        Tell("Your GPU cannot handle higher graphics settings.");
        avlQualityStngs->SetValue(0);
    } else if (HasLowProcessor(device) || (index >= 1 && IsWeak(device))) {
        Tell("Your device doesn't support higher graphic settings");
    } else {
        UpdateQualitySettings(index);
    }
}

void GraphicsQuality::SetGameQuality(int newTier) {
    tier = newTier;
    PlayerDataManager::instance->playerData.selectedQualitySettings = tier;
    ShowOptions();
    Graphics::CurrentSettings().quality = tier - 1;
    if (GameController::instance) {
        GameController::instance->SetDefaultPlayerCamSetting();
    }
}
