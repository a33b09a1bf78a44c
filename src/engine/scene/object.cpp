/*
 * Builds, rearranges, searches and tears down the tree of objects, and passes changes of activity
 * on to their components. Link and Unlink do the pointer work for new, copied and moved objects;
 * where that can switch components on or off, RefreshActivity follows, which settles the flags of
 * the whole subtree before it runs any callback. The searches by path and by component each share
 * a template whose visitor ends the walk by returning true. Prefabs fill an object while it is
 * inactive and only then switch it on.
 */
#include "engine/scene/object.h"

#include <fmt/core.h>

#include "engine/scene/cloning.h"
#include "engine/scene/stage.h"

namespace {

bool IsSearched(const Object& object, Search search) {
    return search == Search::All || object.IsActive();
}

/// Visits the matches of a path below an object until `visit` returns true.
template <class Visit>
bool VisitMatches(const Object& parent, std::string_view path, Search search, Visit& visit) {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (Object* child : parent.ChildrenInPlace()) {
        if (!IsSearched(*child, search)) {
            continue;
        }
        // For "Kiosk/LockBoard", a child named Kiosk passes "LockBoard" down and any other child
        // passes the whole path, so names may skip levels. Each object is visited with just one
        // path, so no match is reported twice. A match of the last name is still searched below,
        // which finds nested objects of the same name.
        const bool matches = child->name == first;
        if (matches && slash == std::string_view::npos && visit(*child)) {
            return true;
        }
        const bool advances = matches && slash != std::string_view::npos;
        if (VisitMatches(*child, advances ? path.substr(slash + 1) : path, search, visit)) {
            return true;
        }
    }
    return false;
}

/// Visits the components on and below an object until `visit` returns true.
template <class Visit>
bool VisitComponents(const Object& object, Search search, Visit& visit) {
    // Own components come before those of the children. Only children are tested for activity, so
    // a search that starts on an inactive object still sees that object's own components.
    return std::ranges::any_of(object.Components(), visit) ||
           std::ranges::any_of(object.ChildrenInPlace(), [&](const Object* child) {
               return IsSearched(*child, search) && VisitComponents(*child, search, visit);
           });
}

} // namespace

Object::Object(std::string_view name) : name(name) {}

// Children go before the object's own components. Both component lists are emptied before the
// first component is deleted, so a destructor that looks at them finds no dangling pointers.
Object::~Object() {
    for (const Object* child : children) {
        delete child;
    }
    hearers.clear();
    for (const Component* component : std::exchange(components, {})) {
        delete component;
    }
}

void Object::SetLayer(int value) {
    // Keeps the low five bits, so 33 becomes 1 and -1 becomes 31.
    layer = value & 31;
}

void Object::SetLayerOfTree(int value) {
    SetLayer(value);
    for (Object* child : children) {
        child->SetLayerOfTree(value);
    }
}

void Object::RefreshActivity() {
    std::vector<Component*> changed;
    SpreadActivity(changed);
    // All are created before the first is enabled, so that OnEnable can count on every `instance`.
    for (Component* component : changed) {
        // Read afresh, since the OnCreate of an earlier component may have switched this object
        // off again. `created` lets OnCreate run once, however often the object is switched on.
        if (!component->object->activeInScene) {
            component->StopRoutines();
        } else if (!std::exchange(component->created, true)) {
            CallGuarded(*component, &Component::OnCreate);
        }
    }
    for (Component* component : changed) {
        component->Refresh();
    }
}

void Object::SpreadActivity(std::vector<Component*>& changed) {
    // Without a parent an object is never active in the scene. If the flag stays the same, nothing
    // below can differ either, so the walk stops there.
    const bool now = active && parent && parent->activeInScene;
    if (std::exchange(activeInScene, now) == now) {
        return;
    }
    changed.insert(changed.end(), components.begin(), components.end());
    for (Object* child : children) {
        child->SpreadActivity(changed);
    }
}

void Object::Destroy(float afterSeconds) {
    Stage& stage = Stage::Current();
    // A delay of zero or less dooms the object at once. `doomed` keeps repeated calls from handing
    // it to the stage twice.
    if (afterSeconds > 0) {
        stage.scheduler.Later(
            {.owner = this, .call = [this] { Destroy(); }, .dueTime = stage.clock.now + afterSeconds});
    } else if (!std::exchange(doomed, true)) {
        ++changes;
        stage.DestroyLater(*this);
    }
}

void Object::DestroyChildren() {
    // Switching a child off runs callbacks that may alter the list, hence the loop over a
    // snapshot. The children go inactive now, although their removal waits.
    for (Object* child : Children()) {
        child->SetActive(false);
        child->Destroy();
    }
}

void Object::OutliveScenes() {
    Stage::Current().KeepAcrossScenes(*this);
}

Object& Object::Clone(Object* newParent) const {
    // The temporary Cloning ends with this statement, so Refs copied by the OnCreate calls below
    // are no longer redirected.
    Object& copy = Cloning().Copy(*this);
    if (!newParent) {
        copy.localPosition = Position();
        copy.localRotation = Rotation();
    }
    copy.Link(newParent ? *newParent : Scene::Root());
    // Has to follow Link, because activity depends on the parent.
    copy.RefreshActivity();
    return copy;
}

void Object::Link(Object& newParent) {
    parent = &newParent;
    parent->children.push_back(this);
    ++parent->childChanges;
    ++changes;
    // If the parent did not know of a fresh child, its next MarkMoved would skip this one and
    // leave it with an outdated world pose.
    if (!poseIsStale) {
        parent->childIsFresh = true;
    }
}

void Object::Unlink() {
    std::erase(parent->children, this);
    ++parent->childChanges;
    ++changes;
    parent = nullptr;
}

Object& Object::AddChild(std::string_view childName, Vec3 position, Vec3 euler) {
    Object& child = *new Object(childName);
    child.layer = layer;
    child.localPosition = position;
    child.localRotation = Euler(euler);
    // Can be set directly: the child's own flag starts out true, and it has no components yet that
    // would need telling.
    child.activeInScene = activeInScene;
    child.Link(*this);
    return child;
}

// Also empty for an object directly below the root, so the root itself is never handed out.
Ref<Object> Object::Parent() const {
    return parent && parent->parent ? parent : nullptr;
}

void Object::SetParent(Ref<Object> target, Keep keep) {
    Object& newParent = target ? *target : Scene::Root();
    if (&newParent == parent) {
        return;
    }
    if (newParent.IsWithin(*this)) {
        throw std::logic_error(fmt::format("cannot put {} under itself", Path()));
    }
    // Taken before the move, since afterwards the world pose would follow from the new parent.
    const Pose pose = GetPose();
    const Vec3 scale = WorldScale();
    Unlink();
    Link(newParent);
    // The local values may stay the same, yet the world pose now depends on another parent.
    MarkMoved();
    if (keep == Keep::World) {
        SetPose(pose);
        // Scales can only be carried over exactly when they are even, which is the usual case.
        const Vec3 inherited = newParent.WorldScale();
        // A world scale of 2 under a parent of scale 4 becomes a local 0.5. If any axis of the
        // parent is zero, the division is impossible and the local scale stays.
        if (inherited.x * inherited.y * inherited.z != 0) {
            SetLocalScale(scale / inherited);
        }
    }
    auto tell = [](Component* component) {
        component->OnReparented();
        return false;
    };
    VisitComponents(*this, Search::All, tell);
    RefreshActivity();
}

Object& Object::Child(int index) const {
    if (index < 0 || index >= ChildCount()) {
        throw std::out_of_range(fmt::format("{} has no child {}", Path(), index));
    }
    return *children[index];
}

// Needs a parent, as does SetSiblingIndex.
int Object::SiblingIndex() const {
    return int(std::ranges::find(parent->children, this) - parent->children.begin());
}

void Object::SetSiblingIndex(int index) {
    std::vector<Object*>& siblings = parent->children;
    std::erase(siblings, this);
    // The index counts the siblings without this object: moving A to 1 in A, B, C gives B, A, C.
    // An index past the end means last, as a negative one does.
    siblings.insert(index < 0 || index > int(siblings.size()) ? siblings.end() : siblings.begin() + index, this);
    ++parent->childChanges;
    ++changes;
    for (Component* component : components) {
        component->OnReparented();
    }
}

bool Object::IsWithin(const Object& other) const {
    return this == &other || (parent && parent->IsWithin(other));
}

Ref<Object> Object::Find(std::string_view path, Search search) const {
    Ref<Object> found;
    // The assigned Ref tests true for a live match, which ends the walk at the first one.
    auto take = [&](Object& match) { return bool(found = match); };
    VisitMatches(*this, path, search, take);
    return found;
}

std::vector<Object*> Object::FindAll(std::string_view path, Search search) const {
    std::vector<Object*> found;
    auto take = [&](Object& match) {
        found.push_back(&match);
        return false;
    };
    VisitMatches(*this, path, search, take);
    return found;
}

std::string Object::Path() const {
    // Stops below a parent with an empty name, which does not appear in the path.
    return parent && !parent->name.empty() ? parent->Path() + "/" + name : name;
}

// Takes ownership of the component; the destructor deletes it.
void Object::Attach(Component* component, const Component::Traits& traits) {
    component->object = this;
    component->traits = traits;
    // The revision moves only when a new bit appears: a second component that hears the same
    // callbacks leaves it alone.
    if ((heard | traits.touches) != heard) {
        heard |= traits.touches;
        ++hearingRevision;
    }
    components.push_back(component);
    ++changes;
    if (traits.touches) {
        hearers.push_back(component);
    }
    // Comes last, so that callbacks started here find the component already listed.
    component->Refresh();
}

Component* Object::FirstComponent(Matcher matches) const {
    const auto found = std::ranges::find_if(components, matches);
    return found == components.end() ? nullptr : *found;
}

Component* Object::FirstInParents(Matcher matches) const {
    Component* own = FirstComponent(matches);
    return own || !parent ? own : parent->FirstInParents(matches);
}

Component* Object::FirstInTree(Matcher matches, Search search) const {
    Component* found = nullptr;
    auto take = [&](Component* component) { return matches(component) && (found = component); };
    VisitComponents(*this, search, take);
    return found;
}

std::vector<Component*> Object::AllInTree(Matcher matches, Search search) const {
    std::vector<Component*> found;
    auto take = [&](Component* component) {
        if (matches(component)) {
            found.push_back(component);
        }
        return false;
    };
    VisitComponents(*this, search, take);
    return found;
}

Object& Prefab::SpawnInactive(Ref<Object> parent) const {
    if (!build) {
        throw std::logic_error("spawned a prefab that was never assigned");
    }
    Object& object = (parent ? *parent : Scene::Root()).AddChild(name);
    // Comes before `build`, so that the components it adds do not start half filled.
    object.SetActive(false);
    build(object);
    return object;
}

Object& Prefab::Spawn(Ref<Object> parent) const {
    Object& object = SpawnInactive(parent);
    object.SetActive(true);
    return object;
}

Object& Prefab::Spawn(Pose pose, Ref<Object> parent) const {
    Object& object = SpawnInactive(parent);
    // The world pose is set before activation, so OnCreate already sees the final place.
    object.SetPose(pose);
    object.SetActive(true);
    return object;
}
