// The HUD, the computer and the menu, as a player meets them.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <regex>

#include "content/kit/widgets.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_tree.h"
#include "game/ads/welcomebackreward.h"
#include "game/base/employee_types.h"
#include "game/cafe/cafe_hud.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/localization.h"
#include "game/core/localization_manager.h"
#include "game/core/notices.h"
#include "game/core/player_data.h"
#include "game/core/wallet.h"
#include "game/cruise/caption_panels.h"
#include "game/cruise/ship_panels.h"
#include "game/fuel_wash/car_washer_manager.h"
#include "game/fuel_wash/gas_station_manager.h"
#include "game/goods/delivery_truck_manager.h"
#include "game/motel/reception.h"
#include "game/motel/reception_computer.h"
#include "game/motel/reception_ui_manager.h"
#include "game/motel/room.h"
#include "game/motel/room_manager.h"
#include "game/motel/room_panels.h"
#include "game/player/items_saving_manager.h"
#include "game/player/layers.h"
#include "game/player/vehicle_types.h"
#include "game/progression/booster_type.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/progression/tutorial_guide.h"
#include "game/retail/checkout_counter.h"
#include "game/retail/cloth_store_manager.h"
#include "game/retail/counter_panel.h"
#include "game/retail/store_records.h"
#include "game/staff/employee_manager.h"
#include "game/staff/employee_rv.h"
#include "game/ui/bank_close_offer.h"
#include "game/ui/business_switches.h"
#include "game/ui/hand_controls.h"
#include "game/ui/hud_messages.h"
#include "game/ui/notification_manager.h"
#include "game/ui/toast_placement.h"
#include "game/ui/ui_controller.h"
#include "platform/device.h"
#include "support/errands.h"
#include "support/grown_game.h"
#include "support/novice.h"
#include "support/player.h"
#include "support/prepared_save.h"
#include "support/screen_watch.h"
#include "support/story.h"

namespace {

PreparedSave PastTheTutorial() {
    return PreparedSave::Named("desert_after_tutorial");
}

PreparedSave WithProfile(const std::string& saveName, const std::function<void(PlayerData&)>& change) {
    PreparedSave save = PreparedSave::Named(saveName);
    std::string& json = save.records[kProfileKey][PlayerData::kRecordName];
    PlayerData profile = FromJson<PlayerData>(json);
    change(profile);
    json = ToJson(profile);
    return save;
}

int TripsOrdered() {
    return int(DeliveryTruckManager::instance->truckData->placedDeliveries.size());
}

void OpenWallPaints(Player& player) {
    player.Tap(Key::Tab).Press("TabShop").Press("Categories/Paint");
}

void AddToCart(Player& player, const std::string& item, int presses = 1) {
    for (int i = 0; i < presses; ++i) {
        player.Press("Items/" + item + "/AddToCart");
    }
}

constexpr int kArabic = 2;

/// The English of a text, which is as authored until its panel is first shown.
std::string EnglishOf(const LocalizeText& text) {
    return text.TextToDisplay().empty() ? text.Get<Text>()->text : text.TextToDisplay();
}

/// The texts, shown or hidden, that ask for a translation and have none in the chosen language.
std::vector<std::string> Untranslated() {
    static const std::regex kWord("[A-Za-z]{2,}");
    std::vector<std::string> missing;
    for (const LocalizeText* text : Scene::FindAll<LocalizeText>(Search::All)) {
        const std::string& english = text->TextToDisplay();
        if (std::regex_search(english, kWord) && Translate(english) == english) {
            missing.push_back(english);
        }
    }
    return missing;
}

/// The texts of the computer, of the signs and of the contest's screens, shown or hidden, that speak of the motel's
/// guests and rooms, as they read in English.
std::vector<std::string> MotelWordsOnScreensAndSigns() {
    static const std::regex kMotel(R"(\b(guests?|motels?|rooms?)\b)", std::regex::icase);
    constexpr std::string_view kPlaces[] = {"/Computer/", "/Sign/", "/Contest", "/AvatarSelectionPanel/"};
    std::vector<std::string> found;
    for (const LocalizeText* text : Scene::FindAll<LocalizeText>(Search::All)) {
        const std::string said = Translate(EnglishOf(*text));
        const std::string path = text->GetObject().Path();
        const bool isThere =
            std::ranges::any_of(kPlaces, [&](std::string_view place) { return Contains(path, place); });
        if (isThere && std::regex_search(said, kMotel)) {
            found.push_back(said);
        }
    }
    return found;
}

/// The texts on screen that do not fit their rectangles.
std::vector<std::string> CutOff() {
    std::vector<std::string> cut;
    for (const Text* text : Scene::FindAll<Text>()) {
        if (!text->text.empty() && UiSystem::IsShown(text->GetObject()) && text->Overflows()) {
            cut.push_back(text->text);
        }
    }
    return cut;
}

/// The computer's shown buttons that a card lies over.
std::vector<std::string> ComputersButtonsUnder(const Object& card) {
    const UiTree screen = UiTree::OfScreen(UiTree::Purpose::Look);
    const UiNode* over = screen.Find(card);
    const std::optional<Rect> at = over ? over->VisibleRect() : std::nullopt;
    std::vector<std::string> under;
    for (const UiNode& node : screen.Nodes()) {
        const std::optional<Rect> there = node.VisibleRect();
        const std::string path = node.parts.object->Path();
        if (at && there && node.parts.object->Get<Button>() && Contains(path, "/Computer/") &&
            there->min.x < at->max.x && at->min.x < there->max.x && there->min.y < at->max.y &&
            at->min.y < there->max.y) {
            under.push_back(path);
        }
    }
    return under;
}

} // namespace

TEST(PlayScreens, TheComputerRefusesANewPlayer) {
    Player player = Begin(PreparedSave::Named("desert_new"));
    Novice(player).PlayUntil("the name is asked for", [&] { return player.Sees("InitialNamePanel"); });
    player.Wait(0.3f)
        .Press("InitialNamePanel/NameField")
        .Picture("screens_first_name")
        .Press("InitialNamePanel/Confirm")
        .Wait(1)
        .Picture("screens_quest");
    player.WalkTo("ComputerDesk");
    EXPECT_EQ(player.TextOf("HoverLabel"), "Tap to Open Game Store!");
    player.Click();
    EXPECT_EQ(player.Toast(), "Follow Tutorial Instructions!");
    EXPECT_FALSE(player.Sees("Computer"));
}

TEST(PlayScreens, AnOrderIsChargedExactlyWhatWasShown) {
    Player player = Begin(PastTheTutorial());
    const int before = Cash();
    player.WalkTo("ComputerDesk").Picture("screens_hud_desk").Click().Press("TabShop");
    EXPECT_TRUE(player.Sees("Items/Single Bed")) << "the shop opens on the beds";
    for (const auto& [category, items] : GameManager::instance->itemCategories) {
        if (std::ranges::all_of(items.subCategories, [](const auto& kind) { return kind.second.items.empty(); })) {
            EXPECT_FALSE(player.Sees("Categories/" + NameOf(category))) << "a category without items has no button";
        }
    }

    player.Press("Categories/Paint");
    std::vector<int> prices;
    for (Object* card : player.Find("Wall Paint_Panel/Items/Content").Children()) {
        prices.push_back(*ParseInt(card->Find("Price")->Get<Text>()->text.substr(1)));
    }
    EXPECT_TRUE(prices.size() > 2 && std::ranges::is_sorted(prices));

    // Nine boxes at $20 are one too many for the small truck, which asks $5 a trip and $2 to unload. It is the only
    // truck, so it makes two trips, and the cart and the checkout both show them.
    player.Press("Items/Sky Stripes/More").Press("Items/Sky Stripes/More");
    AddToCart(player, "Sky Stripes", 3);
    const Image& load = *player.Find("Cart/Load/Fill").Get<Image>();
    EXPECT_EQ(load.fillAmount, 1);
    EXPECT_EQ(load.color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(player.TextOf("CartTotal"), "$ 194");
    EXPECT_EQ(player.TextOf("Cart/Trips"), "2 ×");
    player.Picture("screens_cart_overloaded").Press("Cart/Checkout");
    EXPECT_EQ(player.TextOf("OrderTotal"), "$ 194.00");
    EXPECT_EQ(Cash(), before);

    player.Press("CheckoutPanel/Sky Stripes/Fewer").Press("CheckoutPanel/AutoUnloading");
    EXPECT_EQ(player.TextOf("OrderTotal"), "$ 165.00");
    player.Tap(Key::Escape);
    EXPECT_EQ(player.TextOf("CartTotal"), "$ 165") << "the cart follows the checkout";

    player.Press("Cart/Buy");
    EXPECT_EQ(player.Toast(), "Items Will Be Delivered Shortly!");
    EXPECT_EQ(Cash(), before - 165);
    EXPECT_EQ(TripsOrdered(), 1);
    EXPECT_FALSE(player.Sees("Computer"));
    EXPECT_EQ(player.TextOf("CashChange"), "-$165");
    EXPECT_EQ(player.TextOf("CashContainer/Cash"), fmt::format("${}", before));
    player.Wait(1.1f);
    EXPECT_EQ(player.TextOf("CashContainer/Cash"), fmt::format("${}", before - 165));

    OpenWallPaints(player);
    EXPECT_EQ(player.TextOf("CartTotal"), "$ 0");
}

TEST(PlayScreens, TooLittleCashChangesNothing) {
    Player player = Begin(PastTheTutorial().Set("_gameData", "playerCash", 26));
    OpenWallPaints(player);
    AddToCart(player, "Sky Stripes");
    player.Press("Cart/Buy").WaitToSee("NoCashPanel").Wait(0.3f).Picture("screens_no_cash").Tap(Key::Escape);
    EXPECT_EQ(Cash(), 26);
    EXPECT_EQ(TripsOrdered(), 0);
    EXPECT_EQ(player.TextOf("CartTotal"), "$ 27") << "Esc closed only the top panel";

    player.Press("Cart/Buy").Press("NoCashPanel/Remedy");
    EXPECT_TRUE(player.Sees("Computer/Bank"));
    player.Tap(Key::Escape);
    EXPECT_FALSE(player.Sees("BankOffer")) << "the parting offer is not for those sent to the bank by need";
}

TEST(PlayScreens, TheTutorialWaitsForAPaidOrder) {
    Player player = Begin(PreparedSave::Named("desert_new"));
    Novice(player).PlayUntil("the cart is ready to be bought", [&] { return player.CanPress("Cart/Buy"); });
    int& cash = GameController::instance->gameData.playerCash;
    const int saved = std::exchange(cash, 0);
    player.Press("Cart/Buy").Press("NoCashPanel/Close");
    EXPECT_EQ(Novice::TutorialTask(), "Room_2/R2_Order");

    cash = saved;
    player.Press("Cart/Buy");
    EXPECT_NE(Novice::TutorialTask(), "Room_2/R2_Order");
    EXPECT_EQ(player.Toast(), "Items Will Be Delivered Shortly!");
}

TEST(PlayScreens, ARefusedMotelSwitchTeachesNothing) {
    Player player = Begin(PreparedSave::Named("desert_new"));
    Novice(player).PlayUntil("the cart is ready to be bought", [&] { return player.CanPress("Cart/Buy"); });
    for (const Ref<Room>& room : RoomManager::instance->rooms) {
        room->roomSaveable.roomStatus = RoomStatus::NotReady;
    }
    UIController::instance->switches->OnPressOpenMotelToggle();
    EXPECT_FALSE(GameController::instance->gameData.motelOpenStatus);
    EXPECT_FALSE(GameTutorialManager::instance->IsAreaTutorialComplete("Open_Motel", "R1_OpenMotel"));
}

TEST(PlayScreens, ACartLeftBehindIsNotChargedToTheNextOrder) {
    Player player = Begin(PastTheTutorial());
    OpenWallPaints(player);
    AddToCart(player, "Sky Stripes", 4);
    player.Tap(Key::Escape).Tap(Key::Escape).Press("PausePanel/Home").WaitToSee("Play").Press("Play").WaitForMap();

    const int before = Cash();
    OpenWallPaints(player);
    AddToCart(player, "Sky Stripes");
    player.Press("Cart/Buy");
    EXPECT_EQ(Cash(), before - 27);
}

TEST(PlayScreens, WithoutDeliveriesAPurchaseGoesIntoTheHand) {
    Player player = Begin(PastTheTutorial());
    GameManager::instance->selectedDeliveryMode = 1;
    const int before = Cash();
    OpenWallPaints(player);
    EXPECT_FALSE(player.Sees("Shop/Cart"));
    EXPECT_EQ(player.TextOf("Items/Sky Stripes/AddToCart"), "Buy");
    AddToCart(player, "Sky Stripes");
    EXPECT_EQ(Cash(), before - 20);
    EXPECT_EQ(player.TextOf("PaintCount/Count"), "16");
    player.Picture("screens_paint_in_hand").Press("ResetPaint");
    EXPECT_EQ(player.TextOf("PaintCount/Count"), "0");

    player.Tap(Key::Tab).Press("TabShop");
    AddToCart(player, "Single Bed");
    EXPECT_FALSE(GameController::instance->currentPickedTool);
    EXPECT_TRUE(GameController::instance->currentPicketItem);
    player.Restart();
    EXPECT_EQ(ItemsSavingManager::instance->SavedItems().size(), 1u);
}

TEST(PlayScreens, LeavingTheBankBringsOneOffer) {
    Player player = Begin(PastTheTutorial());
    const int before = Cash();
    // Not as the computer closes, but once the player is back on foot.
    player.Tap(Key::Tab).Press("TabBank").Press("CloseComputer").Wait(1);
    EXPECT_FALSE(player.Sees("BankOffer"));
    player.WaitToSee("BankOffer", 3);
    EXPECT_FALSE(player.Sees("BankOffer/Close"));
    player.WaitToSee("BankOffer/Close", 3).Picture("screens_bank_offer");
    const int offered = *ParseInt(player.TextOf("CashPrize/Amount").substr(1));
    player.Press("BankOffer/Claim").WaitToRead("Reward Added!", 10);
    EXPECT_EQ(Cash(), before + offered);

    player.Tap(Key::Tab).Press("TabBank").Press("CloseComputer").Frames(2);
    EXPECT_FALSE(player.Sees("BankOffer"));
}

TEST(PlayScreens, TheBanksPartingOfferComesAsThePlayerLeavesOrNotAtAll) {
    Player player = Begin(PastTheTutorial());
    // Straight from the bank to fast travel, and back on foot only later: by then it would seem to come of itself.
    player.Tap(Key::Tab).Press("TabBank").Press("CloseComputer").Tap(Key::M).WaitToSee("FastTravelPanel", 2).Wait(10);
    player.Press("FastTravelPanel/Close");
    EXPECT_FALSE(player.Eventually([&] { return player.Sees("BankOffer"); }, 6));
}

TEST(PlayScreens, CardsThatNobodyAskedForComeOneAtATime) {
    Player::Options options = WithoutInterstitials();
    options.league = true;
    Player player = Player::FromSave(
        PastTheTutorial().Set("_gameData", "playerLevel", 12).Set("_gameData", "motelCustomerServed", 9), options);
    ScreenWatch watch(player);
    watch.Keep(0.1f);
    // Away for a night: the offline reward, the daily reward and the league's invitation are all due.
    player.Restart(8 * 3600);
    std::vector<std::string> met;
    float closedAt = -1;
    const struct {
        const char* card;
        const char* close;
    } greetings[] = {{"WelcomeBack", "WelcomeBack/Close"},
                     {"DailyReward", "DailyReward/Continue"},
                     {"LeagueJoinPanel", "LeagueJoinPanel/Close"}};
    while (player.Eventually(
        [&] { return std::ranges::any_of(greetings, [&](const auto& g) { return player.Sees(g.card); }); }, 80)) {
        for (const auto& [card, close] : greetings) {
            if (!player.Sees(card)) {
                continue;
            }
            // Not one card after another: the player plays a while between them.
            EXPECT_TRUE(closedAt < 0 || Time::RealNow() - closedAt > 55) << card << " right after the last";
            met.push_back(card);
            player.Picture(fmt::format("screens_greeting_{}", met.size()));
            if (met.size() == 1) {
                // The HUD's keys still work: the computer puts the card aside until it closes.
                player.Tap(Key::Tab).Frames(2);
                EXPECT_TRUE(UIController::instance->pcClickPanel->IsActive()) << "Tab behind " << card;
                EXPECT_FALSE(player.Sees(card));
                player.Press("CloseComputer").WaitToSee(card, 5);
            }
            if (met.size() == 2) {
                // So does any screen of the player's own, such as fast travel, which would open under the card.
                player.Tap(Key::M).Frames(2);
                EXPECT_TRUE(player.Sees("FastTravelPanel")) << "M behind " << card;
                EXPECT_FALSE(player.Sees(card)) << "over fast travel";
                player.Press("FastTravelPanel/Close").Wait(1);
                EXPECT_FALSE(player.Sees(card)) << "as fast travel closes";
                player.WaitToSee(card, 5);
            }
            player.Press(close);
            closedAt = Time::RealNow();
        }
    }
    EXPECT_EQ(met, (std::vector<std::string>{"WelcomeBack", "DailyReward", "LeagueJoinPanel"}));
    // Nothing that the player closed comes back in this run, not even at the next visit.
    if (player.Sees("EventPanel")) {
        player.Tap(Key::Escape).Wait(1); // The daily reward leads on to the holiday's page.
    }
    player.Tap(Key::Escape).WaitToSee("PausePanel").Press("PausePanel/Home").WaitToSee("BeachCard").Wait(1);
    player.Press("MapsTab").Press("Play").WaitForMap();
    EXPECT_FALSE(player.Eventually([&] { return player.Sees("LeagueJoinPanel"); }, 80));
    EXPECT_TRUE(watch.Faults().empty());
}

TEST(PlayScreens, ALevelUpPutsACardThatNobodyAskedForAsideUntilItCloses) {
    Player player = Begin(PastTheTutorial().Set("_gameData", "mapXP", 359).Set("_gameData", "motelCustomerServed", 9));
    ScreenWatch watch(player);
    watch.Keep(0.1f);
    player.WaitToSee("DailyReward", 30);
    GrantXp(1);
    player.WaitToSee("LevelUp", 5).Frames(2);
    EXPECT_FALSE(player.Sees("DailyReward"));
    player.WaitToSee("LevelUp/Continue", 5).Press("LevelUp/Continue").WaitToSee("DailyReward", 5);
    EXPECT_TRUE(watch.Faults().empty());
}

TEST(PlayScreens, ACardThatNobodyAskedForWaitsUntilThePlayersHandsAreFree) {
    Player player = Begin(PastTheTutorial().Set("_gameData", "motelCustomerServed", 9));
    GameManager::instance->selectedDeliveryMode = 1;
    player.Tap(Key::Tab).Press("TabShop");
    AddToCart(player, "Single Bed");
    if (player.Sees("CloseComputer")) {
        player.Press("CloseComputer");
    }
    ASSERT_TRUE(GameController::instance->currentPicketItem);
    // The daily reward, due by now, does not take the pointer from a player at work.
    EXPECT_FALSE(player.Eventually([&] { return player.Sees("DailyReward"); }, 40));
    player.Tap(Key::Q).Wait(0.5f);
    ASSERT_FALSE(GameController::instance->currentPicketItem);
    player.WaitToSee("DailyReward", 10);
}

// What the watch finds in a few seconds' looks, as a player who stands still sees it, with a watch of its own.
std::string LastingFaults(Player& player) {
    ScreenWatch watch(player);
    testing::TestPartResultArray failures;
    {
        const testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        for (int look = 0; look < 6; ++look) {
            watch.Check();
            player.Wait(0.5f);
        }
    }
    std::string seen;
    for (int i = 0; i < failures.size(); ++i) {
        seen += failures.GetTestPartResult(i).message();
    }
    return seen;
}

TEST(PlayScreens, TheLabelOfWhatIsAimedAtLeavesABoardsWordsInSight) {
    Player player = Begin(PastTheTutorial());
    Object& board = player.Find("Cafe/LockBoard");
    // Straight at the board's name and its price, as near as a player stands to click it and farther off.
    for (const float reach : {1.6f, 3.0f}) {
        for (const Canvas* words : board.GetAllInChildren<Canvas>()) {
            player.WalkTo("Cafe/LockBoard", reach).AimAt(words->GetObject().Position()).Frames(3);
            ASSERT_TRUE(player.Sees("HoverLabelBox"));
            const Rect label = player.Find("HoverLabelBox").Get<UiRect>()->ScreenRect();
            for (const Canvas* other : board.GetAllInChildren<Canvas>()) {
                const std::optional<Rect> seen = OnScreen(*other, *Camera::Main());
                ASSERT_TRUE(seen);
                const bool isClear = label.max.y <= seen->min.y || seen->max.y <= label.min.y ||
                                     label.max.x <= seen->min.x || seen->max.x <= label.min.x;
                EXPECT_TRUE(isClear) << reach << " m from the board";
            }
            player.Picture(
                fmt::format("screens_aimed_board_{}_{}", int(reach * 10), words->GetObject().SiblingIndex()));
        }
    }
}

// The label of what is aimed at leaves the words of every board for sale in sight on both maps, however the board is
// seen, close up and at a slant; the watch sees one put over a price.
TEST(PlayScreens, EveryBoardForSaleLeavesItsWordsInSightOfTheLabel) {
    for (const char* save : {"desert_after_tutorial", "beach_after_tutorial"}) {
        SCOPED_TRACE(save);
        Player player = Player::FromSave(save);
        std::vector<Object*> boards;
        for (Canvas* words : Scene::FindAll<Canvas>()) {
            Object* board = &words->GetObject();
            while (board && board->name != "LockBoard") {
                board = board->Parent().Get();
            }
            if (board && std::ranges::find(boards, board) == boards.end()) {
                boards.push_back(board);
            }
        }
        ASSERT_GT(boards.size(), 5u);
        {
            ScreenWatch watch(player);
            watch.Keep(0.2f);
            for (Object* board : boards) {
                for (const float reach : {1.6f, 3.0f}) {
                    for (const Canvas* words : board->GetAllInChildren<Canvas>()) {
                        player.WalkTo(*board, reach).AimAt(words->GetObject().Position()).Wait(2.5f);
                    }
                }
            }
            EXPECT_EQ(watch.Faults(), std::vector<std::string>());
        }
        if (save != std::string_view("desert_after_tutorial")) {
            continue;
        }
        // Put over the price by hand.
        Object& board = *boards.front();
        const Canvas& price = *board.GetAllInChildren<Canvas>().back();
        player.WalkTo(board, 3.0f).AimAt(price.GetObject().Position()).Frames(3);
        Object& label = player.Find("HoverLabelBox");
        label.Get<HoverLabelPlace>()->SetEnabled(false);
        label.Get<UiRect>()->MoveToScreenPoint(Vec2(Camera::Main()->WorldToScreen(price.Position())));
        const std::string seen = LastingFaults(player);
        EXPECT_NE(seen.find("the label of what is aimed at lies over the words of"), std::string::npos) << seen;
        label.Get<HoverLabelPlace>()->SetEnabled(true);
    }
}

// The tutorial's words stand where they hide nothing that its pointer shows; the watch sees them put over it.
TEST(PlayScreens, TheWatchSeesTheTutorialsWordsOverWhatItsPointerShows) {
    Player player = Begin(PreparedSave::Named("desert_new"));
    TutorialGuide& guide = *GameTutorialManager::instance->guide;
    const auto pointsInSight = [&] {
        return guide.PointedObject() && guide.targetPointer->IsActiveInScene() &&
               !UiSystem::IsShown(guide.screenMarker->GetObject()) &&
               Camera::Main()->WorldToScreen(guide.targetPointer->Position()).z > 0;
    };
    // Toward the middle of the window, where the words might go over it.
    const auto pointsNearTheMiddle = [&] {
        const Rect middle{Screen::Size() / 4.0f, Screen::Size() * 3.0f / 4.0f};
        return pointsInSight() && middle.Contains(Vec2(Camera::Main()->WorldToScreen(guide.targetPointer->Position())));
    };
    Novice(player).PlayUntil("the pointer shows a thing in sight", pointsNearTheMiddle);
    player.AimAt(guide.PointedObject()->Position()).Frames(3);
    ASSERT_TRUE(pointsInSight());
    EXPECT_EQ(LastingFaults(player), "");
    // Held still over the pointer.
    guide.SetEnabled(false);
    guide.overlayInstructionCntnr->GetObject().SetActive(true);
    guide.overlayInstructionCntnr->MoveToScreenPoint(
        Vec2(Camera::Main()->WorldToScreen(guide.targetPointer->Position())));
    const std::string seen = LastingFaults(player);
    EXPECT_NE(seen.find("lies under Screen/TutorialLayer"), std::string::npos) << seen;
    guide.SetEnabled(true);
}

// The guide's marker turns and counts down with the player, and leaves alone what the player has in hand.
TEST(PlayScreens, TheGuidesMarkerFollowsItsTargetAndNotTheHand) {
    Player player = GrownGame("Desert", WithoutInterstitials(), true);
    player.Wait(2);
    TutorialGuide& guide = *GameTutorialManager::instance->guide;
    const Camera& eye = *Camera::Main();
    Object& thing = Scene::Create("Staged");
    thing.SetPosition(eye.Position() + Flat(eye.GetObject().Forward()) * 12.0f);
    GameTutorialManager::instance->UpdateTargetPointer(thing);
    const auto marker = [&] {
        player.Frames(3);
        EXPECT_TRUE(UiSystem::IsShown(guide.screenMarker->GetObject()));
        return std::pair(guide.screenMarker->ScreenRect().Center(), guide.screenMarkerDistance->text);
    };
    const auto [before, metres] = marker();
    EXPECT_TRUE(guide.screenMarkerPin->IsActiveInScene()) << "a place in view is pinned";
    EXPECT_FALSE(guide.screenMarkerArrow->IsActiveInScene()) << "and no arrow points away from it";
    player.Turn(30);
    EXPECT_GT(Distance(before, marker().first), 40.0f) << "the marker turns with the view";
    thing.SetPosition(Vec3(thing.Position()) + Flat(eye.GetObject().Forward()) * 6.0f);
    EXPECT_NE(marker().second, metres) << "the marker counts the metres as they change";

    // In hand, the thing goes where the eye goes: neither the pointer nor the marker would lead anywhere.
    thing.SetParent(GameController::instance->parentOFPickedObj, Keep::Local);
    thing.SetLocalPosition({});
    player.Frames(3).Turn(-90).Frames(3);
    EXPECT_FALSE(guide.targetPointer->IsActiveInScene());
    EXPECT_FALSE(UiSystem::IsShown(guide.screenMarker->GetObject()));
    thing.Destroy();
}

// A thing beside or behind the player is marked at the side of the window where it lies, however the player looks up
// or down: it takes a turn to find, not a look up. The marker's arrow points that side, and down for a thing behind.
TEST(PlayScreens, TheGuidesMarkerStandsAtTheSideOfAThingBesideOrBehindThePlayer) {
    Player player = GrownGame("Desert", WithoutInterstitials(), true);
    player.Wait(2);
    TutorialGuide& guide = *GameTutorialManager::instance->guide;
    const Camera& eye = *Camera::Main();
    Object& thing = Scene::Create("Staged");
    // Above the eye, as a pointer over a shelf, and looked down from: beside the player it lies behind the view.
    thing.SetPosition(eye.Position() + Flat(eye.GetObject().Forward()) * 5.0f + kUp);
    GameTutorialManager::instance->UpdateTargetPointer(thing);
    player.Turn(0, -35);
    // Degrees turned to the right from facing it, and the side of the window where it then lies.
    const struct {
        float turned;
        float side;
        bool isBehind;
    } cases[] = {{70, -1, false}, {85, -1, false}, {150, -1, true}, {210, 1, true}, {275, 1, false}, {290, 1, false}};
    float turned = 0;
    for (const auto [turn, side, isBehind] : cases) {
        player.Turn(turn - std::exchange(turned, turn)).Frames(3);
        ASSERT_TRUE(UiSystem::IsShown(guide.screenMarker->GetObject())) << turn;
        const float across = guide.screenMarker->ScreenRect().Center().x - Screen::Size().x / 2;
        const float arrow = guide.screenMarkerArrow->LocalEuler().z * kDegToRad;
        EXPECT_GT(across * side, 0.0f) << "turned " << turn << ", the marker stands on the side of the thing";
        EXPECT_TRUE(guide.screenMarkerArrow->IsActiveInScene() && !guide.screenMarkerPin->IsActiveInScene()) << turn;
        EXPECT_GT(std::cos(arrow) * side, 0.4f) << "turned " << turn << ", the marker points to the side";
        EXPECT_EQ(std::sin(arrow) < -0.4f, isBehind) << "turned " << turn << ", and down only for a thing behind";
    }
    player.Picture("screens_marker_behind");
    thing.Destroy();
}

// Near by, the pointer over a thing anywhere in the window shows it, also where it lies farther from the middle than
// the marker reaches, as above a counter seen from a step away: the marker shows only once the thing is past the
// window's edge.
TEST(PlayScreens, TheGuidesMarkerLeavesToThePointerANearThingAnywhereInTheWindow) {
    Player player = GrownGame("Desert", WithoutInterstitials(), true);
    player.Wait(2);
    TutorialGuide& guide = *GameTutorialManager::instance->guide;
    const Object& eye = Camera::Main()->GetObject();
    Object& thing = Scene::Create("Staged");
    GameTutorialManager::instance->UpdateTargetPointer(thing);
    // Degrees from the middle of the view, to the right and up, and whether the marker stands in for the pointer.
    const struct {
        float right;
        float up;
        bool isMarked;
    } cases[] = {{0, 0, false}, {0, -45, true}, {0, -20, false}, {65, 0, true}, {-35, 0, false}, {35, 0, false}};
    for (const auto [right, up, isMarked] : cases) {
        const Vec3 way =
            Normalized(eye.Forward() + eye.Right() * std::tan(right * kDegToRad) + eye.Up() * std::tan(up * kDegToRad));
        thing.SetPosition(eye.Position() + way * 2.5f);
        player.Frames(3);
        EXPECT_EQ(UiSystem::IsShown(guide.screenMarker->GetObject()), isMarked) << right << " right, " << up << " up";
        EXPECT_TRUE(guide.targetPointer->IsActiveInScene()) << right << " right, " << up << " up";
    }
    player.Picture("screens_marker_near_beside");
    thing.Destroy();
}

// A button that comes up later, as the guard's offer while a thief is about, takes the left dock's next free place:
// those that the player has learnt to find stay where they were, while it shows and once it has gone.
TEST(PlayScreens, TheLeftDocksButtonsKeepTheirPlacesWhileTheGuardsOfferComesAndGoes) {
    Player player = GrownGame("Desert", WithoutInterstitials(), true);
    player.Wait(2);
    UIController& hud = *UIController::instance;
    const Object& dock = *hud.thiefBusterBtn->Parent();
    const auto places = [&] {
        player.Frames(2);
        std::map<std::string, Vec2> at;
        for (int i = 0; i < dock.ChildCount(); ++i) {
            const Object& button = dock.Child(i);
            if (button.IsActiveInScene() && &button != hud.thiefBusterBtn.Get()) {
                at[button.name] = button.Get<UiRect>()->ScreenRect().Center();
            }
        }
        return at;
    };
    const std::map<std::string, Vec2> before = places();
    ASSERT_GE(before.size(), 2u);
    hud.thiefBusterBtn->SetActive(true);
    EXPECT_EQ(places(), before);
    EXPECT_TRUE(player.Sees("GuardButton"));
    player.Picture("screens_guard_offer");
    hud.thiefBusterBtn->SetActive(false);
    EXPECT_EQ(places(), before) << "once it has gone";
    // Shown again, with the HUD's controls hidden meanwhile as at a counter, it still comes at the end.
    hud.fpsModePanel->SetActive(false);
    hud.thiefBusterBtn->SetActive(true);
    hud.fpsModePanel->SetActive(true);
    EXPECT_EQ(places(), before) << "shown while the HUD's controls were hidden";
}

// The saving notice, as it comes with the timed save while the player picks a room for a guest, keeps clear of the
// rooms' cards, and the amounts that the cash and the Blitz change by of the top of the column of notices.
TEST(PlayScreens, TheSavingNoticeAndTheCashChangeKeepClearOfTheCardsUnderThem) {
    Player player = GrownGame("Desert", WithoutInterstitials(), true);
    player.Wait(2);
    player.WalkTo("Lobby/ReceptionDesk").Click().WaitToSee("ReceptionPanel", 3);
    GameController::instance->SaveData(false);
    player.WaitToSee("SavingNotice", 2).Wait(0.5f);
    const Rect notice = player.Find("SavingNotice").Get<UiRect>()->ScreenRect();
    const Rect rooms = player.Find("ReceptionPanel/Card").Get<UiRect>()->ScreenRect();
    EXPECT_TRUE(notice.min.y >= rooms.max.y || notice.max.y <= rooms.min.y || notice.min.x >= rooms.max.x)
        << "the notice lies from " << notice.min.y << " to " << notice.max.y << ", the cards from " << rooms.min.y
        << " to " << rooms.max.y;
    player.Picture("screens_saving_over_rooms");
    player.Press("LeaveReception").Wait(1);

    UIController::instance->UpdateCurrency(12345);
    UIController::instance->UpdateBlitz(25);
    player.Frames(2);
    const Rect notices = player.Find("FirstPerson/Notices").Get<UiRect>()->ScreenRect();
    for (const char* amount : {"Amounts/CashChange", "Amounts/BlitzChange"}) {
        const Rect change = player.Find(amount).Get<UiRect>()->ScreenRect();
        EXPECT_GE(change.min.y, notices.max.y) << amount << " lies over the top of the column of notices";
    }
}

/// Whether two rectangles of the window share any of it.
bool Meet(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// Over the computer the saving notice leaves the computer's name in sight and the amount that the cash changes by the
// home page's buttons; the reception's camera offer stands below the objectives however many lines they have.
TEST(PlayScreens, TheHudsCardsLeaveWhatTheyWouldLieOnInSight) {
    // The gym's first objective has seven tasks, which reach down past the camera offer's usual place.
    Player player =
        Begin(PreparedSave::Named("desert_after_tutorial")
                  .Set("_gameData", "playerLevel", 3)
                  .Set("ObjectivesData", "currentObjectiveId", "Objective_Gym_1")
                  .Set("ObjectivesData", "currentObjectiveTasks", Value::List())
                  .Edit<SuperStoreSavableData>(SuperStoreSavableData::kFileName, [](SuperStoreSavableData& store) {
                      // Enough for the reception's cameras to be offered.
                      store.servedCustomerCount = 20;
                  }));
    player.Wait(2).Tap(Key::Tab).WaitToSee("Computer", 2);
    GameController::instance->SaveData(false);
    player.WaitToSee("SavingNotice", 2).Wait(0.5f);
    const Rect notice = player.Find("SavingNotice").Get<UiRect>()->ScreenRect();
    for (const char* words : {"Computer/Header/BusinessName", "Computer/Pages"}) {
        EXPECT_FALSE(Meet(notice, player.Find(words).Get<UiRect>()->ScreenRect()))
            << "the saving notice lies on " << words;
    }
    UIController::instance->UpdateCurrency(10);
    player.Frames(2).Picture("screens_computer_saving_and_cash");
    const Rect change = player.Find("Amounts/CashChange").Get<UiRect>()->ScreenRect();
    for (const char* button : {"MoneyOutButton", "Computer/Pages/Home/Themes"}) {
        EXPECT_FALSE(Meet(change, player.Find(button).Get<UiRect>()->ScreenRect()))
            << "the cash's change lies on " << button;
    }
    player.Tap(Key::Tab).Wait(1);

    const Object& tasks = player.Find("Objectives/Panel/Rows");
    player.WaitUntil(
        "every task of the objective shows", [&] { return std::ranges::all_of(tasks.Children(), &Object::IsActive); },
        120);
    player.WalkTo("Lobby/CctvStation").Wait(0.5f).Picture("screens_cctv_offer_below_objectives");
    ASSERT_TRUE(player.Sees("CctvOffer"));
    EXPECT_FALSE(Meet(player.Find("CctvOffer").Get<UiRect>()->ScreenRect(),
                      player.Find("Objectives/Panel").Get<UiRect>()->ScreenRect()))
        << "the camera offer lies on the objectives";
}

// Standing beside a worker, here the guard that a station offers, the player reads the worker's tag at a size that
// reads, where it filled the view.
TEST(PlayScreens, AWorkersTagCloseUpKeepsToASizeThatReads) {
    // Of the window's width and height, as the tags are drawn.
    constexpr Vec2 kMostOfTheWindow{0.3f, 0.12f};
    Player player = Begin(PreparedSave::Named("desert_after_tutorial").Set("_gameData", "playerLevel", 3));
    const Object& tag = player.Find("HireSecurityGuard/Offer");
    player.WalkTo("HireSecurityGuard", 1.2f).AimAt(tag.Position()).Wait(0.5f);
    player.Picture("screens_worker_tag_close_up");
    // It turns to face the player, who sees it square on.
    const Camera& camera = *Camera::Main();
    const Canvas& plate = *tag.Get<Canvas>();
    const Vec2 half = plate.worldSize / plate.unitsPerMetre / 2.0f * Vec2(tag.WorldScale());
    const Vec3 across = camera.WorldToScreen(tag.Position() + camera.GetObject().Right() * half.x);
    const Vec3 up = camera.WorldToScreen(tag.Position() + camera.GetObject().Up() * half.y);
    const Vec3 middle = camera.WorldToScreen(tag.Position());
    ASSERT_GT(middle.z, 0) << "the tag is behind the player";
    const Vec2 seen{2 * Length(Vec2(across) - Vec2(middle)), 2 * Length(Vec2(up) - Vec2(middle))};
    const Vec2 most = Screen::Size() * kMostOfTheWindow + Vec2(1);
    EXPECT_LE(seen.x, most.x) << "the tag takes " << seen.x << " of " << Screen::Size().x;
    EXPECT_LE(seen.y, most.y) << "the tag takes " << seen.y << " of " << Screen::Size().y;
}

// News of money lost, as a theft or wages, reads in the colour of loss, and what comes back in the colour of cash, each
// on its own line when both come at once.
TEST(PlayScreens, MoneyLostIsToldInTheColourOfLossAndMoneyBackInTheColourOfCash) {
    Player player = Begin(PreparedSave::Named("desert_after_tutorial"));
    TellMoneyLoss("$100 is Stolen! You have lost money to the thief.");
    TellMoneyNews("Stolen Money $750 Recovered!");
    player.Frames(3);
    const HudMessages& messages = *UIController::instance->messages;
    const auto box = [&](MoneyWay way) -> const Object& {
        return *messages.moneyNewsTexts.at(size_t(way))->GetObject().Parent();
    };
    const Object& lost = box(MoneyWay::Out);
    const Object& back = box(MoneyWay::In);
    ASSERT_TRUE(UiSystem::IsShown(lost) && UiSystem::IsShown(back));
    EXPECT_EQ(messages.moneyNewsTexts[size_t(MoneyWay::Out)]->text,
              "$100 is Stolen! You have lost money to the thief.");
    EXPECT_EQ(lost.Get<Image>()->color, theme::kDanger);
    EXPECT_EQ(back.Get<Image>()->color, theme::kCash);
    const Rect lostAt = lost.Get<UiRect>()->ScreenRect();
    const Rect backAt = back.Get<UiRect>()->ScreenRect();
    EXPECT_TRUE(lostAt.max.y <= backAt.min.y || backAt.max.y <= lostAt.min.y) << "one over the other";
    player.Picture("screens_money_news");
}

// While the player works at a till, a theft's money news and a toast stand in a column at the side of the counter's
// view, in sight and clear of the till's screen, whose total the player reads and types, and across the top of the
// window again once the player leaves the counter.
TEST(PlayScreens, NoticesAtATillLeaveItsScreenInSight) {
    for (const std::string map : {"Desert", "Beach"}) {
        SCOPED_TRACE(map);
        Player player = GrownGame(map, WithoutInterstitials());
        CheckoutCounter& counter = ClothStoreManager::instance->Counter(0);
        player.WalkTo(counter.GetObject().Find("Stand")).Click().WaitToSee("LeaveCounter", 3).Wait(1.5f);
        HudMessages& messages = *UIController::instance->messages;
        TellMoneyLoss("$1886 is Stolen! You have lost money to the thief.");
        messages.StandMoneyNews("A thief carries $1886 of yours: stop it before the timer runs out to win it back.");
        TellMoneyNews("Stolen Money $1999 Recovered! Your guard stopped the thief who took it.");
        TellMoneyNews("Stolen Money $1882 Recovered! Your guard stopped the thief who took it.");
        UIController::instance->DisplayInstructions("Invalid Amount Entered!");
        player.Wait(1);

        const Canvas& till = *counter.totalBillAmountScreen->GetInParent<Canvas>();
        const std::optional<Rect> screen = OnScreen(till, *Camera::Main());
        ASSERT_TRUE(screen) << "the till's screen is in the counter's view";
        const Rect window{{0, 0}, Screen::Size()};
        const std::vector<const Object*> notices = {messages.instructionsText->GetObject().Parent().Get(),
                                                    messages.moneyNewsTexts[0]->GetObject().Parent().Get(),
                                                    messages.moneyNewsTexts[1]->GetObject().Parent().Get()};
        std::vector<Rect> shown;
        for (const Object* notice : notices) {
            SCOPED_TRACE(notice->name);
            ASSERT_TRUE(UiSystem::IsShown(*notice));
            const Rect at = notice->Get<UiRect>()->ScreenRect();
            EXPECT_FALSE(at.Overlaps(*screen)) << "over the till's screen";
            EXPECT_TRUE(window.Contains(at.min) && window.Contains(at.max)) << "out of sight";
            for (const Rect& other : shown) {
                EXPECT_FALSE(at.Overlaps(other)) << "over another notice";
            }
            shown.push_back(at);
        }
        player.Picture("screens_notices_at_a_till_" + map);

        player.Press("LeaveCounter").Wait(1.5f);
        for (const Object* notice : notices) {
            const Rect at = notice->Get<UiRect>()->ScreenRect();
            EXPECT_NEAR(at.Center().x, window.Center().x, 1) << notice->name << " stands across the top again";
        }
    }
}

// A hiring station stands where a worker of its kind would, and looks like one: beside one at work, it says that it
// hires another.
TEST(PlayScreens, AHiringStationBesideAWorkerOfItsKindSaysThatItHiresAnother) {
    Player player = GrownGame("Desert", WithoutInterstitials(), true);
    player.Wait(1);
    int besideOne = 0;
    for (const EmployeeRV* station : Scene::FindAll<EmployeeRV>()) {
        const bool isOneAtWork = EmployeeManager::Instance->IsAnyEmployeeExist(station->deptEmployeeType);
        EXPECT_EQ(station->hireText->text, isOneAtWork ? "Hire another" : "Hire") << station->employeeName;
        besideOne += int(isOneAtWork);
    }
    EXPECT_GT(besideOne, 0);
}

// A worker's sale far from the player is no news: the toast would hide what the player is doing, and say nothing of
// whose money it was.
TEST(PlayScreens, AnAttendantsSaleFarFromThePlayerShowsNoToast) {
    Player player = GrownGame("Desert", WithoutInterstitials(), true);
    const GasStationManager& station = *GasStationManager::instance;
    ASSERT_FALSE(station.IsPlayerAround());
    const int served = station.successFuelDeliverCount;
    player.WaitUntil(
        "an attendant has filled a car", [&] { return station.successFuelDeliverCount > served; }, 240);
    EXPECT_EQ(player.Toast().find("is Added!"), std::string::npos) << player.Toast();
}

TEST(PlayScreens, TheWatchSeesWhatMisleadsAPlayer) {
    Player player = Begin(PastTheTutorial());
    ScreenWatch watch(player);
    const auto faultsSeen = [&watch] {
        testing::TestPartResultArray failures;
        {
            const testing::ScopedFakeTestPartResultReporter reporter(
                testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
            watch.Check();
        }
        std::string seen;
        for (int i = 0; i < failures.size(); ++i) {
            seen += failures.GetTestPartResult(i).message();
        }
        return seen;
    };
    Object& welcome = *Welcomebackreward::instance->welcomeBacPanel;
    Object& offer = *UIController::instance->bankCloseOffer->iapCloseRvPanel;
    welcome.SetActive(true);
    offer.SetActive(true);
    player.Frames(2);
    const std::string cards = faultsSeen();
    EXPECT_NE(cards.find("which nobody asked for either"), std::string::npos) << cards;
    EXPECT_NE(cards.find("BankOffer, which nobody asked for, is up behind"), std::string::npos) << cards;
    welcome.SetActive(false);
    offer.SetActive(false);

    UIController::instance->DisplayInstructions("First Serve The Waiting Customer!");
    player.Frames(2);
    EXPECT_NE(faultsSeen().find("names no customer and no place"), std::string::npos) << faultsSeen();
    UIController::instance->DisplayInstructions("A guest waits at the reception");
    player.Frames(2);
    EXPECT_EQ(faultsSeen(), "");
}

// A label over a person or a thing steps clear of every part of the HUD at once, and of what stands out of a part, as
// the objectives' customers and the offers to hire were seen far off: between the level's bar and the objectives, with
// too little room between them, stepping off the one alone put it under the other, and one just over the dock of
// offers lay on the key cap of its first button.
TEST(PlayScreens, ALabelStepsClearOfEveryPartOfTheHudAndWhatStandsOutOfIt) {
    Player player = GrownGame("Desert", WithoutInterstitials(), true);
    player.Wait(2);
    const auto rectOf = [&](const Object& object) { return object.Get<UiRect>()->ScreenRect(); };
    constexpr float kAhead = 12;
    constexpr Vec2 kSize{1.0f, 0.6f};
    // A label staged where the window shows this point, and where it is drawn once it has found its place.
    const auto labelAt = [&](std::string_view name, Vec2 point) {
        const Ray ray = Camera::Main()->ScreenToRay(point);
        Object& label = AddWorldCanvas(Scene::Create(name), "Label", ray.origin + ray.direction * kAhead, kSize);
        label.Get<Canvas>()->faceCamera = true;
        kit::Label(kit::Card(label, "Card", Place::Fill(), theme::kVideo), "Words", "Hire", Place::Fill(),
                   {.size = 60});
        label.Add<ClearOfHud>();
        player.Frames(3);
        const Camera& camera = *Camera::Main();
        const Vec2 at(camera.WorldToScreen(label.Position()));
        const Vec2 perMetre(Length(Vec2(camera.WorldToScreen(label.Position() + camera.GetObject().Right())) - at),
                            Length(Vec2(camera.WorldToScreen(label.Position() + camera.GetObject().Up())) - at));
        EXPECT_TRUE(label.Get<Canvas>()->IsEnabled()) << name;
        const Vec2 half = kSize / 2.0f * Vec2(label.WorldScale()) * perMetre;
        return Rect{at - half, at + half};
    };

    const Rect level = rectOf(player.Find("Level"));
    const Rect objectives = rectOf(player.Find("Objectives/Panel"));
    ASSERT_GT(level.min.y, objectives.max.y) << "the level's bar stands above the objectives";
    const Rect between = labelAt("Between", {level.Center().x, (level.min.y + objectives.max.y) / 2});
    ASSERT_GT(between.Size().y, level.min.y - objectives.max.y) << "too tall for the room between them";
    EXPECT_FALSE(between.Overlaps(level)) << "under the level's bar";
    EXPECT_FALSE(between.Overlaps(objectives)) << "under the objectives";

    const Object& offers = player.Find("FirstPerson/Offers");
    const std::vector<Object*> buttons = offers.Children();
    const auto shown = std::ranges::find_if(buttons, [](const Object* button) { return button->IsActive(); });
    ASSERT_NE(shown, buttons.end());
    const Rect cap = rectOf(*(*shown)->Find("Key"));
    ASSERT_GT(cap.max.y, rectOf(offers).max.y) << "the key cap stands out of the dock";
    const Rect overCap = labelAt("OverTheKey", {cap.min.x + 30, rectOf(offers).max.y + 3 + between.Size().y / 2});
    player.Picture("labels_clear_of_the_hud");
    EXPECT_FALSE(overCap.Overlaps(cap)) << "over the key cap";
    EXPECT_FALSE(overCap.Overlaps(rectOf(offers))) << "over the dock";
}

// The plate over a washer offered for hire, stepped down from under the objectives, stands in front of the washer and
// of the bay's walls, as large on the screen as it would be over the washer's head: stepped aside at its own depth, the
// washer's head, or the end of a bay's wall, was drawn over it.
TEST(PlayScreens, AHirePlateSteppedFromUnderTheHudStandsInFrontOfWhatIsByIt) {
    Player player = GrownGame("Desert", WithoutInterstitials(), true);
    player.Wait(2).Tap(Key::M).Wait(0.4f).Press("FastTravelPanel/Car Wash").Wait(1);
    const std::vector<CarWashShed>& bays = CarWasherManager::instance->carWashShed;
    const auto bay = std::ranges::find_if(
        bays, [](const CarWashShed& shed) { return shed.WasherEmployeeRV && shed.WasherEmployeeRV->IsActive(); });
    ASSERT_NE(bay, bays.end()) << "a washer is offered for hire";
    const Object& forHire = *bay->WasherEmployeeRV;
    const Object& candidate = *forHire.Find("Candidate");
    Object& plate = *forHire.Find("Offer");
    const ClearOfHud& steps = *plate.Get<ClearOfHud>();
    // In the bay, a few steps before the washer, as by a car waiting there.
    const Vec3 toMouth = Normalized(Flat(bay->washPoints->Position() - candidate.Position()));
    player.WalkTo(candidate.Position() + toMouth * 4.5f + Normalized(Cross(kUp, toMouth)) * 0.8f, 0.4f);
    // Turned so that the plate, in its place, lies at this point of the window.
    const Camera& camera = *Camera::Main();
    const float degreesPerPixel = camera.fieldOfView / Screen::Size().y;
    const auto turnSoItLiesAt = [&](Vec2 point) {
        for (int turns = 0; turns < 8; ++turns) {
            const Vec2 off = Vec2(camera.WorldToScreen(steps.HomePosition())) - point;
            if (Length(off) < 4) {
                break;
            }
            player.Turn(off.x * degreesPerPixel, off.y * degreesPerPixel);
        }
        player.Frames(3);
        ASSERT_LT(Length(Vec2(camera.WorldToScreen(steps.HomePosition())) - point), 8)
            << "the plate's place lies there";
    };
    const auto rectOf = [&](const char* name) { return player.Find(name).Get<UiRect>()->ScreenRect(); };
    // Half under the foot of the objectives.
    const Rect objectives = rectOf("Objectives/Panel");
    const Vec2 under(objectives.Center().x, objectives.min.y);
    turnSoItLiesAt(under);
    const Vec3 eye = camera.Position();
    const Vec3 home = steps.HomePosition();
    ASSERT_GT(Distance(plate.Position(), home), 0.05f) << "it stepped aside";
    player.Picture("hire_plate_stepped_from_under_the_objectives");
    // Where the window shows it, clear of the objectives, and as large as at its place.
    const Canvas& canvas = *plate.Get<Canvas>();
    const auto shownAt = [&](Vec3 at, float scale) {
        const Vec2 middle(camera.WorldToScreen(at));
        const float perMetre = Length(Vec2(camera.WorldToScreen(at + camera.GetObject().Right())) - middle);
        return std::pair{middle, canvas.worldSize.x / canvas.unitsPerMetre * scale * perMetre};
    };
    const auto [middle, width] = shownAt(plate.Position(), plate.WorldScale().x);
    const float widthAtHome = shownAt(home, 1).second;
    EXPECT_LT(std::abs(width - widthAtHome), 1) << "as large as at its place";
    EXPECT_LT(middle.y, objectives.min.y) << "below the objectives";
    // Nothing stands before it, neither the washer whose head it lies over nor a wall: its middle and its corners.
    const Vec2 half = canvas.worldSize / canvas.unitsPerMetre / 2.0f * Vec2(plate.WorldScale());
    const Vec3 right = camera.GetObject().Right() * half.x;
    const Vec3 up = camera.GetObject().Up() * half.y;
    for (const Vec3& point : {plate.Position(), plate.Position() - right - up, plate.Position() + right - up,
                              plate.Position() - right + up, plate.Position() + right + up}) {
        const std::optional<RayHit> hit =
            Physics::Raycast({eye, Normalized(point - eye)}, Distance(eye, point),
                             layers::Bit(layers::kDefault) | layers::Bit(layers::kFigure), Physics::Triggers::Hit);
        EXPECT_FALSE(hit) << hit->object->Path() << " stands before it";
    }

    // Half under the foot of the line, which says what to do next, it steps clear of it too, and of the drawers below.
    const Rect line = rectOf("AreaProgress");
    turnSoItLiesAt({line.Center().x, line.min.y});
    const Vec2 middleNow(camera.WorldToScreen(plate.Position()));
    const Vec2 halfNow = shownAt(plate.Position(), plate.WorldScale().x).second / 2.0f *
                         Vec2(1, canvas.worldSize.y / canvas.worldSize.x);
    player.Picture("hire_plate_stepped_from_under_the_line");
    for (const Object* shown : player.Find("FirstPerson/Notices").Children()) {
        if (shown->IsActive()) {
            EXPECT_FALSE(shown->Get<UiRect>()->ScreenRect().Overlaps({middleNow - halfNow, middleNow + halfNow}))
                << "under " << shown->Path();
        }
    }
}

// Each kind of thing that covers another, as it was seen: the watch finds it put there by hand, and the screen keeps
// it clear as the game puts it.
TEST(PlayScreens, TheWatchSeesWhatCoversWhatAndTheScreenKeepsItClear) {
    Player player = GrownGame("Beach", WithoutInterstitials(), true);
    player.Wait(2);
    ASSERT_TRUE(player.Sees("VoyageDial"));
    const auto rectOf = [&](const char* name) { return player.Find(name).Get<UiRect>()->ScreenRect(); };

    // A label over a person or a thing, put where the XP bar lies.
    const Ray ray = Camera::Main()->ScreenToRay(rectOf("Level").Center());
    Object& label = AddWorldCanvas(Scene::Create("Staged"), "Label", ray.origin + ray.direction * 1.5f, {0.3f, 0.12f});
    label.Get<Canvas>()->faceCamera = true;
    kit::Label(label, "Words", "Hire", Place::Fill());
    std::string seen = LastingFaults(player);
    EXPECT_NE(seen.find("the label Staged/Label lies under Screen/HudLayer/"), std::string::npos) << seen;
    label.Add<ClearOfHud>();
    EXPECT_EQ(LastingFaults(player), "") << "a label steps out from under the HUD";
    label.SetActive(false);

    // A banner over the voyage's dial, and the guest's card over it.
    Object& banner = *CafeHud::instance->machineProgressText->GetObject().Parent();
    Localize(CafeHud::instance->machineProgressText, "Patty Cooking");
    banner.Get<BelowReadouts>()->SetEnabled(false);
    banner.SetActive(true);
    seen = LastingFaults(player);
    EXPECT_NE(seen.find("CafeMachineProgress lies over the words Screen/HudLayer/VoyageDial"), std::string::npos)
        << seen;
    banner.Get<BelowReadouts>()->SetEnabled(true);
    EXPECT_EQ(LastingFaults(player), "") << "the banner stands below the dial";
    banner.SetActive(false);

    // The objectives, grown over the dock below them.
    Object& offers = player.Find("FirstPerson/Offers");
    offers.Get<BelowReadouts>()->SetEnabled(false);
    offers.Get<UiRect>()->place.offset.y += 150;
    seen = LastingFaults(player);
    EXPECT_NE(seen.find("Objectives lies over the words Screen/HudLayer/CharacterControls/FirstPerson/Offers"),
              std::string::npos)
        << seen;
    offers.Get<BelowReadouts>()->SetEnabled(true);
    EXPECT_EQ(LastingFaults(player), "") << "the dock stands below the objectives";
    EXPECT_GT(rectOf("Objectives/Panel").min.y, rectOf("FirstPerson/Offers").max.y);
    offers.Get<UiRect>()->place.offset.y -= 150;

    // A card over a screen that the player has open.
    player.Tap(Key::M).WaitToSee("FastTravelPanel", 2);
    Object& card = kit::Card(player.Find("PanelLayer"), "Staged", at::Center(0, 0, 400, 300), theme::kGlass);
    seen = LastingFaults(player);
    EXPECT_NE(seen.find("Staged lies over the words Screen/PanelLayer/FastTravelPanel"), std::string::npos) << seen;
    card.Destroy();
    player.Press("FastTravelPanel/Close").Wait(1);

    // The guest's card shows about the reception alone, below the dial.
    RoomPanels::instance->UpdateCustomerRequest("Maria", "Stay: 2 days");
    player.Frames(2);
    EXPECT_FALSE(player.Sees("GuestRequest")) << "away from the reception";
    player.Tap(Key::M).WaitToSee("FastTravelPanel", 2);
    for (Object* floor : player.Find("FastTravelPanel/Floors").Children()) {
        if (player.CanPress("FastTravelPanel/Lobby")) {
            break;
        }
        player.Press(*floor);
    }
    player.Press("FastTravelPanel/Lobby").Wait(1);
    player.WalkTo(ReceptionUIManager::Instance->receptionComputer->GetObject(), 3);
    RoomPanels::instance->UpdateCustomerRequest("Maria", "Stay: 2 days");
    player.Frames(2);
    ASSERT_TRUE(player.Sees("GuestRequest"));
    EXPECT_EQ(LastingFaults(player), "") << "about the reception";
    EXPECT_LT(rectOf("GuestRequest").max.y, rectOf("VoyageDial").min.y);
    RoomPanels::instance->HideCustomerRequestPanel();
}

TEST(PlayScreens, ARoomAndANameAreKept) {
    Player player = Begin(PastTheTutorial());
    const int before = Cash();
    const int price = RoomManager::instance->rooms[2]->roomProperties.roomPurchasingPrice;
    player.Tap(Key::Tab).Press("TabUpgrades").Press("Cabin103/Buy");
    EXPECT_EQ(player.TextOf("Cabin103/Buy"), "Owned");
    player.Press("Cabin103/Buy");
    EXPECT_EQ(Cash(), before - price);
    player.Press("Cabin106/Buy");
    EXPECT_TRUE(player.TextOf("PopUp").starts_with("This Room Will Unlock At Level"));

    player.Press("TabHome").Press("Home/SuperStoreSwitch");
    EXPECT_FALSE(GameController::instance->gameData.superStoreOpenStatus) << "it has not been bought";
    EXPECT_EQ(player.TextOf("Home/SuperStoreSwitch/Off/State"), "Closed");

    // The click selects the name that is there, so typing replaces it.
    player.Press("MotelCard/NameField").Type("<b>Süd</b> and far too long a name").Press("MotelCard/Rename");
    EXPECT_EQ(player.TextOf("BusinessName"), "<b>Süd</b> and far t");

    player.Restart().Tap(Key::Tab).Press("TabUpgrades");
    EXPECT_EQ(player.TextOf("Cabin103/Buy"), "Owned");
    EXPECT_EQ(player.TextOf("BusinessName"), "<b>Süd</b> and far t");
}

TEST(PlayScreens, NoticesAreRankedAndSurviveARestart) {
    PreparedSave save = PastTheTutorial();
    for (const int room : {0, 1}) {
        save.Edit<RoomSaveable>(RoomSaveable::FileName(room), [](RoomSaveable& record) {
            record.roomStatus = RoomStatus::Dirty;
            record.isRoomPurchased = true;
        });
    }
    save.Edit<NotificationData>("NotificationData", [](NotificationData& record) {
        record.notifications = {{"CLSStockOut", 1}, {"Unheard", 4}, {"RmDrty", 2}};
    });
    Player player = Begin(save);
    player.Restart();
    EXPECT_EQ(player.TextOf("TopNotice/Words"), "A room needs cleaning");
    EXPECT_EQ(player.TextOf("TopNotice/Count"), "2");
    EXPECT_FALSE(player.Reads("out of stock"));
    player.Press("Notifications");
    EXPECT_TRUE(player.Reads("The clothing store is out of stock"));
    EXPECT_EQ(NotificationManager::instance->GetNotificationCount("Unheard"), 4);
}

TEST(PlayScreens, HomeLeadsToTheShipAndLeavesTheMotelAsItWas) {
    Player player = Begin(PastTheTutorial().Set("_gameData", "playerCash", 4321));
    OpenWallPaints(player);
    AddToCart(player, "Sky Stripes");
    player.Tap(Key::Escape).Tap(Key::Escape).WaitToSee("PausePanel");
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(player.Wait(0.3f).CanPress("SettingsPanel/Music"));
    player.Press("PausePanel/Save").WaitToRead("Progress Saved!", 10).Frames(20).Picture("screens_pause");
    player.Press("PausePanel/Home").WaitToSee("BeachCard").Wait(3);
    ASSERT_FALSE(GameController::instance) << "the menu waits for Play";
    EXPECT_FALSE(player.Sees("Debug"));
    player.Picture("screens_menu");

    player.Press("BeachCard").Press("Play").WaitForMap();
    EXPECT_TRUE(IsOnBeach());
    EXPECT_EQ(Cash(), GameData::kStartingCash);
    player.Restart();
    EXPECT_TRUE(IsOnBeach()) << "a launch goes straight to the last map";
    EXPECT_EQ(FetchRecord<GameData>(GameData::kRecordName, "Desert")->playerCash, 4321);
}

TEST(PlayScreens, TheMenuAsksAboutGraphicsOnceAndSignsIn) {
    const auto weakDevice = [] { Device::Current().facts.systemMemoryMb = 2599; };
    Player player = Player::FromSave(
        WithProfile("desert_after_tutorial", [](PlayerData& profile) { profile.qualityPnlDisplayed = false; }),
        {.onLaunch = weakDevice});
    player.Tap(Key::Escape).Press("PausePanel/Home").WaitToSee("QualityPanel");
    player.Press("QualityPanel/High").Press("QualityPanel/Confirm").Picture("screens_quality");
    EXPECT_TRUE(player.Reads("Your device doesn't support higher graphic settings"));
    player.Press("QualityPanel/Low").Press("QualityPanel/Confirm");

    player.Press("AccountTab").Press("FreeCash").WaitToRead("8300", 10).Wait(2).Picture("screens_menu_account");
    player.Press("SignIn").Wait(10).Press("AccountTab");
    EXPECT_FALSE(player.Sees("SignIn"));
    EXPECT_FALSE(player.Sees("QualityPanel"));
    player.Press("MapsTab").Press("Play").WaitForMap();
}

TEST(PlayScreens, EveryScreenCanBeReachedInEveryShapeAndLanguage) {
    const struct {
        const char* shape;
        int width, height;
    } shapes[] = {
        {"", 1280, 720}, {"_small", 960, 540}, {"_large", 2560, 1440}, {"_square", 1024, 768}, {"_wide", 2520, 1080}};
    const char* const languages[] = {"", "_spanish", "_arabic"};
    for (const auto& shape : shapes) {
        for (int language = 0; language < 3; ++language) {
            SCOPED_TRACE(fmt::format("{}x{} {}", shape.width, shape.height, language));
            Player player = Begin(WithProfile("desert_after_tutorial",
                                              [&](PlayerData& profile) { profile.selectedLanguage = language; }));
            const auto picture = [&](std::string_view screen) {
                player.Wait(0.3f);
                EXPECT_EQ(CutOff(), std::vector<std::string>()) << screen;
                player.Picture(fmt::format("screens_{}{}{}", ToLower(screen), shape.shape, languages[language]));
            };
            player.Resize(shape.width, shape.height).Wait(3);
            EXPECT_EQ(Text::numerals, language == 2 ? Numerals::EasternArabic : Numerals::Western)
                << "every figure is written alike, translated or not";
            picture("hud");
            EXPECT_EQ(CoveredKeys(), std::vector<std::string>()) << "on the HUD";
            // A language that reads from the right lays the HUD, the computer, the pause and fast travel out from the
            // right.
            const bool fromTheRight = language == 2;
            const auto onScreen = [&](const char* name) { return player.Find(name).Get<UiRect>()->ScreenRect(); };
            const auto isRightOf = [&](const char* a, const char* b) { return onScreen(a).min.x > onScreen(b).min.x; };
            EXPECT_EQ(isRightOf("Level", "CashContainer"), fromTheRight);
            EXPECT_EQ(isRightOf("Actions", "Offers"), !fromTheRight);
            player.Tap(Key::M).WaitToSee("FastTravelPanel", 2);
            picture("travel");
            EXPECT_EQ(isRightOf("FastTravelPanel/Close", "FastTravelPanel/Floors"), !fromTheRight);
            player.Tap(Key::Escape).Wait(0.5f);
            if (language == 2) {
                EXPECT_EQ(Untranslated(), std::vector<std::string>()) << "on the map";
            }
            player.Tap(Key::T);
            picture("tools");
            EXPECT_EQ(CoveredKeys(), std::vector<std::string>()) << "over the tools";
            const auto apart = [](const Rect& a, const Rect& b) { return a.max.y <= b.min.y || b.max.y <= a.min.y; };
            const auto beside = [](const Rect& a, const Rect& b) { return a.max.x <= b.min.x || b.max.x <= a.min.x; };
            player.Tap(Key::T).Tap(Key::I).WaitToSee("MiniInventory", 2);
            UIController::instance->EnableSavingProgressNotification(true);
            UIController::instance->UpdateSavingProgressText("Progress Could Not Be Saved!", SavingMsgType::NotSaved);
            player.Wait(1);
            EXPECT_TRUE(apart(onScreen("SavingNotice"), onScreen("MiniInventory")) ||
                        beside(onScreen("SavingNotice"), onScreen("MiniInventory")))
                << "the saving notice leaves the first slot in sight";
            EXPECT_EQ(CoveredKeys(), std::vector<std::string>()) << "with the inventory's bar";
            player.Press("OpenInventory");
            picture("inventory");
            player.Tap(Key::Escape).Tap(Key::Tab);
            for (const char* page : {"Home", "Bank", "Management", "Upgrades", "Trucks", "Cctv"}) {
                player.Press(fmt::format("Tab{}", page));
                EXPECT_TRUE(player.Sees(fmt::format("Computer/Pages/{}", page))) << page;
                picture(page);
            }
            // The notice of a save made while the computer is open leaves its buttons in sight.
            ASSERT_TRUE(player.Sees("SavingNotice"));
            EXPECT_EQ(ComputersButtonsUnder(player.Find("SavingNotice")), std::vector<std::string>())
                << "over the computer";
            player.Press("TabShop");
            AddToCart(player, "Single Bed", 2);
            AddToCart(player, "Canopy Bed");
            picture("shop");
            EXPECT_EQ(isRightOf("Computer/Sidebar", "Computer/Pages"), fromTheRight);
            EXPECT_EQ(isRightOf("ShopFloor/Aisles", "ShopFloor/Cart"), fromTheRight);
            EXPECT_EQ(isRightOf("Categories/Content/Furniture", "Categories/Content/Paint"), fromTheRight);
            player.Press("Cart/Checkout");
            EXPECT_TRUE(player.CanPress("CheckoutPanel/Order"));
            UIController::instance->DisplayInstructions("Select Bigger truck for delivery!");
            UIController::instance->EnablePopupNotification("This Cabin Will Unlock At Level 3", 5);
            picture("checkout");
            EXPECT_TRUE(apart(onScreen("ToastBox"), onScreen("CheckoutPanel/Card")));
            EXPECT_TRUE(apart(onScreen("PopUpBox"), onScreen("CheckoutPanel/Card")));
            EXPECT_TRUE(apart(onScreen("ToastBox"), onScreen("PopUpBox")));
            player.Tap(Key::Escape).Tap(Key::Escape).WaitToSee("BankOffer/Close", 6);
            picture("bank_offer");
            player.Press("BankOffer/Close").Tap(Key::Escape).WaitToSee("PausePanel");
            picture("pause");
            EXPECT_EQ(isRightOf("PausePanel/Resume", "PausePanel/Home"), fromTheRight);
            EXPECT_EQ(isRightOf("PausePanel/Keys/List/Control/Cap", "PausePanel/Keys/List/Control/Meaning"),
                      fromTheRight);
            player.Press("PausePanel/Home").WaitToSee("BeachCard").Wait(1);
            picture("menu");
            if (language == 2) {
                EXPECT_EQ(Untranslated(), std::vector<std::string>()) << "in the menu";
            }
            player.Press("SettingsButton").WaitToSee("SettingsPanel");
            picture("settings");
            // The list of languages drops from the panel, and reads its way.
            player.Press("LanguageLine/Room/Language");
            picture("languages");
            const UiTree drawn = UiTree::OfScreen(UiTree::Purpose::Look);
            const UiNode* option = drawn.Find(player.Find("List/Card/View/Rows/English/Label"));
            ASSERT_TRUE(option);
            EXPECT_EQ(option->mirrored, fromTheRight);
            player.Tap(Key::Escape);
        }
    }
}

// Every business bought, each of its screens built: none of their words stays English, nor half English.
TEST(PlayScreens, EveryTextOfAGrownGameIsTranslatedOnEitherMap) {
    for (const char* map : {"Desert", "Beach"}) {
        Player player = GrownGame(map, WithoutInterstitials(), true);
        if (std::string_view(map) == "Beach") {
            EXPECT_EQ(MotelWordsOnScreensAndSigns(), std::vector<std::string>()) << "aboard";
        }
        LocalizationManager::instance->OnUpdateLocalization(kArabic);
        player.Wait(1);
        EXPECT_EQ(Untranslated(), std::vector<std::string>()) << map;
        // A field shows what the player typed, figures and all.
        for (const InputField* field : Scene::FindAll<InputField>(Search::All)) {
            EXPECT_TRUE(field->label->westernDigits) << field->GetObject().Path();
        }
        // Each business's switch, off and on again, says so in the player's language.
        player.Tap(Key::Tab);
        for (const char* page : {"Home", "Fuel"}) {
            if (!player.Sees(fmt::format("Computer/Tab{}", page))) {
                continue;
            }
            player.Press(fmt::format("Computer/Tab{}", page));
            for (Toggle* toggle : player.Find(fmt::format("Computer/Pages/{}", page)).GetAllInChildren<Toggle>()) {
                for (int press = 0; press < 2; ++press) {
                    player.Press(Ref<Object>(toggle->GetObject())).Wait(0.2f);
                    const std::string said =
                        UIController::instance->messages->instructionsText->Get<LocalizeText>()->TextToDisplay();
                    EXPECT_TRUE(said.empty() || Translate(said) != said) << map << ": " << said;
                }
            }
        }
    }
}

// The stories of the other businesses bring these panels up by playing; here they are opened directly, to be looked at.
TEST(PlayScreens, ThePanelsThatOthersOpenShowWhatTheyAreGiven) {
    const struct {
        const char* name;
        int width, height, language;
    } views[] = {{"", 1280, 720, 0}, {"_small_spanish", 960, 540, 1}, {"_small_arabic", 960, 540, 2}};
    for (const auto& view : views) {
        SCOPED_TRACE(view.name);
        Player player = Begin(WithProfile("beach_after_tutorial",
                                          [&](PlayerData& profile) { profile.selectedLanguage = view.language; }));
        // At the reception, where the guest's card shows.
        player.Resize(view.width, view.height).WalkTo(ReceptionUIManager::Instance->receptionComputer->GetObject(), 3);
        player.Wait(1);
        UIController& hud = *UIController::instance;
        const Sprite star = Sprite::Pictogram("⭐");
        const auto look = [&](std::string_view name, std::string_view text) {
            player.Wait(0.4f).Picture(fmt::format("screens_{}{}", name, view.name));
            EXPECT_TRUE(view.language != 0 || player.Reads(text)) << name;
            EXPECT_EQ(CutOff(), std::vector<std::string>()) << name;
        };

        hud.UpdateAreaProgressBar(1,
                                  {{"Walls", "Paint the walls 8/8", true}, {"Bed", "Get Bed and place it in Cabin"}});
        player.Press("AreaProgress");
        hud.UpdateBusinessAlertText(3, BusinessCustomerType::Motel);
        RoomPanels::instance->UpdateRoomRent(100);
        hud.EnableThrowBtn(true);
        hud.EnableDynamicPlacingBtns(true);
        hud.UpdateSellingPrice("$45");
        RoomPanels::instance->UpdateCustomerRequest("Maria", "Stay: 2 days");
        hud.DisplayInstructions("Cabin Unlocked!");
        hud.EnableHiringPanel(EmployeeType::Receptionist, "", 1, 2, {}, {});
        look("hud_busy", "Hire A Receptionist");
        const auto onScreen = [&](const char* name) { return player.Find(name).Get<UiRect>()->ScreenRect(); };
        EXPECT_TRUE(onScreen("ToastBox").max.y <= onScreen("GuestRequest").min.y ||
                    onScreen("GuestRequest").max.y <= onScreen("ToastBox").min.y)
            << "the toast leaves the guest's card in sight";
        EXPECT_TRUE(player.Reads("24:00h"));
        hud.OnCloseHiringRV();
        // A restocker's own panel, with the longest of their words.
        hud.EnableHiringPanel(EmployeeType::CafeRestocker, "", 1, 2, {}, {});
        look("offer_restocker", "Carries ingredients from your stock to the machines.");
        hud.OnCloseHiringRV();
        RoomPanels::instance->HideCustomerRequestPanel();
        hud.EnableMonetizationRVPanel("Hoverboard", star, VehicleType::HoverBoard, 0.5f, {}, {}, 1);
        look("offer_vehicle", "(For 12 Minutes)");
        hud.ShowVehicleRVPanel(false);
        hud.ShowGameBoosterPanel(BoosterType::XP, 0.5f, star, "Earn double XP for everything you do.", {}, {});
        look("offer_booster", "Watch and acquire 0.5-Day");
        hud.EnableGameBoosterPanel(false);

        CounterPanel& counter = *CounterPanel::instance;
        counter.EnableCounterPanel(true);
        counter.EnableCashExchangePanel(true);
        counter.AnimateCentsContainer();
        look("till", "25¢");
        counter.ResetCounterPanel();
        counter.EnableCardPanel(true);
        counter.UpdateCardEnteredText("12.5");
        look("keypad", "12.5");
        counter.EnableCounterPanel(false);

        hud.EnableNewChangePanel(true);
        player.WaitToSee("NewChangesPanel", 5); // Once the screen is clear.
        look("whats_new", "What's new");
        player.Tap(Key::Escape);

        const int before = Cash();
        // The rewards are paid before the panel shows them.
        ChangeCash(500);
        hud.EnableInGameRewardPanel(1, "Voyage", {{"500 Cash", star}, {"Cleaner", star, true}}, 500, {}, {});
        EXPECT_FALSE(player.CanPress("RewardPanel/Next"));
        player.Wait(2);
        look("reward", fmt::format("${}", Cash() - before));
        player.Press("RewardPanel/Next");

        ShipPanels& ship = *ShipPanels::instance;
        Localize(ship.confusedPersonQuestionText, "Where can I buy some snacks?");
        for (const Ref<Text>& choice : ship.choicesTexts) {
            Localize(choice, "In the supermarket");
        }
        ship.EnableConfusedPersonPanel(true);
        look("question", "some snacks");
        ship.EnableConfusedPersonPanel(false);

        CaptionMascotUiManager::Instance->EnableCaptionMessagePanel(
            true, "Stock is finished. Order more products for the Super Store!");
        player.WaitToSee("CaptainSays/TapToContinue", 10);
        look("captain_says", "Order more products");
        const Rect captain = onScreen("CaptainSays/Card");
        const Rect interact = hud.hands->pickButton->Get<UiRect>()->ScreenRect();
        EXPECT_TRUE(captain.max.x <= interact.min.x || interact.max.x <= captain.min.x)
            << "the captain leaves the interact button in sight";
    }
}
