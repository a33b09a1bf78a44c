#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/scene.h"

class Text;

/// The controls of a store's checkout. Every button goes to the counter that the player is working.
class CounterPanel : public Component {
public:
    static inline Ref<CounterPanel> instance;

    void OnCreate() override;

    /// The counter's controls in place of the first-person ones and the objectives, or the reverse.
    void EnableCounterPanel(bool enable);
    void EnableCashExchangePanel(bool enable);
    void EnableCardPanel(bool enable);
    void ResetCounterPanel();
    /// 0 to 9 are the digits, 10 the point, 11 OK, 12 Remove, 13 Clear; empty for any other index.
    Ref<Object> GetCardBtnByIndex(int index) const;
    /// 0 to 4 are the notes and 5 to 9 the coins, largest first; 10 is confirm, 11 undo, 12 reset.
    Ref<Object> GetCashBtnByIndex(int index) const;
    void UpdateCardEnteredText(std::string_view val);
    void AnimateCentsContainer();
    void AnimateCardDecimal();

    void OnExchangeCurrencyPressed(int index);
    void OnUndoExchangeCash();
    void OnResetExchangeCurrency();
    void OnConfirmCash();
    void OnCardBtnPressed(std::string_view val);
    void OnLeaveCounter();
    /// Shows a hint for two seconds, unless it is showing already.
    void Flash(Ref<Object> hint);

    Ref<Object> counterModePanel;
    Ref<Object> cashBillingPanel;
    Ref<Object> cardBillingPanel;
    Ref<Object> leaveCounterBtn;
    std::vector<Ref<Object>> cashPaymentBtns;
    std::vector<Ref<Object>> cardPaymentBtns;
    Ref<Text> cardEnterAmountText;
    /// The hints that coins, or the decimal point, are still missing.
    Ref<Object> centAnimationRef;
    Ref<Object> cardAnimationRef;
};
