#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/scene.h"

class Text;

/// The controls of a store's checkout. Every button goes to the counter that the player is working.
class CounterPanel : public Component {
public:
    void OnExchangeCurrencyPressed(int index);
    void OnUndoExchangeCash();
    void OnResetExchangeCurrency();
    void OnConfirmCash();
    void OnCardBtnPressed(std::string_view val);
    void OnLeaveCounter();
    /// Shows a hint for two seconds, unless it is showing already.
    void Flash(Ref<Object> hint);

    Ref<Object> counterModePanel;
    std::vector<Ref<Object>> cashPaymentBtns;
    std::vector<Ref<Object>> cardPaymentBtns;
    Ref<Text> cardEnterAmountText;
    /// The hints that coins, or the decimal point, are still missing.
    Ref<Object> centAnimationRef;
    Ref<Object> cardAnimationRef;
};
