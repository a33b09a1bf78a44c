#include "game/retail/serving_lesson.h"

#include "game/progression/game_tutorial_manager.h"

namespace ServingLesson {

namespace {

struct Half {
    PaymentMethod method;
    const char* task;
    /// By Step.
    const char* steps[5];
};

constexpr Half kHalves[] = {
    {PaymentMethod::Card,
     "CardCustomerServe",
     {"CardCustomerWait", "PlyrCounterReachCardCus", "CardCusItemScan", "CusCardScan", "CardPaymentEntered"}},
    {PaymentMethod::Cash,
     "CashCustomerServe",
     {"CashCustomerWait", "PlyrCounterReachCashCus", "CashCusItemScan", "CusCashScan", "CashPaymentEntered"}},
};

const Half* CurrentHalf() {
    for (const Half& half : kHalves) {
        if (!GameTutorialManager::instance->IsAreaTutorialComplete(kArea, half.task)) {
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

bool HasShopperArrived() {
    const Half* half = CurrentHalf();
    return half && GameTutorialManager::instance->IsAreaTutorialComplete(kArea, half->task,
                                                                         half->steps[int(Step::ShopperWaits)]);
}

void Report(Step step) {
    const Half* half = CurrentHalf();
    if (!half) {
        return;
    }
    GameTutorialManager::instance->OnSubTaskComplete(half->task, half->steps[int(step)], kArea);
    if (step == Step::PaymentEntered) {
        GameTutorialManager::instance->SetSubTaskToComplete(kArea, half->task);
    }
}

} // namespace ServingLesson
