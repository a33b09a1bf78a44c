#include "engine/render/gl/flat_pass.h"

#include <glm/gtc/matrix_transform.hpp>
#include <map>

namespace {

/// The side of the squares of the window in which triangles are looked at for overlaps, in pixels.
constexpr float kCellSize = 8;

/// A shape that reads no texel is drawn by the program that reads none, whatever source it was given.
DrawList::Source ProgramSource(const DrawList::Source& source, const DrawList::Vertex& corner) {
    const DrawList::Ink& ink = corner.ink;
    const bool solid = ink.gain == DrawList::kSolid.gain && ink.bias == DrawList::kSolid.bias &&
                       ink.picture == DrawList::kSolid.picture;
    return source.glyphs && solid ? DrawList::Source() : source;
}

/// The same triangles, grouped by source as far as they can be without one that lies over another being drawn
/// before it. Each triangle goes to the lowest layer above every triangle of another source that it may overlap,
/// and layer by layer each source's triangles are drawn together, in the order they came.
DrawList Regrouped(const DrawList& list, Vec2 windowSize) {
    std::vector<DrawList::Source> sources;
    // Of each triangle, the layer and the source.
    std::vector<std::pair<int, int>> placed;
    placed.reserve(list.indices.size() / 3);

    // Of each square, the highest layer that reaches it, and the one source it holds there, or -1 for several.
    struct Cell {
        int layer = -1;
        int source = -1;
    };
    const glm::ivec2 cells = glm::max(glm::ivec2(glm::ceil(windowSize / kCellSize)), 1);
    std::vector<Cell> grid(size_t(cells.x) * size_t(cells.y));

    size_t first = 0;
    for (const DrawList::Batch& batch : list.batches) {
        for (size_t at = first; at < first + batch.indexCount; at += 3) {
            const DrawList::Vertex& corner = list.vertices[list.indices[at]];
            const DrawList::Source source = ProgramSource(batch.source, corner);
            auto found = std::ranges::find(sources, source);
            const int kind = int(found - sources.begin());
            if (found == sources.end()) {
                sources.push_back(source);
            }
            // A pixel's worth of margin, so that pixels on the edge of the box count as inside it.
            Vec2 least(std::numeric_limits<float>::max());
            Vec2 most(std::numeric_limits<float>::lowest());
            for (size_t i = at; i < at + 3; ++i) {
                const Vec2 position(list.vertices[list.indices[i]].position);
                least = glm::min(least, position - 1.0f);
                most = glm::max(most, position + 1.0f);
            }
            const glm::ivec2 from = glm::clamp(glm::ivec2(glm::floor(least / kCellSize)), glm::ivec2(0), cells - 1);
            const glm::ivec2 to = glm::clamp(glm::ivec2(glm::floor(most / kCellSize)), glm::ivec2(0), cells - 1);
            int layer = 0;
            for (int y = from.y; y <= to.y; ++y) {
                for (int x = from.x; x <= to.x; ++x) {
                    const Cell& cell = grid[size_t(y) * size_t(cells.x) + size_t(x)];
                    layer = std::max(layer, cell.layer + (cell.source == kind ? 0 : 1));
                }
            }
            for (int y = from.y; y <= to.y; ++y) {
                for (int x = from.x; x <= to.x; ++x) {
                    Cell& cell = grid[size_t(y) * size_t(cells.x) + size_t(x)];
                    if (layer > cell.layer) {
                        cell = {layer, kind};
                    } else if (cell.source != kind) {
                        cell.source = -1;
                    }
                }
            }
            placed.emplace_back(layer, kind);
        }
        first += batch.indexCount;
    }

    std::map<std::pair<int, int>, std::vector<uint32_t>> groups;
    for (size_t triangle = 0; triangle < placed.size(); ++triangle) {
        std::vector<uint32_t>& indices = groups[placed[triangle]];
        indices.insert(indices.end(), list.indices.begin() + std::ptrdiff_t(3 * triangle),
                       list.indices.begin() + std::ptrdiff_t(3 * triangle + 3));
    }
    DrawList grouped;
    grouped.vertices = list.vertices;
    grouped.indices.reserve(list.indices.size());
    for (const auto& [key, indices] : groups) {
        grouped.Extend(sources[size_t(key.second)], indices.size());
        grouped.indices.insert(grouped.indices.end(), indices.begin(), indices.end());
    }
    return grouped;
}

} // namespace

FlatPass::FlatPass(GpuStore& store, GlyphAtlas& atlas) : store(store), atlas(atlas), pictures(store) {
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

void FlatPass::DrawOverWindow(const DrawList& list, Vec2 windowSize) {
    Draw(Regrouped(list, windowSize), glm::ortho(0.0f, windowSize.x, 0.0f, windowSize.y), Depth::Ignored);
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
