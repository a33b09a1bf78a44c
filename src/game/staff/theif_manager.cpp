/*
 * Runs robberies as a cycle driven by OnUpdate: a wait for the next one, the robbery with its own
 * timer, then the wait again. startRobberyTimer tells the two phases apart, and neither advances
 * before the saved sacks are loaded or while theifPaused is set. Thieves are spawned into
 * totalThiefsSpawned and leave it through OnThiefGone, which adds what they got away with to
 * totalRobberyAmount and escapedLosses. Those two must change together, since the recovery pays
 * the one and settles the other. TellCashOnTheRun words the standing news from this state, so it
 * is called after the state has changed.
 */
#include "game/staff/theif_manager.h"

#include "engine/ui/graphic.h"
#include "game/business/business.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/notices.h"
#include "game/core/sound_controller.h"
#include "game/core/wallet.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/staff/guard_controller.h"
#include "game/staff/security_guard_manager.h"
#include "game/staff/theifcontroller.h"
#include "game/ui/ui_controller.h"
#include "platform/preferences.h"

namespace {

// Both limits belong to the lower level: 3000 in cash is still TheftLevel1 and 3001 is
// TheftLevel2; 10000 is TheftLevel2 and 10001 is TheftLevel3.
constexpr int kMostCashForLevel1 = 3000;
constexpr int kMostCashForLevel2 = 10000;
constexpr int kSmallestGang = 3;
/// How much more often robberies come, by theft level.
constexpr float kFrequencies[] = {1, 1.2f, 1.5f};
constexpr int kLeastCashWorthRobbing = 50;
constexpr float kRetrySeconds = 10;
constexpr float kShortestRobbery = 10;
constexpr float kIntroDelay = 4;
constexpr float kRecoverOfferSeconds = 15;
constexpr const char* kIntroShown = "showtheifintro";
constexpr const char* kAwaitTutorial = "AwaitTutorial";
constexpr std::string_view kThiefAlert =
    "Thief Alert! It robs the first business that it reaches at once: stop it before the timer runs out to win the "
    "money back.";
constexpr std::string_view kGangAlert =
    "Thieves Gang Alert! They rob the first business that they reach at once: stop them before the timer runs out to "
    "win the money back.";

int PlayerCash() {
    return GameController::instance->gameData.playerCash;
}

bool IsOpen(BusinessKind kind) {
    const Ref<Business> business = Businesses::Find(kind);
    // Thieves come to the front desk whether or not the motel takes guests.
    return kind == BusinessKind::Reception || (business && business->IsBusinessOpend());
}

} // namespace

TheftLevel TheftLevelFor(int cash) {
    return cash <= kMostCashForLevel1   ? TheftLevel::TheftLevel1
           : cash <= kMostCashForLevel2 ? TheftLevel::TheftLevel2
                                        : TheftLevel::TheftLevel3;
}

void TheifManager::OnCreate() {
    instance = this;
    const auto startOnceTaught = [this] {
        if (GameController::instance->gameStarted && IsTutorialDone("Receptionist")) {
            // Ends the polling, so the set-up below runs once; a second run would spawn the saved
            // sacks again.
            CancelCalls(kAwaitTutorial);
            InitilizeTheifManager();
        }
    };
    Every(1, 1, startOnceTaught, kAwaitTutorial);
}

void TheifManager::InitilizeTheifManager() {
    // The callback refills the list from the pickups in the scene, so DropMoney need not add its
    // sack to the record.
    droppedMoney.Load(this, [this] { CollectDroppedMoney(); });
    for (const DroppedMoney& sack : droppedMoney->sacks) {
        DropMoney(sack).SetActive(true);
    }
    ScheduleRobbery();
    isInitilized = true;
}

Object& TheifManager::DropMoney(const DroppedMoney& sack) {
    Object& pickup = money.SpawnInactive(GetObject());
    pickup.SetPosition(sack.position);
    pickup.Get<StolenMoney>()->moneytoAddBack = sack.amount;
    return pickup;
}

void TheifManager::CollectDroppedMoney() {
    droppedMoney->sacks.clear();
    for (const StolenMoney* pickup : GetObject().GetAllInChildren<StolenMoney>(Search::All)) {
        if (!pickup->GetObject().IsBeingDestroyed()) {
            droppedMoney->sacks.push_back({pickup->moneytoAddBack, pickup->Position()});
        }
    }
}

void TheifManager::ScheduleRobbery() {
    theftLevel = TheftLevelFor(PlayerCash());
    // With 600 seconds the wait is 600 at the first level, 600 / 1.2 = 500 at the second and 600 /
    // 1.5 = 400 at the third.
    theifSpawnTimer = initialSpawnTimer / kFrequencies[int(theftLevel)];
}

int TheifManager::PickThiefCount() const {
    const int models = int(avlTheifs.size());
    return theftLevel == TheftLevel::TheftLevel1   ? 1
           : theftLevel == TheftLevel::TheftLevel2 ? Random::Range(1, models - 1)
                                                   : Random::Range(kSmallestGang, models + 1);
}

void TheifManager::OnUpdate() {
    if (isInitilized && !theifPaused) {
        startRobberyTimer ? CountRobberyDown() : AwaitRobbery();
    }
}

void TheifManager::AwaitRobbery() {
    theifSpawnTimer -= Time::Delta();
    if (theifSpawnTimer > 0) {
        return;
    }
    if (PlayerCash() < kLeastCashWorthRobbing) {
        // Added rather than set, so the overshoot of the last frame counts: from -0.02 the next
        // try comes in 9.98 seconds.
        theifSpawnTimer += kRetrySeconds;
    } else {
        Start(StartRobbery());
    }
}

Routine TheifManager::StartRobbery() {
    // Set before the thieves come in over several frames, so that OnUpdate counts this robbery
    // down instead of starting another.
    startRobberyTimer = true;
    robberyDuration = initialRobberyTime;
    totalRobberyAmount = 0;
    escapedLosses.clear();
    isFelledByGuard = false;
    isFelledByPlayer = false;
    // Worked out anew, as the cash may have changed since the robbery was scheduled.
    theftLevel = TheftLevelFor(PlayerCash());
    const int theifCount = PickThiefCount();
    gangSize = theifCount;
    // The gang shares the robbery's percentage: a theftPercent of 10 at the third level makes 30,
    // so four thieves take 7.5 percent each.
    theftPercentagePerTheif = float(GameManager::instance->theftPercent * (int(theftLevel) + 1)) / float(theifCount);

    UIController& hud = *UIController::instance;
    hud.theifTimeContainer->SetActive(true);
    hud.EnableTimerContainerBtn();
    hud.thiefBusterBtn->SetActive(SecurityGuardManager::instance->CanShowThiefBusterBtn());
    SoundController::instance->PlayInGameSound("alarm");

    std::vector<Ref<Object>> unused;
    for (int i = 0; i < theifCount; ++i) {
        // Points repeat only after the others have been used: with three of them, the fourth thief
        // draws from the full list again.
        if (unused.empty()) {
            unused = ThiefSpawnPoints;
        }
        const Ref<Object> point = Random::Pick(unused);
        std::erase(unused, point);
        // Thieves beyond the last model reuse it: with four models, the fifth thief (i = 4) gets
        // index 3.
        SpawnThief(avlTheifs.at(std::min<size_t>(i, avlTheifs.size() - 1)), *point);
        // Spreads the spawning over frames: one thief in the first, then up to two in each that
        // follows.
        if (i % 2 == 0) {
            co_await NextFrame();
        }
    }
    AnnounceRobbery(theifCount);
    SecurityGuardManager::instance->AssignNearestThiefWithDelay();
}

void TheifManager::SpawnThief(const Prefab& model, const Object& point) {
    totalThiefsSpawned.push_back(model.Spawn(point.GetPose(), GetObject()).Get<Theifcontroller>());
    UpdateGuardCount();
}

void TheifManager::AnnounceRobbery(int theifCount) {
    // Money is at risk: the alert reads in the colour of loss. It says that the theft comes as soon as a thief gets to
    // a business, and what the robbery's timer beside it counts: the time left to stop them before they make off.
    TellMoneyLoss(theifCount == 1 ? kThiefAlert : kGangAlert);
    if (theifCount == 1 && Preferences::Current().GetInt(kIntroShown, 0) == 0) {
        After(kIntroDelay, [this] { CheckThiefInstructionPanel(); });
    }
}

void TheifManager::CheckThiefInstructionPanel() {
    thiefInstructionPanel->SetActive(true);
    // Holds OnUpdate too, so the robbery's timer stands still until the panel is closed.
    theifPaused = true;
    Preferences::Current().SetInt(kIntroShown, 1);
}

void TheifManager::HideThiefInstructionPanel() {
    thiefInstructionPanel->SetActive(false);
    theifPaused = false;
}

void TheifManager::CountRobberyDown() {
    if (robberyDuration > 0) {
        robberyDuration -= Time::Delta();
        // The last step can go below zero, which the clamp hides; 65.9 seconds reads as 01 : 05.
        const int seconds = std::max(0, FloorToInt(robberyDuration));
        UIController::instance->theifTimer->text = fmt::format("{:02} : {:02}", seconds / 60, seconds % 60);
        // True here just in the frame that uses up the time, as later frames take the other
        // branch; the news then changes its wording once.
        if (IsRobberyTimeUp()) {
            TellCashOnTheRun();
        }
    } else {
        HideRobberyTimer();
    }
    // The list is also empty before the first thief has spawned, so a robbery lasts at least ten
    // seconds: with 120 it can end below 110. Thieves still about keep it going after the timer
    // has run out.
    if (totalThiefsSpawned.empty() && robberyDuration < initialRobberyTime - kShortestRobbery) {
        EndRobbery();
    }
}

void TheifManager::HideRobberyTimer() {
    UIController& hud = *UIController::instance;
    // Reached in each frame once the time is up, so the work is done just while the timer still
    // shows.
    if (hud.theifTimeContainer->IsActive()) {
        hud.theifTimeContainer->SetActive(false);
        hud.CheckToDisableTimerContainer();
        hud.thiefBusterBtn->SetActive(false);
    }
}

void TheifManager::EndRobbery() {
    // Cleared first, because TellCashOnTheRun goes by it to choose between what is carried and
    // what got away. The recover button likewise goes on before the call at the end, which reads
    // whether it is active.
    startRobberyTimer = false;
    ScheduleRobbery();
    HideRobberyTimer();
    if (totalRobberyAmount > 0) {
        UIController::instance->recoverTheftMoneyBtn->SetActive(true);
        After(kRecoverOfferSeconds, [this] {
            UIController::instance->recoverTheftMoneyBtn->SetActive(false);
            TellCashOnTheRun();
        });
    }
    TellCashOnTheRun();
}

void TheifManager::Tell(std::string_view news) {
    TellMoneyNews(news);
}

void TheifManager::TellCashOnTheRun() {
    if (!startRobberyTimer) {
        // What got away stands for as long as the video that brings it back is offered.
        const bool isOffered = totalRobberyAmount > 0 && UIController::instance->recoverTheftMoneyBtn->IsActive();
        const std::string_view words = escapedLosses.size() == 1
                                           ? "A thief got away with ${} of yours: press Recover to win it back."
                                           : "Thieves got away with ${} of yours in all: press Recover to win it back.";
        StandMoneyLoss(isOffered ? fmt::format(fmt::runtime(words), totalRobberyAmount) : "");
        return;
    }
    int carriers = 0;
    for (const Ref<Theifcontroller>& thief : totalThiefsSpawned) {
        carriers += thief && !thief->IsGone() && thief->AmountStolen() > 0 ? 1 : 0;
    }
    const int carried = CashOnTheRun();
    if (carried <= 0) {
        StandMoneyLoss("");
        return;
    }
    // It comes under the thefts that led to it, and says what the thieves carry now: a gang's, all of theirs together.
    // Once the time is up they head for the exits, and may still be stopped on the way.
    const bool one = carriers == 1;
    const std::string_view words =
        !IsRobberyTimeUp()
            ? (one ? "A thief carries ${} of yours: stop it before the timer runs out to win it back."
                   : "Thieves carry ${} of yours in all: stop them before the timer runs out to win it back.")
            : (one ? "A thief is making off with ${} of yours: stop it to win it back."
                   : "Thieves are making off with ${} of yours in all: stop them to win it back.");
    StandMoneyLoss(fmt::format(fmt::runtime(words), carried));
}

void TheifManager::OnThiefFelled(bool byGuard) {
    (byGuard ? isFelledByGuard : isFelledByPlayer) = true;
}

std::string_view TheifManager::WhoStoppedThem() const {
    if (!isFelledByGuard) {
        return "";
    }
    // None on duty is worded as one, since the guard who felled a thief may have left by now.
    const bool oneGuard = SecurityGuardManager::instance->GuardsOnDuty() <= 1;
    if (isFelledByPlayer) {
        return oneGuard ? "You and your guard stopped the thieves." : "You and your guards stopped the thieves.";
    }
    if (gangSize == 1) {
        return oneGuard ? "Your guard stopped the thief." : "Your guards stopped the thief.";
    }
    return oneGuard ? "Your guard stopped the thieves." : "Your guards stopped the thieves.";
}

void TheifManager::TheftMoneyRecoverSuccess() {
    // Taken out of the field before the news is told, so that TellCashOnTheRun finds nothing left
    // to win back.
    const int amount = std::exchange(totalRobberyAmount, 0);
    ChangeCash(amount);
    // Settles each theft by its own entry; the amounts add up to the sum paid above.
    for (const auto& [lossNumber, taken] : std::exchange(escapedLosses, {})) {
        NoteCashBack(lossNumber, taken);
    }
    TellMoneyBack(fmt::format("Successfully recovered your stolen money of ${}", amount));
    TellCashOnTheRun();
}

int TheifManager::GetTheftAmount() const {
    // Worked out from the cash at this moment, so money spent before the theft lowers it. With
    // 2000 in cash and 7.5 percent it is 150, unless minimumTheftAmount is more.
    return std::max(GameManager::instance->minimumTheftAmount,
                    int(theftPercentagePerTheif / 100 * float(PlayerCash())));
}

int TheifManager::CashOnTheRun() const {
    int carried = 0;
    for (const Ref<Theifcontroller>& thief : totalThiefsSpawned) {
        if (thief && !thief->IsGone()) {
            carried = AddClamped(carried, thief->AmountStolen());
        }
    }
    return carried;
}

const Object& TheifManager::GetRandomRobPoint(bool roaming) const {
    // A copy, filtered afresh because businesses open and close. The front desk always counts as
    // open, so its spots stay for a first theft even when the rest is shut; when roaming, they
    // need onRounds too.
    std::vector<RobPoint> open = RobPoints;
    std::erase_if(open, [&](const RobPoint& spot) { return !IsOpen(spot.business) || (roaming && !spot.onRounds); });
    return *Random::Pick(open).point;
}

void TheifManager::AssignTheifToGuard(GuardController& guard) {
    Ref<Theifcontroller> nearest;
    const auto distanceTo = [&](const Ref<Theifcontroller>& thief) {
        return Distance(thief->Position(), guard.Position());
    };
    for (const Ref<Theifcontroller>& thief : totalThiefsSpawned) {
        // A thief in focus is passed over, as a guard already follows it. Of two equally near, the
        // earlier in the list is kept.
        if (!thief->isInFocus && (!nearest || distanceTo(thief) < distanceTo(nearest))) {
            nearest = thief;
        }
    }
    if (nearest) {
        guard.Follow(*nearest);
    }
}

void TheifManager::OnThiefGone(Theifcontroller& thief, int cashEscaped) {
    // Removed before the news, the count and the reassignment, which read this list.
    std::erase(totalThiefsSpawned, Ref<Theifcontroller>(thief));
    totalRobberyAmount += cashEscaped;
    if (cashEscaped > 0) {
        escapedLosses.emplace_back(thief.LossNumber(), cashEscaped);
    }
    TellCashOnTheRun();
    UpdateGuardCount();
    SecurityGuardManager::instance->AssignNearestThiefWithDelay();
}

void TheifManager::UpdateGuardCount() {
    UIController::instance->theifCountText->text = std::to_string(totalThiefsSpawned.size());
}
