#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/ui/ui_inputs.h"
#include "engine/ui/ui_rect.h"

class Camera;
class Canvas;
struct Rect;

/// Marks the card of a dialog, which the toasts keep clear of.
class DialogCard : public Component {
public:
    /// Its dialog shades all that is drawn under it, which then need not keep clear of it.
    bool shadesWhatIsUnder = false;
    /// It is part of a screen that covers the HUD, such as the computer's pages, so that the HUD's readouts are out
    /// of sight.
    bool coversTheHud = false;

    void OnEnable() override;
    void OnDisable() override;
};

/// Marks a part of the HUD that the player must see, such as the clock or a dock of buttons: the toasts leave it in
/// sight while no dialog shades it, and a bubble in the world steps out from under it.
class KeptInSight : public Component {
public:
    /// It lies over the dialogs, as the amount that the cash changed by does, so that they never shade it.
    bool overDialogs = false;

    /// Where each running part lies in the window, in the order of Roster<KeptInSight>. All the bubbles and cards that
    /// keep clear of them ask the same, so they are laid out once for all, and again only in a frame after a part
    /// comes or goes or anything that they are laid out from changes, such as the objectives' words.
    static const std::vector<Rect>& ScreenRects();
    /// The same, each with all that the part shows beyond its rectangle, such as the key caps and badges over a dock's
    /// buttons: what a bubble in the world keeps clear of.
    static const std::vector<Rect>& DrawnRects();
    /// Changes whenever ScreenRects does, for those who keep what they worked out from it.
    static unsigned Generation();
    /// Lays them out again at the next asking, since something that they lie in has moved.
    static void Forget();

    void OnEnable() override;
    void OnDisable() override;
};

/// Marks where an amount pops up by a purse or the level, as the cash's "+$N", whether it shows now or not. A toast
/// that the cards leave no room beside keeps off it, so that the amount is read whatever stands over the cards, and the
/// toast does not jump each time the cash changes.
class AmountPlace : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

/// The least step that takes a rectangle in the window clear of all of these, by the gap, and keeps it inside the
/// window: nothing where it is clear already, none where no step is.
std::optional<Vec2> LeastStepClear(const Rect& shown, std::span<const Rect> taken, const Rect& window, float gap);

/// A bubble in the world over a person or a thing, seen from afar, that steps aside from under the parts of the HUD
/// kept in sight, by as little as it can, so that the player sees where it is. Stepped aside, it comes nearer the eye,
/// drawn as much smaller, so that what stands by its place does not cover it. One that finds no room, as a label
/// seen close up, is not drawn while the HUD would hide it. Close up, as a worker's tag beside the player, it is drawn
/// smaller, so that it never fills the view.
class ClearOfHud : public Component {
public:
    /// Where it stands in its own place, in the world, as while it has not stepped aside.
    Vec3 HomePosition() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void OnMoved() override;

private:
    /// What its place was worked out from: the camera's pose and view, the window, its plate and where it stands. A
    /// bubble whose person and camera stand still need not be placed again, unless the HUD's parts have moved.
    struct Sight {
        const Camera* camera = nullptr;
        Vec3 eye;
        Quat turn;
        float fieldOfView = 0;
        Vec2 window;
        const Canvas* plate = nullptr;
        Vec2 plateSize;
        float unitsPerMetre = 0;
        float cullDistance = 0;
        Vec3 at;

        bool operator==(const Sight&) const = default;
    };

    /// Whether it stands as it was last put, with nothing that that was worked out from changed since: it has not
    /// moved, nor anything above it, and its camera, window, plate and the parts kept in sight are as they were.
    bool StandsAsPut();
    /// Notes that it stands as put, once its pose has been read, so that the next move of it is heard.
    void NotePut();
    /// Works out its place and puts it there.
    void PutInPlace();
    /// Where it would stand, in the world, to be seen clear of the HUD: at home, or stepped aside; none for not drawn.
    std::optional<Vec3> ClearPlace(const Vec3& at);
    std::optional<Vec3> WorkOutPlace(const Camera& camera, const Canvas& canvas, const Vec3& at);
    /// Its own plate, or the first on it, as on a board with words on both faces.
    Ref<Canvas> Plate();
    /// Draws again what it put out.
    void Show();
    /// Sizes it as its place was worked out: as it was put, or smaller close up.
    void KeepSize();

    Ref<Canvas> plate;
    /// UiRect::Revision() when the plate was last looked for, and when the plates were put out.
    std::optional<unsigned> plateSought;
    unsigned hiddenRevision = 0;
    Sight seenFrom;
    /// Whether the last placing was worked out from `seenFrom`, rather than put at home for want of a camera or plate.
    bool placedFromSight = false;
    /// Put as worked out, and no move heard since.
    bool isPut = false;
    std::optional<Vec3> placeSeen;
    /// KeptInSight::Generation() when the place was worked out, if it was worked out from where the parts lie.
    std::optional<unsigned> partsSeen;
    /// Its plates, put out while they would lie under the HUD.
    std::vector<Ref<Canvas>> hidden;
    /// Its local position as it was put.
    Vec3 home;
    /// Where it was moved to, while it is out of its place.
    std::optional<Vec3> movedTo;
    /// What its size as it was put is multiplied by, seen where it was last placed from; its local scale as it was
    /// put, and the scale it was given.
    float shrink = 1;
    /// What its size is multiplied by besides, stepped aside and brought as much nearer the eye.
    float nearer = 1;
    Vec3 homeScale{1};
    std::optional<Vec3> scaledTo;
};

/// Keeps a card of the HUD where it was put, unless a part kept in sight that stands higher lies there, such as the
/// voyage's dial or the objectives as they grow: then it stands just below, as far down as the window allows.
class BelowReadouts : public Component {
public:
    /// How far what it shows stands out above its rectangle, such as the key caps and badges over a dock's buttons, in
    /// canvas units.
    float standsOut = 0;

    void OnEnable() override;
    void OnLateUpdate() override;

private:
    /// Its offset as it was put.
    Vec2 home;
    /// The offset it was moved to, while it is out of its place.
    std::optional<Vec2> movedTo;
    /// What its step down was worked out from: the parts kept in sight, how far it stands out and its place at home.
    /// It is worked out again only when one of them changes.
    unsigned partsSeen = 0;
    float standsOutSeen = 0;
    UiInputs homeSeen;
    Vec2 shiftSeen;
};

/// Keeps a toast where it was put, until a dialog's card or an earlier toast lies there. Then it takes the nearest
/// place up or down that is clear of both, keeping the toasts' order where it can. A place that only lays out others,
/// such as the HUD's column of notices, takes the room of what it shows.
class ClearOfDialogs : public Component {
public:
    /// Off for what lies under the toasts and the dialogs, such as the HUD's notices: it keeps clear of the cards
    /// alone, and of no dialog's card, since the dialog shades it; the toasts pass over it.
    bool amongToasts = true;
    /// In canvas units: a toast's words that would be wider go on more lines, so that it keeps between the panels at
    /// the sides of the HUD, or in the middle of a screen's header; while a dialog shades them, they go on more lines
    /// only where they would be wider than the window. Nothing for no limit.
    float widest = 0;
    /// The share of their usual size that its words take, as in a narrow column.
    float typeShare = 1;

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    /// Whether the cards, and the screens and readouts that it keeps clear of where it can, left it no place clear of
    /// them all, so that it stands clear of the cards alone, or where it covers least of them.
    bool IsWithoutRoom() const { return isWithoutRoom; }

private:
    /// Wraps its words at this width; on one line for 0. Over a screen's header, whose height holds one line, its words
    /// take a smaller type as far as that keeps them on one line.
    void KeepWithin(float width, bool isOverAScreen);

    /// Its offset as it was put.
    Vec2 home;
    /// The offset it was moved to, while it is out of its place.
    std::optional<Vec2> movedTo;
    /// The size of its words as they were put; none before they are first kept within a width.
    float usualSize = 0;
    bool isWithoutRoom = false;
};

/// Between a toast and a card and between two toasts, and from the edges of the window, in canvas units.
inline constexpr float kToastGap = 6;
/// A toast's place was changed outside the placing: what the placing worked out this frame is worked out again.
void ForgetToastPlacing();

/// Holds the HUD's notices. While the player works in a counter's or a machine's own view, such as a till's or the
/// burger machine's, it narrows to a column at a side of the window, under the top bar, so that the notices, still in
/// their order, hide none of the work: at the side that the view's own cards leave clearer, the left where they leave
/// both alike. Once the view is left, it takes its usual place again and the notices stand across the top.
class BesideTheWork : public Component {
public:
    /// Its place in the column at the left, which is mirrored for the right.
    Place atLeft;
    /// In canvas units: a notice's words that would be wider go on more lines there, in a type of this share of their
    /// usual size.
    float widest = 0;
    float typeShare = 1;
    /// Cards that the notices keep clear of only in the column, such as the tutorial's card under the top bar at the
    /// left, which the notices across the top pass beside: enabled while it stands as a column.
    std::vector<Ref<DialogCard>> cardsAtWork;
    /// In canvas units from the top of the window: the top bar, above the first notice in the column, whose parts it
    /// passes under rather than beside.
    float belowTop = 0;

    void OnLateUpdate() override;

private:
    enum class Side { Left, Right };
    /// Whether the player works in such a view, as when a counter's view is on, gliding there or back included.
    static bool IsAtWork();
    /// How much of the column at each side the cards of the screens that take presses cover, such as the cinema's list
    /// of halls at the left, in square window pixels.
    std::array<float, 2> Covered() const;
    /// How far in from its place at its side the column stands clear of the parts of the HUD kept in sight there, such
    /// as the column of buttons at the right, in canvas units.
    float ClearOfTheSide() const;
    /// Puts it at its side.
    void Stand();

    /// Its place as it was put, while it stands as a column; the side it stands at, and how much of its column there
    /// the cards covered when last looked at.
    std::optional<Place> usual;
    Side side = Side::Left;
    float coveredSeen = 0;
    /// Each notice's widest and type as they were put, while the column holds them to its own.
    struct Usual {
        Ref<ClearOfDialogs> notice;
        float widest = 0;
        float typeShare = 1;
    };
    std::vector<Usual> usualNotices;
    /// What the side was chosen from: the rectangles shown and the window.
    unsigned shownSeen = 0;
    Vec2 windowSeen;
    unsigned partsSeen = 0;
    /// How far in from its side it stands, clear of the HUD's parts there.
    float stepIn = 0;
};

/// Takes a place of its own while a screen covers the HUD, such as the foot of the computer's list of pages, where
/// it lies over none of the screen's words, and its usual place again once the screen closes.
class PlaceOverScreens : public Component {
public:
    /// Its place while a screen covers the HUD.
    Place overScreens;

    void OnLateUpdate() override;

private:
    /// Its place as it was put, while it stands over a screen.
    std::optional<Place> usual;
};

/// Lays out what it holds from the right while what that lies over reads from the right: a screen that covers the HUD,
/// such as the computer, or else the HUD. A notice at a side of the window then stands where such a screen's header
/// begins, by its name, rather than over the buttons at the header's other end.
class ReadsAsWhatItLiesOver : public Component {
public:
    void OnLateUpdate() override;
};
