#include "engine/render/gl/flat_pass.h"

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
