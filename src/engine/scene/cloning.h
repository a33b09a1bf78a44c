#pragma once

#include <unordered_map>

#include "engine/scene/object.h"

/// Copies one tree. While it lives, a copied Ref that points into the tree is bent to the copy.
class Cloning {
public:
    Cloning();
    ~Cloning();

    /// Returns the copy, inactive in no tree.
    Object& Copy(const Object& original);

private:
    friend class Entity;
    friend class RefBase;

    Object& CopyNodes(const Object& original);
    void CopyComponents(const Object& original, Object& copy);

    /// From each original's slot to its copy's.
    std::unordered_map<uint32_t, uint32_t> slots;
};
