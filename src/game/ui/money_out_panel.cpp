#include "game/ui/money_out_panel.h"

#include "engine/ui/graphic.h"
#include "game/core/localization.h"
#include "game/core/wallet.h"

void MoneyOutPanel::Show() {
    const std::deque<CashLoss>& losses = CashLosses();
    for (size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        line.object->SetActive(i < losses.size());
        if (i < losses.size()) {
            line.when->text = losses[i].when;
            Localize(line.lostTo, losses[i].lostTo);
            line.amount->text = fmt::format("-${}", losses[i].amount);
        }
    }
    nothingLost->SetActive(losses.empty());
    panel->SetActive(true);
}
