#include <algorithm>

#include "engine/input/input.h"
#include "engine/scene/roster.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "game/business/counter_camera.h"
#include "game/ui/toast_placement.h"

// The notices' column beside a counter's or a machine's own view.

bool BesideTheWork::IsAtWork() {
    return !Roster<CounterCamera>::All().empty();
}

std::array<float, 2> BesideTheWork::Covered() const {
    // The column's width at either side, the window's height, in window pixels.
    const Vec2 window = Screen::Size();
    const float scale = Canvas::ScreenScale();
    const float inset = atLeft.offset.x * scale;
    const float width = atLeft.size.x * scale;
    const std::array<Rect, 2> columns = {Rect{{inset, 0}, {inset + width, window.y}},
                                         Rect{{window.x - inset - width, 0}, {window.x - inset, window.y}}};
    std::array<float, 2> covered{};
    for (const FreeCursor* screen : Roster<FreeCursor>::All()) {
        for (const Object* card : screen->GetObject().ChildrenInPlace()) {
            const Ref<UiRect> rect = card->Get<UiRect>();
            if (!card->IsActive() || !rect) {
                continue;
            }
            const Rect at = rect->ScreenRect();
            for (size_t i = 0; i < columns.size(); ++i) {
                const Vec2 size =
                    glm::max(glm::min(columns[i].max, at.max) - glm::max(columns[i].min, at.min), Vec2(0));
                covered[i] += size.x * size.y;
            }
        }
    }
    return covered;
}

float BesideTheWork::ClearOfTheSide() const {
    // The column at its side, in window pixels, and what of the HUD's own stands in its outer half below the top bar,
    // such as the column of buttons at the right, which come back as the view glides out.
    const Vec2 window = Screen::Size();
    const float scale = Canvas::ScreenScale();
    const float inset = atLeft.offset.x * scale;
    const float width = atLeft.size.x * scale;
    const float below = window.y - belowTop * scale;
    const float gap = kToastGap * scale;
    float clear = 0;
    for (const Rect& part : KeptInSight::DrawnRects()) {
        if (part.min.y >= below || part.max.y <= 0 || part.Size().x <= 0) {
            continue;
        }
        if (side == Side::Left && part.max.x > inset && part.max.x < inset + width / 2) {
            clear = std::max(clear, part.max.x + gap - inset);
        } else if (side == Side::Right && part.min.x < window.x - inset && part.min.x > window.x - inset - width / 2) {
            clear = std::max(clear, window.x - inset - (part.min.x - gap));
        }
    }
    return clear / scale;
}

void BesideTheWork::Stand() {
    Place place = atLeft;
    place.offset.x += stepIn;
    if (side == Side::Right) {
        place.anchorMin.x = 1 - atLeft.anchorMax.x;
        place.anchorMax.x = 1 - atLeft.anchorMin.x;
        place.pivot.x = 1 - atLeft.pivot.x;
        place.offset.x = -place.offset.x;
    }
    Get<UiRect>()->place = place;
    ForgetToastPlacing();
}

void BesideTheWork::OnLateUpdate() {
    UiRect& rect = *Get<UiRect>();
    if (!IsAtWork()) {
        if (usual) {
            rect.place = *std::exchange(usual, std::nullopt);
            for (const Usual& was : usualNotices) {
                if (was.notice) {
                    was.notice->widest = was.widest;
                    was.notice->typeShare = was.typeShare;
                }
            }
            usualNotices.clear();
            for (const Ref<DialogCard>& card : cardsAtWork) {
                if (card) {
                    card->SetEnabled(false);
                }
            }
            ForgetToastPlacing();
        }
        return;
    }
    // The side is looked at again only as the screens' cards come or go, or the window changes.
    const bool isNew = !usual;
    if (!isNew && shownSeen == UiRect::Revision() && windowSeen == Screen::Size() &&
        partsSeen == KeptInSight::Generation()) {
        return;
    }
    shownSeen = UiRect::Revision();
    windowSeen = Screen::Size();
    partsSeen = KeptInSight::Generation();
    const std::array<float, 2> covered = Covered();
    if (isNew) {
        usual = rect.place;
        for (ClearOfDialogs* notice : GetObject().GetAllInChildren<ClearOfDialogs>(Search::All)) {
            usualNotices.push_back({notice, notice->widest, notice->typeShare});
            notice->widest = notice->widest > 0 ? std::min(notice->widest, widest) : widest;
            notice->typeShare = typeShare;
        }
        for (const Ref<DialogCard>& card : cardsAtWork) {
            if (card) {
                card->SetEnabled(true);
            }
        }
        // At the clearer side, the left where both are alike.
        side = covered[1] < covered[0] ? Side::Right : Side::Left;
        coveredSeen = covered[size_t(side)];
        stepIn = ClearOfTheSide();
        Stand();
        return;
    }
    // It crosses over only as a card comes over its column where the other is clearer, and not back as the card
    // goes, so that the notices do not jump from side to side as the view's cards come and go.
    const Side other = side == Side::Left ? Side::Right : Side::Left;
    const float here = covered[size_t(side)];
    const bool crosses = here > coveredSeen && here > covered[size_t(other)];
    if (crosses) {
        side = other;
    }
    coveredSeen = covered[size_t(side)];
    const float step = ClearOfTheSide();
    if (crosses || step != stepIn) {
        stepIn = step;
        Stand();
    }
}
