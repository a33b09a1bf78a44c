/*
 * Puts together what the player needs in a map, from the rig to fast travel. BuildPlayer starts
 * with the rig, because the vehicles need the controls that it returns. The saved items also fill
 * in fields of the GameController, which must therefore be in the map already.
 */
#include "content/player/player_content.h"

#include "content/kit/map_site.h"
#include "content/kit/markers.h"
#include "content/player/builders.h"
#include "engine/render/material.h"
#include "game/core/game_controller.h"
#include "game/player/item_proxies.h"
#include "game/player/items_saving_manager.h"
#include "game/player/tools_manager.h"

namespace {

constexpr int kSpawnGridSide = 3;
constexpr float kSpawnPitch = 1.3f;
constexpr float kDropHeight = 0.4f;

void BuildSavedItems(MapSite& map) {
    Object& items = map.root.AddChild("Items");
    auto& saved = items.Add<ItemsSavingManager>();
    const Spot& yard = map.plots.looseItems;
    saved.itemsSpawnPoint = kit::Point(items, "ItemsSpawnPoint", yard.At(Spot{kUp * kDropHeight}));
    for (int i = 0; i < kSpawnGridSide * kSpawnGridSide; ++i) {
        // Subtracting 1 centres a grid of three by three: i = 0 lies at (-1.3, 0, -1.3), i = 4 in
        // the middle and i = 8 at (1.3, 0, 1.3). Another side length needs another offset.
        const Vec3 offset = Vec3(i % kSpawnGridSide - 1, 0, i / kSpawnGridSide - 1) * kSpawnPitch;
        saved.spawnPoints.push_back(kit::Point(items, "SpawnPoint", yard.At(Spot{offset + kUp * kDropHeight})));
    }

    auto& game = map.Find<GameController>();
    game.FurnitureParent = items.AddChild("Furniture");
    game.invalidPlacerMaterial = std::make_shared<Material>(Material{
        .color = {1, 0.25f, 0.2f, 0.7f}, .blend = Material::Blend::Transparent, .emission = {0.45f, 0.02f, 0.02f}});
}

void BuildWorldsEnd(MapSite& map) {
    constexpr Vec3 kSize{2000, 100, 2000};
    // The height of the volume's upper face. On land that is -5, so its centre lies at -55.
    const float top = map.isBeach ? map.plots.seaLevel - 1 : -5;
    kit::AreaVolume(map.root, "WorldsEnd", {kUp * (top - kSize.y / 2), kSize}, "").Add<EnvOutTrigger>();
}

} // namespace

void BuildPlayer(MapSite& map) {
    Controlsmanager& controls = BuildRig(map);
    map.root.AddChild("ToolsManager").Add<ToolsManager>().toolsDistance = {{tools::kPaintBrush, 3},
                                                                           {tools::kHammer, 0.5f}};
    BuildSavedItems(map);
    BuildWorldsEnd(map);
    BuildVehicles(map, controls);
    BuildInventory(map);
    BuildFastTravel(map);
}
