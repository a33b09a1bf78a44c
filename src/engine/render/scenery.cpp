#include "engine/render/scenery.h"

#include <algorithm>
#include <span>

namespace {

constexpr size_t kMostTrianglesInPiece = 256;
/// Long triangles are few, and each one is asked about: a piece of them that walls hide in part is drawn whole.
constexpr size_t kMostLongTrianglesInPiece = 8;
/// A piece this wide is split even when it has few triangles.
constexpr float kWidestPiece = 14;
constexpr size_t kFewestTrianglesToSplit = 48;
/// A triangle with a longer side would stretch the bounds of its small neighbours, so such ones keep to themselves.
constexpr float kLongSide = 5;
constexpr float kOccluderArea = 0.5f;
/// A face is indoors when the air this far before it is.
constexpr float kProbeDistance = 0.12f;
constexpr float kCornerInset = 1.5f;

struct Face {
    std::array<uint32_t, 3> corners;
    Vec3 center;
    bool isIndoors;
    bool isLong;
    bool occludes;
};

Mesh InWorld(const Mesh& source, const Mat4& toWorld) {
    Mesh placed;
    placed.Append(source, toWorld);
    return placed;
}

Face MakeFace(const PackedMesh& mesh, size_t firstIndex, const Indoors& indoors) {
    const std::array corners{mesh.indices[firstIndex], mesh.indices[firstIndex + 1], mesh.indices[firstIndex + 2]};
    const Vec3 a = mesh.vertices[corners[0]].position;
    const Vec3 b = mesh.vertices[corners[1]].position;
    const Vec3 c = mesh.vertices[corners[2]].position;
    const Vec3 across = glm::cross(b - a, c - a);
    const float doubleArea = glm::length(across);
    const Vec3 center = (a + b + c) / 3.0f;
    const Vec3 extent = glm::max(a, glm::max(b, c)) - glm::min(a, glm::min(b, c));
    const bool isLong = std::max({extent.x, extent.y, extent.z}) > kLongSide;
    const auto isIndoorsAt = [&](Vec3 point) {
        return indoors.Contains(MoveTowards(point, center, kCornerInset) +
                                across * (kProbeDistance / std::max(doubleArea, 1e-9f)));
    };
    return {.corners = corners,
            .center = center,
            // A deck that only passes through a room is still out of doors.
            .isIndoors = isIndoorsAt(center) && (!isLong || (isIndoorsAt(a) && isIndoorsAt(b) && isIndoorsAt(c))),
            .isLong = isLong,
            .occludes = doubleArea > 2 * kOccluderArea};
}

void AddPiece(Scenery& scenery, std::span<const Face> faces) {
    Scenery::Piece& piece = scenery.pieces.emplace_back();
    piece.range = {uint32_t(scenery.mesh.indices.size()), uint32_t(3 * faces.size())};
    piece.isIndoors = faces.front().isIndoors;
    for (const Face& face : faces) {
        for (const uint32_t corner : face.corners) {
            PackedVertex& vertex = scenery.mesh.vertices[corner];
            vertex.indoors = face.isIndoors ? 255 : vertex.indoors;
            scenery.mesh.indices.push_back(corner);
            piece.bounds.Include(vertex.position);
            if (face.occludes) {
                piece.occluders.push_back(vertex.position);
            }
            if (face.isLong) {
                piece.shape.push_back(vertex.position);
            }
        }
    }
}

/// Halves the faces across their widest extent until each half is small enough for a piece.
void AddPieces(Scenery& scenery, std::span<Face> faces) {
    const size_t most = faces.empty() || !faces.front().isLong ? kMostTrianglesInPiece : kMostLongTrianglesInPiece;
    if (faces.empty()) {
        return;
    }
    Bounds centers;
    for (const Face& face : faces) {
        centers.Include(face.center);
    }
    // Floors hide each other, so height counts for more.
    const Vec3 extent = centers.Size() * Vec3(1, 1.5f, 1);
    const int axis = extent.x >= std::max(extent.y, extent.z) ? 0 : extent.y >= extent.z ? 1 : 2;
    if (faces.size() > most || (extent[axis] > kWidestPiece && faces.size() > kFewestTrianglesToSplit)) {
        // Keeping the order within each half keeps the triangles that share vertices together.
        const float middle = centers.Center()[axis];
        const auto far =
            std::ranges::stable_partition(faces, [&](const Face& face) { return face.center[axis] < middle; });
        if (!far.empty() && far.size() < faces.size()) {
            AddPieces(scenery, faces.first(faces.size() - far.size()));
            AddPieces(scenery, faces.last(far.size()));
            return;
        }
    }
    AddPiece(scenery, faces);
}

} // namespace

Scenery::Scenery(const Mesh& source, const Mat4& toWorld, const Indoors& indoors) : mesh(InWorld(source, toWorld)) {
    std::array<std::vector<Face>, 4> kinds;
    for (size_t first = 0; first + 2 < mesh.indices.size(); first += 3) {
        const Face face = MakeFace(mesh, first, indoors);
        kinds[face.isLong ? 1 + face.isIndoors : 3 * face.isIndoors].push_back(face);
    }
    mesh.indices.clear();
    for (std::vector<Face>& faces : kinds) {
        AddPieces(*this, faces);
    }
}
