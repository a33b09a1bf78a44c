/*
 * Shows the loading panel with its message, bar and tip, and turns the renderer's hurry flag on
 * and off along with it. The picture and the tip each have a counter in the preferences, so both
 * carry on from where the last run stopped.
 */
#include "game/core/loading_screen.h"

#include "engine/data/format.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphic.h"
#include "game/core/localization.h"
#include "platform/preferences.h"

namespace {
constexpr std::string_view kPicturePreference = "LoadingImg";
constexpr std::string_view kTipPreference = "TipsCount";
} // namespace

void LoadingScreen::Show(std::string_view msg, float fillVal) {
    loadingPanel->SetActive(true);
    Graphics::CurrentSettings().hurry = true;
    // Writes the current tip without moving on, so repeated calls during one load keep the same
    // tip.
    ShowTip();
    std::string percentage;
    if (fillVal <= 1) {
        loadingBarImg->fillAmount = Clamp01(fillVal);
        // A fill of 0.25 reads "25%".
        percentage = FormatNumber(fillVal * 100, "##0.##") + "%";
    }
    loadingIns->text = Translate(msg) + " " + percentage;
}

void LoadingScreen::Hide() {
    loadingPanel->SetActive(false);
    Graphics::CurrentSettings().hurry = false;
}

bool LoadingScreen::IsShown() const {
    return loadingPanel->IsActive();
}

void LoadingScreen::ShowNextPicture(GameEnvironment map) {
    for (const auto* pictures : {&desrtLoadingImages, &beachLoadingImages}) {
        for (const Ref<Object>& picture : *pictures) {
            picture->SetActive(false);
        }
    }
    const auto& pictures = map == GameEnvironment::Beach ? beachLoadingImages : desrtLoadingImages;
    const int stored = Preferences::Current().GetInt(kPicturePreference);
    // The counter is shared by both maps and may lie past the end of the list. With three pictures
    // it runs 0, 1, 2, and the stored 3 then starts again at 0.
    const int index = stored >= 0 && stored < int(pictures.size()) ? stored : 0;
    pictures[size_t(index)]->SetActive(true);
    Preferences::Current().SetInt(kPicturePreference, index + 1);
}

void LoadingScreen::OnUpdate() {
    if (!IsShown()) {
        return;
    }
    // Counts real time, so tips keep changing whatever the game's time scale is.
    tipsTimer += Time::RealDelta();
    if (tipsTimer >= maximumTipsTime) {
        NextTip();
    }
}

size_t LoadingScreen::TipIndex() const {
    // The remainder keeps a stored count valid if the list of tips has become shorter. The list
    // must not be empty.
    return size_t(Preferences::Current().GetInt(kTipPreference)) % gameTips.size();
}

void LoadingScreen::ShowTip() {
    loadingTips->text = "<color=#FFAE00>" + Translate("TIPS:") + "</color> " + Translate(gameTips[TipIndex()]);
}

void LoadingScreen::NextTip() {
    tipsTimer = 0;
    Preferences::Current().SetInt(kTipPreference, int((TipIndex() + 1) % gameTips.size()));
    ShowTip();
}
