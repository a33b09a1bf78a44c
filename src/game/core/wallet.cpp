#include "game/core/wallet.h"

#include "engine/ui/graphic.h"
#include "game/core/game_controller.h"
#include "game/ui/status_bar.h"
#include "game/ui/ui_controller.h"

namespace {

constexpr size_t kLossesKept = 30;

std::deque<CashLoss>& Losses() {
    static std::deque<CashLoss> losses;
    return losses;
}

} // namespace

void ChangeCash(int amount, std::string_view lostTo) {
    GameController::instance->UpdateCash(amount);
    UIController::instance->UpdateCurrency(amount);
    if (amount < 0 && !lostTo.empty()) {
        const StatusBar& bar = *UIController::instance->statusBar;
        Losses().push_front({std::string(lostTo), -amount, bar.dayDisplay->text + " " + bar.timeDisplay->text});
        if (Losses().size() > kLossesKept) {
            Losses().pop_back();
        }
    }
}

const std::deque<CashLoss>& CashLosses() {
    return Losses();
}

void ChangeBlitz(int amount) {
    GameController::instance->UpdateBlitz(amount);
    UIController::instance->UpdateBlitz(amount);
}

void GrantXp(int amount, bool useXpBooster) {
    GameController::instance->UpdateXP(amount, useXpBooster);
    UIController::instance->UpdateXP(amount, useXpBooster);
}
