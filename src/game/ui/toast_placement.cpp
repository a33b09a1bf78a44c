#include "game/ui/toast_placement.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/scene/roster.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"

namespace {

/// Between a toast and a card and between two toasts, and from the edges of the window, in canvas units.
constexpr float kGap = 6;
constexpr float kEdge = 4;

bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// Where a toast's rectangle would be at its own place, in window pixels.
Rect AtHome(const UiRect& rect, Vec2 home) {
    Rect at = rect.ScreenRect();
    const Vec2 shift = (home - rect.place.offset) * Canvas::ScreenScale();
    return {at.min + shift, at.max + shift};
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

    std::optional<Rect> cards;
    for (const DialogCard* card : Roster<DialogCard>::All()) {
        if (UiSystem::IsShown(card->GetObject())) {
            const Rect at = card->Get<UiRect>()->ScreenRect();
            cards = cards ? Rect{glm::min(cards->min, at.min), glm::max(cards->max, at.max)} : at;
        }
    }
    struct Standing {
        const ClearOfDialogs* toast;
        Rect home;
    };
    std::vector<Standing> toasts;
    bool covers = false;
    for (const ClearOfDialogs* toast : Roster<ClearOfDialogs>::All()) {
        const UiRect& other = *toast->Get<UiRect>();
        toasts.push_back({toast, AtHome(other, toast->home)});
        covers = covers || (cards && Overlap(toasts.back().home, *cards));
    }
    if (!covers) {
        rect.place.offset = home;
        movedTo.reset();
        return;
    }

    // From the top of the window down, as they stand at home.
    std::ranges::sort(toasts, [](const Standing& a, const Standing& b) { return a.home.max.y > b.home.max.y; });
    const float gap = kGap * Canvas::ScreenScale();
    const float edge = kEdge * Canvas::ScreenScale();
    // A pixel to spare, for the rounding of a toast that fits exactly.
    float roomAbove = Screen::Size().y - edge - (cards->max.y + gap) + 1;
    float top = cards->max.y + gap;
    size_t above = 0;
    for (; above < toasts.size() && toasts[above].home.Size().y <= roomAbove; ++above) {
        roomAbove -= toasts[above].home.Size().y + gap;
        top += toasts[above].home.Size().y + gap;
    }
    top -= gap;
    for (size_t i = 0; i < toasts.size(); ++i) {
        if (i == above) {
            top = cards->min.y - gap;
        }
        if (toasts[i].toast == this) {
            if (i >= above && top - toasts[i].home.Size().y + 1 < edge) {
                break; // No room below either: it may as well stay where it is.
            }
            rect.place.offset = home + Vec2(0, top - toasts[i].home.max.y) / Canvas::ScreenScale();
            movedTo = rect.place.offset;
            return;
        }
        top -= toasts[i].home.Size().y + gap;
    }
    rect.place.offset = home;
    movedTo.reset();
}
