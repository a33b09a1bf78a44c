/*
 * Puts together a whole map, desert or beach, under the root it is given. BuildMap makes one
 * MapSite with the plots and the screen's layers, and hands it to the builders in turn, which
 * share what they make through it. Three passes over the finished map follow, so a new builder
 * belongs before them.
 */
#include "content/scenes/map_scene.h"

#include "content/ads/ads_content.h"
#include "content/cafe/cafe_content.h"
#include "content/cinema/cinema_content.h"
#include "content/contest/contest_content.h"
#include "content/core/core_content.h"
#include "content/cruise/cruise_content.h"
#include "content/environment/environment_content.h"
#include "content/fuel_wash/fuel_wash_content.h"
#include "content/goods/goods_content.h"
#include "content/kit/map_site.h"
#include "content/leagues/league_content.h"
#include "content/leisure/leisure_content.h"
#include "content/motel/motel_content.h"
#include "content/player/player_content.h"
#include "content/progression/progression_content.h"
#include "content/retail/retail_content.h"
#include "content/scenes/scenery.h"
#include "content/staff/staff_content.h"
#include "content/themes/themes_content.h"
#include "content/ui/ui_content.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/ui_rect.h"

namespace {

void BuildMap(Object& root, bool isBeach) {
    // The initialisers below run in the order written, so the layers are added to the screen from
    // the HUD to the system layer.
    Object& screen = AddCanvas(root, "Screen");
    MapSite map{.root = root,
                .isBeach = isBeach,
                .plots = isBeach ? BeachPlots() : DesertPlots(),
                .hud = AddRect(screen, "HudLayer"),
                .panels = AddRect(screen, "PanelLayer"),
                .computer = AddRect(screen, "ComputerLayer"),
                .dialogs = AddRect(screen, "DialogLayer"),
                .tutorial = AddRect(screen, "TutorialLayer"),
                .system = AddRect(screen, "SystemLayer")};

    // Each builder may rely on those before it: core, player, ui, staff, ads, goods, motel, retail, cruise,
    // progression.
    BuildEnvironment(map);
    // Follows the environment because the scenery looks up the EnvironmentManager to register its
    // night lights and seasonal ground.
    BuildScenery(map);
    BuildCore(map);
    BuildPlayer(map);
    BuildSnowfall(map);
    BuildUi(map);
    BuildStaff(map);
    BuildAds(map);
    BuildGoods(map);
    BuildMotel(map);
    BuildRetail(map);
    BuildCinema(map);
    BuildCafe(map);
    BuildLeisure(map);
    BuildFuelWash(map);
    BuildCruise(map);
    BuildProgression(map);
    BuildLeagueButton(map);
    BuildContest(map);
    BuildThemes(map);

    // Sees only the renderers that exist by now; furniture added later would get no drawing range
    // from it.
    LimitInteriorRange(map);
    MergeStaticMeshes(root);
    BuildNavigation(map);
}

} // namespace

void BuildDesertMap(Object& root) {
    BuildMap(root, false);
}

void BuildBeachMap(Object& root) {
    BuildMap(root, true);
}
