#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"

/// Whether a search also looks at inactive objects.
enum class Search { Active, All };

/// What reparenting leaves unchanged.
enum class Keep { World, Local };

/// The class that declares a member callback.
template <class Callback>
struct MemberOf;
template <class C>
struct MemberOf<void (C::*)()> {
    using Class = C;
};

/// A node of the scene: a name, a pose, ordered children and components.
class Object final : public Entity {
public:
    std::string name;
    std::string tag;

    Object(const Object&) = delete;
    ~Object() override;

    /// From 0 to 31. A new child takes its parent's.
    int Layer() const { return layer; }
    void SetLayer(int layer);
    void SetLayerOfTree(int layer);

    void SetActive(bool value) {
        if (active != value) {
            active = value;
            ++changes;
            RefreshActivity();
        }
    }
    /// Its own flag.
    bool IsActive() const { return active; }
    /// Active, as are all its parents.
    bool IsActiveInScene() const { return activeInScene; }

    /// Removes it and its children at the end of the frame, or after some game time.
    void Destroy(float afterSeconds = 0);
    void DestroyChildren();
    bool IsBeingDestroyed() const { return doomed; }
    /// Moves it out of its scene, so that it survives every scene load.
    void OutliveScenes();
    /// Copies the tree. References inside it point into the copy; signals start without subscribers. Its components
    /// must declare `using Cloneable = void;`, as the engine's meshes, colliders and bodies do. Otherwise use a Prefab.
    Object& Clone(Object* parent = nullptr) const;

    // The tree. Child order is data, layout order and drawing order.

    Object& AddChild(std::string_view name, Vec3 localPosition = {}, Vec3 localEuler = {});
    /// Empty for a scene's root.
    Ref<Object> Parent() const;
    /// An empty parent means the scene's root.
    void SetParent(Ref<Object> parent, Keep keep = Keep::World);
    /// A snapshot, so the loop over it may reparent them.
    std::vector<Object*> Children() const { return children; }
    int ChildCount() const { return int(children.size()); }
    /// Throws when there is no such child.
    Object& Child(int index) const;
    int SiblingIndex() const;
    /// -1 means last.
    void SetSiblingIndex(int index);
    /// Whether this is the other object or lies below it.
    bool IsWithin(const Object& other) const;
    /// The first object below this one that matches "Kiosk/LockBoard": each name lies anywhere below the one before.
    Ref<Object> Find(std::string_view path, Search search = Search::All) const;
    std::vector<Object*> FindAll(std::string_view path, Search search = Search::All) const;
    std::string Path() const;

    // The pose.

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEuler() const;
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees);
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale);

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const {
        RefreshPose();
        return worldRotation;
    }
    Vec3 WorldEuler() const;
    Vec3 WorldScale() const;
    Pose GetPose() const;
    const Mat4& WorldMatrix() const {
        RefreshPose();
        return worldMatrix;
    }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPose(Pose pose);
    /// Takes the other's position and rotation.
    void PlaceAt(const Object& other);
    void LookAt(Vec3 point);
    /// Turns about its own axes.
    void Rotate(Vec3 degrees);

    Vec3 Forward() const;
    Vec3 Right() const;
    Vec3 Up() const;
    Vec3 ToWorld(Vec3 localPoint) const;
    Vec3 ToLocal(Vec3 worldPoint) const;

    // Components, found by class or by interface.

    /// On an active object the component's OnCreate and OnEnable run inside this call.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        Attach(component, TraitsOf<T>());
        return *component;
    }

    template <class T>
    Ref<T> Get() const {
        return As<T>(FirstComponent(&Is<T>));
    }
    /// On this object or the nearest parent that has one.
    template <class T>
    Ref<T> GetInParent() const {
        return As<T>(FirstInParents(&Is<T>));
    }
    /// On this object or below it, depth first.
    template <class T>
    Ref<T> GetInChildren(Search search = Search::Active) const {
        return As<T>(FirstInTree(&Is<T>, search));
    }
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> found;
        for (Component* component : components) {
            if (T* match = As<T>(component)) {
                found.push_back(match);
            }
        }
        return found;
    }
    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::Active) const {
        std::vector<T*> found;
        for (Component* component : AllInTree(&Is<T>, search)) {
            found.push_back(As<T>(component));
        }
        return found;
    }

    /// For the engine's walks over the tree; they must not change it.
    const std::vector<Object*>& ChildrenInPlace() const { return children; }
    const std::vector<Component*>& Components() const { return components; }
    /// Those of its components whose classes hear some trigger or collision, in the same order.
    const std::vector<Component*>& Hearers() const { return hearers; }
    /// Whether a component that it has, or had, hears one of these callbacks (bits of Component::TouchBit).
    bool MayHear(uint8_t touchBits) const { return heard & touchBits; }
    /// Changes whenever an object comes to hear a kind of callback that it did not.
    static unsigned HearingRevision() { return hearingRevision; }
    /// Changes whenever its own flag, its parent, its place among its siblings, its components or whether they are
    /// enabled, its scale or its turn change, or it is doomed: so that whoever worked something out from these need
    /// only compare this to tell that they stand as they did.
    uint32_t Changes() const { return changes; }
    /// The same for its children: changes whenever one comes, goes or takes another place among them.
    uint32_t ChildChanges() const { return childChanges; }

private:
    friend class Component;
    friend class Stage;
    friend class Cloning;
    using Matcher = bool (*)(Component*);

    explicit Object(std::string_view name);

    template <class T>
    static T* As(Component* component) {
        return ComponentAs<T>(component);
    }
    template <class T>
    static bool Is(Component* component) {
        return As<T>(component) != nullptr;
    }

    template <class T>
    static Component::Traits TraitsOf() {
        // The address of a callback that T leaves alone is still a member of Component.
        using Inherited = void (Component::*)();
        Component::Traits traits;
        traits.fixedUpdate = !requires {
            requires std::is_same_v<decltype(&T::OnFixedUpdate), Inherited>;
        };
        traits.update = !requires {
            requires std::is_same_v<decltype(&T::OnUpdate), Inherited>;
        };
        if constexpr (requires { typename MemberOf<decltype(&T::OnUpdate)>::Class; }) {
            traits.updater = &typeid(typename MemberOf<decltype(&T::OnUpdate)>::Class);
        }
        traits.lateUpdate = !requires {
            requires std::is_same_v<decltype(&T::OnLateUpdate), Inherited>;
        };
        using Touch = Component::Touch;
        const bool triggerEnter = !requires {
            requires std::is_same_v<decltype(&T::OnTriggerEnter), Touch>;
        };
        const bool triggerStay = !requires {
            requires std::is_same_v<decltype(&T::OnTriggerStay), Touch>;
        };
        const bool triggerExit = !requires {
            requires std::is_same_v<decltype(&T::OnTriggerExit), Touch>;
        };
        const bool collisionEnter = !requires {
            requires std::is_same_v<decltype(&T::OnCollisionEnter), Touch>;
        };
        const bool collisionExit = !requires {
            requires std::is_same_v<decltype(&T::OnCollisionExit), Touch>;
        };
        // In the order of Component::TouchBit.
        traits.touches =
            uint8_t(triggerEnter | triggerStay << 1 | triggerExit << 2 | collisionEnter << 3 | collisionExit << 4);
        if constexpr (requires { typename T::Cloneable; }) {
            traits.copy = [](const Component& from) -> Component* { return new T(static_cast<const T&>(from)); };
        }
        return traits;
    }

    void Attach(Component* component, const Component::Traits& traits);
    Component* FirstComponent(Matcher matches) const;
    Component* FirstInParents(Matcher matches) const;
    Component* FirstInTree(Matcher matches, Search search) const;
    std::vector<Component*> AllInTree(Matcher matches, Search search) const;
    void Link(Object& parent);
    void Unlink();
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& changed);
    void MarkMoved();
    void RefreshPose() const {
        if (poseIsStale) {
            ComposePose();
        }
    }
    void ComposePose() const;

    Object* parent = nullptr;
    std::vector<Object*> children;
    std::vector<Component*> components;
    std::vector<Component*> hearers;
    int layer = 0;
    uint8_t heard = 0;
    static inline unsigned hearingRevision = 0;
    bool active = true;
    bool activeInScene = false;
    bool doomed = false;
    uint32_t changes = 0;
    uint32_t childChanges = 0;

    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1};
    mutable bool poseIsStale = true;
    /// Whether a child has worked out its pose since the children were last marked moved; if not, they are all
    /// stale still, and a walking figure's many parts need not be visited at every step.
    mutable bool childIsFresh = false;
    /// Children are placed through their parent's inverse axes at every step they walk, so ToLocal keeps them with
    /// the pose until it changes. With flat axes, scaled to nothing, there is no inverse.
    mutable bool inverseIsStale = true;
    mutable bool axesAreFlat = false;
    /// Cars ask where each other faces many times a step, so the forward is kept too.
    mutable bool forwardIsStale = true;
    mutable Quat worldRotation;
    mutable Vec3 worldScale{1};
    mutable Vec3 worldForward;
    mutable Mat4 worldMatrix;
    mutable glm::mat3 inverseAxes;
};

template <class T>
Ref<T> Component::Get() const {
    return object->Get<T>();
}

Vec3 Component::Position() const {
    return object->Position();
}

Quat Component::Rotation() const {
    return object->Rotation();
}

void Component::SetActive(bool active) {
    object->SetActive(active);
}

bool Component::IsActive() const {
    return object->IsActive();
}

/// How to make something while playing. Content gives the recipe; it fills an inactive object, so that all fields are
/// set by the time OnCreate runs.
struct Prefab {
    std::string name;
    std::function<void(Object&)> build;

    explicit operator bool() const { return bool(build); }

    /// At its parent's origin. An empty parent means the scene's root.
    Object& Spawn(Ref<Object> parent = nullptr) const;
    Object& Spawn(Pose pose, Ref<Object> parent = nullptr) const;
    Object& SpawnInactive(Ref<Object> parent = nullptr) const;
};
