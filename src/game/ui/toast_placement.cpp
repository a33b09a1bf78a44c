#include "game/ui/toast_placement.h"

#include <algorithm>
#include <unordered_map>

#include "engine/input/input.h"
#include "engine/scene/roster.h"
#include "engine/scene/time.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_tree.h"

namespace {

/// Between a toast and a card and between two toasts, and from the edges of the window, in canvas units.
constexpr float kGap = 6;
constexpr float kEdge = 4;

bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// What a toast shows, in window pixels: its own card, or for a place that lays out others, what it holds that is
/// shown.
std::optional<Rect> Shown(const UiRect& rect) {
    const Object& toast = rect.GetObject();
    const auto fadedOut = [](const Object& object) {
        const auto fade = object.Get<Fade>();
        return fade && fade->alpha <= 0;
    };
    if (fadedOut(toast)) {
        return std::nullopt;
    }
    if (toast.Get<Image>()) {
        return rect.ScreenRect();
    }
    if (!toast.Get<Layout>()) {
        // A place keeps its room while anything in it shows, such as a notice sliding in.
        const bool empty =
            !toast.Children().empty() && std::ranges::none_of(toast.Children(), [&](const Object* child) {
                return child->IsActive() && !fadedOut(*child);
            });
        return empty ? std::nullopt : std::optional(rect.ScreenRect());
    }
    // The column is laid out once for all it holds, rather than once for each of them. What it does not lay out, such
    // as a notice on its way out, lies where its own anchors put it.
    Object& column = rect.GetObject();
    const UiPlacement outer = Locate(column);
    const std::vector<UiSlot> slots = ArrangeChildren(UiParts(column), outer.size, IsMirrored(column));
    auto slot = slots.begin();
    std::optional<Rect> shown;
    for (const Object* child : toast.ChildrenInPlace()) {
        const bool laidOut = slot != slots.end() && slot->parts.object == child;
        if (child->IsActive() && !fadedOut(*child)) {
            const Rect at = laidOut ? (outer.toCanvas * slot->ToParent()).Around(slot->rect.Size())
                                    : child->Get<UiRect>()->ScreenRect();
            shown = shown ? Rect{glm::min(shown->min, at.min), glm::max(shown->max, at.max)} : at;
        }
        slot += laidOut ? 1 : 0;
    }
    return shown;
}

/// Where that would be at the toast's own place.
std::optional<Rect> AtHome(const UiRect& rect, Vec2 home) {
    const std::optional<Rect> at = Shown(rect);
    if (!at) {
        return std::nullopt;
    }
    const Vec2 shift = (home - rect.place.offset) * Canvas::ScreenScale();
    return Rect{at->min + shift, at->max + shift};
}

/// What every toast's placing shares within one frame: where the cards lie and where each toast would stand at home.
/// Laying these out is most of the placing's cost, and all the toasts ask the same. A card or toast that comes or goes
/// forgets it all.
struct ThisFrame {
    int frame = -1;
    /// The rectangles of the cards shown, for each set of cards asked about: the toasts and what lies under them
    /// mostly ask about the same.
    std::vector<std::pair<std::vector<const Object*>, std::vector<Rect>>> taken;
    std::unordered_map<const ClearOfDialogs*, std::optional<Rect>> homes;

    static ThisFrame& Now() {
        ThisFrame& shared = Shared();
        if (shared.frame != Time::Frame()) {
            shared = {};
            shared.frame = Time::Frame();
        }
        return shared;
    }
    static void Forget() { Shared() = {}; }

private:
    static ThisFrame& Shared() {
        static ThisFrame shared;
        return shared;
    }
};

/// The rectangles of the shown cards among these.
std::vector<Rect> Taken(const std::vector<const Object*>& cards) {
    // Laid out once, for all the cards.
    const UiTree screen = UiTree::OfScreenAround(cards);
    std::vector<Rect> taken;
    for (const Object* card : cards) {
        if (UiSystem::IsShown(*card, screen)) {
            taken.push_back(card->Get<UiRect>()->ScreenRect());
        }
    }
    return taken;
}

/// Where the cards lie, shown or not. Finding out which of them are shown takes a layout of their screens.
std::optional<std::vector<Rect>> CardBounds(const std::vector<const Object*>& cards) {
    std::vector<Rect> bounds;
    for (const Object* card : cards) {
        const Ref<UiRect> rect = card->Get<UiRect>();
        if (!rect) {
            return std::nullopt;
        }
        bounds.push_back(rect->ScreenRect());
    }
    return bounds;
}

struct Standing {
    const ClearOfDialogs* toast;
    Rect home;
};

/// Whether each toast from the top down to `toast` stands at home clear of the window's edges, of every card, shown or
/// not, and of the toasts above it. Then none of them moves, whichever of the cards are shown.
template <class Inside>
bool StaysHome(const std::vector<Standing>& toasts, const ClearOfDialogs* toast,
               const std::optional<std::vector<Rect>>& cards, const Inside& isInside) {
    if (!cards) {
        return false;
    }
    for (auto standing = toasts.begin(); standing != toasts.end(); ++standing) {
        const Rect& at = standing->home;
        const auto meets = [&](const Rect& other) { return Overlap(at, other); };
        if (!isInside(at) || std::ranges::any_of(*cards, meets) ||
            std::any_of(toasts.begin(), standing, [&](const Standing& above) { return meets(above.home); })) {
            return false;
        }
        if (standing->toast == toast) {
            return true;
        }
    }
    return false;
}

} // namespace

void DialogCard::OnEnable() {
    Roster<DialogCard>::Join(this);
    ThisFrame::Forget();
}

void DialogCard::OnDisable() {
    Roster<DialogCard>::Leave(this);
    ThisFrame::Forget();
}

void ClearOfDialogs::OnEnable() {
    Roster<ClearOfDialogs>::Join(this);
    ThisFrame::Forget();
    home = Get<UiRect>()->place.offset;
}

void ClearOfDialogs::OnDisable() {
    Roster<ClearOfDialogs>::Leave(this);
    ThisFrame::Forget();
    if (movedTo) {
        Get<UiRect>()->place.offset = home;
        movedTo.reset();
    }
}

void ClearOfDialogs::OnLateUpdate() {
    UiRect& rect = *Get<UiRect>();
    if (!movedTo || rect.place.offset != *movedTo) {
        home = rect.place.offset; // Whoever moved it last chose its place.
    }

    // What lies under the toasts lies under the dialogs too, whose backdrop shades it.
    std::vector<const Object*> cards;
    for (const DialogCard* card : Roster<DialogCard>::All()) {
        if (amongToasts || !card->shadesWhatIsUnder) {
            cards.push_back(&card->GetObject());
        }
    }
    // Something that shows nothing is in nobody's way, nor anything in its.
    const std::optional<Rect> ownHome = cards.empty() && !amongToasts ? std::nullopt : AtHome(rect, home);
    if (!ownHome) {
        rect.place.offset = home;
        movedTo.reset();
        return;
    }
    ThisFrame& shared = ThisFrame::Now();
    // Its own place is looked at afresh, since it may have been put elsewhere since the others looked.
    shared.homes[this] = ownHome;
    std::vector<Standing> toasts;
    for (const ClearOfDialogs* toast : Roster<ClearOfDialogs>::All()) {
        if (toast != this && !(amongToasts && toast->amongToasts)) {
            continue;
        }
        auto [known, isNew] = shared.homes.try_emplace(toast);
        if (isNew) {
            known->second = AtHome(*toast->Get<UiRect>(), toast->home);
        }
        if (known->second) {
            toasts.push_back({toast, *known->second});
        }
    }
    // From the top of the window down, as they stand at home, each takes the nearest place up or down that is clear of
    // the cards and of the toasts before it; one that finds none stays at home.
    std::ranges::sort(toasts, [](const Standing& a, const Standing& b) { return a.home.max.y > b.home.max.y; });
    const float gap = kGap * Canvas::ScreenScale();
    const float edge = kEdge * Canvas::ScreenScale();
    const auto isInside = [&](const Rect& at) {
        // A pixel to spare, for the rounding of a toast that fits exactly.
        return at.min.y >= edge - 1 && at.max.y <= Screen::Size().y - edge + 1;
    };
    if (StaysHome(toasts, this, CardBounds(cards), isInside)) {
        rect.place.offset = home;
        movedTo.reset();
        return;
    }
    auto cardsTaken = std::ranges::find(shared.taken, cards, &decltype(shared.taken)::value_type::first);
    if (cardsTaken == shared.taken.end()) {
        cardsTaken = shared.taken.insert(cardsTaken, {cards, Taken(cards)});
    }
    std::vector<Rect> taken = cardsTaken->second;
    for (const Standing& standing : toasts) {
        const Rect& at = standing.home;
        std::vector<float> shifts{0};
        for (const Rect& other : taken) {
            shifts.push_back(other.max.y + gap - at.min.y);
            shifts.push_back(other.min.y - gap - at.max.y);
        }
        std::ranges::stable_sort(shifts, {}, [](float shift) { return std::abs(shift); });
        const auto isClear = [&](float shift) {
            const Rect moved{at.min + Vec2(0, shift), at.max + Vec2(0, shift)};
            return isInside(moved) &&
                   std::ranges::none_of(taken, [&](const Rect& other) { return Overlap(moved, other); });
        };
        const auto clear = std::ranges::find_if(shifts, isClear);
        const float shift = clear == shifts.end() ? 0 : *clear;
        taken.push_back({at.min + Vec2(0, shift), at.max + Vec2(0, shift)});
        if (standing.toast == this) {
            rect.place.offset = home + Vec2(0, shift) / Canvas::ScreenScale();
            if (shift == 0) {
                movedTo.reset();
            } else {
                movedTo = rect.place.offset;
            }
            return;
        }
    }
    rect.place.offset = home;
    movedTo.reset();
}
