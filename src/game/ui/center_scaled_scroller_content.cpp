/*
 * Keeps a row of cards centred on one of them, by first deciding each late update how far the row
 * is scrolled and then laying the cards out to match. Positions are counted in cards, and
 * prevPosition is where the row last was, so a difference from it means that the player moved the
 * row. Updates do nothing until InitializeContent has given a card width.
 */
#include "game/ui/center_scaled_scroller_content.h"

#include "engine/ui/controls.h"

namespace {

constexpr float kCenterScale = 1.1f;
/// How long the row must have rested before it snaps.
constexpr float kRestSeconds = 0.15f;
constexpr float kNoticeableMove = 0.001f;

bool WasWheelTurned() {
    return std::ranges::count(Input::Events(), InputEvent::Type::Wheel, &InputEvent::type) > 0;
}

} // namespace

// Rounding up after taking off a half sends 2.5 to card 2 and 2.6 to card 3; an empty row gives 0.
int NearestCard(float cardsScrolled, int cardCount) {
    return std::clamp(CeilToInt(cardsScrolled - 0.5f), 0, std::max(cardCount - 1, 0));
}

void CenterScaledScrollerContent::InitializeContent(float width, float height) {
    cardSize = {width, height};
    if (const Ref<Layout> layout = Get<Layout>()) {
        layout->SetEnabled(false);
    }
}

void CenterScaledScrollerContent::MoveToCurrentCard(int index) {
    if (index >= 0 && index < CardCount()) {
        PlaceCards();
        ScrollTo(float(index));
        isAutoAdjusting = false;
    }
}

void CenterScaledScrollerContent::OnDisablePanel() {
    isAutoAdjusting = false;
}

void CenterScaledScrollerContent::OnLateUpdate() {
    if (CardCount() > 0 && cardSize.x > 0) {
        Snap();
        PlaceCards();
    }
}

float CenterScaledScrollerContent::Scrolled() const {
    return scrollView->Fraction() * float(CardCount() - 1);
}

void CenterScaledScrollerContent::ScrollTo(float cards) {
    scrollView->SetFraction(cards / float(std::max(CardCount() - 1, 1)));
    // Read back from the view rather than copied from the argument, so that Snap does not take a
    // difference between the two for a move by the player.
    prevPosition = Scrolled();
}

/// The row is as much wider than the view as it takes for the first and the last card to reach the middle.
void CenterScaledScrollerContent::PlaceCards() {
    const float pitch = cardSize.x + spacing;
    const float viewWidth = scrollView->Get<UiRect>()->Size().x;
    // With a view of 800, cards of 200 and a spacing of 40, five cards need 800 + 240 * 4 = 1760.
    Get<UiRect>()->place = Place::Left(viewWidth + pitch * float(CardCount() - 1));
    const float scrolled = Scrolled();
    for (int i = 0; i < CardCount(); ++i) {
        Object& card = GetObject().Child(i);
        card.Get<UiRect>()->place = {.anchorMin = Anchor::kLeft,
                                     .anchorMax = Anchor::kLeft,
                                     .offset = {viewWidth / 2 + pitch * float(i), 0},
                                     .size = cardSize};
        card.SetLocalScale(Lerp(kCenterScale, 1, std::abs(scrolled - float(i))));
    }
}

void CenterScaledScrollerContent::Snap() {
    const float moved = Scrolled() - prevPosition;
    if (std::abs(moved) > kNoticeableMove && WasWheelTurned()) {
        // A notch is less than half a card, and would only snap back.
        const int from = isAutoAdjusting ? int(targetPosition) : NearestCard(prevPosition, CardCount());
        // The wheel's own scroll is undone, so the glide starts where the row was. During a snap
        // the notch counts from the target: a second one on the way from card 1 to card 2 leads on
        // to card 3.
        ScrollTo(prevPosition);
        BeginSnap(std::clamp(from + (moved > 0 ? 1 : -1), 0, CardCount() - 1));
    } else if (std::abs(moved) > kNoticeableMove || scrollView->IsPressed()) {
        // A row that is held still also restarts the wait, so it does not snap while pressed.
        prevPosition = Scrolled();
        isAutoAdjusting = false;
        secondsStill = 0;
    } else if (isAutoAdjusting) {
        autoTransition += Time::RealDelta() / autoAdjustTime;
        // ScrollTo moves prevPosition as well, so each step covers a share of what is left: in
        // steps of 0.1 s out of 0.4 s, a glide from 0 to 1 passes 0.25, 0.625 and 0.906.
        ScrollTo(Lerp(prevPosition, targetPosition, autoTransition));
    } else if ((secondsStill += Time::RealDelta()) > kRestSeconds) {
        BeginSnap(NearestCard(prevPosition, CardCount()));
    }
}

void CenterScaledScrollerContent::BeginSnap(int card) {
    targetPosition = float(card);
    autoTransition = 0;
    isAutoAdjusting = true;
}
