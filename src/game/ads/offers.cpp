// The offers that stand in the world: unlocking by videos, double earnings, and the unloading of a truck.

#include "game/ads/auto_unload_by_rv.h"
#include "game/ads/double_earning_offer.h"
#include "game/ads/rewarded_video.h"
#include "game/ads/unlock_by_ad.h"
#include "game/business/business.h"
#include "game/core/game_controller.h"
#include "game/core/notices.h"
#include "game/goods/delivery_truck.h"
#include "game/goods/delivery_truck_manager.h"
#include "game/motel/room.h"
#include "game/motel/room_manager.h"
#include "game/player/surroundings.h"
#include "game/player/tools_manager.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/ui/ui_controller.h"

namespace {

// The refusal text in UnlockStoreByAd::Refusal spells this number out, so the two must change
// together.
constexpr int kGuestsBeforeStores = 2;
/// The tutorial buys the two rooms before this one.
constexpr int kFirstRoomAfterTutorial = 2;
constexpr std::string_view kUnloadingActivated = "AutoUnload Activated!";

/// Names the offer without an interact button. With something in hand the button stays: it is what the hand works
/// by, as a gun's trigger, and nothing that the view sweeps onto afterwards brings it back.
void ShowAsTaken(std::string_view text) {
    UIController::instance->DisplayHoverObjectName(text, true, HoverInstructionType::General);
    if (!HeldItem() && !ToolsManager::instance->IsPaintBrushActive()) {
        UIController::instance->OnChangeInteraction(InteractType::Pick, false);
    }
}

} // namespace

void UnlockByAd::OnHoverItems() {
    OfferInteraction(hoverText);
}

// WatchVideo would check the connection as well, but asking here first means that an offline
// player sees the no-internet panel instead of a refusal.
void UnlockByAd::OnInteract() {
    if (!RequireConnection()) {
        return;
    }
    // An empty text means that nothing stands in the way.
    if (const std::string_view refusal = Refusal(); !refusal.empty()) {
        Toast(refusal);
        return;
    }
    WatchVideo(this, [this] { CountVideo(); });
}

// The returned views point at string literals and so outlive the call; a text put together in here
// would not. Rooms 0 and 1 need just the two motel lessons, while room 2 and above also need
// "Room_2" done.
std::string_view UnlockRoomByAd::Refusal() const {
    if (!IsTutorialDone("Open_Motel") || !IsTutorialDone("Serve_MotelCustomer")) {
        return "Follow Tutorial Instructions!";
    }
    return roomIndex >= kFirstRoomAfterTutorial && !IsTutorialDone("Room_2") ? "Prepare Room 102 First!" : "";
}

void UnlockRoomByAd::CountVideo() {
    Room& room = *RoomManager::instance->GetRoom(roomIndex);
    // The room counts the video before its total is read, so the total includes this one. If 3 are
    // required and 2 were watched, this video makes it 3 and the purchase goes through at once.
    room.OnAdWatchSuccess();
    if (room.GetTotalAdsWatchedToUnlockRoom() >= room.requiredRVToUnlocked) {
        RoomManager::instance->OnPurchaseRoomByAd(roomIndex);
    }
}

std::string_view UnlockStoreByAd::Refusal() const {
    // Only the two stores wait for the motel's lesson and its first guests.
    if (kind != BusinessKind::SuperStore && kind != BusinessKind::ClothStore) {
        return "";
    }
    if (!IsTutorialDone("Open_Motel")) {
        return "Follow Tutorial Instructions!";
    }
    // One guest served is still refused; the second opens the offer.
    const bool hasServed = GameController::instance->gameData.motelCustomerServed >= kGuestsBeforeStores;
    return hasServed ? "" : "Serve 2 Motel Customers First!";
}

void UnlockStoreByAd::CountVideo() {
    // Looked up when the video has ended; if no such business is found, the video changes nothing
    // here.
    if (const Ref<Business> business = Businesses::Find(kind)) {
        business->OnUnlockVideoWatched();
    }
}

void DoubleEarningOffer::OnHoverItems() {
    if (IsBoosting()) {
        ShowAsTaken(wording.active);
    } else {
        OfferInteraction("Earn 2x Cash From Customers!");
    }
}

void DoubleEarningOffer::OnInteract() {
    // Tested again because the interact button can stay visible on a running offer while the
    // player holds something.
    if (IsBoosting()) {
        return;
    }
    // Capturing this is sound because WatchVideo runs the callback only while the owner passed to
    // it still exists.
    WatchVideo(this, [this] {
        Toast(wording.activated);
        Boost();
    });
}

bool DoubleRoomRent::IsBoosting() const {
    return RoomManager::instance->GetRoom(roomId)->doubleEarning.IsRunning();
}

void DoubleRoomRent::Boost() {
    RoomManager::instance->OnDoubleRoomRent(roomId);
}

bool DoubleBusinessIncome::IsBoosting() const {
    const Ref<Business> business = Businesses::Find(kind);
    // A business that is not found counts as not boosting, so the offer is still shown.
    return business && business->doubleEarning.IsRunning();
}

void DoubleBusinessIncome::Boost() {
    if (const Ref<Business> business = Businesses::Find(kind)) {
        business->OnSuccessDoubleEarning();
    }
}

void AutoUnloadByRV::OnHoverItems() {
    if (truck->autoDeliveryOn) {
        ShowAsTaken(kUnloadingActivated);
    } else {
        OfferInteraction("Activate AutoUnload For Current Truck!");
    }
}

void AutoUnloadByRV::OnInteract() {
    if (truck->autoDeliveryOn) {
        return;
    }
    // The truck is looked up after the video instead of being captured, because another one may be
    // active by then, or none. The notice appears only if that truck accepts the unloading.
    WatchVideo(this, [] {
        const Ref<DeliveryTruck> current = DeliveryTruckManager::instance->currentActiveTruck;
        if (current && current->AutoUnloadByRV()) {
            Toast(kUnloadingActivated);
        }
    });
}
