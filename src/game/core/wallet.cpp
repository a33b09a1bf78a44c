/*
 * Passes each amount to GameController and then to UIController, and keeps a short history of the
 * payments that name a taker. The history is one list for each map, picked by the map selected at
 * the time of the call, while the numbering and the generation counter are shared, so a number
 * belongs to a single entry across both maps.
 */
#include "game/core/wallet.h"

#include <algorithm>
#include <array>

#include "engine/ui/graphic.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/ui/status_bar.h"
#include "game/ui/ui_controller.h"

namespace {

constexpr size_t kLossesKept = 30;

/// The map's own: a player who goes to the other map meets its losses there.
std::deque<CashLoss>& Losses() {
    static std::array<std::deque<CashLoss>, 2> losses;
    return losses.at(size_t(GameManager::instance->GetSelectedEnvEnum()));
}

int lastLossNumber = 0;
unsigned generation = 0;

} // namespace

int ChangeCash(int amount, std::string_view lostTo) {
    GameController::instance->UpdateCash(amount);
    UIController::instance->UpdateCurrency(amount);
    if (amount >= 0 || lostTo.empty()) {
        return 0;
    }
    const StatusBar& bar = *UIController::instance->statusBar;
    // The loss is stored as a positive figure: a change of -50 is listed as 50. New entries go to
    // the front, so the one dropped from the back is the oldest.
    Losses().push_front(
        {++lastLossNumber, std::string(lostTo), -amount, bar.dayDisplay->text + " " + bar.timeDisplay->text});
    if (Losses().size() > kLossesKept) {
        Losses().pop_back();
    }
    ++generation;
    return lastLossNumber;
}

void NoteCashBack(int lossNumber, int amount) {
    // Only the selected map's list is searched. Returns add up over several calls: 20 and then 10
    // make 30.
    const auto loss = std::ranges::find(Losses(), lossNumber, &CashLoss::number);
    if (lossNumber > 0 && loss != Losses().end()) {
        loss->cameBack += amount;
        ++generation;
    }
}

unsigned CashLossesGeneration() {
    return generation;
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
