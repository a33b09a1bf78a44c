#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "engine/scene/scene.h"

/// Marks a card that the game may put up of its own accord, such as the daily reward or the league's invitation. It
/// sits on the card's panel, and is running while that is up.
class UnrequestedCard : public Component {
public:
    /// Whether the game put it up this time, rather than the player's press. It goes back to its usual as the card
    /// goes.
    bool unrequested = true;
    bool usuallyUnrequested = true;

    void OnEnable() override;
    void OnDisable() override;
};

/// Puts up the cards that nobody asked for one at a time, in the order they came, and only on a clear screen: with no
/// other card or dialog up, no screen open, such as the computer or a counter, no lesson leading the player by the
/// hand, and the player not at work. After a screen closes a card waits a moment, so that none comes up as the player
/// closes it; on a map, after such a card closes the next waits a minute of play, so that the player is not met by one
/// card after another.
class PopUpQueue : public Component {
public:
    static inline Ref<PopUpQueue> instance;

    /// Off on the menu, whose cards wait only for each other.
    bool waitsForOpenScreens = true;
    /// The screens that may open over a card: those of the HUD's keys, such as the computer on Tab and the pause panel
    /// on Esc, which a card leaves to the HUD, and the level-up, which a sale may bring. One of these opened over a
    /// card puts it aside until the screen closes.
    std::vector<Ref<Object>> screensOverCards;
    /// The layer of the screens that the player opens from the HUD or in the world, such as fast travel, the tools
    /// and a counter: any of them opened while a card is up puts the card aside in the same way.
    Ref<Object> playersScreens;

    void OnCreate() override;
    void OnUpdate() override;

    /// `show` puts the card up when its turn comes, and may then decide against it. A card offered again while it
    /// waits or is up is not offered twice. One that answers a moment, such as leaving the bank, is dropped when it has
    /// waited `keptSeconds` without its turn coming; 0 keeps it.
    void Offer(UnrequestedCard& card, std::function<void()> show, float keptSeconds = 0);
    bool IsWaiting(const UnrequestedCard& card) const;
    /// Whether a card or dialog is up, or a screen open, that a card nobody asked for must wait for.
    bool IsScreenBusy() const;
    static bool IsCardUp();
    /// A screen such as the computer or a counter, or a lesson that leads by the hand.
    bool IsScreenOpen() const;

    /// In a counter's or a machine's view, or with something in hand: a tool, a bucket, a box, the car wash's gun or
    /// a trolley. A card that took the pointer now would stop the task halfway.
    static bool IsPlayerAtWork();

private:
    bool IsPlayersScreenOpen() const;
    void PutAsideUnderScreens();

    struct Waiting {
        Ref<UnrequestedCard> card;
        std::function<void()> show;
        /// When it goes stale, in real seconds, or never.
        float dropAt = 0;
        /// Put aside under a screen: it comes back as that closes, with no minute between.
        bool isPutAside = false;
    };
    std::deque<Waiting> waiting;
    /// When a screen was last seen open, in real seconds.
    float screenSeenAt = -1000;
    /// When a card that nobody asked for was last seen up.
    float cardSeenAt = -1000;
};

/// Puts the card of this panel up through the queue; at once where the map has no queue or the panel no mark.
/// `keptSeconds` as in `PopUpQueue::Offer`.
void OfferCard(Object& panel, std::function<void()> show, float keptSeconds = 0);
/// Puts it up at the player's own press: it is not one that nobody asked for.
void ShowRequestedCard(Object& panel);
