/*
 * Drives the motel's themes the way a player would, pressing buttons by name on a prepared save,
 * then compares what the screen and scene show with the theme manager's own records. The tests
 * share small helpers: one sits through a reward video, one waits until the painting routine has
 * ended, and two fetch the texture on the tower and the one a theme prescribes. Theme changes run
 * as a routine over several frames, so a check of the look has to follow that wait. Within a test
 * the steps build on one another: download, preview, trial, purchase and restart each leave state
 * that the next step reads.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/graphic.h"
#include "game/core/game_controller.h"
#include "game/core/wallet.h"
#include "game/environment/environment_manager.h"
#include "game/progression/level_manager.h"
#include "game/themes/external_theme_manager.h"
#include "platform/house_ads.h"
#include "platform/preferences.h"
#include "support/prepared_save.h"
#include "support/story.h"

namespace {

// The trial test lets 710 of these seconds pass, expects the trial still to run, and then allows
// 20 more for its end. A trial length that moves away from this figure by much more than ten
// seconds fails one of the two checks.
constexpr float kTrialSeconds = 720;
constexpr int kSunsetPrice = 6000;
// Indexes both the scene's theme meshes and a theme's items, so the two lists must keep the same
// order for the comparisons to concern one surface.
constexpr size_t kTowerFace = 0;

// Dereferences the instance unchecked. After a restart the tests therefore wait for the instance
// to exist before they call this.
ExternalThemeManager& Themes() {
    return *ExternalThemeManager::instance;
}

EnvironmentManager& Environment() {
    return *EnvironmentManager::instance;
}

/// The texture that the tower's face shows.
std::shared_ptr<Texture> TowerFace() {
    // The result is compared by pointer: two faces are equal when they share one Texture object,
    // not when their pixels look alike.
    return Themes().externalThemeMeshes[kTowerFace].sceneObject->Get<MeshRenderer>()->material->texture;
}

/// The tower's face as the theme paints it.
std::shared_ptr<Texture> TowerFaceOf(std::string_view themeId) {
    // Searches by id rather than by position, so the tests don't depend on the catalogue's order.
    // An unknown id gives null.
    for (const ExternalThemeData& theme : Themes().externalThemes) {
        if (theme.themeId == themeId) {
            return theme.themeItems[kTowerFace].texture;
        }
    }
    return nullptr;
}

// Expects the button that starts the video to have been pressed already; callers pass the result
// of that press. The half second beyond the video's length leaves room for its reward to arrive
// before the next check.
Player& SitThroughVideo(Player& player) {
    return player.WaitToSee("HouseVideo", 1).Wait(HouseVideo::kSeconds + 0.5f);
}

Player AtLevel(int level) {
    PreparedSave save = PreparedSave::Named("desert_after_tutorial");
    return Begin(save.Set(GameData::kRecordName, "playerLevel", level));
}

// The condition also holds when no painting has begun, so call this after the step that starts it.
// The further second lets the scene settle before textures, decor or pictures are looked at.
Player& WaitForPaint(Player& player) {
    return player
        .WaitUntil(
            "the theme to be painted", [] { return !Themes().isRoutineRunning; }, 5)
        .Wait(1);
}

TEST(PlayThemes, ThemesAreDownloadedPreviewedTriedAndBoughtAndStayBought) {
    Player player = AtLevel(3);
    player.Tap(Key::Tab).Wait(0.3f);
    EXPECT_TRUE(player.Sees("DownloadThemes"));
    EXPECT_FALSE(player.Sees("ThemesButton"));
    player.Press("DownloadThemes").WaitToSee("ThemesButton", 10).Picture("themes_computer");
    EXPECT_EQ(Preferences::Current().GetInt("ThemesDownloaded"), 1);
    // Kept for the end of the trial, when the tower must show this same texture again.
    const std::shared_ptr<Texture> basic = TowerFaceOf("Theme_0");
    EXPECT_EQ(TowerFace(), basic);

    // The preview: the view moves to the motel's front, night falls and the clock stands.
    player.Press("ThemesButton");
    WaitForPaint(player);
    EXPECT_TRUE(Themes().themePreviewCam->IsActive());
    EXPECT_TRUE(Environment().IsNight());
    // Read after the painting wait, when the preview is fully open. Exact equality is meant: a
    // standing clock adds nothing in two seconds, while a slow one would still differ.
    const float time = Record().currentTime;
    player.Wait(2);
    EXPECT_EQ(Record().currentTime, time);
    EXPECT_FALSE(player.CanPress("PauseButton"));
    EXPECT_TRUE(player.Sees("CashContainer") && player.Sees("BlitzContainer"));
    // The preview opens on the theme that is applied, here the basic one, and that one offers no
    // trial.
    EXPECT_EQ(player.TextOf("ThemePreviewPanel/Card/Name"), "Basic");
    EXPECT_FALSE(player.Sees("TryTheme"));

    // The cash counter leads to the bank's themes tab, which offers the themes' videos from then on.
    player.Press("CashContainer").Wait(0.5f).Picture("themes_bank");
    EXPECT_TRUE(player.Sees("ThemeCashOffer"));
    // Closing the bank must uncover the preview it was opened from, not leave both.
    player.Press("CloseComputer").Wait(0.5f);
    EXPECT_TRUE(player.Sees("ThemePreviewPanel"));

    player.Press("NextTheme");
    WaitForPaint(player).Picture("themes_preview_sunset");
    EXPECT_EQ(player.TextOf("ThemePreviewPanel/Card/Name"), "Sunset Adobe");
    EXPECT_EQ(TowerFace(), TowerFaceOf("Theme_1"));
    // The night materials are the ones to expect because the preview has turned the motel to
    // night.
    EXPECT_EQ(Environment().textMeshes[0]->look, Themes().externalThemes[1].textNightMaterials[0]);
    EXPECT_TRUE(player.Sees("theme_decor_adobe"));

    // Three videos give a trial of the theme.
    EXPECT_EQ(player.TextOf("TryTheme/AdsCount/Count"), "3");
    // The badge counts the videos still to watch: 3, then 2, and with a single one left it
    // disappears. The third video then starts the trial and closes the preview without another
    // press.
    SitThroughVideo(player.Press("TryTheme"));
    EXPECT_EQ(player.TextOf("TryTheme/AdsCount/Count"), "2");
    SitThroughVideo(player.Press("TryTheme"));
    EXPECT_FALSE(player.Sees("TryTheme/AdsCount"));
    SitThroughVideo(player.Press("TryTheme"));
    player
        .WaitUntil(
            "the preview to close", [] { return !Themes().isInThemePreviewMode; }, 5)
        .Wait(1);
    // The index points into the theme list, so 1 is Theme_1; a negative value means that no trial
    // is running.
    EXPECT_EQ(Themes().trialThemeIndex, 1);
    EXPECT_EQ(TowerFace(), TowerFaceOf("Theme_1"));
    EXPECT_TRUE(player.Sees("theme_decor_adobe"));
    EXPECT_FALSE(Themes().themePreviewCam->IsActive());
    EXPECT_TRUE(player.Sees("ThemesButton")) << "the computer opens again on its home page";

    // The trial runs out in game time, and the motel's own look comes back.
    player.Wait(kTrialSeconds - 10);
    EXPECT_EQ(Themes().trialThemeIndex, 1);
    player.WaitUntil(
        "the trial to end", [] { return Themes().trialThemeIndex < 0; }, 20);
    WaitForPaint(player);
    EXPECT_EQ(TowerFace(), basic);
    EXPECT_FALSE(player.Sees("theme_decor_adobe"));

    // Bought, the theme brings nightfall and stays after a restart.
    const int cash = Cash();
    player.Press("ThemesButton");
    // With the trial over the preview starts at the basic theme again, so one step reaches
    // Theme_1.
    WaitForPaint(player).Press("NextTheme");
    WaitForPaint(player).Press("BuyTheme").Press("ConfirmTheme");
    player
        .WaitUntil(
            "the preview to close", [] { return !Themes().isInThemePreviewMode; }, 5)
        .Wait(2);
    EXPECT_EQ(Cash(), cash - kSunsetPrice);
    EXPECT_TRUE(Environment().IsNight());
    // Buying the theme must also clear the used-up trial from the save.
    EXPECT_TRUE(Themes().savedData.trialThemesData.empty());

    player.Restart();
    // The instance is tested first because Themes() may not be called before it exists; the saved
    // theme can be judged once the data is initialized.
    player.WaitUntil(
        "the themes", [] { return ExternalThemeManager::instance && Themes().isDataInitialized; }, 10);
    WaitForPaint(player);
    EXPECT_EQ(Themes().savedData.appliedThemeId, "Theme_1");
    EXPECT_EQ(TowerFace(), TowerFaceOf("Theme_1"));
    EXPECT_TRUE(player.Sees("theme_decor_adobe"));
}

// Starts one level short with the computer open and leaves it open, so the download button has to
// replace the notice on a page that is already showing.
TEST(PlayThemes, TheDownloadButtonComesWithLevelThree) {
    PreparedSave save = PreparedSave::Named("desert_after_tutorial");
    Player player = Begin(save.Set(GameData::kRecordName, "playerLevel", 2));
    player.Tap(Key::Tab).Wait(0.3f);
    EXPECT_TRUE(player.Reads("Themes unlock at level 3"));
    EXPECT_FALSE(player.Sees("DownloadThemes") || player.Sees("ThemesButton"));
    // Grants just the experience that is missing: with 100 required and 30 gathered, 70. That
    // raises the level by one, to the 3 expected below.
    GrantXp(LevelManager::Instance->GetRequiredXP() - Record().mapXP);
    player.WaitToSee("LevelUp", 5);
    EXPECT_EQ(Record().playerLevel, 3);
    EXPECT_TRUE(player.Sees("DownloadThemes"));
    EXPECT_FALSE(player.Reads("Themes unlock at level 3"));
}

TEST(PlayThemes, LevelFourPromotesTheThemesOnce) {
    Player player = AtLevel(3);
    player.Tap(Key::Tab).Press("DownloadThemes").WaitToSee("ThemesButton", 10).Press("CloseComputer");
    GrantXp(LevelManager::Instance->GetRequiredXP() - Record().mapXP);
    player.WaitToSee("LevelUp", 5).Wait(1).Press("LevelUp/Continue");
    // The promotion may not show five seconds before its delay is over and must show within the
    // ten that follow, which brackets the delay by about five seconds on either side.
    player.Wait(ExternalThemeManager::kPromoDelaySeconds - 5);
    EXPECT_FALSE(player.Sees("ThemePromo"));
    player.WaitToSee("ThemePromo", 10).Picture("themes_promo").Press("SeeThemes");
    WaitForPaint(player);
    EXPECT_TRUE(Themes().isInThemePreviewMode);
    EXPECT_EQ(Preferences::Current().GetInt("PromoPanelDisplayed"), 1);
}

TEST(PlayThemes, ADownloadThatLeftTheDeviceIsOfferedAgain) {
    PreparedSave save = PreparedSave::Named("desert_after_tutorial");
    save.Set(GameData::kRecordName, "playerLevel", 3);
    // The launch hook plants a flag that claims a download which this device doesn't hold. The
    // game has to notice, reset the flag to 0 and offer the button again.
    Player player = Player::FromSave(save, {.onLaunch = [] { Preferences::Current().SetInt("ThemesDownloaded", 1); }});
    player.Tap(Key::Tab).Wait(0.5f);
    EXPECT_TRUE(player.Sees("DownloadThemes"));
    EXPECT_EQ(Preferences::Current().GetInt("ThemesDownloaded"), 0);
    player.Press("DownloadThemes").WaitToSee("ThemesButton", 10);
}

// Theme_2 is owned and shown. Theme_3 is in the records but not bought, and Theme_9 has no record,
// so both fall back to Theme_0. Following the saved index 3 instead of the id would go wrong in
// the first case.
TEST(PlayThemes, TheAppliedThemeIsFoundByItsIdAndMustBeOwned) {
    const struct {
        const char* applied;
        const char* shown;
    } cases[] = {{"Theme_2", "Theme_2"}, {"Theme_3", "Theme_0"}, {"Theme_9", "Theme_0"}};
    for (const auto [applied, shown] : cases) {
        PreparedSave save = PreparedSave::Named("desert_after_tutorial");
        save.Set(GameData::kRecordName, "playerLevel", 3);
        save.Edit<ExternalThemeSavableData>("ExternalTheme", [applied](ExternalThemeSavableData& record) {
            // The index is that of another theme, as after a reordered catalogue.
            record.appliedThemeIndex = 3;
            record.appliedThemeId = applied;
            for (const char* id : {"Theme_0", "Theme_1", "Theme_2", "Theme_3", "Theme_4"}) {
                // The string_view makes this a comparison of text; two plain character pointers
                // would be compared by address.
                record.themePurchasedStatus[id] =
                    id == std::string_view("Theme_0") || id == std::string_view("Theme_2");
                record.adsWatchCount[id] = 0;
            }
            // A trial of a theme bought since has nothing left to show.
            record.trialThemesData = {{.themeId = "Theme_2", .trialTimer = 300, .themeActiveTrial = true}};
        });
        Player player = Begin(save);
        player.Tap(Key::Tab).Press("DownloadThemes").WaitToSee("ThemesButton", 10);
        WaitForPaint(player);
        EXPECT_EQ(TowerFace(), TowerFaceOf(shown)) << applied;
        EXPECT_LT(Themes().trialThemeIndex, 0) << applied;
        EXPECT_TRUE(Themes().savedData.trialThemesData.empty()) << applied;
    }
}

TEST(PlayThemes, ClosingAPreviewBringsBackTheAppliedThemeWithItsOneDecor) {
    PreparedSave save = PreparedSave::Named("desert_after_tutorial");
    save.Set(GameData::kRecordName, "playerLevel", 3);
    save.Edit<ExternalThemeSavableData>("ExternalTheme", [](ExternalThemeSavableData& record) {
        record.appliedThemeId = "Theme_1";
        for (const char* id : {"Theme_0", "Theme_1", "Theme_2", "Theme_3", "Theme_4"}) {
            record.themePurchasedStatus[id] = id == std::string_view("Theme_0") || id == std::string_view("Theme_1");
            record.adsWatchCount[id] = 0;
        }
    });
    Player player = Begin(save);
    player.Tap(Key::Tab).Press("DownloadThemes").WaitToSee("ThemesButton", 10);
    WaitForPaint(player).Press("ThemesButton");
    WaitForPaint(player);
    EXPECT_EQ(player.TextOf("ThemePreviewPanel/Card/Name"), "Sunset Adobe");
    // Two steps lead from index 1 to index 3, so the preview puts up and takes down other decor
    // before it is closed.
    for (int step = 0; step < 2; ++step) {
        player.Press("NextTheme");
        WaitForPaint(player);
    }
    EXPECT_TRUE(player.Sees("theme_decor_bloom"));
    EXPECT_FALSE(player.Sees("theme_decor_adobe"));
    player.Press("CloseThemePreview");
    WaitForPaint(player);
    EXPECT_EQ(TowerFace(), TowerFaceOf("Theme_1"));
    EXPECT_FALSE(player.Sees("theme_decor_bloom") || player.Sees("theme_decor_neon"));
    // Counted as well as seen, because a second copy left in the same place would look no
    // different.
    EXPECT_EQ(Scene::Root().FindAll("theme_decor_adobe").size(), 1u);
    EXPECT_TRUE(player.Sees("theme_decor_adobe"));
}

TEST(PlayThemes, TheHolidayEventSellsItsThemeForTheMotel) {
    PreparedSave save = PreparedSave::Named("desert_after_tutorial");
    save.Set(GameData::kRecordName, "playerLevel", 3).Set(GameData::kRecordName, "specialCurrency", 600);
    Player player = Begin(save.Set(GameData::kRecordName, "motelCustomerServed", 5));
    player.WaitToSee("DailyReward", 10).Press("DailyReward/Continue").Wait(0.5f);
    player.Tap(Key::Tab).Press("DownloadThemes").WaitToSee("ThemesButton", 10).Press("CloseComputer").Wait(1);
    player.Tap(Key::J).Wait(0.5f).Press("EventPanel/Gifts").Wait(0.5f).Picture("themes_event_shop");
    // Costs 450 of the season's currency, which takes the 600 in the save down to 150.
    player.Press("BuyEventTheme").Wait(0.5f).Press("EventPurchase/Confirm");
    WaitForPaint(player).Wait(5).Picture("themes_event_bought");
    EXPECT_EQ(Record().specialCurrency, 150);
    // The daily reward lends this same theme, so its look on the tower doesn't yet show a sale;
    // the ownership record does.
    EXPECT_TRUE(Themes().IsThemePurchased("Theme_4"));
    EXPECT_EQ(TowerFace(), TowerFaceOf("Theme_4"));
    EXPECT_TRUE(player.Sees("theme_decor_holiday") && player.Sees("Snowfall"));

    player.Restart();
    player.WaitUntil(
        "the themes", [] { return ExternalThemeManager::instance && Themes().isDataInitialized; }, 10);
    WaitForPaint(player);
    EXPECT_EQ(TowerFace(), TowerFaceOf("Theme_4"));
    EXPECT_TRUE(player.Sees("theme_decor_holiday"));
}

// Follows the loan from the reward to its end: the season's look before the download, the theme
// itself after it, then the event panel that opens by itself on the gifts page.
TEST(PlayThemes, TheFirstDailyRewardLendsTheHolidayThemeForAWhile) {
    PreparedSave save = PreparedSave::Named("desert_after_tutorial");
    save.Set(GameData::kRecordName, "playerLevel", 3);
    Player player = Begin(save.Set(GameData::kRecordName, "motelCustomerServed", 5));
    player.WaitToSee("DailyReward", 10).Press("DailyReward/Continue").Wait(0.5f);
    // Before the themes are downloaded, the season's own look stands in.
    EXPECT_TRUE(player.Sees("Snowfall"));
    player.Tap(Key::Tab).Press("DownloadThemes").WaitToSee("ThemesButton", 10).Press("CloseComputer");
    WaitForPaint(player).Picture("themes_event_demo");
    EXPECT_EQ(TowerFace(), TowerFaceOf("Theme_4"));
    EXPECT_TRUE(player.Sees("theme_decor_holiday") && player.Sees("Snowfall"));
    // A look at the other themes meanwhile does not cut the loan short.
    player.Tap(Key::Tab).Press("ThemesButton");
    WaitForPaint(player).Press("NextTheme");
    WaitForPaint(player).Press("CloseThemePreview");
    WaitForPaint(player).Press("CloseComputer");
    EXPECT_EQ(TowerFace(), TowerFaceOf("Theme_4"));
    EXPECT_EQ(Scene::Root().FindAll("theme_decor_holiday").size(), 1u);
    EXPECT_TRUE(player.Sees("theme_decor_holiday") && player.Sees("Snowfall"));

    player.WaitToSee("EventPanel", 130).Wait(0.5f).Picture("themes_event_demo_ended");
    EXPECT_TRUE(player.Sees("EventPanel/GiftsPage"));
    EXPECT_FALSE(player.Sees("EventPanel/RewardsPage"));
    EXPECT_EQ(player.TextOf("EventResponse"),
              "Special Theme Demo Time Ended! Get Theme For Complete Event using Season Currency!");
    WaitForPaint(player);
    EXPECT_EQ(TowerFace(), TowerFaceOf("Theme_0"));
    EXPECT_FALSE(player.Sees("theme_decor_holiday") || player.Sees("Snowfall"));
    // The message must leave by itself while the panel stays open, since the panel's own close
    // button is pressed next.
    player.Wait(3);
    EXPECT_FALSE(player.Sees("EventResponse"));
    player.Press("EventPanel/Close").Wait(0.5f);

    // The loan is made once.
    player.Restart();
    player.WaitUntil(
        "the themes", [] { return ExternalThemeManager::instance && Themes().isDataInitialized; }, 10);
    WaitForPaint(player);
    EXPECT_EQ(TowerFace(), TowerFaceOf("Theme_0"));
    EXPECT_FALSE(player.Sees("EventPanel") || player.Sees("Snowfall"));
}

// Not a story: each theme in turn, on the motel by day and by night, to be looked at.
TEST(PlayThemes, PicturesOfEachThemeByDayAndNight) {
    Player player = AtLevel(3);
    player.Tap(Key::Tab).Press("DownloadThemes").WaitToSee("ThemesButton", 10).Press("CloseComputer");
    ExternalThemeManager& themes = Themes();
    for (int index = 0; index < int(themes.externalThemes.size()); ++index) {
        // Sets the index directly and starts the painting routine by hand, which passes over
        // purchase and trial. The themes must have been downloaded first, as above.
        themes.appliedThemeIndex = index;
        themes.Start(themes.SetAppliedTheme());
        WaitForPaint(player);
        for (const int time : {0, 1}) {
            Environment().ChangeMaps(time);
            // Gives the change between day and night time to finish before the pictures, which are
            // named like themes_Theme_1_night and themes_Theme_1_night_sign.
            player.Wait(5.5f);
            const std::string name =
                fmt::format("themes_{}_{}", themes.externalThemes[size_t(index)].themeId, time == 0 ? "day" : "night");
            player.PictureFrom(name, {-4, 7.5f, -33}, {-14, 4.2f, -2});
            player.PictureFrom(name + "_sign", {12, 3.5f, -31}, {19, 7.5f, -20.8f});
        }
    }
}

} // namespace
