/*
 * Gives each object and component a slot in a shared table, through which Refs find it and notice
 * when it is gone. Cloning uses the same slots: CopyNodes builds the objects and reserves slots
 * for the components, then CopyComponents copies these while their Refs are redirected into the
 * new tree.
 */
#include "engine/scene/ref.h"

#include <fmt/core.h>

#include <typeinfo>
#include <vector>

#include "engine/scene/cloning.h"

// Starts with one entry, so slot 0 exists for empty Refs and TakeSlot never hands it out.
std::vector<RefSlot> RefBase::table(1);

namespace {

std::vector<uint32_t> freeSlots;
Cloning* cloning = nullptr;

} // namespace

uint32_t RefBase::TakeSlot() {
    if (freeSlots.empty()) {
        table.emplace_back();
        return uint32_t(table.size() - 1);
    }
    const uint32_t slot = freeSlots.back();
    freeSlots.pop_back();
    return slot;
}

Entity::Entity() : slot(RefBase::TakeSlot()) {
    RefBase::table[slot].entity = this;
}

// During cloning it takes the slot that CopyNodes reserved for the original; `at` throws if there
// is none.
Entity::Entity(const Entity& other) : slot(cloning ? cloning->slots.at(other.slot) : RefBase::TakeSlot()) {
    RefBase::table[slot].entity = this;
}

Entity::~Entity() {
    // A Ref made at generation 0 no longer matches generation 1, so it stays empty even when the
    // slot is reused.
    RefBase::table[slot] = {nullptr, RefBase::table[slot].generation + 1};
    freeSlots.push_back(slot);
}

RefBase::RefBase(const Entity* entity, const void* address) {
    if (entity) {
        slot = entity->slot;
        generation = table[slot].generation;
        // An interface may lie at another address than its Entity, so the distance in bytes is
        // kept.
        offset = int32_t(static_cast<const char*>(address) - reinterpret_cast<const char*>(entity));
    }
}

void RefBase::PointIntoClone() {
    // Refs to targets outside the copied tree stay as they are. The target's copy may not be built
    // yet, but its slot and generation are already settled.
    if (*this && cloning->slots.contains(slot)) {
        slot = cloning->slots[slot];
        generation = table[slot].generation;
    }
}

void* RefBase::ThrowEmpty(const char* signature) {
    std::string_view type = signature;
    // From a signature ending in "T = Door]" this takes "Door]"; the last character is cut off
    // below.
    type = type.substr(type.rfind('=') + 2);
    throw EmptyRefError(fmt::format("used an empty Ref<{}>", type.substr(0, type.size() - 1)));
}

Cloning::Cloning() {
    cloning = this;
    RefBase::isCloning = true;
}

Cloning::~Cloning() {
    cloning = nullptr;
    RefBase::isCloning = false;
}

Object& Cloning::Copy(const Object& original) {
    // Checked before anything is built, so a refusal leaves no partial copy.
    for (const Component* component : original.GetAllInChildren<Component>(Search::All)) {
        if (!component->traits.copy) {
            throw std::logic_error(fmt::format("cannot clone {}: {}", original.Path(), typeid(*component).name()));
        }
    }
    // Every copy has its slot before the first Ref is copied.
    Object& copy = CopyNodes(original);
    CopyComponents(original, copy);
    return copy;
}

Object& Cloning::CopyNodes(const Object& original) {
    Object& copy = *new Object(original.name);
    copy.tag = original.tag;
    copy.layer = original.layer;
    copy.active = original.active;
    copy.localPosition = original.localPosition;
    copy.localRotation = original.localRotation;
    copy.localScale = original.localScale;
    slots[original.slot] = copy.slot;
    for (const Component* component : original.components) {
        slots[component->slot] = RefBase::TakeSlot();
    }
    for (const Object* child : original.children) {
        CopyNodes(*child).Link(copy);
    }
    return copy;
}

void Cloning::CopyComponents(const Object& original, Object& copy) {
    for (const Component* component : original.components) {
        copy.Attach(component->traits.copy(*component), component->traits);
    }
    for (size_t i = 0; i < original.children.size(); ++i) {
        // Pairs children by index, which works because CopyNodes links them in the original order.
        CopyComponents(*original.children[i], *copy.children[i]);
    }
}
