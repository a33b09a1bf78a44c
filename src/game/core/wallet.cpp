#include "game/core/wallet.h"

#include "game/core/game_controller.h"
#include "game/ui/ui_controller.h"

void ChangeCash(int amount) {
    GameController::instance->UpdateCash(amount);
    UIController::instance->UpdateCurrency(amount);
}

void ChangeBlitz(int amount) {
    GameController::instance->UpdateBlitz(amount);
    UIController::instance->UpdateBlitz(amount);
}

void GrantXp(int amount, bool useXpBooster) {
    GameController::instance->UpdateXP(amount, useXpBooster);
    UIController::instance->UpdateXP(amount, useXpBooster);
}
