// Everything that a video buys.

#include <gtest/gtest.h>

#include "content/kit/plots.h"
#include "engine/ui/graphic.h"
#include "game/ads/double_earning_offer.h"
#include "game/ads/drone.h"
#include "game/ads/iap_ui_manager.h"
#include "game/ads/monetization_manager.h"
#include "game/ads/sequential_ad_reward_manager.h"
#include "game/ads/store_manager.h"
#include "game/business/business.h"
#include "game/cafe/cafe_offers.h"
#include "game/core/game_controller.h"
#include "game/fuel_wash/car_wash_offers.h"
#include "game/fuel_wash/fuel_offers.h"
#include "game/goods/delivery_truck_manager.h"
#include "game/motel/reception.h"
#include "game/motel/room.h"
#include "game/motel/room_manager.h"
#include "game/player/controlsmanager.h"
#include "game/player/items_saving_manager.h"
#include "game/player/player_vechicle.h"
#include "game/player/playervehicle_interaction.h"
#include "game/player/playervehiclemanager.h"
#include "game/staff/employee_manager.h"
#include "game/ui/hud_messages.h"
#include "game/ui/status_bar.h"
#include "game/ui/ui_controller.h"
#include "platform/services.h"
#include "support/belongings.h"
#include "support/player.h"
#include "support/screen_watch.h"
#include "support/story.h"
#include "support/temp_folder.h"

namespace {

// The expectations below count from what this save holds: 10000 cash and 50 Blitz.
PreparedSave AfterTutorial() {
    return PreparedSave::Named("desert_after_tutorial");
}

void SitThroughVideo(Player& player) {
    // The extra half second lets the video close and its reward be paid before the caller checks
    // anything.
    player.WaitToSee("HouseVideo", 1).Wait(HouseVideo::kSeconds + 0.5f);
}

// For offers that stand in the world: the player has to walk up to them and click. WatchBy is for
// buttons on a screen.
void WatchAt(Player& player, const Target& offer) {
    SitThroughVideo(player.WalkTo(offer).Click());
}

void WatchBy(Player& player, const Target& button) {
    SitThroughVideo(player.Press(button));
}

/// Room 101, ready for a guest, and a receptionist to let it.
PreparedSave WithARoomToLet() {
    PreparedSave save = AfterTutorial();
    // Rooms are counted from 0 in the code and from 101 on their doors, so index 0 is Room 101 and
    // index 4 is Room 105.
    PrepareRoom(save, 0);
    save.Set(RoomSaveable::FileName(0), "specificRoomReadyOnce", true);
    EmployForGood(save, EmployeeType::Receptionist);
    return save;
}

} // namespace

TEST(PlayAds, TheBankPaysForAWholeVideoAndItsOfferGrows) {
    Player player = Begin(AfterTutorial());
    player.Tap(Key::Tab).Press("Computer/TabBank").Wait(0.3f).Picture("ads_bank");
    EXPECT_EQ(player.TextOf("CashOffer/Reward"), "Get 300 Cash");

    player.Press("CashOffer/Watch").Wait(1.5f).Picture("ads_video_motel").Wait(2.5f).Picture("ads_video_ship");
    // The video is closed about four seconds in, before its end, so the cash must still be the
    // 10000 of the save.
    player.Press("HouseVideo/Close").Wait(3);
    EXPECT_EQ(Record().playerCash, 10000);

    WatchBy(player, "CashOffer/Watch");
    EXPECT_TRUE(player.Picture("ads_bank_paid").Reads("300 Cash received Successfully"));
    EXPECT_EQ(Record().playerCash, 10300);
    // The offer grows by a fifth once it has been paid: 300 becomes 360. The video that was closed
    // early did not raise it, or the one after it would have paid 360.
    EXPECT_EQ(player.Press("BankSuccess/Continue").TextOf("CashOffer/Reward"), "Get 360 Cash");

    WatchBy(player.Press("BlitzTab"), "BlitzOffer/Watch");
    EXPECT_EQ(Record().playerBlitz, 60);
}

TEST(PlayAds, AMixedOfferPaysEveryLineButPopsOnlyItsOwnKind) {
    Player player = Begin(AfterTutorial());
    InAppProduct& blitz = StoreManager::Instance->inAppProducts.at(0);
    // Makes sure that the first product is the Blitz offer before a second reward is added to it.
    ASSERT_EQ(blitz.productID, "free_blitz");
    blitz.rewards.push_back({.rewardType = RewardType::Currency, .rewardDesc = "Cash", .amount = 300});
    const StatusBar& counters = *UIController::instance->statusBar;
    player.Tap(Key::Tab).Press("Computer/TabBank").Press("BlitzTab");
    // Stops half a second before the end, so that the text of the cash pop-up is noted before
    // anything is paid. Noted later, it could already hold the change that the test looks for.
    player.Press("BlitzOffer/Watch").WaitToSee("HouseVideo", 1).Wait(HouseVideo::kSeconds - 0.5f);
    const std::string cashPopUp = counters.CashTextAnimation->text->text;
    // Going on as soon as the Blitz arrives catches the counters right after the payment, without
    // waiting for an animation to finish.
    player.WaitUntil(
        "the offer is paid", [] { return Record().playerBlitz == 60; }, 2);
    EXPECT_EQ(Record().playerCash, 10300);
    EXPECT_EQ(counters.BlitzTextAnimation->text->text, "+10");
    EXPECT_EQ(counters.CashTextAnimation->text->text, cashPopUp) << "no cash pop-up from the Blitz offer";
    EXPECT_EQ(counters.CashText->text, "$10300") << "though the counter shows the cash at once";
    EXPECT_TRUE(player.Reads("10 Blitz and 300 Cash received Successfully"));
    player.Press("BankSuccess/Continue");

    // A card left without an offer refuses the press in words.
    Object& stray = player.Find("BlitzOffer").Parent()->AddChild("Stray");
    // The button is added straight from code and given no offer, so the press has nothing to buy
    // and must end in a message.
    stray.Add<FreeCurrencyBtn>().OnPressPurchase();
    EXPECT_TRUE(player.Frames(2).Reads("Failed To Process Request!"));
}

TEST(PlayAds, TheRewardTvIsWatchedInOrderAndThenRests) {
    Player player = Begin(AfterTutorial());
    // The second step is pressed first on purpose: the steps open in order, and this press gives a
    // message instead of a video.
    player.WalkTo("RewardTv", 3).Picture("ads_tv").WalkTo("RewardTv").Click().Press("Step2/Watch");
    EXPECT_EQ(player.Toast(), "Watch Previous Ads First!");

    WatchBy(player, "Step1/Watch");
    EXPECT_EQ(Record().playerCash, 10300);
    WatchBy(player, "Step2/Watch");
    // One step can pay more than one thing: the second brings 5 Blitz and two fast deliveries.
    EXPECT_EQ(Record().playerBlitz, 55);
    EXPECT_EQ(Record().fastDeliveriesCount, 2);
    player.Picture("ads_tv_panel");
    WatchBy(player, "Step3/Watch");
    EXPECT_TRUE(Controlsmanager::instance->playervehicleInteraction->IsRiding());
    WatchBy(player, "Step4/Watch");
    EXPECT_TRUE(Reception::instance->IsDoubleRent());
    WatchBy(player, "Step5/Watch");
    EXPECT_TRUE(EmployeeManager::Instance->IsAnyEmployeeExist(EmployeeType::Receptionist));
    // The fifth video ends the list and starts a rest of 30 minutes.
    EXPECT_EQ(player.Picture("ads_tv_resting").TextOf("CoolDown/Time"), "29 : 59");

    // The rest goes on while the game is closed. After 4 minutes away 26 are left, less the
    // seconds that have run since, so the clock starts with 25.
    player.Restart(4 * 60).Press("RewardTvButton");
    EXPECT_TRUE(player.TextOf("CoolDown/Time").starts_with("25 : "));
    // Together with the first 4 minutes this makes 30, so the rest is over and the steps start
    // again at 0. An absence this long also brings up the welcome panel, which has to be closed
    // before the button can be pressed.
    player.Restart(26 * 60).Wait(2).Press("WelcomeBack/Close").Press("RewardTvButton");
    EXPECT_TRUE(player.Reads("Trolley"));
    EXPECT_EQ(SequentialAdRewardManager::instance->CurrentStep(), 0);
}

TEST(PlayAds, TheConfigurationCanChooseListB) {
    const TempFolder server;
    Files().Replace(server.Path() + "/b.json", R"({"rewardedTvGroup": 1, "playerCash": 10000})");
    // The address is changed in the launch hook, since the game would otherwise start with its
    // usual configuration.
    const auto useListB = [&] { Services::Current().addresses.configuration = FileUrl(server.Path() + "/b.json"); };
    PreparedSave save = AfterTutorial();
    // The step is counted from 0, so index 1 means that Step1 is done and Step2 is next.
    save.Set("SequentialAdsData", "adGroupId", "Group_2").Set("SequentialAdsData", "currentAdRewardIndex", 1);
    Player player = Player::FromSave(save, {.onLaunch = useListB});
    player.Press("RewardTvButton");
    // This list ends after four steps, where the other has five.
    EXPECT_FALSE(player.Sees("Step5"));
    for (const char* button : {"Step2/Watch", "Step3/Watch", "Step4/Watch"}) {
        WatchBy(player, button);
    }
    EXPECT_TRUE(Playervehiclemanager::Instance->trolleyForSession);
    EXPECT_TRUE(Businesses::Find(BusinessKind::SuperStore)->doubleEarning.IsRunning());

    // 31 minutes outlast the rest, so all four steps can be watched again from the first. By the
    // end of this second round delivery vehicle 1 belongs to the player.
    player.Restart(31 * 60).Wait(2).Press("WelcomeBack/Close").Press("RewardTvButton");
    for (const char* button : {"Step1/Watch", "Step2/Watch", "Step3/Watch", "Step4/Watch"}) {
        WatchBy(player, button);
    }
    EXPECT_TRUE(DeliveryTruckManager::instance->IsVehiclePurchased(1));
}

TEST(PlayAds, AStepThatOffersOnlyWhatThePlayerOwnsIsSkipped) {
    PreparedSave save = AfterTutorial();
    save.Set("SequentialAdsData", "adGroupId", "Group_1").Set("SequentialAdsData", "currentAdRewardIndex", 1);
    // The player already owns a hoverboard, which is all that the third step has to give.
    save.records["Desert"]["VehiclesData"] = ToJson(VehiclesSaveableData{{{.vehicleType = VehicleType::HoverBoard}}});
    Player player = Begin(save);
    WatchBy(player.Press("RewardTvButton"), "Step2/Watch");
    // One video moves the list on by two: Step2 is paid, Step3 is marked as claimed without a
    // video, and Step4 is left to watch.
    EXPECT_TRUE(player.Sees("Step3/Claimed"));
    EXPECT_FALSE(player.Sees("Step4/Claimed"));
}

TEST(PlayAds, TheLastMilestoneBringsAWorkerAndIsFollowedByTheFirst) {
    PreparedSave save = AfterTutorial();
    // Index 2 is the third and last milestone. Its 20 videos are already counted, so it can be
    // claimed without watching another.
    save.Set("MilestoneAdsData", "currentMilestoneIndex", 2).Set("MilestoneAdsData", "currentAdWatchCount", 20);
    Player player = Begin(save);
    player.Tap(Key::K)
        .Press("Milestone/Claim")
        .WaitToRead("Receptionist For 2 Days", 2)
        .Press("MilestoneClaim/Continue");
    EXPECT_TRUE(EmployeeManager::Instance->GetTimeBasedEmployee(EmployeeType::Receptionist));
    // After the last milestone the count starts again at the first, which asks for 10 videos.
    EXPECT_EQ(player.TextOf("Milestone/Count"), "0/10");
}

TEST(PlayAds, VideosUnlockARoomAndTheSupermarket) {
    PreparedSave save = AfterTutorial();
    // Level 3 is enough for Room 105 but not for Room 106. The two guests served are what the
    // supermarket asks for before it lets itself be unlocked.
    save.Set(GameData::kRecordName, "playerLevel", 3).Set(GameData::kRecordName, "mapXP", 1000);
    save.Set(GameData::kRecordName, "motelCustomerServed", 2);
    Player player = Begin(save);
    EXPECT_FALSE(player.Sees("Room106/UnlockByAd")) << "its level is not reached";

    WatchAt(player, "Room105/UnlockByAd");
    // One video of three has lowered the price to 1067. The restart must bring back the same
    // price: a video already watched is not lost.
    EXPECT_EQ(RoomManager::instance->GetRoom(4)->roomProperties.roomPurchasingPrice, 1067);
    player.Picture("ads_unlock_room").Restart();
    EXPECT_EQ(RoomManager::instance->GetRoom(4)->roomProperties.roomPurchasingPrice, 1067);
    WatchAt(player, "Room105/UnlockByAd");
    WatchAt(player, "Room105/UnlockByAd");
    EXPECT_TRUE(RoomManager::instance->GetRoom(4)->IsPurchased());
    EXPECT_FALSE(player.Sees("Room105/UnlockByAd"));

    const Ref<Business> store = Businesses::Find(BusinessKind::SuperStore);
    // The number of videos is read once, at the start, so the loop keeps its length even if the
    // store counts down what is left. Before each video the store must still be locked, so that
    // none is asked for in vain.
    for (int video = store->RequiredVideos(); video > 0; --video) {
        EXPECT_FALSE(store->IsPurchased());
        WatchAt(player, "Supermarket/UnlockByAd");
    }
    EXPECT_TRUE(store->IsPurchased());
    // The room and the store were both paid for with videos, so no cash may be missing.
    EXPECT_GE(Record().playerCash, 10000);
}

TEST(PlayAds, ATwoTimesTagDoublesARentAndRunsOut) {
    Player player = Begin(WithARoomToLet());
    const Room& room = *RoomManager::instance->GetRoom(0);
    WatchAt(player, "Room101/DoubleEarning");
    EXPECT_EQ(player.Picture("ads_double_rent").Toast(), "2x Room Rent Booster Activated!");
    // While the boost runs, a click on the tag must not start another video.
    EXPECT_FALSE(player.Click().Wait(0.5f).Sees("HouseVideo"));

    // The motel is opened only now, after the boost has begun, so that the first guest already
    // pays double.
    player.Tap(Key::Tab).Press("Computer/TabHome").Press("Home/MotelSwitch").Press("Computer/CloseComputer");
    player.WaitUntil(
        "a guest", [&] { return room.IsRoomOccupied(); }, 180);
    // The rent is rounded down before it is doubled. A daily rent of 45 would make 67.5, cut to 67
    // and doubled to 134, where doubling first would give 135.
    EXPECT_EQ(Record().playerCash - 10000, 2 * int(room.GetPerDayRoomRent() * 1.5f));
    player.WaitUntil(
        "the end of the boost", [&] { return !room.doubleEarning.IsRunning(); }, 720);
}

// Each tag invites the same way, says its own words once its boost is bought, and names the boost while it runs.
TEST(PlayAds, EveryTwoTimesTagSaysItsOwnWords) {
    Player player = Begin(AfterTutorial());
    // The first text is the message right after the video, the second is what the tag says when it
    // is looked at while the boost runs. For the room they are the same; the others name their
    // business in the second.
    const struct {
        DoubleEarningOffer* offer;
        const char *activated, *active;
    } cases[] = {
        {Scene::Find<DoubleRoomRent>(Search::All).Get(), "2x Room Rent Booster Activated!",
         "2x Room Rent Booster Activated!"},
        {Scene::Find<DoubleStoreIncome>(Search::All).Get(), "2x Earning Booster Activated!",
         "2x Earning of Superstore Activated!"},
        {Scene::Find<DoubleClothStoreIncome>(Search::All).Get(), "2x Earning Booster Activated!",
         "2x Earning of Cloth Store Activated!"},
        {Scene::Find<DoubleEarningLaundry>(Search::All).Get(), "2x Laundry Earning Booster Activated!",
         "2x Earning of Laundry Activated!"},
        {Scene::Find<DoublePoolIncome>(Search::All).Get(), "2x Pool Earning Booster Activated!",
         "2x Earning of Pool Activated!"},
        {Scene::Find<DubleGymEarning>(Search::All).Get(), "2x Gym Earning Booster Activated!",
         "2x Earning of Gym Activated!"},
        {Scene::Find<DoubleCafeEarning>(Search::All).Get(), "2x Cafe Earning Booster Activated!",
         "2x Earning of Cafe Activated!"},
        {Scene::Find<DoubleCarWashShedIncome>(Search::All).Get(), "2x Car Wash Shed Earning Booster Activated!",
         "2x Earning of Car Wash Shed Activated!"},
        {Scene::Find<DubleFuelMachineEarning>(Search::All).Get(), "2x Earning Booster Activated!",
         "2x Earning of Fuel Machine is Activated!"},
    };
    // This is a reference to the text on the screen, so it shows the newest words after each hover
    // and need not be fetched again.
    const Text& hover = *UIController::instance->messages->hoverItemNameText;
    for (const auto& [offer, activated, active] : cases) {
        // A tag missing from the scene ends the test here, before it is used.
        ASSERT_TRUE(offer) << active;
        // The tags are called directly, without walking to them, so the test does not depend on
        // whether their business is open yet.
        offer->OnHoverItems();
        EXPECT_EQ(hover.text, "Earn 2x Cash From Customers!") << active;
        offer->OnInteract();
        SitThroughVideo(player);
        EXPECT_EQ(player.Toast(), activated);
        offer->OnHoverItems();
        EXPECT_EQ(hover.text, active);
    }
}

TEST(PlayAds, TheDroneDropsThreeBoxesThatCanBeReachedAndPay) {
    for (const std::string map : {"desert", "beach"}) {
        Player player = Begin(PreparedSave::Named(map + "_after_tutorial"));
        // The camera is placed relative to the drone, beside and above it, so the picture shows it
        // wherever it is on either map.
        player.Wait(8).PictureFrom("ads_drone_" + map, player.Find("Drone").ToWorld({1.6f, 1.2f, -1.6f}),
                                   player.Find("Drone").Position());
        // Each box holds a fifth more than the one before: 300, then 360, then 432. They have to
        // be collected in turn, as the next amount follows from the last.
        for (const int cash : {300, 360, 432}) {
            player
                .WaitUntil(
                    "a money box", [] { return bool(Scene::Find<Moneyboxes>()); }, 120)
                .Wait(2);
            const Ref<Moneyboxes> box = Scene::Find<Moneyboxes>();
            // Noted anew for each box, so that the check covers this payment alone.
            const int before = Record().playerCash;
            EXPECT_EQ(box->cashReward, cash);
            player.WalkTo(box).Wait(0.3f).Picture(fmt::format("ads_money_box_{}_{}", map, cash));
            // The count is copied before the first video, so a box that lowers its own number as
            // videos are watched does not cut the loop short. The two frames let the box be ready
            // for the key again.
            for (int video = box->requiredRVToUnlocked; video > 0; --video) {
                SitThroughVideo(player.Frames(2).Tap(Key::Enter));
            }
            player.WaitToRead(fmt::format("${} Reward collected!", cash), 2).Frames();
            EXPECT_EQ(Record().playerCash, before + cash);
        }
    }
}

TEST(PlayAds, ALentHoverboardComesBackToItsPlace) {
    Player player = Begin(AfterTutorial());
    player.WaitToSee("Hoverboard", 2).WalkTo("Hoverboard").Click();
    SitThroughVideo(player.Tap(Key::Enter));
    EXPECT_TRUE(Controlsmanager::instance->playervehicleInteraction->IsRiding());
    EXPECT_TRUE(player.Picture("ads_hoverboard").Sees("HoverboardInstruction"));
    // The board is ridden away from its place before the player gets off, so finding it there
    // again means that it was brought back. After the wait all boards must be on offer, not just
    // the one that was lent.
    player.HoldKey(Key::S, 0.5f).Press("DismountButton").Wait(17);
    for (const Ref<PlayerVechicle>& board : MonetizationManager::instance->hoverboardlist) {
        EXPECT_TRUE(board->IsActive());
    }
}

TEST(PlayAds, TheSignsOfTwoHoverboardsOnOfferDoNotReadOverEachOther) {
    Player player = Begin(AfterTutorial());
    player.WaitToSee("Hoverboard", 2);
    const std::vector<Ref<PlayerVechicle>>& boards = MonetizationManager::instance->hoverboardlist;
    // The lines below use both boards by index, so any other number ends the test here.
    ASSERT_EQ(boards.size(), 2u);
    const Vec3 near = boards[0]->offerSign->Position();
    const Vec3 far = boards[1]->offerSign->Position();
    // From along the row, and a little to either side, where the nearer sign would cover some of the other.
    ScreenWatch watch(player);
    watch.Keep();
    // The direction along the ground from the far sign to the near one. Going 4 further that way
    // from the near sign puts the two in line, one behind the other.
    const Vec3 along = Normalized(Flat(near - far));
    for (const float sideways : {-0.8f, 0.0f, 0.8f}) {
        // Vec3(-along.z, 0, along.x) is the same direction turned by a right angle on the ground:
        // (1, 0, 0) becomes (0, 0, 1). A spot that the player cannot reach is left out instead of
        // failing the test.
        if (player.TryWalkTo(Flat(near) + along * 4.0f + Vec3(-along.z, 0, along.x) * sideways, 0.4f)) {
            // Aiming at the middle between the signs keeps both in view.
            player.AimAt((near + far) / 2.0f).Wait(2.5f).Picture(fmt::format("ads_hoverboard_signs_{}", sideways));
        }
    }
}

TEST(PlayAds, TheTenthVideoMakesAMilestoneClaimableOnce) {
    PreparedSave save = AfterTutorial();
    // With 8 of 10 counted, the first video shows the notice with its count and the second makes
    // the milestone claimable. Neither unlocks Room 103, as its tag is still needed for the
    // second.
    save.Set("MilestoneAdsData", "currentAdWatchCount", 8);
    Player player = Begin(save);
    WatchAt(player, "Room103/UnlockByAd");
    EXPECT_EQ(player.TextOf("MilestoneNotice/Count"), "9/10");
    WatchAt(player, "Room103/UnlockByAd");
    player.Picture("ads_milestone_notice").Press("MilestoneNotice/Claim").WaitToSee("MilestoneClaim/Continue", 3);
    player.Picture("ads_milestone_claimed").Press("MilestoneClaim/Continue");
    // The first milestone pays 1000 cash and 15 Blitz together.
    EXPECT_EQ(Record().playerCash, 11000);
    EXPECT_EQ(Record().playerBlitz, 65);
    // The button must be gone at once, or the same milestone could be claimed twice. After the
    // restart the next one is shown, which asks for 15 videos and starts at 0.
    EXPECT_FALSE(player.Sees("Milestone/Claim"));
    EXPECT_EQ(player.Restart().Press("RewardTvButton").TextOf("Milestone/Count"), "0/15");
}

TEST(PlayAds, TheTimedInterstitialCountsDownAndShows) {
    // Timed videos have to be asked for: the other tests start without them, so that none appears
    // in the middle of their steps.
    Player player = Player::FromSave(AfterTutorial(), WithInterstitials());
    // Nothing may be announced in the first 173 seconds. The countdown from 5 then has to begin
    // within the next 3.
    EXPECT_FALSE(player.Wait(173).Reads("Displaying Ad In"));
    player.WaitToRead("Displaying Ad In: 5 Seconds", 3).WaitToRead("Displaying Ad In: 1 Seconds", 5);
    player.WaitToSee("HouseVideo", 2).Press("HouseVideo/Close").Wait(1);
    // Time must run at its normal pace once the video is closed, or the game would stay slowed or
    // frozen.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(player.Reads("Displaying Ad In"));
}

TEST(PlayAds, OfflineAnOfferSaysSo) {
    Player player = Begin(AfterTutorial());
    // The connection goes after the launch, so this is about an offer pressed in a running game
    // and not about starting without a network.
    Services::Current().conditions.online = false;
    player.Wait(11).WalkTo("Room103/UnlockByAd").Click().Wait(0.5f);
    EXPECT_TRUE(player.Sees("NoNetPanel"));
    EXPECT_FALSE(player.Sees("HouseVideo"));
}

TEST(PlayAds, APlayerWhoReturnsLaterIsWelcomedBack) {
    Player player = Begin(AfterTutorial());
    // Restart takes the seconds spent away. 4 minutes are too short for a welcome, 5 minutes bring
    // a plain one, and 6 hours bring one with a reward.
    EXPECT_FALSE(player.Restart(4 * 60).Sees("WelcomeBack"));
    EXPECT_EQ(player.Restart(5 * 60).Wait(2).Picture("ads_welcome_back").TextOf("WelcomeBack/Title"), "Welcome Back");
    player.Press("WelcomeBack/Close");

    EXPECT_EQ(player.Restart(6 * 60 * 60).TextOf("WelcomeBack/Title"), "Offline Reward");
    // The amount is read before the videos, because the panel is gone once it has paid.
    const std::string promised = player.TextOf("WelcomeBack/Amount");
    WatchBy(player, "WelcomeBack/Watch");
    // The reward takes two videos, and the first of them pays nothing yet.
    EXPECT_EQ(Record().playerCash, 10000);
    WatchBy(player, "WelcomeBack/Watch");
    EXPECT_EQ(fmt::format("${}", Record().playerCash - 10000), promised);
    EXPECT_FALSE(player.Sees("WelcomeBack"));
}

// Only the two stores wait for the motel's first two guests.
TEST(PlayAds, EachLeisureBusinessCountsItsOwnUnlockVideos) {
    PreparedSave save = AfterTutorial();
    save.Set(GameData::kRecordName, "playerLevel", 20).Set(GameData::kRecordName, "mapXP", 90000);
    // The level and the experience are high enough, and one guest too few has been served, so the
    // refusal below can only come from the count of guests.
    save.Set(GameData::kRecordName, "motelCustomerServed", 1);
    Player player = Begin(save);
    player.WalkTo("Supermarket/UnlockByAd").Click();
    EXPECT_EQ(player.Toast(), "Serve 2 Motel Customers First!");
    EXPECT_FALSE(player.Wait(1).Sees("HouseVideo"));
    const Ref<Business> clothes = Businesses::Find(BusinessKind::ClothStore);
    // Noted before any video, to show at the end that videos for the other businesses did not make
    // the cloth store cheaper.
    const int clothesPrice = clothes->Price();
    for (const auto& [kind, place] : {std::pair{BusinessKind::Laundary, "Laundry"}, std::pair{BusinessKind::Gym, "Gym"},
                                      std::pair{BusinessKind::Pool, "Pool"}}) {
        const Ref<Business> business = Businesses::Find(kind);
        const int price = business->Price();
        WatchAt(player, std::string(place) + "/UnlockByAd");
        // One video has to lower the price of its own business; by how much is left open, as the
        // prices and the numbers of videos may differ.
        EXPECT_LT(business->Price(), price) << place;
    }
    EXPECT_EQ(clothes->Price(), clothesPrice);
}
