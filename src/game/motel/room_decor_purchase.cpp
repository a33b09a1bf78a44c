// Pricing and buying the decor collection that is being previewed.

#include "engine/ui/controls.h"
#include "game/ads/rewarded_video.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/localization.h"
#include "game/core/notices.h"
#include "game/core/sound_controller.h"
#include "game/core/time_stamp.h"
#include "game/core/wallet.h"
#include "game/motel/customer_manager.h"
#include "game/motel/room.h"
#include "game/motel/room_decor.h"
#include "game/motel/room_decor_ui_manager.h"
#include "game/motel/room_manager.h"
#include "game/player/controlsmanager.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/progression/special_event_manager.h"
#include "game/progression/special_event_ui_manager.h"
#include "game/ui/ui_controller.h"
#include "platform/preferences.h"

namespace {

// The limits on covering a shortfall with a video.
constexpr int kMaxDecorPriceForRV = 12000;
// Counted in a member that starts at zero with this component, whereas the daily count is kept in
// the preferences.
constexpr int kMaxSessionCashRV = 1;
constexpr int kDailyMaxCashRV = 3;
// The window is 82,800 seconds long and starts with the first video, not at midnight.
constexpr double kDailyWindowSeconds = 23 * 3600;
constexpr std::string_view kDailyCountPreference = "DailyDecorRV";
constexpr std::string_view kWindowStartPreference = "DecorRVUTC";

constexpr float kAdmireSeconds = 1;
constexpr float kTutorialStepSeconds = 1.5f;

int PlayerCash() {
    return GameController::instance->gameData.playerCash;
}

// True means that the price has already been taken, so the caller must go on to apply the
// collection. Having exactly the price is enough.
bool PayInEventCurrency(int price) {
    if (GameController::instance->GetSpecialCurrency() >= price) {
        SpecialEventManager::instance->UpdateEventCurrency(-price);
        return true;
    }
    if (SpecialEventUIManager::instance) {
        SpecialEventUIManager::instance->OnDisplayEventPanel();
    }
    Toast("Do Not Have Enough Special Currency!");
    return false;
}

} // namespace

// Returns a reference into the saved counts, through which the count is also reset. A collection
// without an entry gets one at zero. A collection must be current, or CurCollection throws.
int& RoomDecorUIManager::VideosWatched() {
    return savedData->adsWatchCount[CurCollection().colliectionId];
}

void RoomDecorUIManager::SetCurrentCollectionPrice() {
    const RoomDecorCollection& collection = CurCollection();
    // The price depends on the videos watched, so this method has to run again whenever that count
    // changes.
    const int price = collection.PriceAfter(VideosWatched());
    const size_t icon = size_t(collection.priceType);
    Localize(collectionNameText, collection.collectionName);
    Localize(collectionPriceText, price > 0 ? std::to_string(price) : "Free");
    // A price type without an icon of its own falls back to the first one, so the list must not be
    // empty.
    collectionPriceImg->sprite = collectionPriceIcons.at(icon < collectionPriceIcons.size() ? icon : 0);

    const bool isRewarded = collection.secondaryPriceType == RoomDecorPriceType::Rewarded;
    // With a secondary price of 3 videos, one watched leaves 2, and the button reads Free with the
    // count beside it. Two watched leave 1 and the count is hidden. Three leave 0 and the button
    // reads Recover, as the collection is already earned.
    const int remaining = collection.secondaryPrice - VideosWatched();
    // This compares by enum order: only types declared after Currency bring up the second button.
    secondaryPurchaseButton->SetActive(collection.secondaryPriceType > RoomDecorPriceType::Currency);
    secondaryPurchaseImage->SetActive(isRewarded);
    Localize(secondaryPurchaseText, remaining < 1 ? "Recover" : isRewarded ? "Free" : std::to_string(price));
    secondaryAdsCountCntnr->SetActive(isRewarded && remaining > 1);
    secondaryAdsCountText->text = std::to_string(remaining);
}

void RoomDecorUIManager::OnPurchasePress(int priceType) {
    if (IsRoutineRunning() || waitingForCamLerp) {
        Toast("Completing Preview");
        return;
    }
    const RoomDecorCollection& collection = CurCollection();
    // The maximum turns a secondary type that ranks below Currency into Currency, so the second
    // button still has a valid way to pay.
    chosenPriceType =
        priceType <= 0 ? collection.priceType : std::max(collection.secondaryPriceType, RoomDecorPriceType::Currency);
    const int saleValue = curRoom->GetPlacedItemsSellPrice();
    // With nothing to sell there is nothing to warn about, and the purchase goes straight through.
    if (saleValue <= 0) {
        OnConfirmPurchase();
        return;
    }
    confirmText->text = fmt::format("{} <color=#00FF00>{} </color>",
                                    Translate("Your previously placed items in this room will be sold for"), saleValue);
    collectionConfirmPanel->SetActive(true);
}

void RoomDecorUIManager::OnCloseConfirmPanel() {
    collectionConfirmPanel->SetActive(false);
}

// Relies on chosenPriceType from OnPurchasePress. The price is worked out afresh, as time may have
// passed while the panel was open.
void RoomDecorUIManager::OnConfirmPurchase() {
    OnCloseConfirmPanel();
    const int price = CurCollection().PriceAfter(VideosWatched());
    switch (chosenPriceType) {
        case RoomDecorPriceType::Currency:
            if (PlayerCash() < price) {
                DisplayNoCashPanel(price);
            } else {
                ChangeCash(-price);
                RewardAndApply();
            }
            break;
        case RoomDecorPriceType::Special:
            if (PayInEventCurrency(price)) {
                RewardAndApply();
            }
            break;
        case RoomDecorPriceType::Rewarded:
            // Enough videos may have been counted earlier, when the collection was no longer on
            // show; it is then applied without another. This way skips RewardAndApply and so
            // grants no XP.
            if (VideosWatched() >= CurCollection().secondaryPrice) {
                OnSuccessCollectionPurchase();
            } else {
                // The id is copied because another collection may be on show, or none, by the time
                // the video ends.
                const auto count = [this, id = CurCollection().colliectionId] { OnAdWatchSuccess(id); };
                WatchVideo(this, count, {.needsConnection = false, .countsForMilestone = false});
            }
            break;
        case RoomDecorPriceType::None:
        case RoomDecorPriceType::Blitz:
            break;
    }
}

bool RoomDecorUIManager::IsOnOffer(const std::string& collectionId) const {
    // The order matters: CurCollection throws while no collection is chosen, and the first two
    // tests rule that out after a preview has been closed.
    return isInDecorPreviewMode && !IsRoutineRunning() && CurCollection().colliectionId == collectionId;
}

void RoomDecorUIManager::OnAdWatchSuccess(const std::string& collectionId) {
    const int watched = ++savedData->adsWatchCount[collectionId];
    // A video that ends after the player has moved on still counts, and the collection can be recovered later.
    if (!IsOnOffer(collectionId)) {
        return;
    }
    // The new count can change the price, the label and the number of videos left.
    SetCurrentCollectionPrice();
    if (watched >= CurCollection().secondaryPrice) {
        OnSuccessCollectionPurchase();
    }
}

// Covering a shortfall with a video.

void RoomDecorUIManager::InitializeCashRVValues() {
    Preferences& preferences = Preferences::Current();
    // A missing start counts as zero seconds passed, so the stored count stands. Once the window
    // has run out, clearing the start lets the next video open a new one.
    if (SecondsSince(preferences.GetString(kWindowStartPreference)).value_or(0) >= kDailyWindowSeconds) {
        preferences.SetInt(kDailyCountPreference, 0);
        preferences.SetString(kWindowStartPreference, "");
    }
    dailyCashRVCount = preferences.GetInt(kDailyCountPreference);
}

// Expects less cash than the price, so that the difference offered is positive. The player must
// hold more than half: at a price of 12000, 6000 in cash gets the plain panel, while 6001 gets an
// offer to cover 5999.
void RoomDecorUIManager::DisplayNoCashPanel(int decorPrice) {
    if (sessionCashRVCount >= kMaxSessionCashRV || dailyCashRVCount >= kDailyMaxCashRV ||
        decorPrice > kMaxDecorPriceForRV || PlayerCash() <= decorPrice / 2) {
        UIController::instance->EnableNoCashPanel();
        return;
    }
    noCashRVPanel->SetActive(true);
    noCashRVBtn->interactable = true;
    currentCashText->text = fmt::format("${}", PlayerCash());
    rvCashValTxt->text = fmt::format("${}", decorPrice - PlayerCash());
    GameManager::CallGoogleAnalytic("DecorNoCash");
}

void RoomDecorUIManager::OnNoCashRVPressed() {
    // Stops a second press from starting another video; DisplayNoCashPanel enables the button
    // again.
    noCashRVBtn->interactable = false;
    GameManager::CallGoogleAnalytic("DecorCashRVPrsd");
    const auto cover = [this, id = CurCollection().colliectionId] {
        // If the player has moved on by the end of the video, nothing is bought and neither limit
        // is used up.
        if (IsOnOffer(id)) {
            OnNoCashRVSuccess();
        }
    };
    WatchVideo(this, cover, {.needsConnection = false, .countsForMilestone = false});
}

void RoomDecorUIManager::OnNoCashRVSuccess() {
    noCashRVPanel->SetActive(false);
    ++sessionCashRVCount;
    Preferences& preferences = Preferences::Current();
    preferences.SetInt(kDailyCountPreference, ++dailyCashRVCount);
    // Only the first video of a window sets its start; later ones leave it alone, so they cannot
    // prolong the window.
    if (preferences.GetString(kWindowStartPreference).empty()) {
        preferences.SetString(kWindowStartPreference, TimeStampNow());
    }
    // Rent may have come in while the offer was open; it takes no more than the price.
    ChangeCash(-std::min(PlayerCash(), CurCollection().PriceAfter(VideosWatched())));
    RewardAndApply();
    GameManager::CallGoogleAnalytic("DecorCashRVSucs");
}

void RoomDecorUIManager::CloseNoCashPanel() {
    noCashRVPanel->SetActive(false);
    GameManager::CallGoogleAnalytic("DecorCashRVCls");
}

// Applying it.

void RoomDecorUIManager::RewardAndApply() {
    // Granted before applying, while the collection paid for is certain to be the current one.
    GrantXp(CurCollection().xpsToReward);
    OnSuccessCollectionPurchase();
}

// Every way of paying ends here, and the payment must be settled beforehand: resetting the video
// count would alter what PriceAfter returns.
void RoomDecorUIManager::OnSuccessCollectionPurchase() {
    VideosWatched() = 0;
    const int roomIndex = curRoom->room->roomProperties.roomNumber;
    // Room numbers start at 0 but the event names at 1, so room 0 is reported as Room_1.
    GameManager::CallGoogleAnalytic(fmt::format("Room_{}_Theme_Purchased", roomIndex + 1));
    if (roomIndex == 0) {
        After(kTutorialStepSeconds,
              [] { GameTutorialManager::instance->SetSubTaskToComplete("Room_1_Decor", "R1_Decor"); });
    }
    // Storing the handle makes IsRoutineRunning true, which turns away a second purchase or a
    // change of collection while this one is applied.
    routine = Start(ApplyCollection());
}

Routine RoomDecorUIManager::ApplyCollection() {
    // Keeps OnLeavingRoom from closing the preview if the player walks out during the pause below.
    isSpawningPurchasedCollection = true;
    collectionPreviewPanel->SetActive(false);
    SoundController::instance->OnPlayInteractionSound(decorApplySound);
    // The previews become the room's furniture, and the emptied list ensures that a later
    // ClearSpawnedItems cannot destroy them.
    curRoom->ApplyPreview(std::exchange(spawnedCollectionItems, {}));
    // The room's progress is updated before the ready rooms are counted, so that this room can be
    // included in the customer limit.
    curRoom->room->CheckRoomProgress(true);
    CustomerManager::instance->totalCustomersSpawnedLimit = RoomManager::instance->GetReadyRoomCount();
    Controlsmanager::instance->StopMovementAndRotation();
    co_await Seconds(kAdmireSeconds);
    // OnCloseDecorPreview is bypassed on purpose: it would stop this very routine.
    co_await LeavePreview();
    isSpawningPurchasedCollection = false;
}
