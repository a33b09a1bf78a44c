/*
 * Copies the recorded cash losses into a fixed set of rows. Show fills them before the panel
 * appears, and OnUpdate refills them while it is visible and the list's generation differs from
 * the one last drawn.
 */
#include "game/ui/money_out_panel.h"

#include "engine/ui/graphic.h"
#include "game/core/localization.h"
#include "game/core/wallet.h"

void MoneyOutPanel::Show() {
    Fill();
    panel->SetActive(true);
}

void MoneyOutPanel::OnUpdate() {
    if (panel->IsActiveInScene() && shownGeneration != CashLossesGeneration()) {
        Fill();
    }
}

void MoneyOutPanel::Fill() {
    shownGeneration = CashLossesGeneration();
    const std::deque<CashLoss>& losses = CashLosses();
    // With 3 rows and 5 losses, the losses at index 3 and 4 get no row.
    for (size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        line.object->SetActive(i < losses.size());
        if (i < losses.size()) {
            const CashLoss& loss = losses[i];
            line.when->text = loss.when;
            Localize(line.lostTo, loss.lostTo);
            line.amount->text = fmt::format("-${}", loss.amount);
            Localize(line.cameBack, loss.cameBack > 0 ? fmt::format("${} back", loss.cameBack) : "");
        }
    }
    nothingLost->SetActive(losses.empty());
}
