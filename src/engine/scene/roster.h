#pragma once

#include <vector>

/// The running components of one class, in the order they were enabled. They join in OnEnable and leave in OnDisable.
template <class T>
class Roster {
public:
    static void Join(T* member) { members.push_back(member); }
    static void Leave(T* member) { std::erase(members, member); }
    static const std::vector<T*>& All() { return members; }

private:
    static inline std::vector<T*> members;
};
