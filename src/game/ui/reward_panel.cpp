#include "game/ui/reward_panel.h"

#include "engine/ui/graphic.h"
#include "game/ads/ads_mediation_manager.h"
#include "game/ads/rewarded_video.h"
#include "game/core/game_manager.h"
#include "game/core/localization.h"
#include "game/core/notices.h"
#include "game/core/wallet.h"
#include "game/cruise/cruise_manager.h"
#include "game/cruise/voyage_manager.h"
#include "game/player/inventory_ui_manager.h"
#include "game/progression/level_up_ui_manager.h"
#include "game/ui/pop_up_queue.h"
#include "game/ui/ui_controller.h"

namespace {
constexpr float kSecondsBeforeClose = 2;
/// The header of a lesson's task, where the other is an objective's.
constexpr int kTaskHeader = 0;
constexpr std::string_view kNoCheckIns = "Cabins: nobody checked in";
constexpr std::string_view kRentPaidAtCheckIn = "Cabins: rent paid at check-in";
constexpr std::string_view kNoShoppers = "Supermarket: nobody shopped";

/// The cabins' line brings nothing either because nobody sailed in a cabin, or because those who did paid their rent as
/// they checked in, and it was counted before: at a panel that came up while they boarded, or in an older save.
bool RentWasPaidBefore(const VoyageManager& earnings) {
    return earnings.GetCabinEarnings() == 0 && earnings.cabinsTakenAtArrival > 0;
}

std::string_view CabinWords(const VoyageManager& earnings) {
    if (earnings.GetCabinEarnings() > 0) {
        return "Cabins";
    }
    return RentWasPaidBefore(earnings) ? kRentPaidAtCheckIn : kNoCheckIns;
}

/// The ship has just come into port, and its voyage's objective is done: what it finishes is the voyage.
bool IsArriving() {
    return CruiseManager::instance && CruiseManager::instance->cruiseState == CruiseState::OffLoad;
}

} // namespace

void UIController::EnableInGameRewardPanel(int headerIndex, std::string_view eventId,
                                           const std::vector<RewardDisplay>& rewards, int rewardCash,
                                           std::function<void(const std::string&)> successAction, Action closeAction) {
    RewardPanel& panel = *rewardPanel;
    panel.inGameRewardId = eventId;
    panel.successInGameRewardResponse = std::move(successAction);
    panel.rewardPanelCloseAction = std::move(closeAction);
    const bool isTask = headerIndex == kTaskHeader;
    Localize(panel.rewardPanelHeader, isTask ? "Task Complete!" : "Objective Complete!");
    panel.ShowRewards(rewards);
    InventoryUIManager::instance->HideMiniInventory();
    _totalVoyageEarnings = VoyageManager::instance ? panel.PayVoyage(rewardCash) : 0;
    // An objective finished by a sale would cover the counter, or the machine's screen, that the player works at: its
    // panel waits until they are back on foot. The voyage's comes as the ship arrives, wherever the player is, since
    // the counters on board close with it. A lesson's task may be taught at a counter, and answers at once.
    const RewardPanel::Waits waits = isTask         ? RewardPanel::Waits::ForNothing
                                     : IsArriving() ? RewardPanel::Waits::ForCards
                                                    : RewardPanel::Waits::ForFoot;
    // The voyage's earnings reach the cash now, while its panel may wait: the line of money news says what came
    // meanwhile.
    if (VoyageManager::instance && !isTask && !RewardPanel::IsClearFor(waits)) {
        TellMoneyNews(fmt::format("The voyage earned ${}", _totalVoyageEarnings + rewardCash));
    }
    panel.Start(panel.ComeUp(waits));
}

bool RewardPanel::IsClearFor(Waits waits) {
    switch (waits) {
        case Waits::ForFoot:
            return UIController::instance->fpsModePanel->IsActive() && !PopUpQueue::IsCardUp();
        case Waits::ForCards:
            return !PopUpQueue::IsCardUp();
        case Waits::ForNothing:
            break;
    }
    return true;
}

Routine RewardPanel::ComeUp(Waits waits) {
    // Nor does it come up under a card that the game or the player put up, such as the daily reward, which would hide
    // it: it follows that card once it has gone.
    co_await Until([waits] { return IsClearFor(waits); });
    inGameRewardPanel->SetActive(true);
    inGameRwdPanelCloseBtn->SetActive(false);
    cornerCloseBtn->SetActive(false);
    LevelUpUiManager::Instance->DisplayConfetti();
    // Its place says that it comes, and when, so that the player does not look for a way out meanwhile.
    nextSoon->GetObject().Parent()->SetActive(true);
    for (int left = int(kSecondsBeforeClose); left > 0; --left) {
        nextSoon->text = fmt::format(fmt::runtime(Translate("Next in {}")), left);
        co_await Seconds(1);
    }
    nextSoon->GetObject().Parent()->SetActive(false);
    inGameRwdPanelCloseBtn->SetActive(true);
    cornerCloseBtn->SetActive(true);
}

void RewardPanel::ShowRewards(const std::vector<RewardDisplay>& rewards) {
    for (size_t i = 0; i < inGameRewardCntnrList.size(); ++i) {
        const RewardRow& row = inGameRewardCntnrList[i];
        row.object->SetActive(i < rewards.size());
        if (i < rewards.size()) {
            row.picture->sprite = rewards[i].rewardImg;
            Localize(row.description, rewards[i].rewardDesc);
            row.permanentTag->SetActive(rewards[i].displayPermanentTag);
        }
    }
}

int RewardPanel::PayVoyage(int rewardCash) {
    VoyageManager& earnings = *VoyageManager::instance;
    const std::pair<Ref<Text>, int> lines[] = {
        {voyage.cabinEarningText, earnings.GetCabinEarnings()},
        {voyage.superStoreEarningText, earnings.GetSuperStoreEarnings()},
        {voyage.yoyageCompletionEarningText, earnings.voyageCompletionBonusEarnings},
        {voyage.ratingBonusEarningText, earnings.ratingBonus},
    };
    int total = 0;
    for (const auto& [text, amount] : lines) {
        text->text = fmt::format("+${}", amount);
        total += amount;
    }
    // A line of nothing says why: the passengers who sailed paid their rent at check-in, before the voyage began, or
    // nobody sailed in a cabin, or nobody shopped. The cabins that did earn have no "+$0" beside their words, which
    // would read as if they had earned nothing; the total still adds only what reaches the cash now.
    Localize(voyage.cabinWords, CabinWords(earnings));
    if (RentWasPaidBefore(earnings)) {
        voyage.cabinEarningText->text.clear();
    }
    Localize(voyage.superStoreWords, earnings.GetSuperStoreEarnings() > 0 ? "Supermarket" : kNoShoppers);
    voyage.rewardCashText->text = fmt::format("+${}", rewardCash);
    voyage.rewardCashText->GetObject().Parent()->SetActive(rewardCash > 0);
    Localize(voyage.vovageDestinatonName, "Reached " + CruiseManager::instance->VoyageCity);
    voyage.totalVoyageEarningText->text = fmt::format("${}", total + rewardCash);
    voyage.tripleText->text = fmt::format(fmt::runtime(Translate("3x the voyage: +${}")), kVoyageVideoFactor * total);
    earnings.ResetEarningsOnVoyageEnds();
    ChangeCash(total);
    return total;
}

void RewardPanel::OnInGameRewardDoublePressed() {
    GameManager::CallGoogleAnalytic("Endpanel_claim3x_click");
    const auto claim = [self = Ref<RewardPanel>(this)](const std::string& message) {
        if (!self || !self->successInGameRewardResponse) {
            return;
        }
        GameManager::CallGoogleAnalytic("Endpanel_claim3x_claimed");
        std::exchange(self->successInGameRewardResponse, nullptr)(message);
        CountWatchedVideo();
    };
    const auto explain = [](const std::string& message) { Toast(message); };
    AdsMediationManager::instance->ShowRewardedVideo(claim, explain);
    GameManager::CallFireBase(inGameRewardId + "_DbldRvPrsd");
}

void UIController::OnCloseInGameRewardPanel(bool btnPrsd) {
    GameManager::CallGoogleAnalytic("Endpanel_next_click");
    rewardPanel->successInGameRewardResponse = nullptr;
    rewardPanel->inGameRewardPanel->SetActive(false);
    if (btnPrsd) {
        GameManager::CallFireBase(rewardPanel->inGameRewardId + "_DbldSkpd");
    }
    if (const Action closeAction = std::exchange(rewardPanel->rewardPanelCloseAction, nullptr)) {
        closeAction();
    }
}
