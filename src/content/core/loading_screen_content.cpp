/*
 * Builds the loading panel: a stack of postcards, the title, and a card with message, bar and tip.
 * LoadingScreen is given the parts it has to change, and GameManager is given LoadingScreen.
 */
#include "content/core/postcards.h"
#include "content/core/system_screens.h"
#include "content/kit/widgets.h"
#include "engine/data/assets.h"
#include "game/core/game_manager.h"
#include "game/core/loading_screen.h"

void AddLoadingScreen(Object& managers, Object& canvas, GameManager& game) {
    auto& loading = managers.Add<LoadingScreen>();
    game.loadingScreen = loading;
    loading.gameTips = Assets::Load<std::vector<std::string>>("loading_tips.json");

    Object& panel = AddRect(canvas, "LoadingPanel");
    panel.Add<Image>(theme::kWell).blocksPresses = true;
    panel.Add<FreeCursor>();
    loading.loadingPanel = panel;
    // Both lists are filled in the same order, sunset, noon, night, so one index means the same
    // hour in either. All six pictures start inactive, and they are added before the title and the
    // card so that those lie on top.
    for (const Daylight& hour : {kSunset, kNoon, kNight}) {
        loading.desrtLoadingImages.push_back(AddDesertPostcard(panel, hour));
        loading.beachLoadingImages.push_back(AddBeachPostcard(panel, hour));
        loading.desrtLoadingImages.back()->SetActive(false);
        loading.beachLoadingImages.back()->SetActive(false);
    }
    kit::Readout(panel, "Title", "Velloran", at::Top(0, 48, 600, 110), {.size = 92, .outline = true}).outlineWidth = 4;

    Object& card = kit::Card(panel, "Progress", at::Bottom(0, 24, 820, 124), theme::kGlass, 20);
    loading.loadingIns = kit::Readout(card, "Message", "", Place::Top(32, 10, 24), {.size = 22});
    loading.loadingBarImg = kit::Bar(card, "Bar", Place::Top(20, 48, 24), theme::kAccent);
    loading.loadingBarImg->fillAmount = 0;
    loading.loadingTips = kit::Readout(card, "Tip", "", Place::Bottom(40, 8, 24), {.size = 18});
    loading.loadingTips->markup = true;
}
