/*
 * Keeps a record of what a layout run read and compares it with the present state. Between Begin
 * and End, Add and AddChildren gather one entry per object and a copy of the values read from its
 * components; Changed later checks the entries first and then the copies. Recordings nest through
 * a shared pointer to the innermost one, whose outer leads to the rest.
 */
#include "engine/ui/ui_inputs.h"

#include <algorithm>
#include <limits>

#include "engine/input/input.h"
#include "engine/ui/ui_layout.h"

namespace {

// LayoutSeen::Holds compares by index, so a setting added or moved here must be added or moved
// there too.
std::array<float, 12> SettingsOf(const Layout& layout) {
    return {float(layout.kind),   layout.spacing,        layout.padding.left,    layout.padding.top,
            layout.padding.right, layout.padding.bottom, layout.align.x,         layout.align.y,
            layout.cellSize.x,    layout.cellSize.y,     float(layout.fitWidth), float(layout.fitHeight)};
}

// Asks with the largest overflow a float can give, since the real one is known only after laying
// out; Take and Holds both ask this way, so their answers compare.
float ScrolledOf(const ScrollView& scroll) {
    return scroll.Scrolled(std::numeric_limits<float>::max());
}

} // namespace

bool UiInputs::Changed() const {
    if (!isNoted || window != Screen::Size() || numerals != Text::numerals) {
        return true;
    }
    // The objects first: while each has the components noted, those are still there to be read.
    if (!std::ranges::all_of(seen, [this](const Seen& entry) { return IsAsNoted(entry); })) {
        return true;
    }
    return !(std::ranges::all_of(rects, &RectSeen::Holds) && std::ranges::all_of(layouts, &LayoutSeen::Holds) &&
             std::ranges::all_of(texts, &TextSeen::Holds) && std::ranges::all_of(scrolls, &ScrollSeen::Holds) &&
             std::ranges::all_of(canvases, &CanvasSeen::Holds));
}

bool UiInputs::IsAsNoted(const Seen& entry) const {
    const Object* now = entry.object.Get();
    // A reference that has come back empty counts as a change. Child changes matter only where the
    // children were gone through.
    return now && now->Changes() == entry.changes && (!entry.hasChildren || now->ChildChanges() == entry.childChanges);
}

void UiInputs::RectSeen::Take(const UiRect& rect) {
    *this = {&rect, rect.place, rect.ignoreLayout, rect.mirrored};
}

bool UiInputs::RectSeen::Holds() const {
    return of->place == place && of->ignoreLayout == ignoreLayout && of->mirrored == mirrored;
}

void UiInputs::LayoutSeen::Take(const Layout& layout) {
    *this = {&layout, SettingsOf(layout)};
}

bool UiInputs::LayoutSeen::Holds() const {
    // Setting by setting, in the order of SettingsOf, without making the list anew in every frame.
    const Layout& now = *of;
    return settings[0] == float(now.kind) && settings[1] == now.spacing && settings[2] == now.padding.left &&
           settings[3] == now.padding.top && settings[4] == now.padding.right && settings[5] == now.padding.bottom &&
           settings[6] == now.align.x && settings[7] == now.align.y && settings[8] == now.cellSize.x &&
           settings[9] == now.cellSize.y && settings[10] == float(now.fitWidth) && settings[11] == float(now.fitHeight);
}

void UiInputs::TextSeen::Take(const Text& text) {
    *this = {&text, text.text, text.size, text.wrap, text.markup, text.westernDigits};
}

bool UiInputs::TextSeen::Holds() const {
    return of->text == words && of->size == size && of->wrap == wrap && of->markup == markup &&
           of->westernDigits == westernDigits;
}

void UiInputs::ScrollSeen::Take(const ScrollView& scroll) {
    *this = {&scroll, ScrolledOf(scroll), scroll.horizontal, scroll.content.Get()};
}

bool UiInputs::ScrollSeen::Holds() const {
    return ScrolledOf(*of) == scrolled && of->horizontal == horizontal && of->content.Get() == content;
}

void UiInputs::CanvasSeen::Take(const Canvas& canvas) {
    *this = {&canvas, canvas.inWorld, canvas.worldSize};
}

bool UiInputs::CanvasSeen::Holds() const {
    return of->inWorld == inWorld && of->worldSize == worldSize;
}

void UiInputs::Begin() {
    // Clearing leaves the vectors their capacity, so recording a similar interface again need not
    // allocate for them.
    seen.clear();
    rects.clear();
    layouts.clear();
    texts.clear();
    scrolls.clear();
    canvases.clear();
    entries.clear();
    window = Screen::Size();
    numerals = Text::numerals;
    // The recordings form a chain through outer. One must not begin again before its End, or outer
    // would be itself and the walk in Note would not stop.
    outer = std::exchange(recording, this);
}

void UiInputs::End() {
    recording = std::exchange(outer, nullptr);
    // The keys are bare pointers, of use only while the objects are being met.
    entries.clear();
    isNoted = true;
}

// The map holds indices, because seen moves its entries as it grows; for the same reason the
// returned reference lasts only until the next call that adds an entry.
UiInputs::Seen& UiInputs::Entry(const Object& object) {
    const auto [entry, isNew] = entries.try_emplace(&object, seen.size());
    if (isNew) {
        seen.push_back({.object = const_cast<Object*>(&object),
                        .changes = object.Changes(),
                        .childChanges = object.ChildChanges()});
    }
    return seen[entry->second];
}

void UiInputs::Add(const UiParts& parts) {
    Seen& entry = Entry(*parts.object);
    // What an object has is taken once, when it is first met.
    const auto takeOnce = [](bool& taken, auto& list, const auto* component) {
        // A missing component leaves its flag unset, and one met again adds no second copy.
        if (component && !std::exchange(taken, true)) {
            list.emplace_back().Take(*component);
        }
    };
    takeOnce(entry.hasRect, rects, parts.rect);
    takeOnce(entry.hasLayout, layouts, parts.layout);
    takeOnce(entry.hasText, texts, parts.text);
    takeOnce(entry.hasScroll, scrolls, parts.scroll);
    takeOnce(entry.hasCanvas, canvases, parts.canvas);
}

void UiInputs::NoteParts(const Object& object) {
    // Taking its parts notes them.
    [[maybe_unused]] const UiParts parts(const_cast<Object&>(object));
}

void UiInputs::AddChildren(const Object& object) {
    // Its children stand as they were while their count of changes does.
    if (std::exchange(Entry(object).hasChildren, true)) {
        return;
    }
    // Laying out skips a hidden child, yet showing it lays the others out anew, as a list's next row does.
    for (const Object* child : object.ChildrenInPlace()) {
        if (!child->IsActive()) {
            // The change count is enough here: showing the child raises it, and none of its parts
            // were read.
            Entry(*child);
        }
    }
}
