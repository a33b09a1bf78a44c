// The HUD's task panel, and the ship's list of voyages.

#include "content/kit/palette.h"
#include "content/kit/widgets.h"
#include "content/progression/progression_parts.h"
#include "content/progression/progression_tables.h"
#include "content/ui/ui_content.h"
#include "game/core/sound_controller.h"
#include "game/motel/room.h"
#include "game/motel/room_manager.h"
#include "game/progression/game_objective_card.h"
#include "game/progression/game_objective_manager.h"
#include "game/progression/game_objective_ui_manager.h"
#include "game/progression/objective_row.h"
#include "game/ui/center_scaled_scroller_content.h"
#include "game/ui/slide.h"
#include "game/ui/toast_placement.h"

namespace {

constexpr float kPanelWidth = 330;
constexpr float kPanelTop = 84;
constexpr Vec2 kCardSize{350, 500};
// Eight lines of 20 fill the 160 high column in BuildCard exactly, so more slots need a taller
// column.
constexpr int kTaskSlots = 8;

/// An empty box, and the check mark that is returned.
Object& AddCheckBox(Object& parent, Place place) {
    Object& box = AddRect(parent, "Box", place);
    // In a task row the parent is a column, which would otherwise stack the box with the words.
    box.Get<UiRect>()->ignoreLayout = true;
    box.Add<Image>(theme::kMuted, Sprite::Rounded(5, 2));
    // The box stays in sight, and only the check is handed back to be switched on and off.
    return kit::Icon(box, "Check", "✅", Place::Fill(-2)).GetObject();
}

void BuildRow(Object& object) {
    kit::AsRect(object, Place::Sized(0, 24));
    // The left margin of 28 holds the 18 wide box and a gap of 10. The row grows with its words,
    // so a long task can wrap.
    object.Add<Layout>(Layout::Kind::Column, 0.0f, Margins{28, 0, 0, 0}).fitHeight = true;
    auto& row = object.Add<ObjectiveRow>();
    row.label = AddRect(object, "Words", Place::Sized(0, 0)).Add<Text>("", 17.0f);
    // Aligned to the top, so that the box stays level with the first line when there are several.
    row.label->align = Anchor::kTopLeft;
    row.check = AddCheckBox(object, at::TopLeft(0, 2, 18, 18));
}

void BuildTaskPanel(MapSite& map, Object& managers, GameObjectiveUIManager& screen) {
    Object& slider = AddRect(map.hud, "Objectives", at::TopLeft(theme::kEdge, kPanelTop, kPanelWidth, 0));
    screen.objectiveCntnrAnim = slider.Add<Slide>();
    // The panel rests one edge width from the screen's left. Moving it by its own width and two
    // edges puts its right side one edge width outside the screen.
    screen.objectiveCntnrAnim->away = {-kPanelWidth - 2 * theme::kEdge, 0};

    // A child of the slider, so that the card can grow with its rows while the slider moves it as
    // a whole.
    Object& panel = kit::Card(slider, "Panel", at::TopLeft(0, 0, kPanelWidth, 100), theme::kGlass);
    panel.Add<KeptInSight>();
    panel.Add<Layout>(Layout::Kind::Column, 6.0f, Margins{14, 10, 12, 12}).fitHeight = true;
    screen.objectiveHeading =
        kit::Label(panel, "Heading", "", Place::Sized(0, 26), {.color = theme::kGold, .align = Anchor::kLeft});
    Object& rows = kit::Column(panel, "Rows", Place::Sized(0, 0), 5);
    rows.Get<Layout>()->fitHeight = true;
    screen.objectiveTasksCntnrList = rows;
    screen.objectiveTaskPrefabRef = {"Task", BuildRow};

    // The chores go into the same column as the objective's tasks and use the same row builder, so
    // the two read as one list. Only the names "Task" and "Chore" differ, and neither manager can
    // assume that every row is its own.
    auto& chores = managers.Add<DynamicObjectiveNotificationUIManager>();
    chores.objectiveContainer = rows;
    chores.objectiveTaskPrefabRef = {"Chore", BuildRow};
}

GameObjectiveCard::RewardSlot AddRewardSlot(Object& row, std::string_view name) {
    Object& slot = kit::Card(row, name, Place::Sized(100, 72), theme::kWell, 10);
    // Hidden at first; the card shows it through the slot returned below, whose members are filled
    // in the order slot, icon, words, tag.
    slot.SetActive(false);
    Image& icon = kit::Icon(slot, "Icon", Sprite(), at::Top(0, 5, 38, 38));
    Text& words = kit::Label(slot, "Words", "", Place::Bottom(26, 2, 4), {.size = 15});
    Object& tag = kit::Card(slot, "Permanent", at::Top(0, -10, 84, 18), theme::kGold, 8);
    kit::Label(tag, "Words", "Permanent", Place::Fill(), {.size = 13, .color = theme::kInk});
    return {slot, icon, words, tag};
}

// The sky's colour is the only thing that sets a premium card apart from an ordinary one.
void BuildCard(Object& object, Color sky) {
    kit::AsRect(object, Place::Sized(kCardSize.x, kCardSize.y));
    object.Add<Image>(theme::kRow, Sprite::Rounded(20));
    auto& card = object.Add<GameObjectiveCard>();

    Object& view = kit::Card(object, "View", Place::Top(112, 12, 12), sky);
    view.Get<Image>()->bottomColor = theme::kPaper;
    kit::Card(view, "Sea", Place::Bottom(34), theme::kVideo);
    kit::Icon(view, "Ship", "🛳️", at::BottomLeft(24, 6, 84, 84));
    card.shipImage = kit::Icon(view, "Destination", Sprite(), at::BottomRight(34, 22, 100, 100));
    card.VoyageNumberText = kit::Label(object, "Title", "", Place::Top(36, 128, 12), {.size = theme::kHeadingSize});
    card.voyageDuration = kit::Label(object, "Duration", "", Place::Top(22, 162, 12),
                                     {.size = theme::kSmallSize, .color = theme::kMuted});

    // Room above the rewards for the longest objective's tasks, with the line of what holds its voyage.
    Object& tasks = kit::Column(object, "Tasks", Place::Top(160, 190, 20), 0);
    // The lines are all made in advance, each with its words and check kept together, so a card
    // has room for eight tasks at most.
    for (int slot = 0; slot < kTaskSlots; ++slot) {
        Object& line = AddRect(tasks, "Task", Place::Sized(0, 20));
        Text& words = kit::Readout(line, "Words", "", Place::Fill({28, 0, 0, 0}), {.size = 15, .align = Anchor::kLeft});
        card.taskAvlTexts.push_back({line, words, AddCheckBox(line, at::Left(0, 0, 18, 18))});
    }

    // The row is 72 high and sits 78 above the foot of the card, so its top is at 500 - 150 = 350,
    // just where the tasks' column ends (190 + 160). Neither can grow without covering the other.
    Object& rewards = kit::Row(object, "Rewards", Place::Bottom(72, 78, 12), 8);
    card.currencyReward = AddRewardSlot(rewards, "Cash");
    card.blitzReward = AddRewardSlot(rewards, "Blitz");
    card.majorReward = AddRewardSlot(rewards, "Prize");

    // The status and the start button share this place and the lock lies over it too, so only one
    // of the three should show at a time.
    const Place foot = at::Bottom(0, 14, 250, theme::kButtonHeight);
    card.objectiveStatusText = kit::Label(object, "Status", "", foot, {.color = theme::kGold});
    card.lockObjectiveStatus = kit::Icon(object, "Lock", theme::kLockIcon, at::Bottom(0, 20, 40, 40)).GetObject();
    card.voyageStartButton = kit::TextButton(object, "StartVoyage", "Start Voyage", foot, theme::kCash);
}

void BuildVoyageList(MapSite& map, GameObjectiveUIManager& screen) {
    // Used by both the HUD's button and the close button. The handlers capture it by value,
    // because this local ends with the function while the presses come later.
    const auto show = [&screen](bool open) {
        PlayClick();
        screen.EnableObjectivesListPanel(open);
    };
    Button& open = kit::HudButton(Dock(map, HudDock::Actions), "OpenVoyages", "⚓", "Voyages", Key::N).button;
    open.onClick.Connect(&screen, [show] { show(true); });
    kit::Badge(open.GetObject(), "New").text = "!";
    // Found by the name given to the badge in the line before, so the two must match.
    screen.popUpBtnImg = open.GetObject().Find("New");

    Object& panel = AddRect(map.panels, "VoyageList");
    panel.SetActive(false);
    panel.Add<FreeCursor>();
    Image& backdrop = panel.Add<Image>(theme::kCard);
    backdrop.bottomColor = theme::kWell;
    backdrop.blocksPresses = true;
    screen.objectivesRewardPanel = panel;
    kit::Label(panel, "Title", "Voyages", at::TopLeft(32, 16, 400, 52),
               {.size = theme::kTitleSize, .align = Anchor::kLeft});
    kit::CloseButton(panel, at::TopRight(20, 16, 52, 52)).onClick.Connect(&screen, [show] { show(false); });

    Object& window = AddRect(panel, "Carousel", Place::Fill({0, 76, 0, 16}));
    // The toasts show beside the title, clear of the cards' words.
    window.Add<DialogCard>().coversTheHud = true;
    window.Add<Mask>();
    auto& view = window.Add<ScrollView>();
    view.horizontal = true;
    // Starts without width, as there are no cards yet.
    view.content = AddRect(window, "Cards", Place::Left(0)).Get<UiRect>();
    screen.objectivesCardCntnr = view.content->GetObject().Add<CenterScaledScrollerContent>();
    screen.objectivesCardCntnr->scrollView = view;

    // The same size BuildCard gives its objects, so that the screen can reckon with cards it
    // hasn't made yet.
    screen.cardSize = kCardSize;
    // A recipe takes only the object, so each lambda supplies the sky that BuildCard also wants.
    screen.objectiveCardRef = {"Card", [](Object& card) { BuildCard(card, palette::kSky); }};
    screen.premiumObjectiveCardRef = {"Card", [](Object& card) { BuildCard(card, theme::kGold); }};
}

} // namespace

void BuildObjectives(MapSite& map, Object& managers) {
    auto& objectives = managers.Add<GameObjectiveManager>();
    objectives.gameObjectives = LoadObjectives(map.isBeach);
    // The rooms must be built before this runs, since their display numbers are copied here as
    // text and later rooms would be left out.
    for (const Ref<Room>& room : map.Find<RoomManager>().rooms) {
        objectives.roomIds.push_back(std::to_string(room->roomProperties.roomDisplayNumber));
    }

    auto& screen = managers.Add<GameObjectiveUIManager>();
    BuildTaskPanel(map, managers, screen);
    // On other maps the screen's voyage panel, card recipes and badge are never set here, so code
    // that uses them has to allow for that.
    if (map.isBeach) {
        BuildVoyageList(map, screen);
    }
}
