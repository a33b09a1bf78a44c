#pragma once

#include <map>
#include <memory>
#include <unordered_map>

#include "engine/render/gl/gl_objects.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/scenery.h"
#include "engine/render/texture.h"

/// What differs between the copies of a mesh that one draw shows.
struct Instance {
    Instance() = default;
    Instance(const Mat4& toWorld, Color tint, float indoors);

    /// The first three rows of the matrix to the world.
    std::array<Vec4, 3> rows;
    Vec4 tint;
    float indoors = 0;
};

/// A mesh on the graphics card.
class GpuMesh {
public:
    explicit GpuMesh(const PackedMesh& mesh);

    /// For drawing with the instances in a buffer, from this one on.
    void Bind(const GlBuffer& instances, size_t firstInstance) const;

    const uint32_t indexCount;

private:
    GlVertexArray array;
    GlBuffer vertices;
    GlBuffer indices;
};

struct GpuScenery {
    GpuMesh mesh;
    std::vector<Scenery::Piece> pieces;
};

/// Gives the graphics card each mesh, texture and shader when it is first drawn, and frees what the game has let go of.
class GpuStore {
public:
    /// Also takes note of the scene's indoor places.
    void BeginFrame();
    const Indoors& CurrentIndoors() const { return indoors; }

    const std::shared_ptr<const GpuMesh>& MeshOf(const std::shared_ptr<const Mesh>& mesh);
    const GpuMesh& HullOf(const std::shared_ptr<const Mesh>& mesh);
    /// Empty for a renderer that is small or on the move; that one is drawn whole, with its like.
    std::shared_ptr<const GpuScenery> SceneryOf(const MeshRenderer& renderer, const Bounds& worldBounds);

    void Bind(int unit, const std::shared_ptr<Texture>& texture);
    const RenderTarget& TargetOf(const std::shared_ptr<Texture>& texture);
    /// Puts it in use. `name` must be a literal.
    Program& Use(std::string_view name, const std::string& defines = {});

private:
    struct MeshEntry {
        std::weak_ptr<const Mesh> source;
        std::shared_ptr<const GpuMesh> plain;
        std::unique_ptr<GpuMesh> hull;
    };
    struct SceneryEntry {
        std::weak_ptr<const Mesh> source;
        Ref<const MeshRenderer> renderer;
        Mat4 toWorld;
        int lastMovedFrame = 0;
        /// The rooms that it was lit for, and the state of the scene's rooms when that was last found right.
        Indoors rooms;
        int indoorsVersion = 0;
        std::shared_ptr<const GpuScenery> prepared;
    };
    struct TextureEntry {
        std::weak_ptr<Texture> source;
        std::optional<GlTexture> painted;
        /// Of a texture backed by pixels, the change that the card holds.
        uint64_t uploadedChange = 0;
        std::optional<RenderTarget> target;
    };

    std::unordered_map<const Mesh*, MeshEntry> meshes;
    std::unordered_map<const MeshRenderer*, SceneryEntry> sceneries;
    std::unordered_map<const Texture*, TextureEntry> textures;
    std::map<std::pair<std::string_view, std::string>, Program> programs;
    Indoors indoors;
    int indoorsVersion = 0;
    int frame = 0;
};
