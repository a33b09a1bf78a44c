#include "game/ui/pop_up_queue.h"

#include "engine/scene/roster.h"
#include "engine/ui/controls.h"
#include "game/business/business.h"
#include "game/business/counter_camera.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/loading_screen.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/ui/toast_placement.h"

namespace {

/// How long the player is back on foot after closing a screen before a card comes up, in real seconds.
constexpr float kAfterScreenSeconds = 2.5f;
/// How long the player plays on a map after closing one card that nobody asked for before the next comes up, in real
/// seconds. At a return after a night away, the offline reward, the daily reward and the league's invitation are all
/// due, and three cards in a row are a wall between the player and the game.
constexpr float kBetweenCardsSeconds = 60;

} // namespace

void UnrequestedCard::OnEnable() {
    Roster<UnrequestedCard>::Join(this);
}

void UnrequestedCard::OnDisable() {
    Roster<UnrequestedCard>::Leave(this);
    unrequested = usuallyUnrequested;
}

void PopUpQueue::OnCreate() {
    instance = this;
}

bool PopUpQueue::IsCardUp() {
    if (!Roster<UnrequestedCard>::All().empty()) {
        return true;
    }
    return std::ranges::any_of(Roster<DialogCard>::All(), &DialogCard::shadesWhatIsUnder);
}

bool PopUpQueue::IsScreenOpen() const {
    if (!waitsForOpenScreens) {
        return false;
    }
    const Ref<GameTutorialManager> tutorial = GameTutorialManager::instance;
    const bool isLessonLeading = tutorial && tutorial->IsAnyActiveTutorial() == GameTutorialManager::Priority::High;
    // Every screen that wants a press keeps the cursor free.
    return !Roster<FreeCursor>::All().empty() || isLessonLeading;
}

bool PopUpQueue::IsPlayerAtWork() {
    if (!Roster<CounterCamera>::All().empty()) {
        return true;
    }
    const Ref<GameController> game = GameController::instance;
    if (game && (game->currentPicketItem || game->currentPickedTool || game->IsMountedOnTrolley())) {
        return true;
    }
    return std::ranges::any_of(Businesses::All(), &Business::IsPlayersWorkUnderWay);
}

bool PopUpQueue::IsScreenBusy() const {
    return IsCardUp() || IsScreenOpen();
}

void PopUpQueue::OnUpdate() {
    const float now = Time::RealNow();
    std::erase_if(waiting,
                  [now](const Waiting& card) { return !card.card || (card.dropAt > 0 && now >= card.dropAt); });
    // The first cards of a visit come as the loading panel goes: it was no screen of the player's.
    const Ref<GameManager> game = GameManager::instance;
    if (game && game->loadingScreen && game->loadingScreen->IsShown()) {
        return;
    }
    PutAsideUnderScreens();
    if (std::ranges::any_of(Roster<UnrequestedCard>::All(), &UnrequestedCard::unrequested)) {
        cardSeenAt = now;
    }
    if (IsCardUp()) {
        return;
    }
    // Work is waited for as a screen is, and a card comes a moment after it ends.
    if (IsScreenOpen() || (waitsForOpenScreens && IsPlayerAtWork())) {
        screenSeenAt = now;
        return;
    }
    if (waiting.empty() || now - screenSeenAt < kAfterScreenSeconds) {
        return;
    }
    // On the menu, whose cards wait only for each other, one follows another at once.
    const bool isSpaced = waitsForOpenScreens && !waiting.front().isPutAside;
    if (isSpaced && now - cardSeenAt < kBetweenCardsSeconds) {
        return;
    }
    const Waiting next = std::move(waiting.front());
    waiting.pop_front();
    next.card->unrequested = true;
    next.show();
}

bool PopUpQueue::IsPlayersScreenOpen() const {
    const bool isListedOpen = std::ranges::any_of(
        screensOverCards, [](const Ref<Object>& screen) { return screen && screen->IsActiveInScene(); });
    if (isListedOpen || !playersScreens) {
        return isListedOpen;
    }
    // Every such screen keeps the cursor free; a card's own panel is never one of them.
    return std::ranges::any_of(Roster<FreeCursor>::All(), [this](const FreeCursor* screen) {
        const Object& object = screen->GetObject();
        return object.IsWithin(*playersScreens) && !object.GetInParent<UnrequestedCard>();
    });
}

void PopUpQueue::PutAsideUnderScreens() {
    if (!IsPlayersScreenOpen()) {
        return;
    }
    // A card waits a moment after it closes, as after any screen.
    screenSeenAt = Time::RealNow();
    const std::vector<UnrequestedCard*> cards = Roster<UnrequestedCard>::All();
    for (UnrequestedCard* card : cards) {
        if (!card->unrequested) {
            continue;
        }
        // It comes back as it was, at the head of the queue.
        const Ref<Object> panel = card->GetObject();
        panel->SetActive(false);
        const auto show = [panel] {
            if (panel) {
                panel->SetActive(true);
            }
        };
        waiting.push_front({.card = *card, .show = show, .isPutAside = true});
    }
}

void PopUpQueue::Offer(UnrequestedCard& card, std::function<void()> show, float keptSeconds) {
    if (IsWaiting(card) || card.IsRunning()) {
        return;
    }
    waiting.push_back(
        {.card = card, .show = std::move(show), .dropAt = keptSeconds > 0 ? Time::RealNow() + keptSeconds : 0});
}

bool PopUpQueue::IsWaiting(const UnrequestedCard& card) const {
    return std::ranges::any_of(waiting, [&card](const Waiting& other) { return other.card.Get() == &card; });
}

void OfferCard(Object& panel, std::function<void()> show, float keptSeconds) {
    const Ref<UnrequestedCard> card = panel.Get<UnrequestedCard>();
    if (!PopUpQueue::instance || !card) {
        show();
        return;
    }
    PopUpQueue::instance->Offer(*card, std::move(show), keptSeconds);
}

void ShowRequestedCard(Object& panel) {
    if (const Ref<UnrequestedCard> card = panel.Get<UnrequestedCard>()) {
        card->unrequested = false;
    }
    panel.SetActive(true);
}
