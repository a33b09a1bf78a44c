/*
 * Builds a "Progression" object under the map's root and gathers on it the managers of the
 * tutorial, objectives, holiday event, levels, boosters and teaser doorways. The builders share
 * that object: they add manager components to it, make the objects and widgets those need, and
 * store references in the managers' fields. Button clicks reach a manager through onClick
 * connections made here. Widgets go on the map's dialog and tutorial layers, while booster stands
 * and doorway triggers are children of the managers' object. The level-up screen also registers
 * with the map's PopUpQueue, which is looked up here and not created.
 */
#include "content/progression/progression_content.h"

#include "content/kit/markers.h"
#include "content/kit/models.h"
#include "content/kit/widgets.h"
#include "content/progression/progression_parts.h"
#include "engine/data/assets.h"
#include "engine/physics/collider.h"
#include "game/progression/booster.h"
#include "game/progression/confetti.h"
#include "game/progression/game_boosters_manager.h"
#include "game/progression/level_manager.h"
#include "game/progression/level_up_ui_manager.h"
#include "game/progression/upcoming_collider.h"
#include "game/ui/pop_up_queue.h"
#include "game/ui/small_motions.h"

namespace {

// The pool holds twice the scraps of one shower.
constexpr int kScrapCount = 2 * Confetti::kScrapsPerShower;
constexpr Color kScrapColours[] = {theme::kGold, theme::kAccent, palette::kAqua, palette::kLime, theme::kBlitzText};

// Makes the whole pool of scraps up front, each one inactive, and adds the Confetti component once
// its children exist.
Confetti& BuildConfetti(Object& layer) {
    Object& shower = AddRect(layer, "Confetti");
    for (int index = 0; index < kScrapCount; ++index) {
        // Widths cycle through 9, 12 and 15: index 4 gives 9 + 1 * 3 = 12. Colours cycle by five,
        // so a pairing of width and colour returns after 15 scraps.
        Object& scrap = AddRect(shower, "Scrap", at::Bottom(0, 0, float(9 + index % 3 * 3), 17));
        scrap.Add<Image>(kScrapColours[index % std::size(kScrapColours)]);
        scrap.SetActive(false);
    }
    return shower.Add<Confetti>();
}

// Returns the amount's text, empty for now, so that the caller can keep it. The icon ends at 16 +
// 44 = 60 and the text starts at 66.
Text& AddPrize(Object& row, std::string_view name, const char* icon, Color colour) {
    Object& tile = kit::Card(row, name, Place::Sized(190, 72), theme::kWell);
    kit::Icon(tile, "Icon", icon, at::Left(16, 0, 44, 44));
    return kit::Readout(tile, "Amount", "", Place::Fill({66, 0, 10, 0}), {.size = 30, .color = colour});
}

void BuildLevels(MapSite& map, Object& managers) {
    managers.Add<LevelManager>().levels = Assets::Load<std::vector<LevelData>>("progression/levels.json");

    auto& screen = managers.Add<LevelUpUiManager>();
    const kit::DialogParts dialog = kit::Dialog(map.dialogs, "LevelUp", "Level Up!", {520, 470}, {.closable = false});
    screen.levelUpPanel = dialog.object;
    // The queue keeps its own list of screens, so the panel is entered there as well as in the
    // manager.
    map.Find<PopUpQueue>().screensOverCards.push_back(dialog.object);
    kit::Rays(dialog.body, at::Top(0, -40, 220, 220));
    kit::Icon(dialog.body, "Star", theme::kXpIcon, at::Top(0, 14, 112, 112));
    screen.currentLevelupText =
        kit::Label(dialog.body, "Level", "", at::Top(0, 138, 400, 56), {.size = 46, .color = theme::kGold});

    Object& prizes = kit::Row(dialog.body, "Prizes", Place::Bottom(72, 84));
    screen.CashRewardText = AddPrize(prizes, "Cash", theme::kCashIcon, theme::kCashText);
    screen.BlitzRewardText = AddPrize(prizes, "Blitz", theme::kBlitzIcon, theme::kBlitzText);

    // The two buttons are 190 wide and centred at -101 and 101, which leaves a gap of 12 between
    // them.
    kit::VideoButton(dialog.body, "Double", "Claim 2x", at::Bottom(-101, 4, 190, 56))
        .button.onClick.Connect(&screen, &LevelUpUiManager::OnDoubleLevelUpReward);
    Button& close = kit::TextButton(dialog.body, "Continue", "Continue", at::Bottom(101, 4, 190, 56));
    close.keys = {Key::Escape, Key::Enter};
    close.onClick.Connect(&screen, &LevelUpUiManager::HideLevelUpPanel);
    screen.noThankxButton = close.GetObject();

    // The confetti lies on the tutorial layer, not inside the panel, so hiding the panel does not
    // hide the scraps with it.
    screen.levelUpVFX = BuildConfetti(map.tutorial);
    screen.levelUpVFX->dialogs = map.dialogs;
}

struct BoosterLook {
    BoosterType type;
    const char* name;
    const char* model;
    const char* description;
};

constexpr BoosterLook kBoosters[] = {
    {BoosterType::Speed, "SpeedBoots", "booster_speed", "Run half as fast again, wherever you go."},
    {BoosterType::XP, "XpBooster", "booster_xp", "Everything you do earns double XP."},
};

/// Six minutes of play.
constexpr float kBoosterDays = 0.25f;

Booster& BuildBooster(Object& parent, const Spot& spot, const BoosterLook& look) {
    Object& stand = kit::Point(parent, look.name, spot);
    stand.SetActive(false);
    kit::Dress(stand, "booster_stand");
    // The centre is at half the height, so the box stands on the ground and reaches up to 1.9.
    stand.Add<BoxCollider>(Vec3{1.2f, 1.9f, 1.2f}, Vec3{0, 0.95f, 0}).SetTrigger(true);
    kit::Prop(stand, look.model, {0, 0.75f, 0}, {.scale = 1.4f, .solid = false, .shadow = false}).Add<Rotatereward>();

    auto& booster = stand.Add<Booster>();
    booster.boosterType = look.type;
    booster.description = look.description;
    booster.icon = kit::Picture(look.model);
    booster.acquireTime = kBoosterDays;
    return booster;
}

// Spots take the looks in turn: spot 0 gets the speed boots, spot 1 the XP booster, spot 2 the
// boots again. Boosters keep the order of the spots.
void BuildBoosters(MapSite& map, Object& managers) {
    auto& manager = managers.Add<GameBoostersManager>();
    for (size_t index = 0; index < map.plots.boosterSpots.size(); ++index) {
        const BoosterLook& look = kBoosters[index % std::size(kBoosters)];
        manager.boosters.push_back(BuildBooster(managers, map.plots.boosterSpots[index], look));
    }
}

constexpr PlotId kUpcomingPlots[] = {
    PlotId::CinemaTeaser,
    PlotId::MallTeaser,
};

void BuildUpcomingDoors(MapSite& map, Object& managers) {
    for (const PlotId id : kUpcomingPlots) {
        // A map without this plot gets no trigger for it.
        if (const Plot* plot = map.plots.Find(id)) {
            // Half the door's height centres the box on the opening. At z -0.2 and 0.3 deep, it
            // spans -0.35 to -0.05, just outside the plot's front.
            const Spot doorway = plot->At(Spot{{plot->size.doorX, kDoorHeight / 2, -0.2f}});
            Object& blocker = kit::Point(managers, "Upcoming" + plot->name, doorway);
            blocker.Add<BoxCollider>(Vec3{plot->size.doorWidth, kDoorHeight, 0.3f}).SetTrigger(true);
            blocker.Add<UpcomingCollider>();
        }
    }
}

} // namespace

void BuildProgression(MapSite& map) {
    Object& managers = map.root.AddChild("Progression");
    BuildTutorial(map, managers);
    BuildObjectives(map, managers);
    BuildHolidayEvent(map, managers);
    BuildLevels(map, managers);
    BuildBoosters(map, managers);
    BuildUpcomingDoors(map, managers);
}
