// The league's screens: the group table, joining, the result, the rules and the legends.

#include "content/leagues/league_content.h"

#include <fmt/format.h>

#include "content/kit/map_site.h"
#include "content/kit/widgets.h"
#include "content/ui/ui_content.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "game/core/sound_controller.h"
#include "game/leagues/league_connection_manager.h"
#include "game/leagues/league_manager.h"
#include "game/leagues/league_ui_manager.h"
#include "game/leagues/legend_ui_manager.h"
#include "game/ui/pop_up_queue.h"
#include "game/ui/ui_controller.h"

namespace {

/// Above a map's HUD and dialogs, under the loading screen and the system's notices.
constexpr int kLeagueLayer = 60;
// Tiers are numbered from 0, the lowest, to 2, the highest. The badges, colours and names below,
// and the lists given to the screen, share that numbering, so a new tier needs an entry in each of
// them.
constexpr int kTiers = 3;
constexpr int kRewardsPerTier = 5;
constexpr float kRowHeight = 56;
// An avatar is known by its position here. The pictures in `avlAvtrs`, the choice buttons and
// their selection marks follow the same order, so moving an entry changes which picture an index
// stands for.
constexpr const char* kAvatars[] = {"🦊", "🐻", "🐼", "🐨", "🐯", "🦁", "🐸", "🐵", "🐧", "🐙"};
constexpr const char* kTierBadges[kTiers] = {"🥉", "🥈", "🥇"};
constexpr Color kTierColors[kTiers] = {Color::Hex(0xd08a4e), Color::Hex(0xc9d6dc), Color::Hex(0xffc94a)};
// The first three double as the medals of the podium, and index 4 is the picture the result dialog
// starts with. The whole list also goes to the screen in this order.
constexpr const char* kHeaders[] = {"🥇", "🥈", "🥉", "🏅", "📋"};
// Captions for reward slots, not for single ranks: slot 3 covers three places and slot 4 everyone
// from the seventh down.
constexpr const char* kPlaces[kRewardsPerTier] = {"1st", "2nd", "3rd", "4th-6th", "7th+"};

// Adds the click that kit buttons do not make themselves. The action is copied into the handler,
// because the parameter is gone by the time the button is pressed.
void OnPress(Button& button, std::function<void()> action) {
    button.onClick.Connect(&button, [action] {
        PlayClick();
        action();
    });
}

/// An avatar in its ring: the avatar's Image, and the ring's.
struct Portrait {
    Image& avatar;
    Image& ring;
};

// Stacks a dark disc, the picture and the ring, in that order, so the ring lies over the picture's
// edge. The first avatar is a placeholder until the screen sets another through the returned
// Image.
Portrait AddPortrait(Object& parent, std::string_view name, Place place) {
    Object& holder = AddRect(parent, name, place);
    kit::Disc(holder, "Back", Place::Fill(), theme::kWell);
    Image& avatar = kit::Icon(holder, "Avatar", Sprite::Pictogram(kAvatars[0]), Place::Fill(8));
    Object& ring = AddRect(holder, "Ring");
    Image& ringImage = ring.Add<Image>(theme::kGold, Sprite::Circle(0.12f));
    return {avatar, ringImage};
}

/// A row of the table: place, avatar, ring, name, and the points with their icon, as the rules expect them in order.
void BuildTableRow(Object& object) {
    kit::AsRect(object, Place::Sized(0, kRowHeight)).Add<Image>(theme::kRow, Sprite::Rounded(10));
    kit::Readout(object, "Place", "", at::Left(8, 0, 56, kRowHeight), {.color = theme::kMuted});
    Object& avatar = AddRect(object, "Avatar", at::Left(70, 0, 46, 46));
    kit::Icon(avatar, "Picture", Sprite(), Place::Fill(4));
    AddRect(object, "Ring", at::Left(70, 0, 46, 46)).Add<Image>(Color::Hex(0xffffff), Sprite::Circle(0.12f));
    // The margins clear the neighbours: the avatar ends at 70 + 46 = 116 and the name starts at
    // 130, while the points take 12 + 150 = 162 at the right and the name stops at 170.
    kit::NameReadout(object, "Name", Place::Fill({130, 0, 170, 0}), {.align = Anchor::kLeft});
    // This is child 4 of the row, and its icon is child 0 of it. The legends' rows reach the icon
    // by those positions, so a child added earlier in the row, or before the icon, would break
    // them.
    Object& points = AddRect(object, "Points", at::Right(12, 0, 150, kRowHeight));
    kit::Icon(points, "Icon", Sprite(), at::Left(0, 0, 30, 30));
    kit::Readout(points, "Count", "", Place::Fill({36, 0, 0, 0}), {.color = theme::kGold, .align = Anchor::kRight});
}

/// A line of the customer league's rules: the business's icon, and what it asks.
void BuildCustomerLine(Object& object) {
    kit::AsRect(object, Place::Sized(0, 48)).Add<Image>(theme::kRow, Sprite::Rounded(10));
    kit::Icon(object, "Icon", Sprite(), at::Left(10, 0, 34, 34));
    kit::Label(object, "Line", "", Place::Fill({56, 0, 10, 0}), {.align = Anchor::kLeft});
}

// Used for the reward column of the league dialog and for the tier lines of the rules. The amount
// starts empty, and the icon starts as cash and can be replaced through the returned fields.
LeagueUIManager::RewardFields AddReward(Object& parent, std::string_view name, std::string_view caption, Place place) {
    Object& card = kit::Card(parent, name, place, theme::kRow, 10);
    kit::Label(card, "Place", caption, Place::Top(26, 4), {.size = theme::kSmallSize, .color = theme::kMuted});
    Object& prize = kit::Row(card, "Prize", Place::Fill({6, 28, 6, 4}), 6);
    Image& icon = kit::Icon(prize, "Icon", Sprite::Pictogram(theme::kCashIcon), Place::Sized(28, 28));
    Text& amount = kit::Readout(prize, "Amount", "", Place::Sized(96, 30), {.color = theme::kCashText});
    return {amount, icon};
}

// Takes a place counted from 0, so place 0 makes "Top1" with the gold medal. Places above 2 would
// pick header pictures that are not medals, and above 4 would read past the end of the array. The
// league table and the legends both build their podium with it.
LeagueUIManager::TopPlayersDisplay AddTopPlace(Object& parent, int place) {
    Object& card = kit::Card(parent, fmt::format("Top{}", place + 1), Place::Flex(), theme::kRow);
    kit::Icon(card, "Medal", kHeaders[place], at::TopLeft(8, 8, 34, 34));
    const Portrait portrait = AddPortrait(card, "Portrait", at::Top(0, 12, 84, 84));
    Text& name = kit::NameReadout(card, "Name", Place::Top(30, 102, 8));
    Object& points = kit::Row(card, "Points", Place::Top(32, 134, 8), 6);
    Image& icon = kit::Icon(points, "Icon", Sprite(), Place::Sized(26, 26));
    Text& count = kit::Readout(points, "Count", "", Place::Sized(110, 30), {.color = theme::kGold});
    return {portrait.avatar, portrait.ring, icon, name, count};
}

// Makes two opaque cards that fill the dialog's body: one for waiting and retrying, one that
// invites the player to join. Both are left active here and are handed to the screen as separate
// panels, so either can be shown or hidden on its own.
void BuildLoadingAndLock(LeagueUIManager& screen, Object& body) {
    Object& loading = kit::Card(body, "LeagueLoadingPanel", Place::Fill(), theme::kCard);
    kit::Icon(loading, "Icon", "⏳", at::Center(0, 70, 70, 70));
    screen.loadingText = kit::Label(loading, "Message", "", at::Center(0, -10, 640, 80), {.size = theme::kHeadingSize});
    Button& retry = kit::TextButton(loading, "RetryButton", "Retry", at::Center(0, -100, 220, theme::kButtonHeight));
    // `screen` is itself a reference to a component, so capturing it by reference stays valid
    // after this builder returns, for as long as the component lives. The other builders here rely
    // on the same thing.
    OnPress(retry, [&screen] { screen.OnRetryPressed(); });
    screen.loadingPanel = loading;
    screen.retryButton = retry.GetObject();

    Object& lock = kit::Card(body, "LeagueLockPanel", Place::Fill(), theme::kCard);
    kit::Icon(lock, "Icon", "🏆", at::Center(0, 110, 100, 100));
    kit::Label(lock, "Invitation", "Compete with other ships every week and win rewards!", at::Center(0, 20, 640, 60),
               {.color = theme::kMuted});
    screen.leagueLockText =
        kit::Label(lock, "LockText", "", at::Center(0, -40, 640, 50), {.size = theme::kHeadingSize});
    Button& join = kit::TextButton(lock, "JoinButton", "Join", at::Center(0, -120, 220, theme::kButtonHeight));
    OnPress(join, [&screen] { screen.DisplayLeagueJoinPanel(); });
    screen.leagueLockPanel = lock;
}

// Builds the main dialog and fills in the screen's fields for it. Words, icons and numbers that
// depend on the league start empty or as placeholders, and table rows are not created here.
void BuildLeaguePanel(LeagueUIManager& screen, LegendUIManager& legends, Object& canvas) {
    const kit::DialogParts dialog = kit::Dialog(canvas, "LeaguePanel", "Weekly League", {1080, 640}, {.icon = "🏆"});
    // Dialog has already connected a handler that clicks and hides the dialog, so this one just
    // tells the rules. Using OnPress here would play the click twice. It needs the dialog to be
    // closable, since `close` is empty otherwise.
    dialog.close->onClick.Connect(&screen, [&screen] { screen.OnLeagueClose(true); });
    screen.leaguePanel = dialog.object;
    Object& body = dialog.body;

    // The tier, the countdown and the ways to the rules and the legends.
    Object& head = kit::Card(body, "Header", Place::Top(84), theme::kWell);
    screen.groupBadgeImg = kit::Icon(head, "Badge", kTierBadges[0], at::Left(12, 0, 64, 64));
    screen.groupNameText = kit::Label(head, "GroupName", "", at::Left(88, 14, 300, 40),
                                      {.size = theme::kHeadingSize, .align = Anchor::kLeft});
    screen.groupFetchNote = kit::Label(head, "Note", "", at::Left(88, -20, 420, 28),
                                       {.size = theme::kSmallSize, .color = theme::kMuted, .align = Anchor::kLeft});
    kit::Label(head, "ResultIn", "Result in", at::Right(240, 16, 200, 28),
               {.size = theme::kSmallSize, .color = theme::kMuted});
    screen.groupResultTimer =
        kit::Readout(head, "Countdown", "", at::Right(240, -14, 200, 34), {.size = 24, .color = theme::kGold});
    Button& info = kit::IconButton(head, "InfoButton", "ℹ️", at::Right(124, 0, 56, 56));
    OnPress(info, [&screen] { screen.OnEnableInfoPanel(true); });
    Button& legendsButton = kit::IconButton(head, "LegendsButton", "👑", at::Right(56, 0, 56, 56));
    OnPress(legendsButton, [&legends] { legends.EnableLegendsPanel(); });

    // The tier's rewards, down the left.
    Object& rewards = kit::Column(body, "Rewards", at::TopLeft(0, 96, 190, 420), 8);
    kit::Label(rewards, "Title", "Rewards", Place::Sized(190, 30), {.color = theme::kMuted});
    for (int i = 0; i < kRewardsPerTier; ++i) {
        // Filled from first place down, so an index in `groupRewards` is the same slot as in
        // `kPlaces`.
        screen.groupRewards.push_back(
            AddReward(rewards, fmt::format("Reward{}", i), kPlaces[i], Place::Sized(190, 68)));
    }

    // The table: the first three, then the rest in a list.
    Object& table = AddRect(body, "Table", Place::Fill({206, 96, 0, 84}));
    Object& podium = kit::Row(table, "Podium", Place::Top(170), 10);
    for (int place = 0; place < 3; ++place) {
        screen.topPlayersDisplay.push_back(AddTopPlace(podium, place));
    }
    const kit::ScrollParts list = kit::ScrollList(table, "Players", Place::Fill({0, 180, 0, 30}), 6);
    screen.usersListCntnr = list.content;
    // Passes a name and a build function instead of an object: BuildTableRow is what turns an
    // object into a row of this list.
    screen.playersContainerRef = {"LeagueRow", BuildTableRow};
    // Keeps the text's object and not the Text, because the note's words are fixed and what
    // changes is whether it shows.
    screen.offlineNote = kit::Label(table, "OfflineNote", "Offline league: your rivals are played by the game.",
                                    Place::Bottom(26), {.size = theme::kSmallSize, .color = theme::kMuted})
                             .GetObject();

    // The player's own line.
    Object& own = kit::Card(body, "PlayerBar", at::BottomRight(0, 0, 834, 72), theme::kQuiet);
    screen.playerPosition =
        kit::Readout(own, "Place", "", at::Left(10, 0, 60, 60), {.size = 26, .color = theme::kGold});
    const Portrait portrait = AddPortrait(own, "Portrait", at::Left(76, 0, 58, 58));
    screen.playerAvtr = portrait.avatar;
    screen.playerAvtrBorder = portrait.ring;
    screen.playerName = kit::NameReadout(own, "Name", Place::Fill({146, 0, 200, 0}), {.align = Anchor::kLeft});
    screen.playerLeaguePointIcon = kit::Icon(own, "Icon", Sprite(), at::Right(150, 0, 34, 34));
    screen.leaguePointText = kit::Readout(own, "Points", "0", at::Right(12, 0, 130, 50),
                                          {.size = 26, .color = theme::kGold, .align = Anchor::kRight});

    // Comes last so that its two full-size cards lie over the header, the table and the player's
    // bar.
    BuildLoadingAndLock(screen, body);
}

// Builds the dialog where a player picks an avatar and a name. The preview, the name field and the
// selection marks are stored on the screen, so the handlers pass on an index or nothing at all.
void BuildJoinPanel(LeagueUIManager& screen, Object& canvas) {
    const kit::DialogParts dialog =
        kit::Dialog(canvas, "LeagueJoinPanel", "Join the League", {760, 560}, {.icon = "🏆", .unrequested = true});
    dialog.close->onClick.Connect(&screen, [&screen] { screen.OnCloseJoinPanel(); });
    screen.leagueJoinPanel = dialog.object;
    // The league's button opens it too.
    auto& invitation = *dialog.object.Get<UnrequestedCard>();
    // Both flags are cleared, so the card counts as asked for unless something sets them again.
    // The backdrop keeps what Dialog gave it for an unrequested card, and so still lets presses
    // through.
    invitation.unrequested = invitation.usuallyUnrequested = false;
    Object& body = dialog.body;
    const Portrait chosen = AddPortrait(body, "Chosen", at::Top(0, 0, 110, 110));
    screen.selectedAvtrImg = chosen.avatar;
    kit::Label(body, "NameLabel", "Your name in the league", Place::Top(28, 118), {.color = theme::kMuted});
    InputField& name = kit::TextField(body, "NameField", "Type a name", Place::Top(54, 148, 150));
    name.maxLength = 20;
    screen.playerNameInput = name;
    // Two even rows of five, centred under the name.
    Object& grid = kit::Grid(body, "Avatars", at::Top(0, 214, 5 * 78 + 4 * 10, 150), {78, 70}, 10);
    for (int i = 0; i < int(std::size(kAvatars)); ++i) {
        Button& pick = kit::IconButton(grid, fmt::format("Avatar{}", i), kAvatars[i], Place::Sized(78, 70));
        Object& mark = AddRect(pick.GetObject(), "Selected");
        mark.Add<Image>(theme::kGold, Sprite::Rounded(theme::kRadius, 4));
        // Pushed in the same order as the buttons, so mark i belongs to the button that reports i.
        screen.selectedAvatarBorders.push_back(mark);
        // The index is copied while `screen` is captured by reference: the loop variable is gone
        // when the press comes, and a reference to it would dangle.
        OnPress(pick, [&screen, i] { screen.OnSelectAvatar(i); });
    }
    Button& join = kit::TextButton(body, "JoinLeagueButton", "Join", at::Bottom(0, 0, 240, theme::kButtonHeight));
    join.keys = {Key::Enter};
    OnPress(join, [&screen] { screen.OnContinueJoiningLeague(); });
}

// Has no cross, so Dialog installs no handler that hides it, and closing is left to
// OnCloseLeagueResultPanel. `dialog.close` is empty here and must not be used.
void BuildResultPanel(LeagueUIManager& screen, Object& canvas) {
    const kit::DialogParts dialog = kit::Dialog(canvas, "LeagueResultPanel", "Week's Result", {640, 540},
                                                {.closable = false, .icon = "📣", .unrequested = true});
    screen.resultPanel = dialog.object;
    Object& body = dialog.body;
    kit::Rays(body, at::Top(0, -20, 200, 200));
    screen.resultHeader = kit::Icon(body, "Header", kHeaders[4], at::Top(0, 0, 96, 96));
    screen.resultGroupInfoHeader =
        kit::Label(body, "Headline", "", Place::Top(40, 100), {.size = theme::kHeadingSize, .color = theme::kGold});
    screen.resultNextGroupIcon = kit::Icon(body, "Badge", kTierBadges[0], at::Top(0, 142, 56, 56));
    screen.resultInfoText = kit::Label(body, "Info", "", Place::Top(56, 204, 20));
    screen.resultRankText = kit::Label(body, "Rank", "", Place::Top(30, 262), {.color = theme::kMuted});
    Object& prizes = kit::Row(body, "Prizes", Place::Top(70, 298), 16);
    // The order fixes the positions in `deliveredRewards`: 0 is the reward and 1 the legend
    // points. The box is stored with its amount and icon, so a prize that was not won can be
    // hidden whole.
    for (const char* name : {"Reward", "LegendPoints"}) {
        Object& box = kit::Card(prizes, name, Place::Sized(200, 66), theme::kRow);
        // Comparing with a string_view compares the letters. Two plain `const char*` values would
        // compare addresses, which need not match for equal words.
        Image& icon = kit::Icon(box, "Icon", name == std::string_view("Reward") ? theme::kCashIcon : "👑",
                                at::Left(10, 0, 40, 40));
        Text& amount = kit::Readout(box, "Amount", "", Place::Fill({58, 0, 8, 0}),
                                    {.color = theme::kGold, .align = Anchor::kLeft});
        screen.deliveredRewards.push_back({box, amount, icon});
    }
    Button& ok = kit::TextButton(body, "ResultOkButton", "OK", at::Bottom(0, 0, 200, theme::kButtonHeight));
    // With no cross to take Esc, the OK button answers to it as well as to Enter, so both keys go
    // through the same handler as a press.
    ok.keys = {Key::Enter, Key::Escape};
    OnPress(ok, [&screen] { screen.OnCloseLeagueResultPanel(); });
}

// Builds the rules dialog with two tabs made from plain text buttons, not from TabbedPage. The
// screen gets the two button colours, the button images and the pages, and OnPressInfoTab receives
// the index of the tab pressed.
void BuildInfoPanel(LeagueUIManager& screen, Object& canvas) {
    const kit::DialogParts dialog =
        kit::Dialog(canvas, "LeagueInfoPanel", "How the League Works", {900, 600}, {.icon = "ℹ️"});
    dialog.close->onClick.Connect(&screen, [&screen] { screen.OnEnableInfoPanel(false); });
    screen.infoPanel = dialog.object;
    Object& body = dialog.body;
    screen.infoTabBtnImgs = {theme::kQuiet, theme::kAccent};
    const std::pair<const char*, const char*> tabs[] = {{"RewardsTab", "Rewards"}, {"PointsTab", "Points"}};
    for (int i = 0; i < 2; ++i) {
        // The tabs are 220 wide and start 232 apart, at 0 and 232, which leaves 12 between them.
        // The pages start at 62, the same 12 below buttons that are 50 high.
        Button& button = kit::TextButton(body, tabs[i].first, tabs[i].second, at::TopLeft(float(i) * 232, 0, 220, 50),
                                         theme::kQuiet);
        OnPress(button, [&screen, i] { screen.OnPressInfoTab(i); });
        Object& page = kit::Card(body, fmt::format("{}Page", tabs[i].first), Place::Fill({0, 62, 0, 0}), theme::kWell);
        // Dereferences the Image on the button's own object, the one that carries a kit button's
        // colour. Position 0 must stay Rewards and 1 Points, because the code below fetches the
        // pages by those numbers.
        screen.infoTabs.push_back({*button.GetObject().Get<Image>(), page});
    }

    Object& rewardsPage = *screen.infoTabs[0].infoTab;
    Object& tiers = kit::Column(rewardsPage, "Tiers", Place::Fill(12), 10);
    const char* tierNames[kTiers] = {"Bronze", "Silver", "Gold"};
    // Counts down so that Gold is added first and stands at the top of the column.
    for (int tier = kTiers - 1; tier >= 0; --tier) {
        Object& line = kit::Card(tiers, fmt::format("Tier{}", tier), Place::Sized(0, 120), theme::kRow);
        kit::Icon(line, "Badge", kTierBadges[tier], at::Left(10, 14, 52, 52));
        kit::Label(line, "Name", tierNames[tier], at::Left(0, -36, 76, 26), {.size = theme::kSmallSize});
        Object& fields = kit::Row(line, "Fields", Place::Fill({84, 8, 8, 8}), 8);
        LeagueUIManager::LeagueInfoReward row;
        for (int j = 0; j < kRewardsPerTier; ++j) {
            row.rewardFields.push_back(AddReward(fields, fmt::format("Reward{}", j), kPlaces[j], Place::Flex()));
        }
        // Inserting at the front undoes the reversed loop: the list goes from Gold, to Silver and
        // Gold, to Bronze, Silver and Gold. An index in `groupInfoRewards` is therefore the tier's
        // own number, whatever the order on screen.
        screen.groupInfoRewards.insert(screen.groupInfoRewards.begin(), row);
    }

    Object& pointsPage = *screen.infoTabs[1].infoTab;
    // One of two versions of the Points page, for earnings; the one for customers comes next. They
    // cover the same area and both are left active here, so they are stored separately to let one
    // show without the other.
    Object& earning = AddRect(pointsPage, "EarningPoints", Place::Fill(24));
    kit::Icon(earning, "Icon", "💰", at::Top(0, 20, 90, 90));
    kit::Label(earning, "Rule", "Every dollar that your businesses earn is a league point.", Place::Top(60, 130),
               {.size = theme::kHeadingSize});
    kit::Label(earning, "More",
               "The best of each group go up a tier when the week closes, and the last go down. Points start again "
               "from 0 each week.",
               Place::Top(90, 200), {.color = theme::kMuted});
    screen.earningPointInfoPanel = earning;
    Object& customers = AddRect(pointsPage, "CustomerPoints", Place::Fill(12));
    kit::Label(customers, "Rule", "Serve customers to earn league points.", Place::Top(40), {.color = theme::kMuted});
    const kit::ScrollParts lines = kit::ScrollList(customers, "Lines", Place::Fill({0, 48, 0, 0}), 6);
    screen.customerPointsInfoCntnr = lines.content;
    screen.customerPointInfoRef = {"CustomerLine", BuildCustomerLine};
    screen.customerPointInfoPanel = customers;
    // The words are keys that pair a business with its picture, not captions. They are not passed
    // through Label and so are not translated.
    screen.businessIcons = {{"Motel", Sprite::Pictogram("🛏️")}, {"SuperMarket", Sprite::Pictogram("🛒")},
                            {"GasStation", Sprite::Pictogram("⛽")},  {"Laundry", Sprite::Pictogram("🧺")},
                            {"Gym", Sprite::Pictogram("🏋️")},   {"CarWash", Sprite::Pictogram("🚿")},
                            {"ClothStore", Sprite::Pictogram("👕")},  {"Pool", Sprite::Pictogram("🏊")},
                            {"Cafe", Sprite::Pictogram("☕")}};
}

// Builds the list of legends with the league table's own podium and row builders, then changes the
// pictures that differ. Its fields belong to LegendUIManager, which has a loading panel, an empty
// note and a list of its own.
void BuildLegendsPanel(LegendUIManager& legends, LeagueUIManager& screen, Object& canvas) {
    const kit::DialogParts dialog = kit::Dialog(canvas, "LegendsPanel", "Legends", {900, 620}, {.icon = "👑"});
    dialog.close->onClick.Connect(&legends, [&legends] { legends.OnCloseLegendPanel(true); });
    legends.legendPanel = dialog.object;
    Object& body = dialog.body;
    kit::Label(body, "About", "The league's best of all time, by legend points won in the top tier.", Place::Top(30),
               {.size = theme::kSmallSize, .color = theme::kMuted});

    // The loading message, the empty note and the list share this rectangle and are stored
    // separately, since they would cover one another if shown together. The 84 at the bottom
    // leaves the 72 of the player's bar and a gap of 12.
    Object& loading = AddRect(body, "LegendsLoading", Place::Fill({0, 40, 0, 84}));
    legends.loadingText = kit::Label(loading, "Message", "", Place::Fill(), {.size = theme::kHeadingSize});
    legends.loadingPanel = loading;
    legends.emptyListText =
        kit::Label(body, "EmptyText", "", Place::Fill({0, 40, 0, 84}), {.size = theme::kHeadingSize}).GetObject();

    Object& list = AddRect(body, "LegendsList", Place::Fill({0, 40, 0, 84}));
    legends.legendListPanel = list;
    Object& podium = kit::Row(list, "Podium", Place::Top(170), 10);
    for (int place = 0; place < 3; ++place) {
        const LeagueUIManager::TopPlayersDisplay top = AddTopPlace(podium, place);
        // The rings and the crowns are the same for all three places, so they are set once here.
        // That is why just the name, the avatar and the points are passed on below.
        top.avtrBorder->color = kTierColors[kTiers - 1];
        top.pointIcon->sprite = Sprite::Pictogram("👑");
        legends.topPlayerDataFields.push_back({top.playerName, top.avtr, top.pointsField});
    }
    const kit::ScrollParts rows = kit::ScrollList(list, "Rows", Place::Fill({0, 180, 0, 0}), 6);
    legends.legendListCntnr = rows.content;
    legends.legendListItemRef = {"LegendRow", [](Object& row) {
                                     BuildTableRow(row);
                                     // BuildTableRow leaves the points icon without a picture, so
                                     // the crown is put in as part of building the row. Child 4 is
                                     // "Points" and its child 0 is "Icon", by the order in which
                                     // BuildTableRow adds them.
                                     row.Child(4).Child(0).Get<Image>()->sprite = Sprite::Pictogram("👑");
                                 }};

    // Spans the whole body: the dialog is 900 wide and the body loses a margin of 24 on both
    // sides, which leaves 852.
    Object& own = kit::Card(body, "PlayerBar", at::Bottom(0, 0, 852, 72), theme::kQuiet);
    legends.playerRank = kit::Readout(own, "Rank", "--", at::Left(10, 0, 70, 60), {.size = 26, .color = theme::kGold});
    const Portrait portrait = AddPortrait(own, "Portrait", at::Left(86, 0, 58, 58));
    legends.playerAvatar = portrait.avatar;
    legends.playerName = kit::NameReadout(own, "Name", Place::Fill({156, 0, 200, 0}), {.align = Anchor::kLeft});
    kit::Icon(own, "Icon", "👑", at::Right(150, 0, 34, 34));
    legends.playerPointsText = kit::Readout(own, "Points", "0", at::Right(12, 0, 130, 50),
                                            {.size = 26, .color = theme::kGold, .align = Anchor::kRight});
    (void)screen;
}

} // namespace

// Creates the league's managers on one object, gives the screen its pictures, then builds the five
// dialogs on a canvas of their own. The builders write straight into the fields of the two UI
// managers, so those components must be added before any dialog is built.
void BuildLeague(Object& managers) {
    Object& object = managers.AddChild("League");
    object.Add<LeagueConnectionManager>();
    object.Add<LeagueManager>();
    auto& screen = object.Add<LeagueUIManager>();
    auto& legends = object.Add<LegendUIManager>();

    // Goes through the same array as the choice buttons of the join dialog, so the index that
    // OnSelectAvatar receives also finds its picture in `avlAvtrs`.
    for (const char* avatar : kAvatars) {
        screen.avlAvtrs.push_back(Sprite::Pictogram(avatar));
    }
    for (int tier = 0; tier < kTiers; ++tier) {
        // Pushed from the lowest tier up, so a tier's number is its index. The ring has the same
        // shape for the three tiers, and just the badge differs.
        screen.groupsDisplayData.push_back({Sprite::Pictogram(kTierBadges[tier]), Sprite::Circle(0.12f)});
    }
    for (const char* header : kHeaders) {
        screen.headerImgs.push_back(Sprite::Pictogram(header));
    }
    screen.cashIcon = Sprite::Pictogram(theme::kCashIcon);
    screen.blitzIcon = Sprite::Pictogram(theme::kBlitzIcon);
    screen.earningLeagueIcon = Sprite::Pictogram("💰");
    screen.customerLeagueIcon = Sprite::Pictogram("🙋");

    Object& canvas = AddCanvas(object, "LeagueScreen", kLeagueLayer);
    // The dialogs are siblings, so those built later lie over those built earlier. The league
    // panel comes first because joining, the rules and the legends are opened from it and must
    // appear above it, and the result comes last, over them all.
    BuildLeaguePanel(screen, legends, canvas);
    BuildJoinPanel(screen, canvas);
    BuildInfoPanel(screen, canvas);
    BuildLegendsPanel(legends, screen, canvas);
    BuildResultPanel(screen, canvas);
}

// Adds the league's button to a map's HUD and registers it with that map's UIController. The map
// must already hold a UIController, since Find is used here without a check.
void BuildLeagueButton(MapSite& map) {
    Object& dock = Dock(map, HudDock::Offers);
    Button& button = kit::HudButton(dock, "LeagueButton", "🏆", "League", Key::U).button;
    button.onClick.Connect(&button, [] {
        PlayClick();
        // The controller is looked up at the moment of the press and not captured, so the handler
        // holds no reference to the one that existed when the button was built.
        UIController::instance->LeagueBtnPressed();
    });
    // Starts hidden, and nothing here shows it. The controller gets the button's object just
    // below, which is what it needs to reveal it.
    button.GetObject().SetActive(false);
    map.Find<UIController>().leagueBtn = button.GetObject();
}
