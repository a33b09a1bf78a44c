/*
 * Keeps the GPU's copies of meshes, textures, standing scenery and shader programs, making each
 * when it is first asked for. Entries are found by the address of their source and hold it weakly,
 * so the store does not keep a mesh or texture alive. BeginFrame has to run once a frame before
 * the lookups: it counts the frames by which scenery settles, notices changed rooms and sweeps out
 * entries whose source is gone.
 */
#include "engine/render/gl/gpu_store.h"

#include <GLES2/gl2ext.h>

#include "engine/render/graphics.h"

namespace {

/// A mesh this many metres across is scenery while it stands still.
constexpr float kScenerySize = 5;
// A mesh that has moved must stand still for this many frames before it is prepared as scenery
// again.
constexpr int kFramesToSettle = 30;
constexpr int kFramesBetweenSweeps = 120;
// Attributes 0 to 4 belong to the vertices; 5 to 9 carry an Instance: three matrix rows, the tint
// and the indoors value.
constexpr GLuint kFirstInstanceAttribute = 5;
constexpr GLuint kInstanceAttributes = 5;
constexpr float kAnisotropy = 8;

/// The entry for a shared thing, emptied if it was made for an earlier thing at the same address.
template <class Entries, class Source>
auto& EntryFor(Entries& entries, const std::shared_ptr<Source>& source) {
    auto found = entries.find(source.get());
    // An address can be handed out again after its owner dies. The expired weak pointer tells the
    // two apart, and erasing the entry drops the old GPU objects with it.
    if (found == entries.end() || found->second.source.expired()) {
        entries.erase(source.get());
        found = entries.try_emplace(source.get()).first;
        found->second.source = source;
    }
    return found->second;
}

void Upload(const Texture& texture) {
    std::vector<PackedColor> texels;
    texels.reserve(size_t(texture.width) * texture.height);
    const Vec2 size(texture.width, texture.height);
    for (int y = 0; y < texture.height; ++y) {
        for (int x = 0; x < texture.width; ++x) {
            // Samples at texel centres: at a width of 4, u runs from 0.125 to 0.875. Colours are
            // premultiplied to suit the renderer's blending, which adds the source at full weight.
            texels.push_back(Pack(Premultiplied(texture.paint((Vec2(x, y) + 0.5f) / size))));
        }
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width, texture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texels.data());
    glGenerateMipmap(GL_TEXTURE_2D);

    // Software pays double for blending two sizes of a texture, and ten times for filtering along the slant.
    const bool cheap = Graphics::CurrentDevice().isSoftware;
    SetFiltering(cheap ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR, GL_REPEAT);
    const std::string_view extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    // Anisotropy is not part of core OpenGL ES 3.0, so the parameter is set only where the
    // extension is listed.
    if (!cheap && extensions.find("GL_EXT_texture_filter_anisotropic") != extensions.npos) {
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, kAnisotropy);
    }
}

/// Pixels that code rewrites are neither smoothed into smaller sizes nor filtered along the slant: they change too
/// often.
void UploadPixels(Texture& texture, bool whole) {
    // `from` is included and `to` is not: 2 and 5 send three rows, starting 8 * width bytes in.
    // Equal values send nothing.
    const auto [from, to] = texture.TakeChangedRows();
    const Pixels& pixels = texture.EditPixels();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // A new texture has no storage yet, and glTexSubImage2D can only write into storage that
    // exists.
    if (whole) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.width, pixels.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.bytes.data());
        SetFiltering(GL_LINEAR, GL_REPEAT);
    } else if (from < to) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, from, pixels.width, to - from, GL_RGBA, GL_UNSIGNED_BYTE,
                        &pixels.bytes[4 * size_t(from) * pixels.width]);
    }
}

} // namespace

Instance::Instance(const Mat4& toWorld, Color tint, float indoors) : tint(ToVec4(tint)), indoors(indoors) {
    // glm indexes matrices by column, so after transposing, the first three entries are the rows
    // of `toWorld`. The fourth row is dropped, as it is 0, 0, 0, 1 for any affine transform.
    const Mat4 byRows = glm::transpose(toWorld);
    rows = {byRows[0], byRows[1], byRows[2]};
}

GpuMesh::GpuMesh(const PackedMesh& mesh) : indexCount(uint32_t(mesh.indices.size())) {
    // Bound first because it records the index buffer and the attribute layout set below.
    glBindVertexArray(array);
    Fill(GL_ARRAY_BUFFER, vertices, mesh.vertices, GL_STATIC_DRAW);
    Fill(GL_ELEMENT_ARRAY_BUFFER, indices, mesh.indices, GL_STATIC_DRAW);
    constexpr size_t kStride = sizeof(PackedVertex);
    SetAttribute(0, 3, GL_FLOAT, kStride, offsetof(PackedVertex, position));
    SetAttribute(1, 2, GL_FLOAT, kStride, offsetof(PackedVertex, uv));
    SetAttribute(2, 4, GL_BYTE, kStride, offsetof(PackedVertex, normal));
    SetAttribute(3, 4, GL_UNSIGNED_BYTE, kStride, offsetof(PackedVertex, color));
    SetAttribute(4, 4, GL_UNSIGNED_BYTE, kStride, offsetof(PackedVertex, glow));
    for (GLuint i = 0; i < kInstanceAttributes; ++i) {
        // Advances these attributes once per instance instead of once per vertex. Their buffer is
        // not known yet; Bind supplies it.
        glVertexAttribDivisor(kFirstInstanceAttribute + i, 1);
    }
}

// Points the instance attributes at `firstInstance`, because OpenGL ES 3.0 has no draw call that
// takes a first instance. Attribute 5 + i starts 16 * i bytes into an Instance; the last is a
// single float, the others four, so the layout of Instance must match.
void GpuMesh::Bind(const GlBuffer& instances, size_t firstInstance) const {
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    for (GLuint i = 0; i < kInstanceAttributes; ++i) {
        SetAttribute(kFirstInstanceAttribute + i, i + 1 < kInstanceAttributes ? 4 : 1, GL_FLOAT, sizeof(Instance),
                     firstInstance * sizeof(Instance) + i * sizeof(Vec4));
    }
}

void GpuStore::BeginFrame() {
    if (Indoors now = Indoors::OfScene(); now != indoors) {
        indoors = std::move(now);
        // Makes SceneryOf check each prepared scenery against the new rooms the next time it is
        // asked for.
        ++indoorsVersion;
    }
    if (++frame % kFramesBetweenSweeps == 0) {
        const auto isForsaken = [](const auto& entry) { return entry.second.source.expired(); };
        std::erase_if(meshes, isForsaken);
        std::erase_if(textures, isForsaken);
        std::erase_if(sceneries, [](const auto& entry) { return !entry.second.renderer; });
    }
}

// Packs and uploads the mesh on the first request only. The reference is to the entry's own
// pointer, so copy it to keep the mesh beyond a sweep.
const std::shared_ptr<const GpuMesh>& GpuStore::MeshOf(const std::shared_ptr<const Mesh>& mesh) {
    MeshEntry& entry = EntryFor(meshes, mesh);
    if (!entry.plain) {
        entry.plain = std::make_shared<GpuMesh>(PackedMesh(*mesh));
    }
    return entry.plain;
}

const GpuMesh& GpuStore::HullOf(const std::shared_ptr<const Mesh>& mesh) {
    MeshEntry& entry = EntryFor(meshes, mesh);
    if (!entry.hull) {
        entry.hull = std::make_unique<GpuMesh>(PackedMesh::Hull(*mesh));
    }
    return *entry.hull;
}

// Gives null while the mesh does not count as scenery: its longest side is under kScenerySize, it
// has joints, or it moved too recently.
std::shared_ptr<const GpuScenery> GpuStore::SceneryOf(const MeshRenderer& renderer, const Bounds& worldBounds) {
    const Vec3 size = worldBounds.max - worldBounds.min;
    if (std::max({size.x, size.y, size.z}) < kScenerySize || !renderer.joints.empty()) {
        return nullptr;
    }
    const Mat4& toWorld = renderer.GetObject().WorldMatrix();
    SceneryEntry& entry = sceneries[&renderer];
    if (!entry.renderer || entry.source.lock() != renderer.mesh) {
        // Backdated so that a mesh seen for the first time, or given another mesh, is prepared in
        // this very call: the difference below is exactly 30, which is not less than 30.
        entry = {renderer.mesh, &renderer, toWorld, frame - kFramesToSettle};
    } else if (entry.toWorld != toWorld) {
        // Replacing the entry also drops the prepared geometry, which was built for the old
        // position. A move in frame 100 brings scenery back in frame 130 at the earliest.
        entry = {renderer.mesh, &renderer, toWorld, frame};
    }
    if (frame - entry.lastMovedFrame < kFramesToSettle) {
        return nullptr;
    }
    if (!entry.prepared || entry.indoorsVersion != indoorsVersion) {
        entry.indoorsVersion = indoorsVersion;
        Indoors rooms = indoors.Touching({worldBounds.min - 0.5f, worldBounds.max + 0.5f});
        // A change of rooms elsewhere leaves the touching rooms equal, and the costly rebuild is
        // skipped. Whoever still holds the former scenery keeps it alive through the shared
        // pointer.
        if (!entry.prepared || rooms != entry.rooms) {
            Scenery scenery(*renderer.mesh, toWorld, rooms);
            entry.prepared = std::make_shared<GpuScenery>(GpuScenery{GpuMesh(scenery.mesh), std::move(scenery.pieces)});
            entry.rooms = std::move(rooms);
        }
    }
    return entry.prepared;
}

// Serves three kinds of texture: pixels that code edits, sent again when their change count
// differs; a picture drawn into through TargetOf; and a paint function, which is run once and not
// again while the entry lives.
void GpuStore::Bind(int unit, const std::shared_ptr<Texture>& texture) {
    TextureEntry& entry = EntryFor(textures, texture);
    if (texture->HasPixels()) {
        const bool whole = !entry.painted;
        BindTexture(unit, whole ? entry.painted.emplace() : *entry.painted);
        if (whole || entry.uploadedChange != texture->ChangeCount()) {
            entry.uploadedChange = texture->ChangeCount();
            UploadPixels(*texture, whole);
        }
    } else if (!texture->paint) {
        // Until TargetOf has made the target there is nothing to show, and the unit is left
        // without a texture.
        BindTexture(unit, entry.target ? GLuint(entry.target->color) : 0);
    } else if (entry.painted) {
        BindTexture(unit, *entry.painted);
    } else {
        // Binding comes first, since Upload fills whichever texture is bound.
        BindTexture(unit, entry.painted.emplace());
        Upload(*texture);
    }
}

// The target takes the texture's width and height at the first call and is reused from then on.
const RenderTarget& GpuStore::TargetOf(const std::shared_ptr<Texture>& texture) {
    TextureEntry& entry = EntryFor(textures, texture);
    return entry.target ? *entry.target : entry.target.emplace(glm::ivec2(texture->width, texture->height));
}

Program& GpuStore::Use(std::string_view name, const std::string& defines) {
    // Compiles only when this pair of name and defines is new, so a first use can be slow and can
    // throw FatalError. The defines are compared as text: "A B" and "B A" become two programs.
    Program& program = programs.try_emplace({name, defines}, name, defines).first->second;
    program.Use();
    return program;
}
