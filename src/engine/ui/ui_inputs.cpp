#include "engine/ui/ui_inputs.h"

#include <algorithm>
#include <limits>
#include <typeinfo>

#include "engine/input/input.h"
#include "engine/ui/ui_layout.h"

namespace {

std::array<float, 12> SettingsOf(const Layout& layout) {
    return {float(layout.kind),   layout.spacing,        layout.padding.left,    layout.padding.top,
            layout.padding.right, layout.padding.bottom, layout.align.x,         layout.align.y,
            layout.cellSize.x,    layout.cellSize.y,     float(layout.fitWidth), float(layout.fitHeight)};
}

/// Whether laying out reads a component of this class.
bool IsLaidOutBy(const Component& component) {
    const std::type_info& type = typeid(component);
    return type == typeid(UiRect) || type == typeid(Layout) || type == typeid(Text) || type == typeid(ScrollView) ||
           type == typeid(Canvas);
}

float ScrolledOf(const ScrollView& scroll) {
    return scroll.Scrolled(std::numeric_limits<float>::max());
}

} // namespace

bool UiInputs::Changed() const {
    if (!isNoted || window != Screen::Size() || numerals != Text::numerals) {
        return true;
    }
    return !std::ranges::all_of(seen, &Seen::IsAsNoted);
}

bool UiInputs::Seen::IsAsNoted() const {
    const Object* now = object.Get();
    if (!now || now->Parent().Get() != parent || now->IsActive() != active || now->IsBeingDestroyed() != doomed ||
        now->Components() != components || now->LocalScale() != scale || now->LocalRotation() != rotation ||
        !std::ranges::all_of(laidOutBy, [](const auto& seen) { return seen.first->IsEnabled() == seen.second; })) {
        return false;
    }
    // The components are those noted, so these are still theirs.
    return rect.Holds() && layout.Holds() && text.Holds() && scroll.Holds() && canvas.Holds() &&
           (!children || now->ChildrenInPlace() == *children);
}

void UiInputs::RectSeen::Take(const UiRect& rect) {
    *this = {&rect, rect.place, rect.ignoreLayout, rect.mirrored};
}

bool UiInputs::RectSeen::Holds() const {
    return !of || (of->place == place && of->ignoreLayout == ignoreLayout && of->mirrored == mirrored);
}

void UiInputs::LayoutSeen::Take(const Layout& layout) {
    *this = {&layout, SettingsOf(layout)};
}

bool UiInputs::LayoutSeen::Holds() const {
    return !of || SettingsOf(*of) == settings;
}

void UiInputs::TextSeen::Take(const Text& text) {
    *this = {&text, text.text, text.size, text.wrap, text.markup, text.westernDigits};
}

bool UiInputs::TextSeen::Holds() const {
    return !of || (of->text == words && of->size == size && of->wrap == wrap && of->markup == markup &&
                   of->westernDigits == westernDigits);
}

void UiInputs::ScrollSeen::Take(const ScrollView& scroll) {
    *this = {&scroll, ScrolledOf(scroll), scroll.horizontal, scroll.content.Get()};
}

bool UiInputs::ScrollSeen::Holds() const {
    return !of || (ScrolledOf(*of) == scrolled && of->horizontal == horizontal && of->content.Get() == content);
}

void UiInputs::CanvasSeen::Take(const Canvas& canvas) {
    *this = {&canvas, canvas.inWorld, canvas.worldSize};
}

bool UiInputs::CanvasSeen::Holds() const {
    return !of || (of->inWorld == inWorld && of->worldSize == worldSize);
}

void UiInputs::Begin() {
    seen.clear();
    entries.clear();
    window = Screen::Size();
    numerals = Text::numerals;
    outer = std::exchange(recording, this);
}

void UiInputs::End() {
    recording = std::exchange(outer, nullptr);
    entries.clear();
    isNoted = true;
}

UiInputs::Seen& UiInputs::Entry(const Object& object) {
    const auto [entry, isNew] = entries.try_emplace(&object, seen.size());
    if (isNew) {
        Seen& added = seen.emplace_back();
        added.object = const_cast<Object*>(&object);
        added.parent = object.Parent().Get();
        added.components = object.Components();
        for (const Component* component : added.components) {
            if (IsLaidOutBy(*component)) {
                added.laidOutBy.emplace_back(component, component->IsEnabled());
            }
        }
        added.active = object.IsActive();
        added.doomed = object.IsBeingDestroyed();
        added.scale = object.LocalScale();
        added.rotation = object.LocalRotation();
    }
    return seen[entry->second];
}

void UiInputs::Add(const UiParts& parts) {
    Seen& entry = Entry(*parts.object);
    // What an object has is taken once, when it is first met.
    const auto takeOnce = [](auto& seen, const auto* component) {
        if (component && !seen.of) {
            seen.Take(*component);
        }
    };
    takeOnce(entry.rect, parts.rect);
    takeOnce(entry.layout, parts.layout);
    takeOnce(entry.text, parts.text);
    takeOnce(entry.scroll, parts.scroll);
    takeOnce(entry.canvas, parts.canvas);
}

void UiInputs::NoteParts(const Object& object) {
    // Taking its parts notes them.
    [[maybe_unused]] const UiParts parts(const_cast<Object&>(object));
}

void UiInputs::AddChildren(const Object& object) {
    Seen& entry = Entry(object);
    if (!entry.children) {
        entry.children = object.ChildrenInPlace();
    }
}
