// The ship comes as downloadable content: its card offers the download, and a shop that answers badly fails softly.

#include <gtest/gtest.h>

#include "engine/audio/sound_recipe.h"
#include "engine/data/assets.h"
#include "game/base/saved_record.h"
#include "game/core/game_data.h"
#include "game/core/game_manager.h"
#include "game/ui/addressable_assets_download_manager.h"
#include "game/ui/main_menu.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "platform/services.h"
#include "support/loopback_server.h"
#include "support/player.h"
#include "support/story.h"

namespace fs = std::filesystem;

namespace {

// The cash of 4321 serves as a mark: wherever a test reads 4321 again, the motel's own record was
// used, since a new ship record starts with GameData::kStartingCash.
PreparedSave AtTheMotel() {
    PreparedSave save = PreparedSave::Named("desert_after_tutorial");
    save.Set(GameData::kRecordName, "playerCash", 4321);
    return save;
}

// The menu's instance may exist before the menu can be used, so the wait also asks for its
// initialized flag and for the end of loading. The instance is tested first, which keeps the
// condition from reading through it while there is no menu yet.
void GoHome(Player& player) {
    player.Press("PauseButton").Press("PausePanel/Home");
    player.WaitUntil("the menu", [] {
        return MainMenu::instance && MainMenu::instance->isMenuInitialized && !GameManager::instance->IsLoadingActive();
    });
}

// Takes a map's index, not its name: the record of downloads keeps Desert at 0 and Beach at 1, so
// the tests ask for 1. Needs a running game, as the answer comes from the download manager's
// instance.
bool IsDownloaded(int map) {
    return !AddressableAssetsDownloadManager::instance->NeedsDownload(map);
}

// Parsed anew and returned by value, so a test can change a checksum or a size in its copy and
// serve that, while the shipped index stays as it is.
ContentIndex ShippedIndex() {
    return FromJson<ContentIndex>(Files().Read(fs::path(Assets::ContentFolder()) / "index.json"));
}

// The pack's raw bytes in a string, which the tests cut short, unpack or serve as they are.
std::string ShippedBeach() {
    return Files().Read(fs::path(Assets::ContentFolder()) / "Beach.pack");
}

} // namespace

TEST(PlayMapDownload, TheShipIsDownloadedFromItsCardThenPlayedUnderItsOwnRecords) {
    Player player = Player::FromSave(AtTheMotel());
    GoHome(player);
    EXPECT_TRUE(player.Sees("BeachCard/Download")) << "a fresh data folder has not downloaded the ship";
    EXPECT_FALSE(player.Sees("DesertCard/Download")) << "the motel ships with the game";
    player.Picture("map_download_badge");

    // The label is awaited for one second only, so it has to show soon after the press.
    player.Press("BeachCard/Download").WaitToRead("Downloading", 1).Picture("map_downloading");
    player.WaitUntil(
        "the download", [] { return IsDownloaded(1); }, 10);
    EXPECT_FALSE(player.Sees("BeachCard/Download"));
    EXPECT_EQ(Scene::CurrentName(), "Menu") << "the download does not open the map";
    // The cache is a content folder inside the player's data folder, apart from the shipped
    // content that ShippedBeach reads.
    EXPECT_TRUE(Files().Exists(fs::path(player.DataFolder()) / "content/Beach.pack"));
    // The stored text itself is searched, so this also pins the member names, their order and the
    // lack of spaces in the saved form.
    EXPECT_NE(Preferences::Current().GetString("MapsData").find(R"({"mapID":"Beach","isDownloaded":true})"),
              std::string::npos);

    // Play follows without a press on the ship's card, so asking for the download must have chosen
    // the ship too.
    player.Press("Play").WaitForMap();
    EXPECT_EQ(Scene::CurrentName(), "Beach");
    EXPECT_EQ(Cash(), GameData::kStartingCash);
    // After the restart the game has to come back on the ship, with one record under each map's
    // name and the motel's cash still 4321.
    player.Restart();
    EXPECT_TRUE(IsOnBeach());
    EXPECT_TRUE(FetchRecord<GameData>(GameData::kRecordName, "Beach"));
    EXPECT_EQ(FetchRecord<GameData>(GameData::kRecordName, "Desert")->playerCash, 4321);

    // A reset of progress keeps the cache and what it holds.
    for (int tries = 0; tries < 20 && !player.CanPress("PauseButton"); ++tries) {
        // A new ship's story panel and guide can cover the pause button. Each try closes what is
        // up, or sends Escape for anything else, for at most 20 tries of half a second.
        if (player.Sees("StoryPanel") || player.Sees("Guide/TapPanel")) {
            player.Press(player.Sees("StoryPanel") ? "StoryPanel" : "Guide/TapPanel");
        } else {
            player.Tap(Key::Escape);
        }
        player.Wait(0.5f);
    }
    player.Press("PauseButton").Wait(0.3f).Press("SettingsPanel/Reset").Press("ResetPanel/Yes").Tap(Key::Space);
    // The reset passes through the menu and then loads a map, so both are awaited before the cache
    // is looked at.
    player.WaitUntil("the menu", [] { return bool(MainMenu::instance); }).WaitForMap();
    EXPECT_TRUE(Files().Exists(fs::path(player.DataFolder()) / "content/Beach.pack"));
    EXPECT_TRUE(IsDownloaded(1));
}

TEST(PlayMapDownload, AShopThatAnswersBadlyIsToldAndTheMotelPlaysOn) {
    const std::string beach = ShippedBeach();
    ContentIndex wrongSum = ShippedIndex();
    // The digest is well formed but belongs to other bytes, so the pack arrives whole and only the
    // comparison of sums can refuse it. This relies on the ship being the index's first package.
    wrongSum.packages[0].checksum = Sha256("another package");
    // One server plays three shops, told apart by the start of the path: /sum lists a wrong
    // checksum, /cut sends the first half of the pack, and /down answers with an error status. It
    // is declared outside the loop so that it outlives each player that talks to it.
    const LoopbackServer server{
        {"/sum/index.json", {ToJson(wrongSum)}},        {"/sum/Beach.pack", {beach}},
        {"/cut/index.json", {ToJson(ShippedIndex())}},  {"/cut/Beach.pack", {beach.substr(0, beach.size() / 2)}},
        {"/down/index.json", {ToJson(ShippedIndex())}}, {"/down/Beach.pack", {"Sorry", "500 Internal Server Error"}}};
    for (const char* shop : {"/sum", "/cut", "/down"}) {
        SCOPED_TRACE(shop);
        const std::string address = server.Url(std::string(shop) + "/index.json");
        // The address is set at launch, before the menu can offer a download, and the lambda keeps
        // its own copy of the string.
        Player player = Player::FromSave(
            AtTheMotel(), {.onLaunch = [address] { Services::Current().content.indexAddress = address; }});
        GoHome(player);
        player.Press("BeachCard/Download");
        player.WaitToRead("Beach failed to download. Please try again.");
        if (std::string_view(shop) == "/sum") {
            player.Picture("map_download_failed");
        }
        EXPECT_TRUE(player.Wait(3).Reads("Beach failed to download. Please try again.")) << "long enough to read";
        EXPECT_TRUE(player.Sees("BeachCard/Download")) << "the badge offers the download again";
        EXPECT_FALSE(IsDownloaded(1));
        // Nothing of a refused pack may stay in the cache, not even the half that /cut delivered.
        EXPECT_FALSE(Files().Exists(fs::path(player.DataFolder()) / "content/Beach.pack"));

        // Play on the ship fails the same way and stays in the menu; the motel still plays.
        player.Wait(2.5f).Press("Play").WaitToRead("Beach failed to download. Please try again.");
        EXPECT_EQ(Scene::CurrentName(), "Menu");
        // Play opens the chosen map, which the presses before had made the ship, so the motel's
        // card has to be pressed first.
        player.Press("DesertCard").Press("Play").WaitForMap();
        EXPECT_EQ(Scene::CurrentName(), "Desert");
    }
}

TEST(PlayMapDownload, ADamagedDownloadIsToldInTheMenuAndDownloadedAgain) {
    Player player = Player::FromSave(AtTheMotel());
    GoHome(player);
    player.Press("BeachCard/Download")
        .WaitUntil(
            "the download", [] { return IsDownloaded(1); }, 10);
    const fs::path cached = fs::path(player.DataFolder()) / "content/Beach.pack";
    // The bytes are added after the download was accepted and recorded, so only a check made when
    // the ship is loaded can notice them. The message then says "load", not "download".
    Files().Replace(cached, Files().Read(cached) + "damage");

    player.Press("Play").WaitToRead("Beach failed to load. Please try again.", 10);
    EXPECT_TRUE(player.Wait(3).Reads("Beach failed to load. Please try again.")) << "long enough to read";
    EXPECT_EQ(Scene::CurrentName(), "Menu");
    EXPECT_FALSE(GameManager::instance->IsLoadingActive());
    // The badge coming back shows that the refused file no longer counts as downloaded, which lets
    // the next press fetch it again.
    EXPECT_TRUE(player.Sees("BeachCard/Download"));

    player.Press("BeachCard/Download")
        .WaitUntil(
            "the download", [] { return IsDownloaded(1); }, 10);
    player.Press("Play").WaitForMap();
    EXPECT_EQ(Scene::CurrentName(), "Beach");
}

// While the ship comes over a slow line, its badge, its card and Play are pressed again: one download, and the ship
// opens once, as Play asked, when it has come.
TEST(PlayMapDownload, PressesDuringADownloadStartNoSecondOne) {
    Player player = Player::FromSave(AtTheMotel());
    GoHome(player);
    // Set once the menu is up, so that the delay falls on the download and leaves time for the
    // presses below while it is under way.
    Services::Current().conditions.latency = 3;
    player.Press("BeachCard/Download").WaitToRead("Downloading", 1);
    player.Press("BeachCard/Download").Press("BeachCard").Press("Play");
    EXPECT_EQ(Scene::CurrentName(), "Menu");
    EXPECT_TRUE(player.Reads("Downloading"));
    EXPECT_FALSE(IsDownloaded(1));

    // Nothing more is pressed: the ship opens because of the Play pressed during the download.
    player.WaitForMap();
    EXPECT_EQ(Scene::CurrentName(), "Beach");
    Services::Current().conditions.latency = 0;
    // A second download would end here, on the ship, and report a map that nobody had asked for.
    player.Wait(6);
    EXPECT_EQ(Scene::CurrentName(), "Beach");
    EXPECT_FALSE(player.Reads("Download Completed!")) << player.Toast();
    EXPECT_TRUE(IsDownloaded(1));
}

// Play asks for the ship over a slow line; before it has come, the player chooses the motel instead. The ship's arrival
// neither opens it nor takes the motel's place.
TEST(PlayMapDownload, AMapChosenDuringTheShipsDownloadIsTheOneThatPlays) {
    // Two cases: the motel is only chosen, and the game must stay in the menu when the ship
    // arrives; or Play is pressed as well, and the motel must be running by then.
    for (const bool playsTheMotel : {false, true}) {
        SCOPED_TRACE(playsTheMotel ? "the motel is played at once" : "the motel is chosen");
        Player player = Player::FromSave(AtTheMotel());
        GoHome(player);
        Services::Current().conditions.latency = 3;
        player.Press("BeachCard").Press("Play").WaitToRead("Downloading", 1);
        player.Press("DesertCard");
        if (playsTheMotel) {
            player.Press("Play");
        }
        // Eight seconds outlast the latency of three, so the ship has arrived before the scene is
        // checked.
        player.Wait(8);
        EXPECT_TRUE(IsDownloaded(1));
        EXPECT_EQ(Scene::CurrentName(), playsTheMotel ? "Desert" : "Menu");
        if (!playsTheMotel) {
            player.Press("Play");
        }
        player.WaitForMap();
        EXPECT_EQ(Cash(), 4321) << "the motel plays under its own records";
        // Leaves time for a late opening of the ship to show itself before the scene and the
        // selected map are checked once more.
        player.Wait(5);
        EXPECT_EQ(Scene::CurrentName(), "Desert");
        EXPECT_EQ(GameManager::instance->GetSelectedEnvEnum(), GameEnvironment::Desert);
    }
}

// A ship whose sounds take a name that is taken, whose objectives do not read, or whose model asks for billions of
// copies, comes whole and is refused when it would be played, before anything of it can stop the game.
TEST(PlayMapDownload, AShipWithABadSoundTableOrModelIsRefusedAndTheMotelPlaysOn) {
    const std::string taken = SoundRecipe::Names().front();
    // A spoil either takes the place of the file's text or, with isAdded, goes at its end, so that
    // the bridge model stays readable up to the added line. Doubled braces are fmt's way to write
    // one: a name x gives {"x": {"length": 1, "layers": []}}.
    const struct {
        std::string path, text;
        bool isAdded;
    } spoils[] = {{"sounds/cruise.json", fmt::format(R"({{"{}": {{"length": 1, "layers": []}}}})", taken), false},
                  {"progression/objectives_beach.json", R"([{"objectiveId": 5}])", false},
                  {"models/cruise/bridge.model", "\n  box 0,0,0 1,1,1 red rep=2000000000,1,0,0\n", true}};
    for (const auto& [path, text, isAdded] : spoils) {
        SCOPED_TRACE(path);
        // Unpacked from the shipped pack in each round, so that one spoil does not carry over into
        // the next.
        Unpacked beach = UnpackFiles(ShippedBeach());
        ASSERT_TRUE(beach.error.empty());
        // The result of the search is used unchecked, so each path in the table has to name a file
        // that the pack holds.
        std::string& bytes = std::ranges::find(beach.files, path, &ContentFile::path)->bytes;
        bytes = isAdded ? bytes + text : text;
        const std::string pack = PackFiles(beach.files);
        ContentIndex index = ShippedIndex();
        auto listed = std::ranges::find(index.packages, "Beach", &ContentPackage::name);
        // Size and checksum are made to fit the spoiled pack. The download therefore succeeds, and
        // the refusal has to come from reading the content itself.
        listed->size = int64_t(pack.size());
        listed->checksum = Sha256(pack);
        const LoopbackServer server{{"/index.json", {ToJson(index)}}, {"/Beach.pack", {pack}}};
        const std::string address = server.Url("/index.json");
        Player player = Player::FromSave(
            AtTheMotel(), {.onLaunch = [address] { Services::Current().content.indexAddress = address; }});
        GoHome(player);
        // The line is real and the clock is not: the test runs the game's seconds far faster than the wall's, so a
        // loaded machine can take minutes of the game's for it.
        player.Press("BeachCard/Download")
            .WaitUntil(
                "the download", [] { return IsDownloaded(1); }, 600);
        player.Press("Play").WaitToRead("Beach failed to load. Please try again.", 10);
        EXPECT_EQ(Scene::CurrentName(), "Menu");
        player.Wait(2.5f).Press("DesertCard").Press("Play").WaitForMap();
        EXPECT_EQ(Scene::CurrentName(), "Desert");
    }
}

TEST(PlayMapDownload, AnOlderOrDamagedRecordOfDownloadsIsMadeWhole) {
    for (const char* stored : {R"({"mapToDownload":[{"mapID":"Motel","isDownloaded":true}]})", "{damaged", ""}) {
        SCOPED_TRACE(stored);
        // The text is stored at launch, before the menu and its badges are looked at.
        Player player = Player::FromSave(
            AtTheMotel(), {.onLaunch = [stored] { Preferences::Current().SetString("MapsData", stored); }});
        GoHome(player);
        const MapsDownloadData& record = AddressableAssetsDownloadManager::instance->mapsDownloadData;
        // Both maps must be listed whatever was stored, the motel first. The size is asserted
        // because the lines below index the list.
        ASSERT_EQ(record.mapToDownload.size(), 2u);
        EXPECT_EQ(record.mapToDownload[0].mapID, "Desert");
        EXPECT_EQ(record.mapToDownload[1].mapID, "Beach");
        EXPECT_FALSE(record.mapToDownload[1].isDownloaded);
        EXPECT_TRUE(player.Sees("BeachCard/Download"));
        EXPECT_FALSE(player.Sees("DesertCard/Download"));
    }
}
