/*
 * Compares the running version with the required and the latest one and shows a panel if it is
 * older than either. Check starts a routine that waits until both texts are filled in and then
 * judges them with CompareVersions. Falling short of the required version hides the later button;
 * falling short of the latest alone leaves it.
 */
#include "game/core/checkforupdate.h"

#include "engine/data/assets.h"
#include "engine/data/format.h"
#include "game/core/game_manager.h"
#include "game/core/localization.h"
#include "platform/services.h"

int Checkforupdate::CompareVersions(std::string_view versionA, std::string_view versionB) {
    std::vector<std::string> partsA = Split(versionA, '.');
    std::vector<std::string> partsB = Split(versionB, '.');
    const size_t count = std::max(partsA.size(), partsB.size());
    // Missing parts count as zero, so 1.2 equals 1.2.0.
    partsA.resize(count, "0");
    partsB.resize(count, "0");
    std::vector<int> numbersA;
    std::vector<int> numbersB;
    // A version that is not all whole numbers ("nan", "9.0-beta") compares as equal, so it never asks for an update.
    for (size_t index = 0; index < count; ++index) {
        const std::optional<int> a = ParseInt(partsA[index]);
        const std::optional<int> b = ParseInt(partsB[index]);
        if (!a || !b) {
            return 0;
        }
        numbersA.push_back(*a);
        numbersB.push_back(*b);
    }
    // The first difference decides, by number and not by text: 1.10 against 1.9 gives 1, because
    // 10 exceeds 9.
    for (size_t index = 0; index < count; ++index) {
        if (numbersA[index] != numbersB[index]) {
            return numbersA[index] < numbersB[index] ? -1 : 1;
        }
    }
    return 0;
}

void Checkforupdate::Check() {
    // Ends a check that is still waiting, so that repeated calls do not pile up routines.
    checking.Stop();
    checking = Start(CheckVersion());
}

Routine Checkforupdate::CheckVersion() {
    const GameManager& game = *GameManager::instance;
    co_await Until([&game] { return !game.requiredVersion.empty() && !game.latestVersion.empty(); });
    const bool forced = CompareVersions(Assets::Version(), game.requiredVersion) < 0;
    if (forced || CompareVersions(Assets::Version(), game.latestVersion) < 0) {
        // "nan" is the configuration's word for no message.
        Localize(updateText, updatePanelTextString == "nan" ? "A new version is available." : updatePanelTextString);
        laterButton->SetActive(!forced);
        updateRequiredPanel->SetActive(true);
    }
}

void Checkforupdate::OnUpdateClick() {
    Device::Current().OpenUrl(Services::Current().addresses.storePage);
}
