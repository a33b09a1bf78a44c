#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <type_traits>
#include <vector>

/// Anything that a Ref can point at: objects and components.
class Entity {
public:
    virtual ~Entity();
    Entity& operator=(const Entity&) = delete;

protected:
    Entity();
    Entity(const Entity&);

private:
    friend class RefBase;
    friend class Cloning;
    uint32_t slot;
};

class EmptyRefError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// Where each slot's entity lives, and how often the slot was given up. Slot 0 stays empty.
struct RefSlot {
    Entity* entity = nullptr;
    uint32_t generation = 0;
};

/// The part of Ref that does not depend on its type.
class RefBase {
public:
    RefBase() = default;
    RefBase(const RefBase& other) : slot(other.slot), generation(other.generation), offset(other.offset) {
        if (isCloning) [[unlikely]] {
            PointIntoClone();
        }
    }
    RefBase& operator=(const RefBase&) = default;

    explicit operator bool() const { return Address() != nullptr; }
    void Reset() { slot = 0; }

protected:
    RefBase(const Entity* entity, const void* address);
    /// Inline, since nearly every step of the game follows a Ref.
    void* Address() const {
        const RefSlot& target = table[slot];
        return target.entity && target.generation == generation ? reinterpret_cast<char*>(target.entity) + offset
                                                                : nullptr;
    }
    /// `signature` names the Ref's type in the error.
    void* AddressOrThrow(const char* signature) const {
        void* address = Address();
        return address ? address : ThrowEmpty(signature);
    }

private:
    friend class Entity;
    friend class Cloning;
    // The table outlives every engine, so a static Ref from an earlier run reads as empty.
    static std::vector<RefSlot> table;
    /// While a tree is copied, Refs copied with it point into the copy.
    static inline bool isCloning = false;
    void PointIntoClone();
    static uint32_t TakeSlot();
    [[noreturn]] static void* ThrowEmpty(const char* signature);

    uint32_t slot = 0;
    uint32_t generation = 0;
    int32_t offset = 0;
};

/// A reference to an object, a component or a component's interface. It reads as empty once its target is gone, and
/// using an empty one throws. T may be incomplete wherever the Ref is only held, copied or tested.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U* target) : RefBase(EntityOf(target), static_cast<T*>(target)) {}

    template <class U>
    requires(!std::is_base_of_v<RefBase, U> && std::is_convertible_v<U*, T*>) Ref(U& target) : Ref(&target) {}

    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    /// Null when empty. Do not keep the pointer past the frame.
    T* Get() const { return static_cast<T*>(Address()); }
    T* operator->() const { return static_cast<T*>(AddressOrThrow(__PRETTY_FUNCTION__)); }
    T& operator*() const { return *operator->(); }

    /// The same target as another class or interface; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    template <class U>
    static const Entity* EntityOf(U* target) {
        return dynamic_cast<const Entity*>(target);
    }
};
