#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <typeinfo>

#include "engine/math/math.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

class Collider;
class Object;

/// One piece of an object's behaviour. Override the callbacks you need; a frame costs only by those overridden.
class Component : public Entity {
public:
    using RoutineOwner = Component;

    Object& GetObject() const { return *object; }

    // Shorthands for the object's own methods, defined with Object.
    inline Vec3 Position() const;
    inline Quat Rotation() const;
    inline void SetActive(bool active);
    inline bool IsActive() const;
    template <class T>
    Ref<T> Get() const;

    /// A disabled component gets no per-frame callbacks; its routines and delayed calls go on.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return enabled; }
    /// Enabled, on an object that is active in the scene.
    bool IsRunning() const { return running; }
    /// A resting component is left out of the frame's updates, for as long as its OnUpdate would do nothing. Woken, it
    /// takes back the place among them that it had, and is updated in this frame still if that place is yet to come.
    void SetResting(bool resting);
    /// Takes this component off its object at the end of the frame.
    void Remove();

    /// Runs a routine at once up to its first wait. It dies when this object is deactivated or destroyed, and does not
    /// start on an inactive one.
    RoutineHandle Start(RoutineFrame routine);
    void StopRoutines();

    /// Calls after some game time, even if the object has been deactivated. Calls stack; a name lets you cancel them.
    void After(float seconds, std::function<void()> call, std::string_view name = {});
    void AfterReal(float seconds, std::function<void()> call, std::string_view name = {});
    void Every(float firstAfter, float period, std::function<void()> call, std::string_view name = {});
    void CancelCalls(std::string_view name);
    void CancelAllCalls();
    bool IsCallPending(std::string_view name) const;

    /// Once, inside the call that first makes the object active, enabled or not.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void OnFirstFrame() {}
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    /// Only after OnCreate.
    virtual void OnDestroy() {}

    // These reach the components of the collider's object, and of the object that holds its Body.
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerStay(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}
    virtual void OnCollisionEnter(Collider& other) {}
    virtual void OnCollisionExit(Collider& other) {}

    /// The window was minimised, or came back.
    virtual void OnPause(bool paused) {}
    /// The window is closing; nothing has been destroyed yet.
    virtual void OnQuit() {}

    /// The trigger and collision callbacks above, each as one bit, in their order.
    using Touch = void (Component::*)(Collider&);
    static uint8_t TouchBit(Touch callback) {
        const Touch callbacks[] = {&Component::OnTriggerEnter, &Component::OnTriggerStay, &Component::OnTriggerExit,
                                   &Component::OnCollisionEnter, &Component::OnCollisionExit};
        for (int i = 0; i < int(std::size(callbacks)); ++i) {
            if (callback == callbacks[i]) {
                return uint8_t(1 << i);
            }
        }
        return 0;
    }
    /// Whether its class has its own callback of one of these kinds; the others need not be called.
    bool Hears(uint8_t touchBits) const { return traits.touches & touchBits; }

    /// For the engine: the world pose went stale. Heard once until somebody reads the pose again.
    virtual void OnMoved() {}
    /// For the engine: the object got another parent, or another place among its siblings.
    virtual void OnReparented() {}

protected:
    Component() = default;
    /// Whether the OnUpdate that the frame calls is the one T declares, and not that of a class built on T.
    template <class T>
    bool UpdatesAs() const {
        return traits.updater && *traits.updater == typeid(T);
    }
    /// A copy is not yet part of any object.
    Component(const Component& other) : Entity(other), enabled(other.enabled), traits(other.traits) {}

private:
    friend class Object;
    friend class Stage;
    friend class Cloning;

    /// What Object::Add knows about the concrete class.
    struct Traits {
        Component* (*copy)(const Component&) = nullptr;
        bool fixedUpdate = false;
        bool update = false;
        bool lateUpdate = false;
        /// The class that declares the OnUpdate called.
        const std::type_info* updater = nullptr;
        /// Bits of TouchBit.
        uint8_t touches = 0;
    };

    void Refresh();

    Object* object = nullptr;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
    bool listed = false;
    bool resting = false;
    /// In the list of updates, which a resting component leaves at the end of a frame.
    bool inUpdates = false;
    /// Its place in the lists, from when it was last put in them.
    uint64_t listOrder = 0;
    int routineCount = 0;
    Traits traits;

    friend struct Fiber;
};

/// What dynamic_cast<T*>(component) gives, without its search through the class tree each time: for each concrete
/// class that it meets, the answer is the same every time, so each thread keeps the last few.
template <class T>
T* ComponentAs(Component* component) {
    if (!component) {
        return nullptr;
    }
    struct Known {
        const std::type_info* type = nullptr;
        /// From the component to the T in it; none when it has no T.
        std::ptrdiff_t offset = 0;
        bool isOne = false;
    };
    // Room for the many classes met on the objects of an interface, spread by a multiplicative hash of the address.
    static thread_local std::array<Known, 64> known;
    const std::type_info& type = typeid(*component);
    Known& entry = known[(reinterpret_cast<std::uintptr_t>(&type) * 0x9E3779B97F4A7C15u) >> 58];
    if (entry.type != &type) {
        T* found = dynamic_cast<T*>(component);
        const auto* at = reinterpret_cast<const char*>(found);
        entry = {&type, found ? at - reinterpret_cast<const char*>(component) : 0, found != nullptr};
        return found;
    }
    return entry.isOne ? reinterpret_cast<T*>(reinterpret_cast<char*>(component) + entry.offset) : nullptr;
}
