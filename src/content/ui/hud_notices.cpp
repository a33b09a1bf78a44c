// The column under the cash counter: the area's progress, the notices, the waiting customers and the timers.

#include "content/ui/hud_site.h"
#include "engine/scene/time.h"
#include "game/base/game_types.h"
#include "game/business/business_table.h"
#include "game/progression/game_objective_ui_manager.h"
#include "game/ui/area_progress_bar.h"
#include "game/ui/hud_drawers.h"
#include "game/ui/notification_manager.h"
#include "game/ui/notification_ui_manager.h"
#include "game/ui/toast_placement.h"

namespace {

constexpr kit::TextStyle kNoticeText{.size = 17, .align = Anchor::kLeft};
constexpr std::string_view kVoyageNotice = "RFVoyage";
constexpr std::string_view kVoyageReady = "The voyage's tasks are done: open Voyages to sail";

/// While the voyage's tasks are done, its notice sends the player to sail only when nothing holds the ship: until
/// then it says what does, in the words that a press on Start would show. What holds the ship changes with the
/// passengers, the cabins and the player's steps, so it is looked at twice a second while the notice stands, and
/// the board is redrawn only when the words change.
class VoyageNoticeWords : public Component {
public:
    void OnUpdate() override {
        NotificationManager& notices = *NotificationManager::instance;
        const bool isRaised = notices.GetNotificationCount(kVoyageNotice) > 0;
        waited += Time::Delta();
        if (!isRaised || (wasRaised && waited < kEvery)) {
            wasRaised = isRaised;
            return;
        }
        wasRaised = true;
        waited = 0;
        const std::string hold = GameObjectiveUIManager::VoyageHoldLine();
        const auto kind =
            std::ranges::find(notices.gameNotifications, kVoyageNotice, &GameNotification::notificationId);
        const std::string_view words = hold.empty() ? kVoyageReady : std::string_view(hold);
        if (kind != notices.gameNotifications.end() && kind->description != words) {
            kind->description = words;
            NotificationUIManager::instance->OnNotificationsChanged();
        }
    }

private:
    static constexpr float kEvery = 0.5f;
    float waited = 0;
    bool wasRaised = false;
};

/// A line of a plate, as high as its tallest child.
Object& MakeLine(Object& line) {
    kit::AsRect(line, Place::Sized(0, 0));
    auto& layout = line.Add<Layout>(Layout::Kind::Row, 8.0f);
    layout.align = Anchor::kLeft;
    layout.fitHeight = true;
    return line;
}

Object& AddPlate(Object& column, std::string_view name) {
    Object& plate = Hidden(GlassStack(column, name, Place::Sized(0, 0), {12, 9, 12, 9}, 6));
    kit::Pressable(plate);
    // What the column says, as the line of what to do next and the drawers' counts, is read as the other readouts are:
    // a label in the world steps out from under it.
    plate.Add<KeptInSight>();
    return plate;
}

Object& AddNewsDot(Object& plate) {
    Object& dot = kit::Disc(plate, "News", at::TopRight(-4, -4, 14, 14), theme::kAccent).GetObject();
    dot.Get<UiRect>()->ignoreLayout = true;
    return Hidden(dot);
}

void BuildAreaProgress(const HudSite& site) {
    auto& bar = site.Add<AreaProgressBar>();
    site.hud.areaProgress = bar;
    Object& plate = AddPlate(site.noticeColumn, "AreaProgress");
    plate.Get<Button>()->onClick.Connect(&bar, &AreaProgressBar::OnProgressBarPressed);
    bar.areaProgressCntnr = plate;

    Object& head = MakeLine(plate.AddChild("Head"));
    kit::Icon(head, "Icon", "📋", Place::Sized(26, 26));
    bar.areaProgressText = kit::Label(head, "Headline", "", Place::Flex(), kNoticeText);
    bar.unfoldMark = AddRect(head, "Unfold", Place::Sized(14, 9));
    bar.unfoldMark->Add<Image>(theme::kMuted, Sprite::Polygon({{0, 1}, {1, 1}, {0.5f, 0}}));

    bar.areaProgressTasksContent = Hidden(kit::Column(plate, "Tasks", Place::Sized(0, 0), 4));
    bar.areaProgressTextBar = {"Task", [](Object& row) {
                                   kit::Disc(MakeLine(row), "Bullet", Place::Sized(6, 6), theme::kMuted);
                                   kit::Label(row, "Words", "", Place::Flex(), {.size = 15, .align = Anchor::kLeft});
                               }};
    bar.doneColor = theme::kCashText;
    bar.openColor = theme::kText;
}

void BuildNoticeLine(Object& line) {
    auto& display = MakeLine(line).Add<NotificationUIDisplay>();
    display.notificationImg = kit::Icon(line, "Icon", Sprite(), Place::Sized(26, 26));
    display.notificationDesc = kit::Label(line, "Words", "", Place::Flex(), kNoticeText);
    Object& count = kit::Disc(line, "CountBadge", Place::Sized(24, 24), theme::kAccent).GetObject();
    display.notificationCountTxt = kit::Readout(count, "Count", "", Place::Fill(1), {.size = 15});
}

void BuildNotifications(const HudSite& site) {
    std::vector<GameNotification> notices = {
        // Done with its tasks, a voyage may still wait for passengers: then the notice says for what.
        {std::string(kVoyageNotice), std::string(kVoyageReady), 5, Sprite::Pictogram("🚢")},
        {"RmDrty", site.map.isBeach ? "A cabin needs cleaning" : "A room needs cleaning", 4, Sprite::Pictogram("🧹")},
        {"SPSStockOut", "The supermarket is out of stock", 3, Sprite::Pictogram("🛒")},
        {"CLSStockOut", "The clothing store is out of stock", 2, Sprite::Pictogram("👕")},
        {"CFStockOut", "The cafe is out of ingredients", 2, Sprite::Pictogram("🍔")},
        {"RmEmty", site.map.isBeach ? "A cabin is ready for a guest" : "A room is ready for a guest", 1,
         Sprite::Pictogram("🛏️")},
    };
    if (!site.map.isBeach) {
        notices.push_back({"GSStockOut", "The gas station is out of fuel", 2, Sprite::Pictogram("⛽")});
    }
    site.Add<NotificationManager>().gameNotifications = std::move(notices);
    if (site.map.isBeach) {
        site.Add<VoyageNoticeWords>();
    }

    auto& board = site.Add<NotificationUIManager>();
    Object& plate = AddPlate(site.noticeColumn, "Notifications");
    plate.Get<Button>()->onClick.Connect(&board, &NotificationUIManager::OnNotificationBarPressed);
    Object& top = plate.AddChild("TopNotice");
    BuildNoticeLine(top);
    board.notificationUICntnr = plate;
    board.topProrityNotification = top.Get<NotificationUIDisplay>();
    board.notificationCntnrList = Hidden(kit::Column(plate, "OtherNotices", Place::Sized(0, 0), 6));
    board.notificationIndicater = AddNewsDot(plate);
    board.notificationDisplayRef = {"Notice", BuildNoticeLine};
}

HudDrawer& AddDrawer(const HudSite& site, std::string_view name) {
    auto& drawer = site.Add<HudDrawer>();
    Object& plate = AddPlate(site.noticeColumn, name);
    plate.Get<Layout>()->fitWidth = true;
    plate.Get<Button>()->onClick.Connect(&drawer, &HudDrawer::OnPressed);
    drawer.button = plate;
    drawer.mark = AddNewsDot(plate);
    return drawer;
}

/// Returns the entry's figure; its parent is the entry.
Text& AddEntry(HudDrawer& drawer, std::string_view name, std::string_view pictogram, std::string_view caption) {
    Object& entry = Hidden(MakeLine(drawer.button->AddChild(name)));
    kit::Icon(entry, "Icon", pictogram, Place::Sized(26, 26));
    Text& words = kit::Label(entry, "Caption", caption, Place::Sized(0, 0), {.size = 16, .color = theme::kMuted});
    words.wrap = false;
    drawer.entries.push_back(entry);
    drawer.captions.push_back(Hidden(words));
    return kit::Readout(entry, "Figure", "", Place::Sized(0, 0), {.size = 18});
}

/// A line for every business of the map whose waiting customers are counted; each shows while any wait.
void BuildAlerts(const HudSite& site, HudDrawers& drawers) {
    drawers.alerts = AddDrawer(site, "BusinessAlerts");
    const GameEnvironment map = site.map.isBeach ? GameEnvironment::Beach : GameEnvironment::Desert;
    for (const BusinessRow& row : BusinessRows()) {
        if (row.customers && IsOnMap(row.kind, map)) {
            Text& count = AddEntry(*drawers.alerts, row.alert.entry, row.alert.pictogram, row.alert.caption);
            drawers.businessDisplays.push_back({*row.customers, count.GetObject().Parent(), count});
        }
    }
}

void BuildTimers(const HudSite& site, HudDrawers& drawers) {
    UIController& hud = site.hud;
    HudDrawer& timers = AddDrawer(site, "Timers");
    drawers.timers = timers;
    hud.SpeedBoosterTimerText = AddEntry(timers, "SpeedTimer", "👟", "Speed Boots");
    hud.SpeedBoostTimerContainer = timers.entries.back();
    hud.playerVechicleTimerText = AddEntry(timers, "VehicleTimer", "🛹", "Ride");
    hud.playerVehicleTimerContainer = timers.entries.back();
    hud.theifTimer = AddEntry(timers, "RobberyTimer", "🚨", "Robbery");
    hud.theifTimeContainer = timers.entries.back();
    kit::Icon(*hud.theifTimeContainer, "ThiefIcon", "😈", Place::Sized(24, 24));
    hud.theifCountText = kit::Readout(*hud.theifTimeContainer, "Thieves", "", Place::Sized(0, 0), {.size = 18});
}

} // namespace

void BuildNoticeColumn(const HudSite& site) {
    BuildAreaProgress(site);
    BuildNotifications(site);
    auto& drawers = site.Add<HudDrawers>();
    site.hud.drawers = drawers;
    BuildAlerts(site, drawers);
    BuildTimers(site, drawers);
}
