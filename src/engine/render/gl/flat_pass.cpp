#include "engine/render/gl/flat_pass.h"

#include <array>
#include <glm/gtc/matrix_transform.hpp>

namespace {

/// The side of the squares of the window in which triangles are looked at for overlaps, in pixels.
constexpr float kCellSize = 8;

/// A shape that reads no texel is drawn by the program that reads none, whatever source it was given.
bool ReadsNoTexel(const DrawList::Source& source, const DrawList::Vertex& corner) {
    const DrawList::Ink& ink = corner.ink;
    return source.glyphs && ink.gain == DrawList::kSolid.gain && ink.bias == DrawList::kSolid.bias &&
           ink.picture == DrawList::kSolid.picture;
}

} // namespace

FlatPass::FlatPass(GpuStore& store, GlyphAtlas& atlas)
    : store(store), atlas(atlas), pictures(store), regrouping(std::make_unique<Regrouping>()) {
    BindTexture(kColorUnit, glyphs);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, GlyphAtlas::kSize, GlyphAtlas::kSize);
    SetFiltering(GL_LINEAR, GL_CLAMP_TO_EDGE);

    using Corner = DrawList::Vertex;
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    SetAttribute(0, 3, GL_FLOAT, sizeof(Corner), offsetof(Corner, position));
    SetAttribute(1, 2, GL_FLOAT, sizeof(Corner), offsetof(Corner, uv));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Corner), offsetof(Corner, color));
    SetAttribute(3, 3, GL_FLOAT, sizeof(Corner), offsetof(Corner, ink));
}

void FlatPass::Draw(const DrawList& list, const Mat4& toClip, Depth depth) {
    if (list.indices.empty()) {
        return;
    }
    // Taking a picture changes much of the state, so that comes first.
    for (const DrawList::Batch& batch : list.batches) {
        if (batch.source.model) {
            pictures.TextureOf(*batch.source.model);
        }
    }
    UploadNewGlyphs();
    glBindVertexArray(array);
    Fill(GL_ARRAY_BUFFER, vertices, list.vertices, GL_STREAM_DRAW);
    Fill(GL_ELEMENT_ARRAY_BUFFER, indices, list.indices, GL_STREAM_DRAW);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    SetCapability(GL_DEPTH_TEST, depth != Depth::Ignored);
    SetDecal(depth != Depth::Ignored);
    DrawBatches(list, toClip, "");

    if (depth == Depth::Written) {
        // Only now, or the layers of one sheet would fight each other for depth.
        glDepthMask(GL_TRUE);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        DrawBatches(list, toClip, " CUT");
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    }
    SetDecal(false);
}

/// Regroups the window's triangles. It keeps its buffers from frame to frame, so that a frame neither allocates nor
/// touches fresh memory for them.
class FlatPass::Regrouping {
public:
    /// The same triangles, grouped by source as far as they can be without one that lies over another being drawn
    /// before it. Each triangle goes to the lowest layer above every triangle of another source that it may overlap,
    /// and layer by layer each source's triangles are drawn together, in the order they came.
    const DrawList& Regrouped(const DrawList& list, Vec2 windowSize) {
        sources.clear();
        placed.clear();
        const glm::ivec2 cells = glm::max(glm::ivec2(glm::ceil(windowSize / kCellSize)), 1);
        grid.assign(size_t(cells.x) * size_t(cells.y), Cell());
        int layers = 0;
        size_t first = 0;
        for (const DrawList::Batch& batch : list.batches) {
            // The kinds of the batch's triangles that read texels, and of those that read none.
            std::array<int, 2> kinds{-1, -1};
            for (size_t at = first; at < first + batch.indexCount; at += 3) {
                const bool plain = ReadsNoTexel(batch.source, list.vertices[list.indices[at]]);
                int& kind = kinds[plain ? 1 : 0];
                if (kind < 0) {
                    kind = KindOf(plain ? DrawList::Source() : batch.source);
                }
                const int layer = Place(list, at, kind, cells);
                placed.emplace_back(layer, kind);
                layers = std::max(layers, layer + 1);
            }
            first += batch.indexCount;
        }

        // Layer by layer, and within a layer by source, in the order the triangles came.
        const size_t count = sources.size();
        starts.assign(size_t(layers) * count + 1, 0);
        for (const auto& [layer, kind] : placed) {
            ++starts[size_t(layer) * count + size_t(kind) + 1];
        }
        grouped.batches.clear();
        for (size_t key = 0; key + 1 < starts.size(); ++key) {
            if (starts[key + 1] > 0) {
                grouped.Extend(sources[key % count], 3 * starts[key + 1]);
            }
            starts[key + 1] += starts[key];
        }
        grouped.vertices.assign(list.vertices.begin(), list.vertices.end());
        grouped.indices.resize(list.indices.size());
        for (size_t triangle = 0; triangle < placed.size(); ++triangle) {
            const auto [layer, kind] = placed[triangle];
            const size_t to = 3 * starts[size_t(layer) * count + size_t(kind)]++;
            std::copy_n(list.indices.begin() + std::ptrdiff_t(3 * triangle), 3,
                        grouped.indices.begin() + std::ptrdiff_t(to));
        }
        return grouped;
    }

private:
    int KindOf(const DrawList::Source& source) {
        const auto found = std::ranges::find(sources, source);
        if (found != sources.end()) {
            return int(found - sources.begin());
        }
        sources.push_back(source);
        return int(sources.size()) - 1;
    }

    /// The lowest layer at which the triangle that starts at index `at` lies over all that it may overlap.
    int Place(const DrawList& list, size_t at, int kind, glm::ivec2 cells) {
        // A pixel's worth of margin, so that pixels on the edge of the box count as inside it.
        Vec2 least(std::numeric_limits<float>::max());
        Vec2 most(std::numeric_limits<float>::lowest());
        for (size_t i = at; i < at + 3; ++i) {
            const Vec2 position(list.vertices[list.indices[i]].position);
            least = glm::min(least, position - 1.0f);
            most = glm::max(most, position + 1.0f);
        }
        // Truncating is flooring here, as the clamp takes whatever lies left of or below the window to its edge.
        const glm::ivec2 from = glm::clamp(glm::ivec2(least / kCellSize), glm::ivec2(0), cells - 1);
        const glm::ivec2 to = glm::clamp(glm::ivec2(most / kCellSize), glm::ivec2(0), cells - 1);
        int layer = 0;
        for (int y = from.y; y <= to.y; ++y) {
            for (int x = from.x; x <= to.x; ++x) {
                const Cell& cell = grid[size_t(y) * size_t(cells.x) + size_t(x)];
                layer = std::max(layer, cell.layer + (cell.kind == kind ? 0 : 1));
            }
        }
        for (int y = from.y; y <= to.y; ++y) {
            for (int x = from.x; x <= to.x; ++x) {
                Cell& cell = grid[size_t(y) * size_t(cells.x) + size_t(x)];
                if (layer > cell.layer) {
                    cell = {layer, kind};
                } else if (cell.kind != kind) {
                    cell.kind = -1;
                }
            }
        }
        return layer;
    }

    /// Of each square, the highest layer that reaches it, and the one kind it holds there, or -1 for several.
    struct Cell {
        int layer = -1;
        int kind = -1;
    };
    std::vector<Cell> grid;
    std::vector<DrawList::Source> sources;
    /// Of each triangle, its layer and its kind, the index of its source.
    std::vector<std::pair<int, int>> placed;
    /// Where each layer's triangles of each kind begin.
    std::vector<size_t> starts;
    DrawList grouped;
};

FlatPass::~FlatPass() = default;

void FlatPass::DrawOverWindow(const DrawList& list, Vec2 windowSize) {
    Draw(regrouping->Regrouped(list, windowSize), glm::ortho(0.0f, windowSize.x, 0.0f, windowSize.y), Depth::Ignored);
}

void FlatPass::UploadNewGlyphs() {
    BindTexture(kColorUnit, glyphs);
    for (const GlyphAtlas::Addition& added : atlas.TakeAdditions()) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, added.x, added.y, added.width, added.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        added.texels.data());
    }
}

void FlatPass::DrawBatches(const DrawList& list, const Mat4& toClip, const std::string& features) {
    size_t first = 0;
    for (const auto& [source, indexCount] : list.batches) {
        if (source.texture) {
            store.Bind(kColorUnit, source.texture);
        } else if (source.model) {
            BindTexture(kColorUnit, pictures.TextureOf(*source.model));
        } else if (source.glyphs) {
            BindTexture(kColorUnit, glyphs);
        }
        store.Use("flat", (source == DrawList::Source() ? "" : "TEXTURED") + features).Set("toClip", toClip);
        DrawTriangles(first, indexCount);
        first += indexCount;
    }
}
