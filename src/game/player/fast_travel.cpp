/*
 * Sells and carries out trips between the map's destinations. A press on a destination reaches
 * OnClickFastTravel, which turns away destinations that can't be reached or where the player
 * already stands, closes the panel, takes the fare and starts Travel. That routine darkens the
 * screen, has FastTravelManager move the player, and brings the picture back. The two components
 * find each other through static instances set in OnCreate, so both must exist before a trip. The
 * trip count kept in the game data decides the fare.
 */
#include "engine/ui/graphic.h"
#include "game/business/business.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/localization.h"
#include "game/core/notices.h"
#include "game/core/sound_controller.h"
#include "game/core/wallet.h"
#include "game/motel/room.h"
#include "game/player/controlsmanager.h"
#include "game/player/fast_travel_manager.h"
#include "game/player/fast_travel_ui_manager.h"
#include "game/player/inventory_ui_manager.h"
#include "game/player/surroundings.h"
#include "game/ui/ui_controller.h"

namespace {

// FareLine spells out this number and the fare in its texts, so a change to either has to be made
// there too.
constexpr int kFreeTrips = 2;
constexpr int kFareBlitz = 2;
constexpr float kFadeSeconds = 0.2f;
// Counted from the start of the fade-out, so it must stay above kFadeSeconds: at 0.35 against 0.2,
// the move comes about 0.15 seconds after the fade ends.
constexpr float kDarkSeconds = 0.35f;
constexpr float kSparkleDelay = 0.1f;
/// Within this of a destination's landing spot, the player is still at it.
constexpr float kAtDestinationMetres = 3;

} // namespace

void FastTravelManager::OnCreate() {
    instance = this;
}

bool FastTravelManager::CanReach(int index) const {
    // The cast turns a negative index into a huge one, so -1 fails the same test as an index past
    // the end.
    return size_t(index) < allFastTravelAreas.size() && !allFastTravelAreas[index].accessPoints.empty();
}

bool FastTravelManager::IsAt(int index) const {
    return CanReach(index) &&
           Distance(Controlsmanager::instance->Player().Position(),
                    allFastTravelAreas[index].accessPoints.front()->Position()) < kAtDestinationMetres;
}

void FastTravelManager::FastTravelNow(int index) {
    if (!CanReach(index)) {
        return;
    }
    Controlsmanager::instance->StopMovementAndRotation();
    Controlsmanager::instance->ChangePlayerPosition(*allFastTravelAreas[index].accessPoints.front());
    currentAreaIndex = index;
    Businesses::CullInteriors();
    GameManager::CallFireBase("Teleport_Success");
}

void FastTravelUIManager::OnCreate() {
    instance = this;
}

int FastTravelUIManager::Fare() const {
    // Counts 0 and 1 travel free; the third trip, at count 2, is the first to cost 2.
    return GameController::instance->gameData.fastTravelCount < kFreeTrips ? 0 : kFareBlitz;
}

std::string_view FastTravelUIManager::FareLine() const {
    switch (kFreeTrips - GameController::instance->gameData.fastTravelCount) {
        case 2:
            return "2 free trips left, then 2 Blitz a trip";
        case 1:
            return "1 free trip left, then 2 Blitz a trip";
        default:
            return "Each trip costs 2 Blitz";
    }
}

void FastTravelUIManager::EnableTravelPanel(bool status) {
    PlayClick();
    if (IsDecorPreviewOn()) {
        Toast("Can not Travel In Preview Mode!");
        return;
    }
    fastTravelPanel->SetActive(status);
    if (status) {
        // Opens on the first page whichever was left showing, and the fare line is set anew
        // because trips may have used up free ones.
        OnSelectFloor(0);
        Localize(fareText, FareLine());
        InventoryUIManager::instance->HideMiniInventory();
        UIController::instance->ResetFastTravelBtnImg();
        GameManager::CallFireBase("Teleport_PanelOpen");
    }
}

void FastTravelUIManager::OnSelectFloor(int floorIndex) {
    if (size_t(floorIndex) >= floors.size()) {
        return;
    }
    // The tabs are indexed along with the pages, so floorButtons needs at least as many entries as
    // floors.
    for (int floor = 0; floor < int(floors.size()); ++floor) {
        floors[floor]->SetActive(floor == floorIndex);
        floorButtons[floor]->color = floor == floorIndex ? selectedTabColor : unselectedTabColor;
    }
}

void FastTravelUIManager::OnClickFastTravel(int index) {
    if (!FastTravelManager::instance->CanReach(index)) {
        return;
    }
    // Wherever the player stands there already, whether they came by the last trip or walked: a trip there would
    // cost a trip and move nothing. One who has walked off since the last trip may travel back to it.
    if (FastTravelManager::instance->IsAt(index)) {
        Toast("Already At Destination!");
        return;
    }
    GameData& data = GameController::instance->gameData;
    // Read before the count goes up: at count 1 the trip is free, but after the increment it would
    // cost 2.
    const int fare = Fare();
    EnableTravelPanel(false);
    if (data.playerBlitz < fare) {
        UIController::instance->EnableNotEnoughBlitzPanel();
        GameManager::CallFireBase("NoBlitz_Teleport");
        return;
    }
    if (fare > 0) {
        ChangeBlitz(-fare);
    }
    ++data.fastTravelCount;
    PlayHandSound(fastTravelSound);
    OfferDecorButton(false);
    Start(Travel(index));
}

Routine FastTravelUIManager::Travel(int index) {
    UIController::instance->Fade(FADE::FadeOut, kFadeSeconds, 0);
    co_await Seconds(kDarkSeconds);
    // Asked before the move, so it is the room being left whose objects are switched off.
    if (const Ref<Room> room = PlayersRoom()) {
        room->EnableRoomObjects(false);
    }
    FastTravelManager::instance->FastTravelNow(index);
    UIController::instance->Fade(FADE::FadeIn, kFadeSeconds, 0);
    co_await Seconds(kSparkleDelay);
    Controlsmanager::instance->PlayFastTravelFx();
}
