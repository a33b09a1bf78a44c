/*
 * Works out what a view has to draw, in stages. Renderers are first sifted by layer, frustum,
 * distance and size; the scenery among those left then supplies walls to an occlusion buffer, and
 * that buffer rejects whole things and single pieces of scenery. The walls stay in the buffer
 * afterwards, so later questions about hiding are answered for the view last collected. Collecting
 * everything for preparation skips the sifting and leaves walls and candidates alone.
 */
#include "engine/render/gl/visible_set.h"

#include "engine/render/graphics.h"
#include "engine/scene/time.h"

namespace {

/// By quality: a thing that would be fewer pixels across than this, in a 720-line picture, is left out.
constexpr float kFewestPixels[] = {9, 5, 3};
/// Walls farther off hide too little to be worth asking.
constexpr float kFarthestWall = 90;
constexpr uint32_t kIndicesWorthADraw = 3 * 100;

float DistanceTo(const Bounds& box, Vec3 point) {
    // A point inside the box clamps to itself, so its distance is 0.
    return glm::distance(glm::clamp(point, box.min, box.max), point);
}

/// How far from the eye the pieces that the ranges draw reach, with those that a range joins between two seen ones.
float Reach(std::span<const Scenery::Piece> pieces, std::span<const IndexRange> ranges, Vec3 eye) {
    float reach = 0;
    // Not set back to 0 for each range: pieces and ranges are walked together once, which needs
    // both in ascending order of first index.
    size_t piece = 0;
    for (const IndexRange& range : ranges) {
        for (; piece < pieces.size() && pieces[piece].range.first < range.first + range.count; ++piece) {
            if (pieces[piece].range.first >= range.first) {
                // On each axis the farther side counts, which gives the farthest corner: sides
                // lying at -1 and 3 from the eye give 3.
                const Vec3 farthest =
                    glm::max(glm::abs(pieces[piece].bounds.min - eye), glm::abs(pieces[piece].bounds.max - eye));
                reach = std::max(reach, Length(farthest));
            }
        }
    }
    return reach;
}

} // namespace

const Material& MaterialOf(const MeshRenderer& renderer) {
    // One shared instance, so that items can keep its address and renderers without a material
    // count as having the same one.
    static const Material plain;
    return renderer.material ? *renderer.material : plain;
}

DrawItem WholeItem(const MeshRenderer& renderer, const GpuMesh& mesh, float indoors) {
    const Mat4& toWorld = renderer.GetObject().WorldMatrix();
    // A negative determinant means an odd number of mirrored axes: a scale of (-1, 1, 1) turns
    // triangles inside out, (-1, -1, 1) does not.
    return {.renderer = &renderer,
            .material = &MaterialOf(renderer),
            .mesh = &mesh,
            .instance = {toWorld, renderer.tint, indoors},
            .mirrored = glm::determinant(glm::mat3(toWorld)) < 0};
}

void AddRange(std::vector<IndexRange>& ranges, IndexRange range) {
    // Ranges have to arrive in ascending order. After one that ends at 600, a range starting at
    // 800 is joined, as the gap of 200 is within 300; one starting at 1000 stays separate.
    if (!ranges.empty() && range.first - (ranges.back().first + ranges.back().count) <= kIndicesWorthADraw) {
        ranges.back().count = range.first + range.count - ranges.back().first;
    } else {
        ranges.push_back(range);
    }
}

std::vector<DrawItem> VisibleSet::Collect(const View& view) {
    FindCandidates(view);
    RaiseWalls(view);

    std::vector<DrawItem> items;
    for (const Candidate& candidate : candidates) {
        const MeshRenderer& renderer = *candidate.renderer;
        const Vec3 center = candidate.bounds.Center();
        if (candidate.scenery) {
            std::vector<IndexRange> ranges = VisiblePieces(candidate, view);
            // In a DrawItem an empty list means the whole mesh, so scenery with nothing in sight
            // has to be dropped here.
            if (ranges.empty()) {
                continue;
            }
            // Measured before the ranges are moved into the item.
            const float reach = Reach(candidate.scenery->pieces, ranges, view.eye);
            items.push_back({&renderer, &MaterialOf(renderer), &candidate.scenery->mesh,
                             Instance(Mat4(1), renderer.tint, 0), std::move(ranges)});
            items.back().reach = reach;
        } else if (walls.Hides(candidate.bounds)) {
            continue;
        } else {
            items.push_back(WholeItem(renderer, *store.MeshOf(renderer.mesh), store.CurrentIndoors().At(center)));
        }
        renderer.MarkDrawn();
        items.back().distance = Distance(center, view.eye);
        items.back().size = Length(candidate.bounds.Size());
        if (!candidate.scenery) {
            // Half the diagonal covers the box however it is turned: a centre 10 away and a size
            // of 4 give 12.
            items.back().reach = items.back().distance + items.back().size / 2;
        }
    }
    return items;
}

std::vector<DrawItem> VisibleSet::CollectAll(const View& view) {
    std::vector<DrawItem> items;
    for (const MeshRenderer* renderer : MeshRenderer::Running()) {
        if (!renderer->mesh || !view.Shows(renderer->GetObject().Layer())) {
            continue;
        }
        const Bounds bounds = renderer->WorldBounds();
        if (const std::shared_ptr<const GpuScenery> scenery = store.SceneryOf(*renderer, bounds)) {
            items.push_back({renderer,
                             &MaterialOf(*renderer),
                             &scenery->mesh,
                             Instance(Mat4(1), renderer->tint, 0),
                             {{0, scenery->mesh.indexCount}}});
        } else {
            items.push_back(WholeItem(*renderer, *store.MeshOf(renderer->mesh), 0));
        }
        items.back().distance = Distance(bounds.Center(), view.eye);
        items.back().size = Length(bounds.Size());
        items.back().reach = items.back().distance + items.back().size / 2;
    }
    return items;
}

void VisibleSet::FindCandidates(const View& view) {
    const float fewestPixels = kFewestPixels[std::clamp(Graphics::CurrentSettings().quality, 0, 2)];
    // The picture is 2 * halfView.y high at a distance of 1. With halfView.y at 0.5, quality 1
    // gives 5 / 720 * 2 * 0.5 = 0.0069, so at 100 metres a box needs a diagonal of about 0.7.
    const float leastSizePerMetre = fewestPixels / 720 * 2 * view.halfView.y;
    candidates.clear();
    for (const MeshRenderer* renderer : MeshRenderer::Running()) {
        const int layer = renderer->GetObject().Layer();
        if (!view.Shows(layer) || !renderer->mesh) {
            continue;
        }
        const Bounds bounds = renderer->WorldBounds();
        if (!view.frustum.Touches(bounds) || bounds.IsEmpty()) {
            continue;
        }
        const float distance = DistanceTo(bounds, view.eye);
        if (view.IsInRange(distance, layer, renderer->cullDistance) &&
            glm::distance(bounds.min, bounds.max) >= distance * leastSizePerMetre) {
            candidates.push_back({renderer, bounds, store.SceneryOf(*renderer, bounds)});
        }
    }
}

void VisibleSet::RaiseWalls(const View& view) {
    walls.Begin(view.viewProjection);
    for (const Candidate& candidate : candidates) {
        if (!candidate.scenery || MaterialOf(*candidate.renderer).blend != Material::Blend::Opaque) {
            continue;
        }
        for (const Scenery::Piece& piece : candidate.scenery->pieces) {
            if (!piece.occluders.empty() && DistanceTo(piece.bounds, view.eye) < kFarthestWall &&
                view.frustum.Touches(piece.bounds)) {
                walls.AddOccluders(piece.occluders);
            }
        }
    }
}

std::vector<IndexRange> VisibleSet::VisiblePieces(const Candidate& candidate, const View& view) const {
    const MeshRenderer& renderer = *candidate.renderer;
    const bool backsUnseen = !MaterialOf(renderer).doubleSided;
    std::vector<IndexRange> ranges;
    for (const Scenery::Piece& piece : candidate.scenery->pieces) {
        // The tests that need only the box come first, the triangles last. Distance is tested
        // again for each piece, since scenery whose whole box is near may have pieces that are
        // far.
        if (view.frustum.Touches(piece.bounds) &&
            view.IsInRange(DistanceTo(piece.bounds, view.eye), renderer.GetObject().Layer(), renderer.cullDistance) &&
            !walls.Hides(piece.bounds) && (piece.shape.empty() || !walls.HidesTriangles(piece.shape, backsUnseen))) {
            AddRange(ranges, piece.range);
        }
    }
    return ranges;
}
