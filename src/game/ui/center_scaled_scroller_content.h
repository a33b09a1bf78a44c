#pragma once

#include "engine/scene/scene.h"

class ScrollView;

/// A carousel: a row of cards in a horizontal scroll view that snaps to the nearest card and enlarges it. It sits on
/// the view's content, whose children are the cards, and places them itself.
class CenterScaledScrollerContent : public Component {
public:
    /// Call once the cards exist.
    void InitializeContent(float width, float height);
    /// Does nothing for an index without a card.
    void MoveToCurrentCard(int index);
    void OnDisablePanel();
    void OnLateUpdate() override;

    Ref<ScrollView> scrollView;
    float spacing = 40;
    /// The seconds that a snap takes.
    float autoAdjustTime = 0.4f;

private:
    int CardCount() const { return GetObject().ChildCount(); }
    /// Both in cards, from the first.
    float Scrolled() const;
    void ScrollTo(float cards);
    void PlaceCards();
    void Snap();
    void BeginSnap(int card);

    Vec2 cardSize;
    float targetPosition = 0;
    float autoTransition = 0;
    float prevPosition = 0;
    float secondsStill = 0;
    bool isAutoAdjusting = false;
};

/// The card nearest to a carousel's centre, when it has scrolled by this many cards; exactly half-way goes down.
int NearestCard(float cardsScrolled, int cardCount);
