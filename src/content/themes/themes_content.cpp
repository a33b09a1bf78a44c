#include "content/themes/themes_content.h"

#include "content/kit/map_site.h"
#include "content/kit/shapes.h"
#include "content/kit/surfaces.h"
#include "content/themes/theme_records.h"
#include "content/themes/themes_parts.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/graphic.h"
#include "game/core/game_controller.h"
#include "game/environment/environment_manager.h"
#include "game/environment/outer_walls.h"
#include "game/themes/external_theme_manager.h"

namespace {

using kit::Surface;

// The front of the motel, as the scenery stands it: the tower over the hall, the band along the gallery, the trim
// under the tower and the walkway before the rooms.
constexpr float kTowerFoot = kStoreyHeight + kCeilingHeight;
constexpr float kWalkwayLamplight = 0.45f;

/// The ids by which a theme's skins find the parts that they paint.
enum ThemedPart { kTowerFace = 1, kGalleryBand = 2, kTowerTrim = 3, kWalkway = 4 };

struct PartPlan {
    ThemedPart id;
    const char* name;
    Vec3 centre;
    Vec3 size;
    kit::Finish finish;
    bool isOuterWall;
    bool changeTexColor;
    bool emissionEnabled;
};

constexpr PartPlan kParts[] = {
    {kTowerFace,
     "TowerFace",
     {0.05f, kTowerFoot + 1.39f, -4.215f},
     {16.4f, 2.66f, 0.02f},
     {Surface::Plaster, Color::Hex(0xfdf0d5)},
     true,
     false,
     false},
    {kGalleryBand,
     "GalleryBand",
     {-21, kStoreyHeight - 0.2f, -4.1f},
     {58, 0.5f, 0.02f},
     {Surface::Plain, palette::kCoral},
     true,
     false,
     false},
    {kTowerTrim,
     "TowerTrim",
     {0.05f, kTowerFoot + 0.12f, -4.28f},
     {16.62f, 0.3f, 0.02f},
     {Surface::Plain, palette::kTeal},
     false,
     true,
     true},
    {kWalkway,
     "Walkway",
     {-21, 0.012f, -2.25f},
     {58, 0.02f, 4.3f},
     {Surface::Paving, Color::Hex(0xe8d8bd)},
     false,
     false,
     false},
};

// At night the signs' letters glow in their own colour.
constexpr float kNightHaloAlpha = 0.55f;
constexpr float kNightHaloWidth = 6;

// Where the preview looks from: the car park, with the tall sign at the side.
constexpr Vec3 kPreviewEye{-4, 7.5f, -33};
constexpr Vec3 kPreviewTarget{-14, 4.2f, -2};
constexpr float kPreviewFieldOfView = 58;
// Where a theme's decor stands: before the hall's door, facing the road.
constexpr Vec3 kDecorSpot{0, 0, -2.2f};

/// A box lit at night by the walkway's lamps, as the front it lies on is.
std::shared_ptr<const Mesh> LitBox(Vec3 size) {
    auto mesh = std::make_shared<Mesh>();
    kit::AddToMesh(*mesh, kit::BoxShape(size), palette::kWhite, kWalkwayLamplight);
    return mesh;
}

/// A sign's own colours, and at night the same with a glow about the letters.
std::shared_ptr<const TextLook> DayLook(const Text& sign) {
    return std::make_shared<const TextLook>(TextLook{sign.color, sign.outlineColor, sign.outlineWidth});
}

std::shared_ptr<const TextLook> NightLook(const Text& sign) {
    return std::make_shared<const TextLook>(
        TextLook{sign.color, sign.color.WithAlpha(kNightHaloAlpha), kNightHaloWidth});
}

void AddThemedParts(Object& front, ExternalThemeManager& themes) {
    for (const PartPlan& plan : kParts) {
        Object& part = front.AddChild(plan.name, plan.centre);
        // Each part has a material of its own in this scene, so that a theme reaches nothing else.
        auto material = std::make_shared<Material>(*kit::SurfaceMaterial({plan.finish.surface, palette::kWhite}));
        material->texture = plan.isOuterWall ? kit::SurfaceTexture(plan.finish) : material->texture;
        material->color = plan.isOuterWall ? palette::kWhite : plan.finish.colour;
        if (plan.emissionEnabled) {
            material->emission = palette::kWhite;
            material->emissionTexture = kit::SurfaceTexture({Surface::Plain, palette::kBlack});
        }
        part.Add<MeshRenderer>(LitBox(plan.size), material);
        if (plan.isOuterWall) {
            part.Add<OuterWalls>();
        }
        themes.externalThemeMeshes.push_back({.itemId = plan.id,
                                              .sceneObject = part,
                                              .changeTexColor = plan.changeTexColor,
                                              .emissionEnabled = plan.emissionEnabled});
    }
}

/// The looks that the signs wear before any theme, by day and by night.
void GiveSignsTheirLooks(EnvironmentManager& environment) {
    for (const Ref<Text>& sign : environment.textMeshes) {
        const std::string name = sign->GetObject().name;
        environment.lightingData[0].textMaterials.push_back({name, DayLook(*sign)});
        environment.lightingData[1].textMaterials.push_back({name, NightLook(*sign)});
    }
}

void AddPreviewView(Object& object, ExternalThemeManager& themes) {
    Object& view = object.AddChild("ThemePreviewCamera", kPreviewEye);
    view.SetRotation(LookRotation(kPreviewTarget - kPreviewEye));
    view.SetActive(false);
    auto& camera = view.Add<Camera>();
    camera.fieldOfView = kPreviewFieldOfView;
    camera.priority = 2;
    themes.themePreviewCam = camera;
}

} // namespace

void BuildThemes(MapSite& map) {
    if (map.isBeach) {
        return;
    }
    Object& object = map.root.AddChild("ExternalThemes");
    object.SetActive(false);
    auto& themes = object.Add<ExternalThemeManager>();
    themes.readTheme = ReadThemeRecord;
    map.Find<GameController>().externalThemeManager = object;

    Object& front = map.root.AddChild("ThemedFront");
    AddThemedParts(front, themes);
    themes.decorSpot = front.AddChild("ThemeDecor", kDecorSpot, {0, 180, 0});
    GiveSignsTheirLooks(map.Find<EnvironmentManager>());
    AddPreviewView(object, themes);
    BuildThemeScreens(map, themes);
}
