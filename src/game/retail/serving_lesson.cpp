/*
 * Keeps the checkout lesson in step with the tutorial's completion records and holds no state of
 * its own. Each query works out the current half afresh from those records, so the queries and
 * Report agree on which shopper is being taught. Report marks steps done under the current half,
 * and finishing the last step moves the lesson on to the next half. While the waiting step is
 * current, LeadToAShopper picks the first obstacle that keeps shoppers away and gives the guide
 * its words and target.
 */
#include "game/retail/serving_lesson.h"

#include "game/core/game_controller.h"
#include "game/core/notices.h"
#include "game/cruise/cruise_manager.h"
#include "game/motel/customer_manager.h"
#include "game/motel/customer_movement.h"
#include "game/motel/room.h"
#include "game/motel/room_manager.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/progression/tutorial_guide.h"
#include "game/progression/tutorial_targets.h"

namespace ServingLesson {

namespace {

// The steps are indexed by casting a Step to int, so their order must follow that enum:
// PaymentTaken is 3, which gives "CusCardScan" in the card half.
struct Half {
    PaymentMethod method;
    const char* task;
    /// By Step.
    const char* steps[5];
};

// The order is the teaching order, because CurrentHalf takes the first entry whose task is not
// done.
constexpr Half kHalves[] = {
    {PaymentMethod::Card,
     "CardCustomerServe",
     {"CardCustomerWait", "PlyrCounterReachCardCus", "CardCusItemScan", "CusCardScan", "CardPaymentEntered"}},
    {PaymentMethod::Cash,
     "CashCustomerServe",
     {"CashCustomerWait", "PlyrCounterReachCashCus", "CashCusItemScan", "CusCashScan", "CashPaymentEntered"}},
};

/// What the player must do for a shopper to come, on the motel and on the ship.
struct Detour {
    // Either text is null where its detour cannot arise, as opening the motel cannot on the ship.
    // LeadToAShopper turns a null into an empty line without a target.
    const char* motel;
    const char* ship;
};

constexpr Detour kCheckInTheWaitingGuest{
    "Shoppers are your motel's guests, and none is staying now. A guest waits at the reception: check them in, and "
    "they will come shopping.",
    "Shoppers are your passengers, and none is in a cabin now. A passenger waits at the reception: check them in, and "
    "they will come shopping."};
constexpr Detour kCleanARoom{
    "Shoppers are your motel's guests, and none is staying now. Clean the room the arrow shows, so that the next guest "
    "can check in.",
    "Shoppers are your passengers, and none is in a cabin now. Clean the cabin the arrow shows, so that the next "
    "passenger can check in."};
constexpr Detour kOpenTheMotel{
    "Shoppers are your motel's guests, and none is staying now. Open the motel on the "
    "computer's home page, and check in the guests who come.",
    nullptr};
constexpr Detour kCheckInTheNextGuest{
    "Shoppers are your motel's guests, and none is staying now. Check in the next guest at the reception, and they "
    "will come shopping.",
    "Shoppers are your passengers, and none is in a cabin now. The next passengers board in harbour: check them in at "
    "the reception."};
constexpr Detour kSailFirst{nullptr,
                            "Shoppers come while the ship is at sea. Start the next voyage, and serve them "
                            "then."};

/// The first dirty room that no cleaner has taken on.
Ref<Room> RoomToClean() {
    for (const Ref<Room>& room : RoomManager::instance->rooms) {
        if (room->GetRoomStatus() == RoomStatus::Dirty && !room->roomProperties.beingCleaned) {
            return room;
        }
    }
    return nullptr;
}

// With the card task done and the cash task open, the loop passes the first entry and returns the
// second. Null means that the lesson is over, and callers must check for it.
const Half* CurrentHalf() {
    for (const Half& half : kHalves) {
        if (!IsTutorialDone(kArea, half.task)) {
            return &half;
        }
    }
    return nullptr;
}

} // namespace

std::optional<PaymentMethod> PaymentBeingTaught() {
    const Half* half = CurrentHalf();
    return half ? std::optional(half->method) : std::nullopt;
}

// Turns false again when the card half is finished, until the cash shopper arrives, and stays
// false after the lesson.
bool HasShopperArrived() {
    const Half* half = CurrentHalf();
    return half && IsTutorialDone(kArea, half->task, half->steps[int(Step::ShopperWaits)]);
}

void LeadToAShopper(bool isShopperOnTheWay) {
    GameTutorialManager& tutorial = *GameTutorialManager::instance;
    const Half* half = CurrentHalf();
    std::string area, task, step;
    // Leaves the guide alone unless the tutorial stands at this very step; otherwise the words of
    // another step would be replaced.
    if (!half || !tutorial.TryGetCurrentTutorialState(area, task, step) || area != kArea ||
        step != half->steps[int(Step::ShopperWaits)]) {
        return;
    }
    const CustomerManager& guests = *CustomerManager::instance;
    // A search of the whole scene, made only when the words lead there.
    const auto desk = [] { return TutorialTargets::FindObject("ReceptionDesk"); };
    const Detour* detour = nullptr;
    Ref<Object> target;
    // The first branch that fits wins, so the order ranks the obstacles. In port, for instance,
    // the voyage comes before any guest who could be lent.
    if (isShopperOnTheWay) {
        detour = nullptr;
    } else if (CruiseManager::instance && CruiseManager::IsVoyageTimeOver()) {
        detour = &kSailFirst;
    } else if (guests.GetCustomerToLend()) {
        detour = nullptr;
    } else if (guests.GetCustomerAtCounter() && RoomManager::instance->GetEmptyRoom() && !guests.receptionist) {
        // Without an empty room, a waiting guest cannot be sent to the desk, so the choice falls
        // through to cleaning a room.
        detour = &kCheckInTheWaitingGuest;
        target = desk();
    } else if (const Ref<Room> room = RoomToClean()) {
        detour = &kCleanARoom;
        const Ref<Object> dirt = TutorialTargets::FindObject("@RoomDirt");
        // Points at the middle of the room when no dirt object is found.
        target = dirt ? dirt : room->GetObject().Find("Middle");
    } else if (!CruiseManager::instance && !GameController::instance->gameData.motelOpenStatus) {
        detour = &kOpenTheMotel;
    } else {
        detour = &kCheckInTheNextGuest;
        target = desk();
    }
    const char* words = !detour ? nullptr : CruiseManager::instance ? detour->ship : detour->motel;
    // Called even without a detour, with empty words and no target, so the guide also hears when a
    // detour has ended.
    tutorial.guide->Redirect(words ? words : "", words ? target : nullptr);
}

void Report(Step step) {
    const Half* half = CurrentHalf();
    if (!half) {
        return;
    }
    GameTutorialManager::instance->OnSubTaskComplete(half->task, half->steps[int(step)], kArea);
    // The last step closes the whole task as well, after which CurrentHalf returns the other half
    // or null. The pointer stays valid, as it points into the constant table.
    if (step == Step::PaymentEntered) {
        GameTutorialManager::instance->SetSubTaskToComplete(kArea, half->task);
    }
}

} // namespace ServingLesson
