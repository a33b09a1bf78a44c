/*
 * Shows and hides the checkout controls and passes their presses on to the counter the player is
 * working. The counter is looked up at each press, and without one the press does nothing. In
 * return the counter drives the panels, the typed amount and the hints through the shared
 * instance, which is set on creation.
 */
#include "game/retail/counter_panel.h"

#include "engine/ui/graphic.h"
#include "game/core/sound_controller.h"
#include "game/progression/game_objective_ui_manager.h"
#include "game/retail/checkout_counter.h"
#include "game/retail/store.h"
#include "game/ui/ui_controller.h"
#include "platform/device.h"

namespace {

constexpr float kHintSeconds = 2;

// An index outside the list yields an empty reference, so callers can pass on an index that stands
// for no button.
Ref<Object> ButtonAt(const std::vector<Ref<Object>>& buttons, int index) {
    return index >= 0 && index < int(buttons.size()) ? buttons[index] : nullptr;
}

} // namespace

void CounterPanel::OnCreate() {
    instance = this;
}

// The first-person panel and the objectives always get the opposite state of the counter panel, so
// the two sets never show together through this call.
void CounterPanel::EnableCounterPanel(bool enable) {
    UIController::instance->fpsModePanel->SetActive(!enable);
    GameObjectiveUIManager::instance->EnableObjectivesContainer(!enable);
    counterModePanel->SetActive(enable);
}

void CounterPanel::EnableCashExchangePanel(bool enable) {
    cashBillingPanel->SetActive(enable);
    // Hidden whichever way the panel is switched, so a hint from an earlier mistake does not greet
    // the next payment.
    centAnimationRef->SetActive(false);
}

void CounterPanel::EnableCardPanel(bool enable) {
    cardBillingPanel->SetActive(enable);
    cardAnimationRef->SetActive(false);
}

// Leaves neither payment panel showing, and brings the leave button back. To switch panels, call
// this first and then enable the one wanted.
void CounterPanel::ResetCounterPanel() {
    leaveCounterBtn->SetActive(true);
    cashBillingPanel->SetActive(false);
    cardBillingPanel->SetActive(false);
}

Ref<Object> CounterPanel::GetCardBtnByIndex(int index) const {
    return ButtonAt(cardPaymentBtns, index);
}

Ref<Object> CounterPanel::GetCashBtnByIndex(int index) const {
    return ButtonAt(cashPaymentBtns, index);
}

void CounterPanel::UpdateCardEnteredText(std::string_view val) {
    cardEnterAmountText->text = val;
}

void CounterPanel::AnimateCentsContainer() {
    Flash(centAnimationRef);
}

void CounterPanel::AnimateCardDecimal() {
    Flash(cardAnimationRef);
}

// A repeated mistake while the hint is showing starts no further timer, so the hint neither
// restarts nor stays longer.
void CounterPanel::Flash(Ref<Object> hint) {
    if (!hint->IsActive()) {
        hint->SetActive(true);
        // The hint is captured by value because the callback runs after this method has returned.
        After(kHintSeconds, [hint] { hint->SetActive(false); });
    }
}

void CounterPanel::OnExchangeCurrencyPressed(int index) {
    if (const Ref<CheckoutCounter> counter = Store::PlayersCounter()) {
        counter->CreateCash(index);
        Device::Current().Vibrate(Haptic::Light);
    }
}

void CounterPanel::OnCardBtnPressed(std::string_view val) {
    if (const Ref<CheckoutCounter> counter = Store::PlayersCounter()) {
        counter->OnInteractionWithCardSwipeMachine(val);
        Device::Current().Vibrate(Haptic::Light);
    }
}

void CounterPanel::OnUndoExchangeCash() {
    if (const Ref<CheckoutCounter> counter = Store::PlayersCounter()) {
        counter->RollBackCurrancy();
        PlayClick();
    }
}

void CounterPanel::OnResetExchangeCurrency() {
    if (const Ref<CheckoutCounter> counter = Store::PlayersCounter()) {
        counter->OnResetExchangeCurrency();
        PlayClick();
    }
}

void CounterPanel::OnConfirmCash() {
    if (const Ref<CheckoutCounter> counter = Store::PlayersCounter()) {
        counter->OnConfirmChange();
        PlayClick();
    }
}

void CounterPanel::OnLeaveCounter() {
    if (const Ref<CheckoutCounter> counter = Store::PlayersCounter()) {
        counter->LeaveCashCounter();
    }
}
