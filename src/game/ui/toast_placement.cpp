#include "game/ui/toast_placement.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/scene/roster.h"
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
    if (toast.Get<Image>() || !toast.Get<Layout>()) {
        return rect.ScreenRect();
    }
    std::optional<Rect> shown;
    for (const Object* child : toast.Children()) {
        if (child->IsActive()) {
            const Rect at = child->Get<UiRect>()->ScreenRect();
            shown = shown ? Rect{glm::min(shown->min, at.min), glm::max(shown->max, at.max)} : at;
        }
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

} // namespace

void DialogCard::OnEnable() {
    Roster<DialogCard>::Join(this);
}

void DialogCard::OnDisable() {
    Roster<DialogCard>::Leave(this);
}

void ClearOfDialogs::OnEnable() {
    Roster<ClearOfDialogs>::Join(this);
    home = Get<UiRect>()->place.offset;
}

void ClearOfDialogs::OnDisable() {
    Roster<ClearOfDialogs>::Leave(this);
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
    if (cards.empty() && !amongToasts) {
        rect.place.offset = home;
        movedTo.reset();
        return;
    }
    // Laid out once, for all the cards.
    const UiTree screen = UiTree::OfScreenAround(cards);
    std::vector<Rect> taken;
    for (const Object* card : cards) {
        if (UiSystem::IsShown(*card, screen)) {
            taken.push_back(card->Get<UiRect>()->ScreenRect());
        }
    }
    struct Standing {
        const ClearOfDialogs* toast;
        Rect home;
    };
    std::vector<Standing> toasts;
    for (const ClearOfDialogs* toast : Roster<ClearOfDialogs>::All()) {
        const std::optional<Rect> at = AtHome(*toast->Get<UiRect>(), toast->home);
        if (at && (toast == this || (amongToasts && toast->amongToasts))) {
            toasts.push_back({toast, *at});
        }
    }
    // From the top of the window down, as they stand at home, each takes the nearest place up or down that is clear of
    // the cards and of the toasts before it; one that finds none stays at home.
    std::ranges::sort(toasts, [](const Standing& a, const Standing& b) { return a.home.max.y > b.home.max.y; });
    const float gap = kGap * Canvas::ScreenScale();
    const float edge = kEdge * Canvas::ScreenScale();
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
            // A pixel to spare, for the rounding of a toast that fits exactly.
            return moved.min.y >= edge - 1 && moved.max.y <= Screen::Size().y - edge + 1 &&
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
