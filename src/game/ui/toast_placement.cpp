#include "game/ui/toast_placement.h"

#include <algorithm>
#include <span>
#include <unordered_map>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/roster.h"
#include "engine/scene/time.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_inputs.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_tree.h"
#include "game/core/localization_manager.h"

namespace {

constexpr float kGap = kToastGap;
constexpr float kEdge = 4;
/// The share of a toast that a card lies over where its words, in its middle, are under the card.
constexpr float kMostlyCovered = 0.75f;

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
            toast.ChildCount() > 0 && std::ranges::none_of(toast.ChildrenInPlace(), [&](const Object* child) {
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

/// Where a card lies in the window. A part kept in sight lies where the parts were laid out together, once for all who
/// ask, rather than each laying out again the column or the dock that it lies in.
Rect WhereIs(const UiRect& rect) {
    const Object& card = rect.GetObject();
    const std::vector<KeptInSight*>& parts = Roster<KeptInSight>::All();
    const auto part = std::ranges::find_if(parts, [&](const KeptInSight* kept) { return &kept->GetObject() == &card; });
    return part == parts.end() ? rect.ScreenRect() : KeptInSight::ScreenRects()[size_t(part - parts.begin())];
}

/// The rectangles of the shown cards among these.
std::vector<Rect> Taken(const std::vector<const Object*>& cards) {
    // Laid out once, for all the cards.
    const UiTree screen = UiTree::OfScreenAround(cards);
    std::vector<Rect> taken;
    for (const Object* card : cards) {
        if (UiSystem::IsShown(*card, screen)) {
            taken.push_back(WhereIs(*card->Get<UiRect>()));
        }
    }
    return taken;
}

/// Where the cards lie, shown or not. Finding out which of them are shown takes a layout of their screens.
std::optional<std::vector<Rect>> CardBounds(const std::vector<const Object*>& cards) {
    std::vector<Rect> bounds;
    bounds.reserve(cards.size());
    for (const Object* card : cards) {
        const Ref<UiRect> rect = card->Get<UiRect>();
        if (!rect) {
            return std::nullopt;
        }
        bounds.push_back(WhereIs(*rect));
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
        const auto meets = [&](const Rect& other) { return at.Overlaps(other); };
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

/// What the parts show beyond their rectangles is worked out from: the parts, the rectangles shown and the window.
struct StandsOutFrom {
    std::vector<KeptInSight*> parts;
    unsigned shownRevision = 0;
    Vec2 window;

    bool operator==(const StandsOutFrom&) const = default;
};

/// How far each part shows beyond its rectangle, as it lies at `rects`: whatever it holds that draws, such as the key
/// caps over a dock's buttons, which stand out of them.
std::vector<Margins> StandsOut(const std::vector<KeptInSight*>& parts, const std::vector<Rect>& rects) {
    std::vector<Object*> shown;
    std::vector<size_t> partOf;
    for (size_t i = 0; i < parts.size(); ++i) {
        const Object& part = parts[i]->GetObject();
        for (UiRect* rect : part.GetAllInChildren<UiRect>()) {
            Object& object = rect->GetObject();
            if (&object != &part && (object.Get<Image>() || object.Get<Text>())) {
                shown.push_back(&object);
                partOf.push_back(i);
            }
        }
    }
    std::vector<Margins> beyond(parts.size());
    const std::vector<UiPlacement> placements = LocateEach(shown);
    for (size_t i = 0; i < placements.size(); ++i) {
        const Rect at = placements[i].toCanvas.Around(placements[i].size);
        const Rect& part = rects[partOf[i]];
        Margins& margins = beyond[partOf[i]];
        margins = {std::max(margins.left, part.min.x - at.min.x), std::max(margins.top, at.max.y - part.max.y),
                   std::max(margins.right, at.max.x - part.max.x), std::max(margins.bottom, part.min.y - at.min.y)};
    }
    return beyond;
}

/// Parts kept in sight that lie in the same parent, as the plates of a column: they are laid out together, and again
/// only when what that read changes, so that an amount popping up by the cash does not lay out the column of notices.
struct PartGroup {
    const Object* parent = nullptr;
    std::vector<KeptInSight*> members;
    /// Where each of them is among all the parts.
    std::vector<size_t> at;
    /// Where they were laid out, and what that read: changed before they are first laid out.
    std::vector<Rect> rects;
    UiInputs inputs;
};

/// Where the parts kept in sight were laid out, and what that was worked out from: the parts and their own places,
/// which are looked at whenever they are asked about, and all else that laying them out read, looked at once a frame.
struct PartsLaidOut {
    std::vector<KeptInSight*> parts;
    std::vector<const UiRect*> partRects;
    std::vector<Place> places;
    std::vector<PartGroup> groups;
    int checkedFrame = -1;
    unsigned shownRevision = 0;
    bool forgotten = true;
    unsigned generation = 0;
    std::vector<Rect> rects;
    /// How far each part shows beyond its rectangle, such as the key caps and badges over a dock's buttons, in window
    /// pixels, and what that was worked out from.
    std::vector<Margins> standsOut;
    std::optional<StandsOutFrom> standsOutFrom;
    /// Each part's rectangle with what it shows beyond it, and the generation that it was worked out for.
    std::vector<Rect> drawn;
    std::optional<unsigned> drawnFor;

    static PartsLaidOut& Shared() {
        static PartsLaidOut shared;
        return shared;
    }

    /// Whether the parts are those laid out, each at the place it was laid out at. A part that leaves forgets them,
    /// so that their rectangles are still there to be asked.
    bool AreInPlace(const std::vector<KeptInSight*>& now) const {
        return !forgotten && parts == now &&
               std::ranges::equal(partRects, places,
                                  [](const UiRect* rect, const Place& place) { return rect->place == place; });
    }

    /// Groups the parts anew by their parents; a group with the same parts as before keeps what laying it out read.
    void Regroup(const std::vector<KeptInSight*>& now) {
        std::vector<PartGroup> regrouped;
        for (size_t i = 0; i < now.size(); ++i) {
            const Object* parent = now[i]->GetObject().Parent().Get();
            auto group = std::ranges::find(regrouped, parent, &PartGroup::parent);
            if (group == regrouped.end()) {
                group = regrouped.insert(regrouped.end(), PartGroup{.parent = parent});
            }
            group->members.push_back(now[i]);
            group->at.push_back(i);
        }
        for (PartGroup& group : regrouped) {
            const auto before = std::ranges::find(groups, group.members, &PartGroup::members);
            if (before != groups.end()) {
                group.rects = std::move(before->rects);
                group.inputs = std::move(before->inputs);
            }
        }
        groups = std::move(regrouped);
    }
};

} // namespace

void ForgetToastPlacing() {
    ThisFrame::Forget();
}

const std::vector<Rect>& KeptInSight::ScreenRects() {
    PartsLaidOut& laidOut = PartsLaidOut::Shared();
    const std::vector<KeptInSight*>& parts = Roster<KeptInSight>::All();
    // Later in a frame, as placing moves parts, only they and the rectangles shown are looked at again.
    const bool isSameFrame = laidOut.checkedFrame == Time::Frame() && laidOut.shownRevision == UiRect::Revision();
    laidOut.checkedFrame = Time::Frame();
    laidOut.shownRevision = UiRect::Revision();
    if (isSameFrame && laidOut.AreInPlace(parts)) {
        return laidOut.rects;
    }
    if (laidOut.parts != parts || laidOut.groups.empty()) {
        laidOut.Regroup(parts);
        laidOut.parts = parts;
        laidOut.partRects.clear();
        laidOut.places.clear();
        for (const KeptInSight* part : parts) {
            laidOut.partRects.push_back(part->Get<UiRect>().Get());
            laidOut.places.push_back(laidOut.partRects.back()->place);
        }
        laidOut.rects.assign(parts.size(), Rect{});
        ++laidOut.generation;
    }
    laidOut.forgotten = false;
    // Each group that read anything that has changed since it was laid out, such as the place of one of its parts or
    // of what they lie in, is laid out again; the others keep their rectangles.
    bool isMoved = false;
    for (PartGroup& group : laidOut.groups) {
        if (group.rects.size() != group.members.size() || group.inputs.Changed()) {
            std::vector<Object*> objects;
            objects.reserve(group.members.size());
            for (const KeptInSight* part : group.members) {
                objects.push_back(&part->GetObject());
            }
            group.rects.clear();
            group.inputs.Record([&] {
                for (const UiPlacement& placement : LocateEach(objects)) {
                    group.rects.push_back(placement.toCanvas.Around(placement.size));
                }
            });
            for (const size_t at : group.at) {
                laidOut.places[at] = laidOut.partRects[at]->place;
            }
        }
        for (size_t i = 0; i < group.at.size(); ++i) {
            Rect& rect = laidOut.rects[group.at[i]];
            isMoved = isMoved || !(rect == group.rects[i]);
            rect = group.rects[i];
        }
    }
    if (isMoved) {
        ++laidOut.generation;
    }
    return laidOut.rects;
}

const std::vector<Rect>& KeptInSight::DrawnRects() {
    const std::vector<Rect>& rects = ScreenRects();
    PartsLaidOut& laidOut = PartsLaidOut::Shared();
    // How far each part shows beyond its rectangle changes only as what it shows comes or goes, or the window changes.
    StandsOutFrom from{laidOut.parts, UiRect::Revision(), Screen::Size()};
    const bool standsAsItDid = from == laidOut.standsOutFrom;
    if (standsAsItDid && laidOut.drawnFor == laidOut.generation) {
        return laidOut.drawn;
    }
    if (!standsAsItDid) {
        laidOut.standsOut = StandsOut(laidOut.parts, rects);
        laidOut.standsOutFrom = std::move(from);
    }
    std::vector<Rect> drawn(rects.size());
    for (size_t i = 0; i < rects.size(); ++i) {
        const Margins& beyond = laidOut.standsOut[i];
        drawn[i] = {rects[i].min - Vec2(beyond.left, beyond.bottom), rects[i].max + Vec2(beyond.right, beyond.top)};
    }
    if (drawn != laidOut.drawn) {
        ++laidOut.generation;
        laidOut.drawn = std::move(drawn);
    }
    laidOut.drawnFor = laidOut.generation;
    return laidOut.drawn;
}

unsigned KeptInSight::Generation() {
    ScreenRects();
    return PartsLaidOut::Shared().generation;
}

void KeptInSight::Forget() {
    PartsLaidOut::Shared().forgotten = true;
}

void DialogCard::OnEnable() {
    Roster<DialogCard>::Join(this);
    ThisFrame::Forget();
}

void DialogCard::OnDisable() {
    Roster<DialogCard>::Leave(this);
    ThisFrame::Forget();
}

void KeptInSight::OnEnable() {
    Roster<KeptInSight>::Join(this);
    ThisFrame::Forget();
    Forget();
}

void KeptInSight::OnDisable() {
    Roster<KeptInSight>::Leave(this);
    ThisFrame::Forget();
    Forget();
}

void AmountPlace::OnEnable() {
    Roster<AmountPlace>::Join(this);
    ThisFrame::Forget();
}

void AmountPlace::OnDisable() {
    Roster<AmountPlace>::Leave(this);
    ThisFrame::Forget();
}

void BelowReadouts::OnEnable() {
    home = Get<UiRect>()->place.offset;
    movedTo.reset();
}

void BelowReadouts::OnLateUpdate() {
    UiRect& rect = *Get<UiRect>();
    const Vec2 before = rect.place.offset;
    // Where the parts lie as they stand between the frame's callbacks, this card among them.
    const std::vector<Rect>& partRects = KeptInSight::ScreenRects();
    if (!movedTo || rect.place.offset != *movedTo) {
        home = rect.place.offset; // Whoever moved it last chose its place.
    }
    rect.place.offset = home;
    movedTo.reset();
    // Standing where it stood, it leaves the parts as they were just laid out, with nothing to look at again.
    const unsigned partsNow =
        rect.place.offset == before ? PartsLaidOut::Shared().generation : KeptInSight::Generation();
    if (partsNow == partsSeen && standsOut == standsOutSeen && !homeSeen.Changed()) {
        if (shiftSeen != Vec2(0)) {
            rect.place.offset = home + shiftSeen;
            movedTo = rect.place.offset;
        }
        if (rect.place.offset != before) {
            KeptInSight::Forget();
        }
        return;
    }
    partsSeen = partsNow;
    standsOutSeen = standsOut;
    shiftSeen = {};
    Rect atHome;
    homeSeen.Record([&] { atHome = rect.ScreenRect(); });
    atHome.max.y += standsOut * Canvas::ScreenScale();
    Rect at = atHome;
    const float gap = kGap * Canvas::ScreenScale();
    // Below each part in the way, from the top down, so that it passes parts one above another.
    std::vector<Rect> parts;
    const std::vector<KeptInSight*>& kept = Roster<KeptInSight>::All();
    for (size_t i = 0; i < kept.size(); ++i) {
        const Object& object = kept[i]->GetObject();
        if (&object != &GetObject() && !object.IsWithin(GetObject()) && object.IsActiveInScene()) {
            parts.push_back(partRects[i]);
        }
    }
    std::ranges::sort(parts, std::greater(), [](const Rect& part) { return part.max.y; });
    for (const Rect& part : parts) {
        if (part.Center().y > at.Center().y && at.Overlaps(part)) {
            const float down = at.max.y - (part.min.y - gap);
            at = {at.min - Vec2(0, down), at.max - Vec2(0, down)};
        }
    }
    const float shift = std::min(at.min.y - atHome.min.y, 0.0f);
    // Never out of the window: where there is no room below, it stands as low as the window lets it.
    const float lowest = std::min(0.0f, kEdge * Canvas::ScreenScale() - atHome.min.y);
    const float down = std::max(shift, lowest);
    if (down != 0) {
        shiftSeen = Vec2(0, down) / Canvas::ScreenScale();
        rect.place.offset = home + shiftSeen;
        movedTo = rect.place.offset;
    }
    if (rect.place.offset != before) {
        KeptInSight::Forget();
    }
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

void ClearOfDialogs::KeepWithin(float width, bool isOverAScreen) {
    // The smallest shares of its usual size that its words take over a screen's header, on one line and on two.
    constexpr float kSmallestType = 0.65f;
    constexpr float kSmallestOnTwoLines = 0.55f;
    const Ref<Text> text = GetObject().GetInChildren<Text>();
    const Ref<Layout> layout = Get<Layout>();
    if (!text || !layout) {
        return;
    }
    if (usualSize == 0) {
        usualSize = text->size;
    }
    const float room = width - layout->padding.left - layout->padding.right;
    text->wrap = true;
    const float size = text->size;
    text->size = usualSize * typeShare;
    // Measured on one line, as long as its words are.
    float oneLine = text->PreferredSize().x;
    if (isOverAScreen && width > 0 && oneLine > room) {
        // A little to spare, for the letters' widths, which do not shrink quite with the type; words too long for one
        // line take two in a smaller type still, which the header holds.
        const float forOneLine = 0.97f * usualSize * room / oneLine;
        const float forTwoLines = 0.85f * usualSize * 2 * room / oneLine;
        text->size = forOneLine >= usualSize * kSmallestType
                         ? forOneLine
                         : std::clamp(forTwoLines, usualSize * kSmallestOnTwoLines, usualSize * kSmallestType);
        oneLine = text->PreferredSize().x;
    }
    if (text->size != size) {
        ThisFrame::Forget();
    }
    UiRect& words = *text->Get<UiRect>();
    const float wrapped = width > 0 && oneLine > room ? room : 0;
    if (words.place.size.x != wrapped) {
        words.place.size.x = wrapped;
        ThisFrame::Forget();
    }
}

void ClearOfDialogs::OnLateUpdate() {
    isWithoutRoom = false;
    // The HUD, its readouts and the panels at its sides are out of sight while a dialog or a screen covers it; over a
    // screen, whose header has a toast in its middle, the toast keeps its width, and over a dialog it may take the
    // window's, and no more: a long one goes on more lines, whole.
    const bool isShaded = std::ranges::any_of(Roster<DialogCard>::All(), &DialogCard::shadesWhatIsUnder);
    const bool isHudInSight = !isShaded && std::ranges::none_of(Roster<DialogCard>::All(), &DialogCard::coversTheHud);
    if (widest > 0) {
        const float window = Screen::Size().x / Canvas::ScreenScale() - 2 * kEdge;
        KeepWithin(isShaded ? window : widest, !isShaded && !isHudInSight);
    }
    UiRect& rect = *Get<UiRect>();
    if (!movedTo || rect.place.offset != *movedTo) {
        home = rect.place.offset; // Whoever moved it last chose its place.
    }

    // What lies under the toasts lies under the dialogs too, whose backdrop shades it.
    std::vector<const Object*> cards;
    // What a toast leaves in sight only where it can: a screen under a dialog, and the HUD's readouts.
    std::vector<const Object*> yielding;
    cards.reserve(Roster<DialogCard>::All().size());
    yielding.reserve(Roster<DialogCard>::All().size() + Roster<KeptInSight>::All().size() +
                     Roster<AmountPlace>::All().size());
    for (const DialogCard* card : Roster<DialogCard>::All()) {
        if (amongToasts || !card->shadesWhatIsUnder) {
            (card->coversTheHud ? yielding : cards).push_back(&card->GetObject());
        }
    }
    for (const KeptInSight* readout : Roster<KeptInSight>::All()) {
        if (amongToasts && (isHudInSight || readout->overDialogs)) {
            yielding.push_back(&readout->GetObject());
        }
    }
    // Over a dialog, which shades the rest of the HUD, the places of the amounts by the purses, shown or not, so that a
    // toast need not jump aside each time the cash changes.
    for (const AmountPlace* amount : Roster<AmountPlace>::All()) {
        if (amongToasts && isShaded) {
            yielding.push_back(&amount->GetObject());
        }
    }
    // Something that shows nothing is in nobody's way, nor anything in its.
    const bool inNobodysWay = cards.empty() && yielding.empty() && !amongToasts;
    const std::optional<Rect> ownHome = inNobodysWay ? std::nullopt : AtHome(rect, home);
    if (!ownHome) {
        rect.place.offset = home;
        movedTo.reset();
        return;
    }
    ThisFrame& shared = ThisFrame::Now();
    // Its own place is looked at afresh, since it may have been put elsewhere since the others looked.
    shared.homes[this] = ownHome;
    std::vector<Standing> toasts;
    toasts.reserve(Roster<ClearOfDialogs>::All().size());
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
    // the cards and of the toasts before it; one that finds none keeps clear of the dialogs' cards and those toasts,
    // then of those toasts alone where it covers least of the cards, or else stays at home.
    std::ranges::sort(toasts, [](const Standing& a, const Standing& b) { return a.home.max.y > b.home.max.y; });
    const float gap = kGap * Canvas::ScreenScale();
    const float edge = kEdge * Canvas::ScreenScale();
    const auto isInside = [&](const Rect& at) {
        // A pixel to spare, for the rounding of a toast that fits exactly.
        return at.min.y >= edge - 1 && at.max.y <= Screen::Size().y - edge + 1;
    };
    std::vector<const Object*> everyCard;
    everyCard.reserve(cards.size() + yielding.size());
    everyCard.insert(everyCard.end(), cards.begin(), cards.end());
    everyCard.insert(everyCard.end(), yielding.begin(), yielding.end());
    if (StaysHome(toasts, this, CardBounds(everyCard), isInside)) {
        rect.place.offset = home;
        movedTo.reset();
        return;
    }
    const auto takenBy = [&shared](const std::vector<const Object*>& these) -> const std::vector<Rect>& {
        auto known = std::ranges::find(shared.taken, these, &decltype(shared.taken)::value_type::first);
        if (known == shared.taken.end()) {
            known = shared.taken.insert(known, {these, Taken(these)});
        }
        return known->second;
    };
    const std::vector<Rect> firm = takenBy(cards);
    std::vector<Rect> taken = firm;
    std::ranges::copy(takenBy(yielding), std::back_inserter(taken));
    const size_t cardCount = taken.size();
    // Where the amounts by the purses pop up, looked for only by a toast that finds no room.
    std::optional<std::vector<Rect>> amounts;
    for (const Standing& standing : toasts) {
        const Rect& at = standing.home;
        const auto nearestClear = [&](std::span<const Rect> others) -> std::optional<float> {
            std::vector<float> shifts{0};
            for (const Rect& other : others) {
                shifts.push_back(other.max.y + gap - at.min.y);
                shifts.push_back(other.min.y - gap - at.max.y);
            }
            std::ranges::stable_sort(shifts, {}, [](float shift) { return std::abs(shift); });
            const auto isClear = [&](float shift) {
                const Rect moved{at.min + Vec2(0, shift), at.max + Vec2(0, shift)};
                return isInside(moved) &&
                       std::ranges::none_of(others, [&](const Rect& other) { return moved.Overlaps(other); });
            };
            const auto clear = std::ranges::find_if(shifts, isClear);
            return clear == shifts.end() ? std::nullopt : std::optional(*clear);
        };
        const std::span<const Rect> placed = std::span(taken).subspan(cardCount);
        std::vector<Rect> firmAndPlaced = firm;
        firmAndPlaced.insert(firmAndPlaced.end(), placed.begin(), placed.end());
        // With no room beside the cards, as over a dialog that is nearly as tall as the window, it stands clear of the
        // toasts, and of these, where it covers least of the cards: at an edge of the window, over a card's rim rather
        // than its words.
        // A card drawn over the toasts, as an invitation that comes unasked, hides one whose words lie under it, as
        // they do where most of it does: with `mayHide` false, such a place is none, and it stands in sight over the
        // places of the amounts instead.
        const auto leastCovering = [&](std::span<const Rect> clearOf, bool mayHide) -> std::optional<float> {
            std::vector<float> shifts{0, Screen::Size().y - edge - at.max.y, edge - at.min.y};
            for (const std::span<const Rect> others : {std::span<const Rect>(firmAndPlaced), clearOf}) {
                for (const Rect& other : others) {
                    shifts.push_back(other.max.y + gap - at.min.y);
                    shifts.push_back(other.min.y - gap - at.max.y);
                }
            }
            std::ranges::stable_sort(shifts, {}, [](float shift) { return std::abs(shift); });
            std::optional<float> best;
            float bestCovered = 0;
            for (const float shift : shifts) {
                const Rect moved{at.min + Vec2(0, shift), at.max + Vec2(0, shift)};
                const auto meets = [&](const Rect& other) { return moved.Overlaps(other); };
                if (!isInside(moved) || std::ranges::any_of(placed, meets) || std::ranges::any_of(clearOf, meets)) {
                    continue;
                }
                float covered = 0;
                for (const Rect& card : firm) {
                    const Vec2 size = glm::max(glm::min(moved.max, card.max) - glm::max(moved.min, card.min), Vec2(0));
                    covered += size.x * size.y;
                }
                if (!best || covered < bestCovered) {
                    best = shift;
                    bestCovered = covered;
                }
            }
            const Vec2 size = at.max - at.min;
            return best && !mayHide && bestCovered >= kMostlyCovered * size.x * size.y ? std::nullopt : best;
        };
        const std::optional<float> clearOfAll = nearestClear(taken);
        std::optional<float> shiftFound = clearOfAll;
        if (!shiftFound) {
            // Wherever it stands then, the amounts that pop up by the purses stay in sight: they say what the cash
            // just did, which is what the toasts speak of. Where they leave no room either, it stands as before.
            if (!amounts) {
                amounts.emplace();
                for (const AmountPlace* amount : Roster<AmountPlace>::All()) {
                    amounts->push_back(amount->Get<UiRect>()->ScreenRect());
                }
            }
            std::vector<Rect> firmPlacedAndAmounts = firmAndPlaced;
            firmPlacedAndAmounts.insert(firmPlacedAndAmounts.end(), amounts->begin(), amounts->end());
            shiftFound = nearestClear(firmPlacedAndAmounts);
            shiftFound = shiftFound ? shiftFound : leastCovering(*amounts, false);
            shiftFound = shiftFound ? shiftFound : nearestClear(firmAndPlaced);
            shiftFound = shiftFound ? shiftFound : leastCovering({}, true);
        }
        const float shift = shiftFound.value_or(0);
        taken.push_back({at.min + Vec2(0, shift), at.max + Vec2(0, shift)});
        if (standing.toast == this) {
            isWithoutRoom = !clearOfAll;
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

void PlaceOverScreens::OnLateUpdate() {
    const bool isOverAScreen = std::ranges::any_of(Roster<DialogCard>::All(), &DialogCard::coversTheHud);
    if (isOverAScreen == usual.has_value()) {
        return;
    }
    UiRect& rect = *Get<UiRect>();
    if (isOverAScreen) {
        usual = rect.place;
        rect.place = overScreens;
    } else {
        rect.place = *std::exchange(usual, std::nullopt);
    }
    ThisFrame::Forget();
}

void ReadsAsWhatItLiesOver::OnLateUpdate() {
    const std::vector<DialogCard*>& cards = Roster<DialogCard>::All();
    const auto screen = std::ranges::find_if(cards, &DialogCard::coversTheHud);
    const bool fromTheRight = screen != cards.end()
                                  ? IsMirrored((*screen)->GetObject())
                                  : LocalizationManager::instance && LocalizationManager::instance->ReadsFromTheRight();
    UiRect& rect = *Get<UiRect>();
    if (rect.mirrored != fromTheRight) {
        rect.mirrored = fromTheRight;
        ThisFrame::Forget();
    }
}
