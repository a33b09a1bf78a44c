/*
 * Plays the ad managers against the local ad providers and checks which answer each request gets,
 * and when. A test starts the ads, asks for a video, lets game time pass and compares the answers
 * collected since the last check. Failures are staged through the shared `conditions` and
 * `houseAds`, so a test must set them before the step they are to affect.
 */
#include <gtest/gtest.h>

#include "game/ads/ad_mob_controller.h"
#include "game/ads/ads_mediation_manager.h"
#include "game/ads/max_ads_manager.h"
#include "game/ads/store_manager.h"
#include "game/ads/tenjin_manager.h"
#include "platform/services.h"
#include "support/run_managers.h"

namespace {

using Answers = std::vector<std::string>;

class AdLayer : public testing::Test {
protected:
    // The members below are already made when this body runs, so `services` can be used here.
    AdLayer() { services.conditions.interstitialFill = true; }

    void StartAds() {
        ads.InitializeMediationAds(0);
        player.Wait(0.5f);
    }

    // The prefix tells the two callbacks apart: "+" marks the success one and "-" the failure one.
    RewardedVieoResponse Note(const std::string& prefix) {
        return [this, prefix](const std::string& message) { answers.push_back(prefix + message); };
    }

    void Ask() { ads.ShowRewardedVideo(Note("+"), Note("-")); }

    Answers AnswersAfter(float seconds) {
        player.Wait(seconds);
        // Empties the list as it hands it over, so an answer is seen by one check only and a stray
        // second answer fails the next.
        return std::exchange(answers, {});
    }

    // Must stay first: the members below look up services and managers that have to exist by then.
    Player player = PlayRunManagers();
    Services& services = Services::Current();
    AdsMediationManager& ads = *AdsMediationManager::instance;
    Answers answers;
};

} // namespace

TEST_F(AdLayer, AVideoStandsTheGameStillAndPaysOnlyWhenWatchedToItsEnd) {
    StartAds();
    Ask();
    player.Wait(1);
    EXPECT_EQ(Time::Scale(), 0);
    player.Press("HouseVideo/Close");
    // A video closed after one second gives no answer at all, neither reward nor failure, but time
    // runs again.
    EXPECT_EQ(AnswersAfter(6), Answers());
    EXPECT_EQ(Time::Scale(), 1);

    Ask();
    Ask();
    // The second request is refused while the first video still plays, so its answer comes first.
    EXPECT_EQ(AnswersAfter(6), (Answers{"-Ad Not Available!", "+Reward Received!"}));
    // A video just watched holds interstitials back for a while; 100 seconds are enough to bring
    // them back.
    EXPECT_FALSE(ads.CanShowInterstitial());
    player.Wait(100);
    EXPECT_TRUE(ads.CanShowInterstitial());
    ads.OnRemoveAds();
    EXPECT_FALSE(ads.CanShowInterstitial());
}

TEST_F(AdLayer, InterstitialsThatEarnMorePlayInPlaceOfTheVideo) {
    // Two interstitials at 0.6 of a video's revenue come to 1.2 times it, so the pair wins.
    services.houseAds.interstitialRevenue = services.houseAds.rewardedRevenue * 0.6;
    ads.maxAds->InitializeAds(true);
    // Asked for twice on purpose: the rest must hold after a repeated start too.
    ads.maxAds->InitializeAds(true);
    StartAds();
    Ask();
    EXPECT_TRUE(player.Frames().Reads("Displaying Ad 1/2"));
    // The first of the two ads pays nothing by itself; the reward follows the second.
    EXPECT_EQ(AnswersAfter(6), Answers());
    EXPECT_TRUE(player.Reads("Displaying Ad 2/2"));
    EXPECT_EQ(AnswersAfter(5), Answers{"+Reward Received!"});
    EXPECT_FALSE(player.Sees("AdLoadingPanel"));
}

TEST_F(AdLayer, EveryFailureIsAnsweredAndLeavesNoPanelUp) {
    // Asked before the ads are started.
    Ask();
    EXPECT_EQ(AnswersAfter(0), Answers{"-Ad Not Available!"});

    StartAds();
    services.conditions.failing = {ServiceCall::ShowAd};
    Ask();
    EXPECT_EQ(AnswersAfter(1), Answers{"-Failed To display Rewarded Ad!"});

    services.conditions.failing = {};
    services.houseAds.RunDry();
    Ask();
    EXPECT_EQ(AnswersAfter(1), Answers{"-Ad Failed To Load!"});
    EXPECT_FALSE(player.Sees("AdLoadingPanel"));
}

TEST_F(AdLayer, AdsComeOnceTheNetworkIsBack) {
    services.conditions.online = false;
    StartAds();
    player.Wait(20);
    EXPECT_FALSE(ads.IsAdsInitialized());

    // Replaces the whole of `conditions`, so `online` and `interstitialFill` return to their
    // defaults and only the loading of rewarded videos fails.
    services.conditions = {.failing = {ServiceCall::LoadRewarded}};
    player
        .WaitUntil(
            "consent", [&] { return ads.IsAdsInitialized(); }, 16)
        .Wait(3);
    services.conditions.failing = {};
    // The next load attempt comes after a delay: no video within 2 seconds, but one within the
    // following 2.
    EXPECT_FALSE(player.Eventually([&] { return ads.maxAds->CanShowRewardedVideo(); }, 2));
    EXPECT_TRUE(player.Eventually([&] { return ads.maxAds->CanShowRewardedVideo(); }, 2));
}

TEST_F(AdLayer, TheTwentyFifthVideoStartsACoolDown) {
    StartAds();
    for (int video = 0; video < 25; ++video) {
        Ask();
        ASSERT_EQ(AnswersAfter(5.5f), Answers{"+Reward Received!"}) << video;
    }
    Ask();
    // Videos 0 to 24 all pay; the 26th request is refused with 11:59 left. Waiting 720 seconds, or
    // 12 minutes, outlasts that.
    EXPECT_EQ(AnswersAfter(720), Answers{"-You Are On Cooldown Time! \n Rewarded Video Will Be Available In 11:59"});
    Ask();
    EXPECT_EQ(AnswersAfter(6), Answers{"+Reward Received!"});
}

TEST_F(AdLayer, RevenueIsReportedExceptForTestDevices) {
    const auto impressions = [&] {
        // Counts opening braces, taking each reported impression to add one to the log.
        return std::ranges::count(Files().Read(services.dataFolder / "attribution.log"), '{');
    };
    StartAds();
    Ask();
    player.Wait(6);
    EXPECT_EQ(impressions(), 1);
    TenjinManager::instance->UpdateTestDevices(R"({"deviceIds": [")" + TenjinManager::instance->deviceId + "\"]}");
    Ask();
    player.Wait(6);
    EXPECT_EQ(impressions(), 1);
}

TEST_F(AdLayer, TheSecondNetworkCallsAnEarlyCloseAFailure) {
    auto& second = ads.GetObject().Add<AdMobController>();
    second.InitializeAds();
    player.Wait(0.5f);
    second.ShowRewardedAd(Note("+"), Note("-"));
    player.Press("HouseVideo/Close");
    // The same early close gets no answer from the first network.
    EXPECT_EQ(AnswersAfter(1), Answers{"-Reward Failed!"});
    second.ShowRewardedAd(Note("+"), Note("-"));
    EXPECT_EQ(AnswersAfter(6), Answers{"+Reward Earned!"});
}

TEST_F(AdLayer, TheCashOfferGrowsByFifthsUpToItsCap) {
    StoreManager& store = *StoreManager::Instance;
    // Each step is 1.2 times the last, rounded down: 518 gives 621.6, so 621. From 894 it would be
    // 1072, which the cap holds at 1000.
    for (const int amount : {300, 360, 432, 518, 621, 745, 894, 1000, 1000}) {
        EXPECT_EQ(store.GetCashRVAmount(), amount);
        store.OnIncrementRVCashPrice();
    }
    store.OnUpdateRVCashPrice(5000);
    store.OnIncrementRVCashPrice();
    // A price set to 5000 is neither raised by the increment nor pulled back to 1000.
    EXPECT_EQ(store.GetCashRVAmount(), 5000);
}

TEST_F(AdLayer, ThePoolOfInterstitialsOutlastsTheirExpiry) {
    StartAds();
    // 35 rounds of 61 seconds make over 35 minutes, with up to a second's grace in each round for
    // a refill.
    for (int minute = 0; minute < 35; ++minute) {
        ASSERT_TRUE(player.Wait(61).Eventually([&] { return ads.CanShowInterstitial(); }, 1)) << minute;
    }
}
