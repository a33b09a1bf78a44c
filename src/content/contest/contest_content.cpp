// The trophy contest: its managers, prizes and challenges, its screens and the people who count toward it.

#include "content/contest/contest_content.h"

#include <fmt/format.h>

#include "content/kit/map_site.h"
#include "content/kit/models.h"
#include "content/kit/widgets.h"
#include "content/ui/ui_content.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "game/contest/challenges_manager.h"
#include "game/contest/contest_client.h"
#include "game/contest/contest_manager.h"
#include "game/contest/contest_ui_manager.h"
#include "game/core/sound_controller.h"
#include "game/motel/customer_manager.h"
#include "game/motel/customer_movement.h"
#include "game/player/vehicle_types.h"
#include "game/retail/cloth_store_manager.h"
#include "game/retail/shopper.h"
#include "game/ui/pop_up_queue.h"
#include "game/ui/ui_controller.h"

namespace {

// Builds the contest's content: its tuning data, dialogs, HUD button and the figures who count
// toward it. BuildContest is the entry point; it puts the managers on one "Contest" object, fills
// in prices, prizes, challenges and avatars, then runs the builders one after another. The dialog
// builders create widgets under the map's dialog layer and store references to them in
// ContestUIManager or ChallengesUIManager, while button presses travel back as calls on the
// screen. Much of the wiring rests on list positions, so the order of avatars, badges,
// prerequisites and tabs matters as much as their contents.
constexpr int kJoiningPrice = 5000;
constexpr int kVideosToJoin = 3;
// Shared by the scrolling rows and the widgets inside them. The player's own bar in
// BuildLeaderboardTab has to leave the same height free.
constexpr float kRowHeight = 60;
// Position identifies an avatar: BuildContest fills avatarImgs and BuildAvatarSelection fills
// avatarBtnImgs in this order, so index 4 is the tiger in both. The picker's grid is sized for ten
// entries.
constexpr const char* kAvatars[] = {"🦊", "🐻", "🐼", "🐨", "🐯", "🦁", "🐸", "🐵", "🐧", "🐙"};
// Index is place minus one: 0 is first place. Prizes and the leaderboard rows both rely on this
// order.
constexpr const char* kBadges[] = {"🥇", "🥈", "🥉"};
// Runs parallel to kPreReqIcons: BuildPreReqs reads both with the same index, so reorder them
// together. A list shorter than kPreReqCount still compiles and leaves null pointers at its end.
constexpr const char* kPreReqs[ContestManager::kPreReqCount] = {
    "Supermarket open",
    "Gym open",
    "Pool open",
    "Laundry open",
    "A receptionist on staff",
    "Two security guards on staff",
    "Two cleaners on staff",
};

/// Each on a disc that turns green once it is met.
constexpr const char* kPreReqIcons[ContestManager::kPreReqCount] = {"🛒",    "🏋️", "🏊",   "🧺",
                                                                    "🛎️", "💂",       "🧹"};

// Wraps a button's action so that the click sound comes first. The action is copied into the
// handler, but whatever it captures by reference, such as the screen in the dialog builders, must
// live as long as the button can be pressed.
void OnPress(Button& button, std::function<void()> action) {
    button.onClick.Connect(&button, [action] {
        PlayClick();
        action();
    });
}

// Entries are filled by position, so the order of the numbers matters. An id does not give the
// index: CT_3 sits at index 2.
std::vector<Challenge> Challenges() {
    return {
        {"CT_0", "Check in passengers who wear the trophy rosette", 2, 0, 40},
        {"CT_1", "Clean the cabin after a rosette passenger leaves", 1, 0, 50},
        {"CT_3", "Sell T-Shirts, Shorts or Cheese", 10, 0, 30},
        {"CT_4", "Serve rosette shoppers at the clothing store", 3, 0, 40},
    };
}

// Listed from first place down, as BuildPromotion numbers its cards by index. The description
// shown to the player is plain text beside the reward lines, so a change to an amount such as
// 25000 must be made in both.
std::vector<ContestWinPirze> Prizes() {
    // Sets just the type and the amount; other members of RewardItem keep their defaults.
    const auto line = [](RewardType type, int amount) { return RewardItem{.rewardType = type, .amount = amount}; };
    return {
        {"First place",
         Sprite::Pictogram(kBadges[0]),
         Sprite::Pictogram("💰"),
         "$25,000 and no more ads",
         {line(RewardType::Currency, 25000), line(RewardType::RemoveAds, 0)}},
        {"Second place",
         Sprite::Pictogram(kBadges[1]),
         Sprite::Pictogram("🛹"),
         "A hoverboard and the sell machine",
         {line(RewardType::Vehicle, int(VehicleType::HoverBoard)), line(RewardType::Tool, 0)}},
        {"Third place",
         Sprite::Pictogram(kBadges[2]),
         Sprite::Pictogram("🧹"),
         "A cleaner for good and $5,000",
         {line(RewardType::Cleaner, 0), line(RewardType::Currency, 5000)}},
    };
}

/// Pins the rosette on a figure's chest.
void WearRosette(Object& person) {
    // A figure without a "Chest" part is left as it is. The rosette becomes a child of the chest,
    // so its offset is relative to that part and not to the whole figure.
    if (const Ref<Object> chest = person.Find("Chest")) {
        kit::Dress(chest->AddChild("Rosette", {0.07f, 0.2f, 0.16f}), "contest_rosette");
    }
}

/// The motel's guests and the clothing store's shoppers each get one more template: somebody who wears the rosette.
/// It comes last, so that the saved guests keep their looks.
void AddContestants(MapSite& map) {
    // The lookup runs once, while the contest is being built. If no guest manager is found under
    // the map root, this step is skipped without a message, and the same goes for the store below.
    if (const Ref<CustomerManager> guests = map.root.GetInChildren<CustomerManager>(Search::All)) {
        std::vector<Prefab>& templates = guests->customersPool.templates;
        // front() on an empty vector is undefined, so a pool without templates gets no contestant.
        if (!templates.empty()) {
            // The capture copies the first template's build function before push_back runs.
            // Holding a reference into the vector instead would leave it dangling once the vector
            // grows and moves its elements.
            templates.push_back({"ContestGuest", [look = templates.front().build](Object& person) {
                                     // The ordinary look has to run first: the next line
                                     // dereferences the CustomerMovement component, and
                                     // WearRosette searches the figure for its chest.
                                     look(person);
                                     person.Get<CustomerMovement>()->isContestCustomer = true;
                                     WearRosette(person);
                                 }});
        }
    }
    if (const Ref<ClothStoreManager> store = map.root.GetInChildren<ClothStoreManager>(Search::All)) {
        std::vector<Prefab>& templates = store->customersPool.templates;
        if (!templates.empty()) {
            // Shoppers borrow the look of the last template in the pool, whereas guests borrow the
            // first. back() is read before the new entry is added, so it still means an ordinary
            // shopper.
            templates.push_back({"ContestShopper", [look = templates.back().build](Object& person) {
                                     look(person);
                                     person.Get<Shopper>()->isContestCustomer = true;
                                     WearRosette(person);
                                 }});
        }
    }
}

/// What a row of the leaderboard shows: place or badge, avatar, name and points.
void FillLeaderboardRow(Object& object) {
    // The item goes on the object passed in, which lets the prefab row and the player's bar share
    // this function. Text starts empty and the pictures are placeholders until the item's fields
    // are given real values.
    auto& row = object.Add<LeaderBoardItem>();
    row.positionText = kit::Readout(object, "Place", "", at::Left(8, 0, 56, kRowHeight), {.color = theme::kMuted});
    // Badge and place number occupy the same spot on the left: the number spans 8 to 64 and the
    // badge 14 to 58. Showing both at once would overlap them.
    row.badgeImg = kit::Icon(object, "Badge", kBadges[0], at::Left(14, 0, 44, 44));
    Object& avatar = AddRect(object, "Avatar", at::Left(72, 0, 48, 48));
    kit::Disc(avatar, "Back", Place::Fill(), theme::kWell);
    row.avatarImg = kit::Icon(avatar, "Picture", Sprite(), Place::Fill(5));
    // The insets keep the name clear of its neighbours. The avatar ends at 72 + 48 = 120 and the
    // name starts at 134; the points take 12 + 150 = 162 from the right and the name stops at 170.
    row.nameText = kit::NameReadout(object, "Name", Place::Fill({134, 0, 170, 0}), {.align = Anchor::kLeft});
    Object& points = AddRect(object, "Points", at::Right(12, 0, 150, kRowHeight));
    kit::Icon(points, "Icon", "🏆", at::Left(0, 0, 30, 30));
    row.pointsText =
        kit::Readout(points, "Count", "", Place::Fill({36, 0, 0, 0}), {.color = theme::kGold, .align = Anchor::kRight});
    // Appended in place order, so badges[0] belongs to first place.
    for (const char* badge : kBadges) {
        row.badges.push_back(Sprite::Pictogram(badge));
    }
}

void BuildLeaderboardRow(Object& object) {
    kit::AsRect(object, Place::Sized(0, kRowHeight)).Add<Image>(theme::kRow, Sprite::Rounded(10));
    FillLeaderboardRow(object);
}

/// A row of the challenges list: what to do, how far, and the points it pays.
void BuildChallengeRow(Object& object) {
    kit::AsRect(object, Place::Sized(0, 64)).Add<Image>(theme::kRow, Sprite::Rounded(10));
    auto& row = object.Add<ChallengeUIData>();
    kit::Icon(object, "Icon", "🎯", at::Left(10, 0, 36, 36));
    // The right inset of 250 makes room for two columns: the reward covers 10 to 120 from the
    // right edge and the counter 130 to 240, which leaves a gap of 10 before the text.
    row.descriptionText = kit::Label(object, "Description", "", Place::Fill({58, 4, 250, 4}), {.align = Anchor::kLeft});
    row.counterText = kit::Readout(object, "Counter", "", at::Right(130, 0, 110, 40), {.color = theme::kMuted});
    Object& reward = AddRect(object, "Reward", at::Right(10, 0, 110, 40));
    kit::Icon(reward, "Icon", "🏆", at::Left(0, 0, 30, 30));
    row.rewardText =
        kit::Readout(reward, "Points", "", Place::Fill({36, 0, 0, 0}), {.color = theme::kGold, .align = Anchor::kLeft});
}

// Reads contest.winnerPrizes while building, so the prizes must be set beforehand. The cards are
// made once; a prize added to the manager later gets no card.
void BuildPromotion(ContestUIManager& screen, ContestManager& contest, Object& layer) {
    const kit::DialogParts dialog =
        kit::Dialog(layer, "ContestPromoPanel", "Champions Trophy", {900, 600}, {.icon = "🏆", .unrequested = true});
    // The close button is connected to the screen directly rather than through OnPress, so this
    // handler adds no click sound of its own.
    dialog.close->onClick.Connect(&screen, [&screen] { screen.OnClosePromoPanel(); });
    screen.contestPromoPanel = dialog.object;
    // The contest's button opens it too.
    auto& promotion = *dialog.object.Get<UnrequestedCard>();
    // Both flags are cleared, although the dialog was made with the unrequested option, so that a
    // panel opened from the button does not start out marked as unrequested.
    promotion.unrequested = promotion.usuallyUnrequested = false;
    Object& body = dialog.body;
    kit::Label(body, "Invitation", "Compete with ships everywhere: complete challenges to earn trophy points.",
               Place::Top(56), {.color = theme::kMuted});
    kit::Label(body, "PrizesLabel", "The best three win:", Place::Top(30, 64), {.color = theme::kGold});
    Object& prizes = kit::Row(body, "Prizes", Place::Top(190, 100), 14);
    for (int place = 0; place < int(contest.winnerPrizes.size()); ++place) {
        const ContestWinPirze& prize = contest.winnerPrizes[place];
        Object& card = kit::Card(prizes, fmt::format("Prize{}", place + 1), Place::Flex(), theme::kRow);
        kit::Icon(card, "Badge", prize.winnerBadgeImg, at::TopLeft(8, 8, 40, 40));
        kit::Icon(card, "Picture", prize.winPrizeImg, at::Top(0, 16, 84, 84));
        kit::Label(card, "Description", prize.winPrizeDesc, Place::Fill({8, 108, 8, 6}), {.size = theme::kSmallSize});
    }

    // Spells out in prose the same conditions as kPreReqs. A changed requirement needs editing in
    // both places.
    kit::Label(body, "Needs",
               "To join, open the supermarket, gym, pool and laundry, and hire a receptionist, two guards and two "
               "cleaners.",
               Place::Top(56, 304, 20), {.size = theme::kSmallSize, .color = theme::kMuted});
    Object& joins = kit::Row(body, "Join", Place::Bottom(120, 0), 40);
    Object& byCash = kit::Column(joins, "ByCash", Place::Sized(300, 110), 6);
    kit::Label(byCash, "Caption", "Join now", Place::Sized(300, 30),
               {.size = theme::kSmallSize, .color = theme::kMuted});
    const kit::ButtonParts cash = kit::PriceButton(byCash, "JoinWithCash", "", Place::Sized(260, theme::kButtonHeight));
    // The button is created with an empty label, and the screen receives that label to write the
    // price into. The amount itself is held in ContestManager::joiningPrice.
    screen.contestJoinPriceText = cash.label;
    OnPress(cash.button, [&screen] { screen.OnJoinContestWithCash(); });
    Object& byVideo = kit::Column(joins, "ByVideo", Place::Sized(300, 110), 6);
    Object& remaining = kit::Row(byVideo, "Remaining", Place::Sized(300, 30), 6);
    // Starts blank; the number is kept apart from the "videos to go" caption so that it can be
    // updated alone.
    screen.contestJoinRVCountText =
        kit::Readout(remaining, "Count", "", Place::Sized(30, 30), {.size = theme::kSmallSize, .color = theme::kGold});
    kit::Label(remaining, "Caption", "videos to go", Place::Sized(140, 30),
               {.size = theme::kSmallSize, .color = theme::kMuted, .align = Anchor::kLeft});
    const kit::ButtonParts video =
        kit::VideoButton(byVideo, "JoinWithVideo", "Watch a video", Place::Sized(260, theme::kButtonHeight));
    OnPress(video.button, [&screen] { screen.OnJoinContestWithRV(); });
}

// Lays out one line per prerequisite and hands the lines to the screen in kPreReqs order. The
// position in preReqFields is what ties a line to its condition. Seven lines of 44 with six gaps
// of 8 need a height of 356.
void BuildPreReqs(ContestUIManager& screen, Object& layer) {
    const kit::DialogParts dialog =
        kit::Dialog(layer, "ContestPreReqPanel", "Before You Join", {640, 560}, {.icon = "📋"});
    dialog.close->onClick.Connect(&screen, [&screen] { screen.OnClosePreReqPanel(); });
    screen.contestPreReqPanel = dialog.object;
    Object& body = dialog.body;
    kit::Label(body, "About", "The contest is for ships that run these:", Place::Top(30), {.color = theme::kMuted});
    Object& list = kit::Column(body, "Lines", Place::Fill({20, 44, 20, 70}), 8);
    for (int i = 0; i < ContestManager::kPreReqCount; ++i) {
        Object& line = AddRect(list, fmt::format("PreReq{}", i), Place::Sized(520, 44));
        // The rules colour the words and the icon, which is the line's first child.
        Object& mark = AddRect(line, "Mark", at::Left(0, 0, 40, 40));
        mark.Add<Image>(theme::kText, Sprite::Circle(0.5f));
        kit::Icon(mark, "Icon", kPreReqIcons[i], Place::Fill(7));
        kit::Label(line, "Words", kPreReqs[i], Place::Fill({52, 0, 48, 0}), {.align = Anchor::kLeft});
        // Shown on a line that the player's business already meets.
        kit::Icon(line, "Met", "✅", at::Right(0, 0, 36, 36)).GetObject().SetActive(false);
        screen.preReqFields.push_back(line);
    }
    Button& ok = kit::TextButton(body, "PreReqOkButton", "OK", at::Bottom(0, 0, 200, theme::kButtonHeight));
    ok.keys = {Key::Enter};
    // OK and the dialog's close button lead to the same call, so either way of leaving has the
    // same effect.
    OnPress(ok, [&screen] { screen.OnClosePreReqPanel(); });
}

// Builds the profile dialog with name field and avatar picker. It cannot be closed, so Continue,
// or Enter, is the way out that this builder offers.
void BuildAvatarSelection(ContestUIManager& screen, Object& layer) {
    const kit::DialogParts dialog = kit::Dialog(layer, "AvatarSelectionPanel", "Your Contest Profile", {760, 580},
                                                {.closable = false, .icon = "🏆"});
    screen.avatarSelectionPanel = dialog.object;
    Object& body = dialog.body;
    Object& chosen = AddRect(body, "Chosen", at::Top(0, 0, 110, 110));
    kit::Disc(chosen, "Back", Place::Fill(), theme::kWell);
    // Shows the first avatar to begin with, matching index 0 of the picker.
    screen.avatarSelectionCurAvtr = kit::Icon(chosen, "Avatar", kAvatars[0], Place::Fill(10));
    kit::Label(body, "NameLabel", "Your ship's name on the leaderboard", Place::Top(28, 118), {.color = theme::kMuted});
    InputField& name = kit::TextField(body, "ContestNameField", "Type a name", Place::Top(54, 148, 150));
    name.maxLength = 20;
    screen.motelName = name;
    // Two even rows of five, centred under the name.
    Object& grid = kit::Grid(body, "Avatars", at::Top(0, 214, 5 * 78 + 4 * 10, 150), {78, 70}, 10);
    // Each avatar is a picture button on a tile; the button's picture is the avatar and its first child the gold
    // mark of the one chosen.
    for (int i = 0; i < int(std::size(kAvatars)); ++i) {
        Object& tile = kit::Card(grid, fmt::format("ContestAvatarTile{}", i), Place::Sized(78, 70), theme::kRow);
        Object& face = AddRect(tile, fmt::format("ContestAvatar{}", i), at::Center(0, 0, 52, 52));
        face.Add<Image>(Color{1, 1, 1, 1}, Sprite::Pictogram(kAvatars[i]));
        Button& pick = kit::Pressable(face);
        // The negative inset lets the frame reach 9 beyond the picture on each side: 52 + 18 = 70,
        // the full height of the tile.
        Object& mark = AddRect(face, "Selected", Place::Fill(-9));
        mark.Add<Image>(theme::kGold, Sprite::Rounded(theme::kRadius, 4));
        // Pushed in kAvatars order, so a button's index here is also the index of its picture in
        // avatarImgs. No press handler is connected in this loop; the screen gets the buttons
        // themselves.
        screen.avatarBtnImgs.push_back(pick);
    }
    Button& next = kit::TextButton(body, "ContinueButton", "Continue", at::Bottom(0, 0, 240, theme::kButtonHeight));
    next.keys = {Key::Enter};
    OnPress(next, [&screen] { screen.OnContinueAvatarSelection(); });
}

// Creates an empty list and no rows. The manager receives the container and a named builder, from
// which a row can be made for a challenge.
void BuildChallengesTab(ChallengesUIManager& challenges, Object& page) {
    const kit::ScrollParts list = kit::ScrollList(page, "Challenges", Place::Fill({0, 0, 0, 0}), 8);
    challenges.challengesContainer = list.content;
    challenges.challengeUiPrefab = {"ChallengeRow", BuildChallengeRow};
}

void BuildLeaderboardTab(ContestUIManager& screen, Object& page) {
    // The bottom inset of 84 reserves the player bar's 72 plus a gap of 12, so the last rows do
    // not run under the bar.
    const kit::ScrollParts list = kit::ScrollList(page, "Players", Place::Fill({0, 0, 0, 84}), 6);
    screen.ldrBrdUserCntnr = list.content;
    screen.ldrBrdItemRef = {"ContestRow", BuildLeaderboardRow};

    Object& bar = kit::Card(page, "PlayerBar", Place::Bottom(72), theme::kQuiet);
    // Insets of 6 above and below leave 72 - 12 = 60, exactly kRowHeight, so the player's own row
    // lines up like the ones in the list.
    Object& row = AddRect(bar, "Row", Place::Fill({0, 6, 0, 6}));
    FillLeaderboardRow(row);
    // Depends on FillLeaderboardRow having just added the item to this row; fetched earlier, there
    // would be nothing to dereference.
    screen.ldrBrdPlayerBar = *row.Get<LeaderBoardItem>();

    // Covers the whole page, including the player bar. The screen keeps both the panel and its
    // message, so it can change the words as well as hide the cover.
    Object& loading = kit::Card(page, "LeaderboardLoading", Place::Fill(), theme::kCard);
    kit::Icon(loading, "Icon", "⏳", at::Center(0, 50, 70, 70));
    screen.ldrBrdLoadingTxt =
        kit::Label(loading, "Message", "", at::Center(0, -30, 640, 80), {.size = theme::kHeadingSize});
    screen.ldrBrdLoadingPanel = loading;
}

// Builds the main contest dialog: a header with points and end date, then two tabs with a page
// each. contestTabs must be empty on entry, because the pages are fetched by fixed index after the
// loop.
void BuildHome(ContestUIManager& screen, ChallengesUIManager& challenges, Object& layer) {
    const kit::DialogParts dialog =
        kit::Dialog(layer, "ContestHomePanel", "Champions Trophy", {1000, 620}, {.icon = "🏆"});
    dialog.close->onClick.Connect(&screen, [&screen] { screen.OnCloseContestHomeScreen(); });
    screen.contestHomePanel = dialog.object;
    Object& body = dialog.body;

    Object& head = kit::Card(body, "Header", Place::Top(64), theme::kWell);
    kit::Label(head, "PointsLabel", "Trophy points", at::Left(16, 0, 200, 40),
               {.color = theme::kMuted, .align = Anchor::kLeft});
    kit::Icon(head, "PointsIcon", "🏆", at::Left(220, 0, 36, 36));
    screen.contestPointsText =
        kit::Readout(head, "Points", "0", at::Left(262, 0, 140, 44),
                     {.size = theme::kHeadingSize, .color = theme::kGold, .align = Anchor::kLeft});
    Object& ends = AddRect(head, "Ends", at::Right(16, 0, 500, 40));
    // The label stops 190 from the right, which leaves the date its 180 and a gap of 10.
    screen.contestEndsLabel = kit::Label(ends, "EndsLabel", "Ends on", Place::Fill({0, 0, 190, 0}),
                                         {.size = theme::kSmallSize, .color = theme::kMuted, .align = Anchor::kRight});
    screen.contestEndDate = kit::Readout(ends, "EndDate", "", Place::Right(180), {.color = theme::kGold});

    // The order is part of the contract: a tab's index is what OnContestTabSelect receives,
    // challenges must be at 0 and the leaderboard at kLeaderboardTab.
    const std::pair<const char*, const char*> tabs[] = {{"ChallengesTab", "Challenges"},
                                                        {"LeaderboardTab", "Leaderboard"}};
    screen.contestTabNormalClr = theme::kMuted;
    screen.contestTabSelectedClr = theme::kGold;
    for (int i = 0; i < int(std::size(tabs)); ++i) {
        // Buttons are 220 wide at a step of 232, so the second starts at 232 with a gap of 12.
        // They span 76 to 124 vertically, and the pages begin at 136.
        Button& button = kit::TextButton(body, tabs[i].first, tabs[i].second, at::TopLeft(float(i) * 232, 76, 220, 48),
                                         theme::kQuiet);
        // The index is captured by value because the loop variable is gone by the time the tab is
        // pressed.
        OnPress(button, [&screen, i] { screen.OnContestTabSelect(i); });
        Object& page = AddRect(body, fmt::format("{}Page", tabs[i].first), Place::Fill({0, 136, 0, 0}));
        // Keeps the button's first Text child with the tab, so the caption can switch between the
        // normal and selected colours set above.
        screen.contestTabs.push_back({button.GetObject(), *button.GetObject().GetInChildren<Text>(), page});
    }
    // The pages exist only after the loop has filled contestTabs, so their contents are built
    // here.
    BuildChallengesTab(challenges, *screen.contestTabs[0].tabPanel);
    BuildLeaderboardTab(screen, *screen.contestTabs[ContestUIManager::kLeaderboardTab].tabPanel);
}

// Badge, prize picture and prize text start as placeholders and are handed to the screen to
// replace. The dialog has no close button, so Collect, or Enter, is the exit built here.
void BuildWinner(ContestUIManager& screen, Object& layer) {
    const kit::DialogParts dialog =
        kit::Dialog(layer, "ContestWinnerPanel", "You Won a Prize!", {640, 520}, {.closable = false, .icon = "🏆"});
    screen.contestWinnerPanel = dialog.object;
    Object& body = dialog.body;
    // The rays shine behind the badge alone, clear of the words beneath it.
    kit::Rays(body, at::Top(0, -14, 124, 124));
    screen.contestWinImg = kit::Icon(body, "Badge", kBadges[0], at::Top(0, 0, 96, 96));
    kit::Label(body, "Headline", "The Champions Trophy is over, and you are among the best!", Place::Top(60, 112, 20),
               {.color = theme::kGold});
    screen.contestWinPrizeImg = kit::Icon(body, "Prize", "💰", at::Top(0, 176, 90, 90));
    screen.contestWinPrizeText =
        kit::Label(body, "PrizeText", "", Place::Top(40, 276, 20), {.size = theme::kHeadingSize});
    Button& ok = kit::TextButton(body, "WinnerOkButton", "Collect", at::Bottom(0, 0, 220, theme::kButtonHeight));
    ok.keys = {Key::Enter};
    OnPress(ok, [&screen] { screen.DisableWinnerPanel(); });
}

// Offers two ways on, Later and Update, and no close button, so the player has to choose one of
// them.
void BuildUpdateRequired(ContestUIManager& screen, Object& layer) {
    const kit::DialogParts dialog =
        kit::Dialog(layer, "ContestUpdatePanel", "Update the Game", {600, 380}, {.closable = false, .icon = "⬆️"});
    screen.updateRequiredPanel = dialog.object;
    Object& body = dialog.body;
    kit::Label(body, "Message", "Your contest prize waits for you in the newest version of the game.",
               Place::Top(90, 10, 20));
    Object& buttons = kit::Row(body, "Buttons", Place::Bottom(theme::kButtonHeight), 20);
    Button& later =
        kit::TextButton(buttons, "LaterButton", "Later", Place::Sized(200, theme::kButtonHeight), theme::kQuiet);
    OnPress(later, [&screen] { screen.HideGameUpdatePanel(); });
    Button& update = kit::TextButton(buttons, "UpdateButton", "Update", Place::Sized(200, theme::kButtonHeight));
    OnPress(update, [&screen] { screen.OnUpdateClick(); });
}

// Has neither a close button nor any other control. The player cannot dismiss it from within, so
// it must be hidden through authenticateLoadingPanel once the wait ends, whether signing in worked
// or not.
void BuildSignInWait(ContestUIManager& screen, Object& layer) {
    const kit::DialogParts dialog =
        kit::Dialog(layer, "ContestSignInPanel", "Champions Trophy", {520, 300}, {.closable = false, .icon = "🏆"});
    screen.authenticateLoadingPanel = dialog.object;
    kit::Icon(dialog.body, "Icon", "⏳", at::Center(0, 30, 70, 70));
    kit::Label(dialog.body, "Message", "Connecting to the leaderboard...", at::Center(0, -50, 460, 40));
}

void BuildButton(MapSite& map, UIController& hud) {
    Object& dock = Dock(map, HudDock::Offers);
    Button& button = kit::HudButton(dock, "ContestButton", "🎖️", "Contest", Key::Digit9).button;
    // Looks up UIController::instance at the moment of the press instead of capturing the hud
    // reference passed in.
    button.onClick.Connect(&button, [] {
        PlayClick();
        UIController::instance->ContestBtnPressed();
    });
    // Starts hidden; the HUD gets the object itself so that it can reveal the button later.
    button.GetObject().SetActive(false);
    hud.contestBtn = button.GetObject();
}

} // namespace

// Call this once the map already holds its UIController, the guest manager and the clothing store,
// since their lookups happen here and are not repeated.
void BuildContest(MapSite& map) {
    Object& object = map.root.AddChild("Contest");
    object.Add<FirebaseRealTimeDB>();
    auto& contest = object.Add<ContestManager>();
    contest.joiningPrice = kJoiningPrice;
    contest.neededRVToJoin = kVideosToJoin;
    // Has to come before BuildPromotion, which turns the prizes into cards as it runs.
    contest.winnerPrizes = Prizes();
    auto& challenges = object.Add<ChallengesManager>();
    challenges.challenges = Challenges();
    auto& challengeRows = object.Add<ChallengesUIManager>();
    auto& screen = object.Add<ContestUIManager>();
    // Uses the same array, in the same order, as the picker built below, which keeps picture and
    // button indices equal.
    for (const char* avatar : kAvatars) {
        screen.avatarImgs.push_back(Sprite::Pictogram(avatar));
    }

    Object& layer = map.dialogs;
    BuildPromotion(screen, contest, layer);
    BuildPreReqs(screen, layer);
    BuildAvatarSelection(screen, layer);
    BuildHome(screen, challengeRows, layer);
    BuildWinner(screen, layer);
    BuildUpdateRequired(screen, layer);
    BuildSignInWait(screen, layer);
    // BuildButton takes a reference, so a UIController must already be present in the map at this
    // point.
    BuildButton(map, map.Find<UIController>());
    AddContestants(map);
}
