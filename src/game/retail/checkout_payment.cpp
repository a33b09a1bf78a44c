// Taking payment at a counter: change for cash, and the keypad for cards.

#include "engine/math/random.h"
#include "engine/ui/graphic.h"
#include "game/core/game_manager.h"
#include "game/core/localization.h"
#include "game/core/notices.h"
#include "game/core/sound_controller.h"
#include "game/retail/checkout_counter.h"
#include "game/retail/counter_panel.h"
#include "game/retail/till.h"

namespace {
/// A shopper hands over the bill's whole dollars and up to this many more.
constexpr int kMostExtraDollars = 79;
// Used both for a piece gliding to the tray and for one gliding back, where it is also the delay
// before the returning model is destroyed.
constexpr float kFlightSeconds = 0.35f;
constexpr float kTrayRadius = 0.08f;
/// Keeps the notes on the tray from flickering through each other.
constexpr float kPileStep = 0.006f;
constexpr float kCardTolerance = 0.0001f;
constexpr Color kRightChange = Color::Hex(0x00ff00);
constexpr Color kWrongChange = Color::Hex(0xff0000);

std::string Dollars(int cents) {
    return "$" + Till::Amount(cents);
}
} // namespace

// Acts only in PaymentMode and moves the state on at once, so a second tap on the payment does
// nothing and the cash handed over is drawn once for each payment.
void CheckoutCounter::OnInteractionWithCashOrCard(PaymentMethod method) {
    if (cashCounterState != CashCounter::PaymentMode) {
        return;
    }
    customer->UpdateAnimation(false);
    NoteServedByHand();
    Localize(promptText, "");
    if (method == PaymentMethod::Card) {
        cashCounterState = CashCounter::CardBilling;
        PlayCashCounterSound(cardCollectSound);
    } else {
        cashCounterState = CashCounter::CashBilling;
        // Integer division drops the cents before the random dollars are added. A bill of 1250
        // cents gives 12, plus 1 to 79, so the shopper hands over $13 to $91. At least one dollar
        // is added, so the amount exceeds the bill even when that is a whole number of dollars,
        // and some change is due.
        const int given = (totalBill / Till::kDollar + Random::Range(1, kMostExtraDollars + 1)) * Till::kDollar;
        changeRequired = given - totalBill;
        cashBillingTotalBillText->text = Dollars(totalBill);
        amountGivenByCustomer->text = Dollars(given);
        totalChangeRequiredByCustomer->text = Dollars(changeRequired);
        // Compares against changeRequired, so it has to come after that is set.
        ShowChangeGiven();
        EnableCashBillingScreen(true);
        PlayCashCounterSound(cashMachineSound);
    }
    // Picks its panel by cashCounterState, which both branches have set by now.
    ShowPaymentPanel();
    OnPaymentTaken();
}

// Hides both payment panels first, then shows the one that matches the state. In the other two
// states both stay hidden.
void CheckoutCounter::ShowPaymentPanel() const {
    CounterPanel& hud = *CounterPanel::instance;
    hud.ResetCounterPanel();
    hud.UpdateCardEnteredText(cardPaymentAmount);
    if (cashCounterState == CashCounter::CashBilling) {
        hud.EnableCashExchangePanel(true);
    } else if (cashCounterState == CashCounter::CardBilling) {
        hud.EnableCardPanel(true);
    }
}

void CheckoutCounter::EnableCashBillingScreen(bool enable) const {
    cashBillingScreen->SetActive(enable);
    totalBillAmountScreen->SetActive(!enable);
}

// Adds up the list afresh each time, so handing out, undoing and resetting need only change
// ChangeList. A piece's index selects its value in Till::kDenominations as well as its entry in
// exchangedCurrencies, so the two must keep the same order.
int CheckoutCounter::ChangeGiven() const {
    int cents = 0;
    for (const Changegiven& piece : ChangeList) {
        cents += Till::kDenominations[piece.index];
    }
    return cents;
}

// Amounts are whole cents, so the comparison is exact: the text turns green only when not a cent
// is missing or over. Call it after each change to ChangeList.
void CheckoutCounter::ShowChangeGiven() const {
    totalChangeGiventoCustomer->text = Dollars(ChangeGiven());
    totalChangeGiventoCustomer->color = ChangeGiven() == changeRequired ? kRightChange : kWrongChange;
}

void CheckoutCounter::CreateCash(int index) {
    if (index < 0 || index >= int(exchangedCurrencies.size())) {
        Log::Warning("Invalid Exchange Currency Selected");
        return;
    }
    if (cashCounterState != CashCounter::CashBilling) {
        return;
    }
    const ExchangeCurrency& currency = exchangedCurrencies[index];
    Object& model = currency.spawnNote.Spawn(currency.spawnPosition->GetPose());
    // A random spot within the tray's radius, raised by the number of pieces already there. The
    // first lies at height 0 and the fourth at 3 * 0.006 = 0.018.
    const Vec3 onPile = Flat(Random::InsideSphere()) * kTrayRadius + kUp * kPileStep * float(ChangeList.size());
    Tween::Move(model, moneyTreyPos->Position() + onPile, kFlightSeconds);
    ChangeList.push_back({index, model});
    SoundController::instance->OnPlayInteractionSound(currency.currencySound);
    ShowChangeGiven();
    OnAmountChanged();
}

void CheckoutCounter::RollBackCurrancy() {
    if (ChangeList.empty()) {
        return;
    }
    const Changegiven last = ChangeList.back();
    // Off the list before the glide starts, so the amount shown drops at once while the model is
    // still moving.
    ChangeList.pop_back();
    // The piece may still be on its way to the tray, and that movement would pull against the one
    // back.
    Tween::StopAll(*last.model);
    Tween::Move(*last.model, exchangedCurrencies[last.index].spawnPosition->Position(), kFlightSeconds);
    last.model->Destroy(kFlightSeconds);
    ShowChangeGiven();
    OnAmountChanged();
}

void CheckoutCounter::OnResetExchangeCurrency() {
    // The list is emptied before the loop runs, and the loop works on the old contents.
    for (const Changegiven& piece : std::exchange(ChangeList, {})) {
        piece.model->Destroy();
    }
    ShowChangeGiven();
    OnAmountChanged();
}

void CheckoutCounter::OnConfirmChange() {
    if (cashCounterState != CashCounter::CashBilling) {
        return;
    }
    // A distance without sign, so too much change is refused just as too little is. With 750 due
    // and 700 given it is 50, which is under a dollar and also flashes the coin hint.
    const int centsOff = std::abs(ChangeGiven() - changeRequired);
    GameManager::CallFireBase(centsOff == 0 ? "CashCusSrvd" : "InvldCshEntr");
    if (centsOff == 0) {
        CheckOut();
        return;
    }
    Refuse(centsOff, " in coins/cents still missing", "Invalid Change Amount!");
    if (centsOff < Till::kDollar) {
        CounterPanel::instance->AnimateCentsContainer();
    }
}

void CheckoutCounter::OnInteractionWithCardSwipeMachine(std::string_view input) {
    if (cashCounterState != CashCounter::CardBilling) {
        return;
    }
    PlayClick();
    if (input == "OK") {
        ConfirmCardAmount();
    } else {
        cardPaymentAmount = Till::Typed(cardPaymentAmount, input);
    }
    // Runs after OK too, since a failed parse has put the amount back to "0".
    CounterPanel::instance->UpdateCardEnteredText(cardPaymentAmount);
    OnAmountChanged();
}

void CheckoutCounter::ConfirmCardAmount() {
    const std::optional<double> typed = Till::ParseAmount(cardPaymentAmount);
    if (!typed) {
        cardPaymentAmount = "0";
        Toast("Some Error Occurred! Please Try Again!");
        return;
    }
    // Works in dollars as doubles, hence a tolerance in place of equality. For a bill of 1999
    // cents, typing 19.99 matches, while 19.98 is off by 0.01, a hundred times the tolerance.
    const double dollarsOff = std::abs(*typed - double(totalBill) / Till::kDollar);
    GameManager::CallFireBase(dollarsOff < kCardTolerance ? "CardCusSrvd" : "InvldCrdEntr");
    if (dollarsOff < kCardTolerance) {
        CheckOut();
        return;
    }
    Refuse(Till::Cents(dollarsOff), " in point is still missing", "Invalid Amount Entered!");
    if (dollarsOff < 1) {
        CounterPanel::instance->AnimateCardDecimal();
    }
}

// Tells the shopper of the mistake, then picks the message by size: 25 cents off puts "0.25"
// before nearMiss, while a dollar or more shows farMiss without the amount. The state stays as it
// is, so the player can try again.
void CheckoutCounter::Refuse(int centsOff, std::string_view nearMiss, std::string_view farMiss) const {
    customer->OnWrongCheckout();
    const std::string amount = FormatNumber(double(centsOff) / Till::kDollar, "0.0#");
    Toast(centsOff < Till::kDollar ? amount + std::string(nearMiss) : std::string(farMiss));
}

// The shared end of the cash and card paths, reached only once the amount is right.
void CheckoutCounter::CheckOut() {
    customer->OnLeavingArea(false);
    OnServedByPlayer();
}

Ref<Object> CheckoutCounter::GetExpectedButtonToInteract() const {
    switch (cashCounterState) {
        case CashCounter::CashBilling:
            // The change still due falls below zero when too much has been handed out: 750 due
            // less 1000 given passes -250.
            return CounterPanel::instance->GetCashBtnByIndex(Till::NextChangeButton(changeRequired - ChangeGiven()));
        case CashCounter::CardBilling:
            return CounterPanel::instance->GetCardBtnByIndex(Till::NextKey(cardPaymentAmount, totalBill));
        default:
            return nullptr;
    }
}
