#pragma once

#include <vector>

#include "engine/render/indoors.h"
#include "engine/render/packed_mesh.h"

/// A large mesh that stands still, prepared for where it stands: in world space, with each face knowing whether it is
/// indoors, and sorted into pieces that can be culled one by one.
struct Scenery {
    struct Piece {
        Bounds bounds;
        IndexRange range;
        bool isIndoors = false;
        /// The corners of its triangles that are big enough to hide things.
        std::vector<Vec3> occluders;
        /// Of a piece of long triangles, the corners of all of them: its bounds reach so far that walls seldom hide
        /// them, while the triangles themselves are hidden one by one.
        std::vector<Vec3> shape;
    };

    Scenery(const Mesh& source, const Mat4& toWorld, const Indoors& indoors);

    PackedMesh mesh;
    /// In the order of their indices; neighbours in this list are mostly neighbours in the world.
    std::vector<Piece> pieces;
};
