#pragma once

#include <vector>

#include "engine/render/gl/gpu_store.h"
#include "engine/render/occlusion_buffer.h"
#include "engine/render/view.h"

/// One renderer that is to be drawn.
struct DrawItem {
    const MeshRenderer* renderer;
    const Material* material;
    const GpuMesh* mesh;
    Instance instance;
    /// The visible pieces of scenery; empty for all of the mesh.
    std::vector<IndexRange> ranges;
    /// Its matrix turns its triangles inside out.
    bool mirrored = false;
    /// From the eye to its middle.
    float distance = 0;
    /// Across its bounds.
    float size = 0;
    /// How far from the eye what it draws may lie: for scenery, the farthest of the pieces it draws.
    float reach = 0;
};

/// The renderer's material, or the plain one.
const Material& MaterialOf(const MeshRenderer& renderer);
DrawItem WholeItem(const MeshRenderer& renderer, const GpuMesh& mesh, float indoors);
/// Adds a run of indices, joining it to the last one when drawing what lies between costs less than another draw.
void AddRange(std::vector<IndexRange>& ranges, IndexRange range);

/// Finds what a view shows: whatever is in its frustum, near and large enough, and not behind a wall.
class VisibleSet {
public:
    explicit VisibleSet(GpuStore& store) : store(store) {}

    std::vector<DrawItem> Collect(const View& view);
    /// Everything on the view's layers, wherever it stands, whole: for having all of it on the graphics card at once.
    std::vector<DrawItem> CollectAll(const View& view);
    /// Whether the walls of the view last collected hide a box.
    bool Hides(const Bounds& box) const { return walls.Hides(box); }
    /// Where those walls leave the picture open, as OcclusionBuffer::Uncovered.
    Bounds Uncovered() const { return walls.Uncovered(); }

private:
    struct Candidate {
        const MeshRenderer* renderer;
        Bounds bounds;
        std::shared_ptr<const GpuScenery> scenery;
    };

    void FindCandidates(const View& view);
    void RaiseWalls(const View& view);
    std::vector<IndexRange> VisiblePieces(const Candidate& candidate, const View& view) const;

    GpuStore& store;
    OcclusionBuffer walls;
    std::vector<Candidate> candidates;
};
