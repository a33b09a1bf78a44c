/*
 * Puts models from the shared library into the scene as objects with meshes, colliders and
 * shadows. Dress rebuilds a model's part tree as child objects and gives each its opaque and glass
 * meshes; Prop adds colliders and a shadow to that. Meshes are built through Memo under keys made
 * from the model's name and colours, so a key has to cover whatever its mesh depends on.
 */
#include "content/kit/models.h"

#include <fmt/core.h>

#include "content/kit/memo.h"
#include "content/kit/model_meshes.h"
#include "content/kit/surfaces.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace kit {
namespace {

constexpr float kSmallestShadow = 0.25f;
constexpr float kLowestShadowCaster = 0.15f;
constexpr float kLowestOverhang = 2.2f; // what is higher, such as a palm's crown, leaves no mark on the floor

using SharedMesh = std::shared_ptr<const Mesh>;

struct PartMeshes {
    SharedMesh opaque;
    SharedMesh glass;
};

const Model& Named(std::string_view name) {
    return ModelLibrary::Shipped().Get(name);
}

// "chair" with "oak" repainted becomes "chair oak>r,g,b" with the new colour's numbers. The same
// swaps in another order make a different key.
std::string KeyOf(std::string_view model, const std::vector<Recolour>& recolour) {
    std::string key(model);
    for (const auto& [from, to] : recolour) {
        key += fmt::format(" {}>{},{},{}", from, to.r, to.g, to.b);
    }
    return key;
}

// Swaps are matched without the steps, which are then applied to the new colour: "oak-" with oak
// painted blue is blue, one step darker. The first matching swap wins.
Color ColourOf(std::string_view name, const std::vector<Recolour>& recolour) {
    const std::string_view base = name.substr(0, name.find_last_not_of("+-") + 1);
    const auto swap = std::ranges::find(recolour, base, &Recolour::from);
    return swap == recolour.end() ? *palette::Find(name) : palette::Stepped(swap->to, name.substr(base.size()));
}

// An empty mesh becomes null, which Dress and Prop test before they add a renderer.
SharedMesh Shared(Mesh mesh) {
    return mesh.indices.empty() ? nullptr : std::make_shared<const Mesh>(std::move(mesh));
}

// Holds one entry per part, even for a part without pieces, because Dress uses the same index for
// both lists. Shapes are shifted by the pivot, so that a part's object turns about it.
const std::vector<PartMeshes>& MeshesOf(const Model& model, const std::vector<Recolour>& recolour) {
    return Memo(KeyOf(model.name, recolour), [&] {
        std::vector<PartMeshes> meshes;
        for (size_t part = 0; part < model.parts.size(); ++part) {
            Mesh opaque, glass;
            for (const Model::Piece& piece : model.pieces) {
                if (piece.part == part) {
                    AddPiece(piece.isGlass ? glass : opaque, piece, recolour, Compose(-model.parts[part].pivot));
                }
            }
            meshes.push_back({Shared(std::move(opaque)), Shared(std::move(glass))});
        }
        return meshes;
    });
}

Bounds FootprintOf(const Model& model) {
    Bounds footprint;
    for (const Model::Piece& piece : model.pieces) {
        for (const Shape::Corner& corner : piece.shape.corners) {
            // Tested corner by corner, so a tall piece still counts with its lower end.
            if (corner.position.y < kLowestOverhang) {
                footprint.Include(corner.position);
            }
        }
    }
    return footprint;
}

} // namespace

void AddPiece(Mesh& mesh, const Model::Piece& piece, const std::vector<Recolour>& recolour, const Mat4& placement) {
    AddToMesh(mesh, piece.shape.Transformed(placement), ColourOf(piece.colour, recolour), piece.glows ? 1 : 0);
}

void AddShadowOf(Mesh& mesh, const Model& model, const Mat4& placement) {
    const Bounds& footprint = Memo(model.name, [&] { return FootprintOf(model); });
    const Vec3 size = footprint.Size();
    // The underside must lie within 0.1 of the floor, and the top must be high enough to matter.
    const bool stands = std::abs(model.bounds.min.y) < 0.1f && model.bounds.max.y > kLowestShadowCaster;
    if (stands && std::max(size.x, size.z) >= kSmallestShadow) {
        AddShadow(mesh, {size.x, size.z}, placement * Compose(Flat(footprint.Center())));
    }
}

Object& Prop(Object& parent, std::string_view model, Vec3 position, const PropStyle& style) {
    Object& prop = parent.AddChild(model, position, {0, style.yaw, 0});
    prop.SetLocalScale(style.scale);
    Dress(prop, model, style.recolour);
    if (style.solid) {
        AddColliders(prop, model);
    }
    // The name alone is enough as a key: colours do not affect the shadow, and yaw and scale come
    // from the prop it hangs under.
    const SharedMesh& shadow = Memo(std::string(model), [&] {
        Mesh mesh;
        AddShadowOf(mesh, Named(model), Mat4(1));
        return Shared(std::move(mesh));
    });
    // A prop placed higher, as on a table, gets no shadow on the floor.
    if (style.shadow && shadow && std::abs(position.y) < 0.1f) {
        prop.AddChild("Shadow").Add<MeshRenderer>(shadow, ShadowMaterial());
    }
    return prop;
}

void Dress(Object& object, std::string_view name, const std::vector<Recolour>& recolour) {
    const Model& model = Named(name);
    const std::vector<PartMeshes>& meshes = MeshesOf(model, recolour);
    // Indexed like model.parts. The reader appends a part after its parent, so the parent's object
    // exists when its child is made.
    std::vector<Object*> parts{&object};
    for (size_t i = 1; i < model.parts.size(); ++i) {
        const Model::Part& part = model.parts[i];
        // Pivots are in the model's coordinates, but a child's position is relative to its parent:
        // 0,3,0 under 0,2,0 gives 0,1,0.
        parts.push_back(&parts[part.parent]->AddChild(part.name, part.pivot - model.parts[part.parent].pivot));
    }
    for (const Model::Point& point : model.points) {
        parts[point.part]
            ->AddChild(point.name, point.pose.position - model.parts[point.part].pivot)
            .SetLocalRotation(point.pose.rotation);
    }
    // Opaque and glass pieces need separate renderers because their materials differ.
    for (size_t i = 0; i < parts.size(); ++i) {
        if (meshes[i].opaque) {
            parts[i]->Add<MeshRenderer>(meshes[i].opaque);
        }
        if (meshes[i].glass) {
            parts[i]->Add<MeshRenderer>(meshes[i].glass, GlassMaterial());
        }
    }
}

void AddColliders(Object& object, std::string_view name) {
    const Model& model = Named(name);
    // Without solids, one box around the whole model stands in, and the loop below has nothing to
    // do.
    if (model.solids.empty()) {
        object.Add<BoxCollider>(model.bounds.Size(), model.bounds.Center());
    }
    for (const auto& [pose, size] : model.solids) {
        // The collider is given a size and a centre but no rotation, so a turned box needs a child
        // object to carry its turn.
        if (Angle(pose.rotation, Quat()) < 1) {
            object.Add<BoxCollider>(size, pose.position);
        } else {
            Object& turned = object.AddChild("Solid", pose.position);
            turned.SetLocalRotation(pose.rotation);
            turned.Add<BoxCollider>(size);
        }
    }
}

Object& Shadow(Object& parent, Vec2 size, Vec3 position) {
    // Shadows of exactly equal size share one mesh.
    const SharedMesh& shadow = Memo(std::pair(size.x, size.y), [&] {
        Mesh mesh;
        AddShadow(mesh, size, Mat4(1));
        return Shared(std::move(mesh));
    });
    Object& object = parent.AddChild("Shadow", position);
    object.Add<MeshRenderer>(shadow, ShadowMaterial());
    return object;
}

bool HasModel(std::string_view model) {
    return ModelLibrary::Shipped().Has(model);
}

Bounds ModelBounds(std::string_view model) {
    return Named(model).bounds;
}

std::shared_ptr<const Mesh> ModelMesh(std::string_view model, const std::vector<Recolour>& recolour) {
    return Memo(KeyOf(model, recolour), [&] {
        Mesh mesh;
        for (const Model::Piece& piece : Named(model).pieces) {
            // Pieces keep the model's coordinates here, unlike in MeshesOf, so the parts stay in
            // their resting places.
            AddPiece(mesh, piece, recolour, Mat4(1));
        }
        return Shared(std::move(mesh));
    });
}

Sprite Picture(std::string_view model, const std::vector<Recolour>& recolour) {
    // The name and colours are captured by value, because the function may run after the caller's
    // view has gone.
    return Sprite::OfModel(KeyOf(model, recolour),
                           [name = std::string(model), recolour](Object& object) { Dress(object, name, recolour); });
}

} // namespace kit
