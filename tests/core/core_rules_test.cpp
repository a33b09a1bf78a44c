/*
 * Tests rules of the game's core with fixed numbers and texts. Some, such as prices, versions and
 * the graphics tier, are plain functions called with a table of cases; others need the managers
 * that PlayRunManagers starts and are driven through simulated time. The translation tests use
 * small tables written in place for the rules of lookup, and the shipped files for their contents.
 * Connection, latency and failures are set through Services::Current() before the call that is to
 * meet them.
 */
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>

#include "engine/data/assets.h"
#include "engine/engine.h"
#include "engine/render/graphics.h"
#include "engine/ui/graphic.h"
#include "game/ads/store_manager.h"
#include "game/core/checkforupdate.h"
#include "game/core/firebase_manager.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/graphics_quality.h"
#include "game/core/localization.h"
#include "game/core/localization_manager.h"
#include "game/core/remoteconfig.h"
#include "game/core/rendering_helpers.h"
#include "game/core/review_request.h"
#include "game/core/time_stamp.h"
#include "game/core/translation_table.h"
#include "platform/services.h"
#include "support/loopback_server.h"
#include "support/run_managers.h"

TEST(CoreRules, VideosToAPrice) {
    // The cases fit a count of whole thousands with a little added: 2999 gives 2 + 2 = 4 and 9999
    // gives 9 + 2 = 11, but 10999 gives a plain 10 and 25000 gives 25. A dearer price can thus
    // need fewer videos. Below 1000, and even below zero, one is still asked.
    const std::pair<int, int> cases[] = {{-5, 1},   {999, 1},   {1000, 2},   {2999, 4},  {3000, 5},
                                         {5999, 7}, {9999, 11}, {10999, 10}, {25000, 25}};
    for (const auto& [price, videos] : cases) {
        EXPECT_EQ(GameController::CalculateAdsRequired(price), videos) << price;
    }
}

TEST(CoreRules, MoneyNeitherOverflowsNorGoesBelowZero) {
    // The plain sum would pass the largest int, which is undefined for signed numbers; it stops at
    // INT32_MAX instead. The other way, 500 - 700 = -200 becomes 0.
    EXPECT_EQ(AddClamped(INT32_MAX - 1, 500), INT32_MAX);
    EXPECT_EQ(AddClamped(500, -700), 0);
}

TEST(CoreRules, GraphicsTierOfADevice) {
    // Facts left out keep their defaults. The top tier needs memory and chip together: 6144 MB
    // with the first chip gives 3, while 4096 MB with the same chip, or 8192 MB with the third
    // case's, gives 2. The last two cases get tier 1 in spite of 8192 and 16384 MB.
    const std::pair<DeviceFacts, int> cases[] = {
        {{.systemMemoryMb = 6144, .gpuName = "Adreno 640"}, 3},
        {{.systemMemoryMb = 4096, .gpuName = "Adreno 640"}, 2},
        {{.systemMemoryMb = 8192, .gpuName = "Adreno 618"}, 2},
        {{.systemMemoryMb = 3072, .gpuName = "Mali-G52"}, 1},
        {{.systemMemoryMb = 2599}, 1},
        {{.processorName = "ARM Cortex-A53", .systemMemoryMb = 8192}, 1},
        {{.systemMemoryMb = 16384, .softwareRendering = true}, 1},
    };
    for (const auto& [device, tier] : cases) {
        EXPECT_EQ(DecideTier(device), tier) << device.gpuName << " " << device.systemMemoryMb;
    }
}

TEST(CoreRules, VersionsCompareByNumber) {
    // Missing parts count as zero, so 1.2 equals 1.2.0. Parts are compared as numbers: 10 is above
    // 9, where a comparison of text would put 1.10 before 1.9.
    const struct {
        const char* a;
        const char* b;
        int result;
    } cases[] = {
        {"1.2", "1.2.0", 0},
        {"1.10", "1.9", 1},
        {"1.4.0", "1.4.1", -1},
        {"1.2.3", "nan", 0},
        // A part that is not a whole number makes the two equal, even after a part that differs.
        {"1.4.0", "9.0-beta", 0},
        {"2.0.x", "1.0.0", 0},
        {"1.4", "1.5.rc", 0},
    };
    for (const auto& [a, b, result] : cases) {
        EXPECT_EQ(Checkforupdate::CompareVersions(a, b), result) << a << " against " << b;
    }
}

TEST(CoreRules, TimeStampsKeepTheFormOfExistingSaves) {
    // Saves already written hold stamps of this form, so the text is pinned to the digit. The
    // round trip gives back the same second, and a text that is no stamp gives nothing rather than
    // a time of zero.
    EXPECT_EQ(TimeStamp(0), "-8602016068854775808");
    EXPECT_EQ(ReadTimeStamp(TimeStamp(1'750'000'000)), 1'750'000'000);
    EXPECT_EQ(ReadTimeStamp("yesterday"), std::nullopt);
}

TEST(Translations, LookUpIgnoresCaseSpacingAndHighlights) {
    TranslationTable table;
    // Language 0 is the English column, 1 French and 2 Arabic. The last row repeats the key of the
    // first once case and spacing are ignored, and the first keeps its place: the answer is
    // Bonjour, not Salut.
    table.Add(
        "English\tFrench\tArabic -1\r\nHello  World \tBonjour\nSale done\tVendu\nOnly English\nhello world\tSalut");
    // A second table has its columns in another order. They are matched by the name in the
    // heading, so Room in language 1 gives Chambre although that is the third cell here.
    table.Add("English\tArabic\tFrench\nRoom\tغرفة\tChambre");
    EXPECT_EQ(table.Translate("HELLO WORLD", 1), "Bonjour");
    // A known text comes back as its row spells it, two spaces and all, not as it was asked.
    EXPECT_EQ(table.Translate("HELLO WORLD", 0), "Hello  World ");
    EXPECT_EQ(table.Translate("<color=#FED801>Sale</color> done", 1), "Vendu");
    // An unknown text loses its tags in French but comes back untouched in English.
    EXPECT_EQ(table.Translate("<color=#FED801>No</color> row", 1), "No row");
    EXPECT_EQ(table.Translate("<color=#FED801>No</color> row", 0), "<color=#FED801>No</color> row");
    // A row without a cell for the language falls back on its English.
    EXPECT_EQ(table.Translate("Only English", 1), "Only English");
    EXPECT_EQ(table.Translate("Room", 1), "Chambre");
    EXPECT_TRUE(table.IsRightToLeft(2));
}

TEST(Translations, ARowWithPlacesStandsForEveryTextThatFillsThem) {
    TranslationTable table;
    // Two rows can match the same text. Buy {} could also take Lamp for $20 whole, so the row with
    // more fixed words has to win. The row that is nothing but a place must not match by itself,
    // or unknown texts would gain its exclamation mark.
    table.Add(
        "English\tFrench\nBuy {}\tAcheter {}\nBuy {} for ${}\tAcheter {} pour {} $\nBed\tLit\nSell "
        "{}\tVendre\n{}\t{}!\n{} and {}\t{} et {}");
    // What fills a place is looked up in turn: Bed becomes Lit inside the French for Buy {}, while
    // Lamp has no row and stays as it is. A text of two lines is translated line by line, and a
    // place cannot be filled by nothing, so Buy with only a space after it stays English.
    const std::pair<const char*, const char*> cases[] = {
        {"buy Bed", "Acheter Lit"},
        {"Buy Lamp for $<color=#FED801>20</color>", "Acheter Lamp pour 20 $"},
        {"Bed\nBuy 2", "Lit\nAcheter 2"},
        {"Buy ", "Buy "},
        {"Sell Bed", "Sell Bed"}, // A translation that lacks the place would lose what fills it.
        {"Bed and $20", "Lit et $20"},
        // Only the joining word is known, so the sentence stays whole rather than half translated.
        {"The gym and the pool open at sea.", "The gym and the pool open at sea."},
    };
    for (const auto& [english, french] : cases) {
        EXPECT_EQ(table.Translate(english, 1), french);
        EXPECT_EQ(table.Translate(english, 0), english);
    }
    EXPECT_TRUE(table.Knows("Bed and $20"));
    EXPECT_FALSE(table.Knows("The gym and the pool open at sea."));
}

TEST(Translations, EveryShippedRowHasAllItsLanguages) {
    for (const std::string& file : Assets::List("translations", ".tsv")) {
        const std::string text = Assets::ReadText(file);
        EXPECT_TRUE(text.starts_with("English\tSpanish\tArabic")) << file;
        for (const std::string& line : Split(text, '\n')) {
            const std::vector<std::string> cells = Split(line, '\t');
            EXPECT_TRUE(line.empty() || cells.size() == 3) << file << ": " << line;
            for (const std::string& cell : cells) {
                // A row whose translation lacks a place of its English is not used, as the Sell
                // row above shows, so the counts of opening braces must agree.
                EXPECT_EQ(std::ranges::count(cell, '{'), std::ranges::count(cells.front(), '{'))
                    << file << ": " << line;
            }
        }
    }
}

// The HUD's buttons and the pause screen name what the player can do, side by side, and the tools and the laundry's
// bucket what they can hold: no name of a kind is another's, nor its first words.
TEST(Translations, TheActionsAndToolsOnTheHudAreToldApartInEveryLanguage) {
    TranslationTable table;
    for (const std::string& file : Assets::List("translations", ".tsv")) {
        table.Add(Assets::ReadText(file));
    }
    // Names are compared only within their own list. Sell and Sell Machine would clash by the rule
    // of first words, but one is an action and the other a tool.
    const std::vector<std::vector<const char*>> kinds = {
        {"Save", "Put away", "Throw", "Place", "Sell", "Unpack", "Get off", "Travel", "Computer", "Inventory", "Tools"},
        {"Dust Bin", "Brush", "Mop", "Hammer", "Sell Machine", "Rat Net", "Rat Killer", "Repair Tool",
         "Laundry Bucket"},
    };
    for (int language = 0; language < int(table.Languages().size()); ++language) {
        for (const std::vector<const char*>& kind : kinds) {
            for (const char* one : kind) {
                for (const char* other : kind) {
                    const std::string a = table.Translate(one, language);
                    const std::string b = table.Translate(other, language);
                    // The pointers are compared to skip an entry against itself. The space after a
                    // keeps the test to whole words: Put would clash with Put away but not with
                    // Putty.
                    EXPECT_TRUE(one == other || (a != b && !b.starts_with(a + " ")))
                        << table.Languages()[size_t(language)] << ": " << one << " says " << a << ", " << other
                        << " says " << b;
                }
            }
        }
    }
}

// What the money line says of a sale by hand reads in the player's language, amounts and all.
TEST(Translations, TheMoneyLinesSalesReadInEveryLanguage) {
    TranslationTable table;
    for (const std::string& file : Assets::List("translations", ".tsv")) {
        table.Add(Assets::ReadText(file));
    }
    // 1 item and 5 items are both tried, since the noun changes with the number in English and in
    // Spanish.
    const std::pair<const char*, const char*> kSpanish[] = {
        {"A shopper paid $12 for 1 item at the clothing store",
         "Un cliente pagó $12 por 1 artículo en la tienda de ropa"},
        {"A shopper paid $31 for 5 items at the supermarket", "Un cliente pagó $31 por 5 artículos en el supermercado"},
        {"A member paid $10 for the gym", "Un socio pagó $10 por el gimnasio"},
    };
    for (const auto& [english, spanish] : kSpanish) {
        EXPECT_EQ(table.Translate(english, 1), spanish);
        EXPECT_NE(table.Translate(english, 2), english);
    }
}

TEST(Translations, NoShippedTextCarriesAKnownMisspelling) {
    // Found anywhere in a text and with exact case. SuperMarket catches the joined spelling and
    // leaves Super Market alone; the space at the end of 2 CCTV camera catches the singular and
    // lets 2 CCTV cameras pass.
    const char* const misspellings[] = {"Passanger",   "Pessenger",   "Aded",           "Expesnion", "Laundary",
                                        "Nozel",       "SuperMarket", "Streak of Day-", "Compelte",  "2 CCTV camera ",
                                        "Instrucions", "Restocekr",   "Purcahse"};
    std::vector<std::string> files = Assets::List("translations", ".tsv");
    files.push_back("motel/words.tsv");
    for (const std::string& file : files) {
        for (const std::string& line : Split(Assets::ReadText(file), '\n')) {
            for (const std::string& english : Split(line, '\t')) {
                for (const char* misspelling : misspellings) {
                    EXPECT_FALSE(Contains(english, misspelling)) << file << ": " << line;
                }
                // Only the first two columns, the English and the motel's, are ours to spell.
                if (!file.starts_with("motel/")) {
                    break;
                }
            }
        }
    }
}

// Our own lines call the shops the supermarket and the clothing store, and the laundry's load a bucket. The game has
// always said these few otherwise, and they stay as they are; any other line that does is a slip.
TEST(Translations, OurLinesNameTheShopsAndTheBucketOneWay) {
    static const std::regex kOtherNames("Super ?[Ss]tore|SuperStore|Superstore|Super Market|Cloth [Ss]tore|[Bb]asket");
    // Matched as whole English cells, places and tags included. A kept line that is changed by one
    // character falls under the rule again, and has to be changed here as well or use the usual
    // name.
    const std::set<std::string> kept = {"2x Earning of Cloth Store Activated!",
                                        "2x Earning of Superstore Activated!",
                                        "Cloth Store",
                                        "Cloth Store CCTV",
                                        "Cloth Store CCTV Camera",
                                        "Cloth Store Cash Counter Unlocked!",
                                        "Cloth Store Closed!",
                                        "Cloth Store Counter Will Unlock At Level {}",
                                        "Cloth Store Item Finished. Order More Items!",
                                        "Cloth Store Opened!",
                                        "Cloth Store Unlocked!",
                                        "Cloth Store Will Unlock At Level {}",
                                        "Loading Cloth Store Data",
                                        "Loading Super Store Data",
                                        "New Customer At Super Store Counter",
                                        "Open Cloth Store To Hire Cashier",
                                        "Open Cloth Store To Hire Restocker",
                                        "Open Super Store To Hire Cashier",
                                        "Open Super Store To Hire Restocker",
                                        "Open Superstore from Store",
                                        "Pick up the basket & point and click on the customer to hand over",
                                        "Purchase 2 CCTV cameras for the Cloth Store to enhance security",
                                        "Purchase Cloth Store First!",
                                        "Purchase Some Cloth Store Products First!",
                                        "Purchase Super Store First!",
                                        "Purchase and ready Superstore To Hire Cashier",
                                        "Serve Cloth store Customers <color=#FFD800>({}/{})</color>",
                                        "Serve Customers at Cloth Store",
                                        "Serve Customers at Superstore",
                                        "Serve Super store Customers <color=#FFD800>({}/{})</color>",
                                        "Stock is finished. Order more products for the Super Store!",
                                        "Super Market Cash Counter Unlocked!",
                                        "Super Market Counter Will Unlock At Level {}",
                                        "Super Market Will Unlock At Level {}",
                                        "Super Store",
                                        "Super Store Closed!",
                                        "Super Store Item Finished. Order More Items!",
                                        "Super Store Item Finished. Restock before voyage start!",
                                        "Super Store Opened!",
                                        "Super Store Unlocked!",
                                        "Superstore",
                                        "Unlock Cloth Store By Ad!",
                                        "Unlock Cloth Store Cash Counter!",
                                        "Unlock Cloth Store First!",
                                        "Unlock Cloth Store!",
                                        "Unlock Super Store Cash Counter!",
                                        "Unlock Super Store First!",
                                        "Unlock Super Store!",
                                        "Unlock SuperStore By Ad!",
                                        "Use Store to order racks and place them in Cloth Store",
                                        "Watch & Install (Cloth Store CCTV)"};
    for (const std::string& file : Assets::List("translations", ".tsv")) {
        for (const std::string& line : Split(Assets::ReadText(file), '\n')) {
            const std::string english = Split(line, '\t').front();
            EXPECT_TRUE(!std::regex_search(english, kOtherNames) || kept.contains(english)) << file << ": " << english;
        }
    }
}

// On the ship a cabin is a cabin in every language, where lines said "room" in Spanish or Arabic, or Arabic named it
// now one way and now another. "Cabin Boards" is an item, no place.
TEST(Translations, TheShipsLinesNameACabinOneWayInEveryLanguage) {
    static const std::regex kCabin("[Cc]abin");
    // The Spanish stem stops before the accent, so it finds both habitación and habitaciones.
    static const std::regex kOtherNames("[Hh]abitaci|غرف|كابين|كبائن");
    // Guards against a pass that checked nothing: if the files were not found or their rows lost a
    // column, the loop would have no line to fail on.
    int lines = 0;
    for (const std::string& file : Assets::List("translations", ".tsv")) {
        for (const std::string& line : Split(Assets::ReadText(file), '\n')) {
            const std::vector<std::string> cells = Split(line, '\t');
            if (cells.size() < 3 || !std::regex_search(cells[0], kCabin) || cells[0] == "Cabin Boards") {
                continue;
            }
            ++lines;
            EXPECT_FALSE(std::regex_search(cells[1], kOtherNames)) << file << ": " << cells[1];
            EXPECT_FALSE(std::regex_search(cells[2], kOtherNames)) << file << ": " << cells[2];
        }
    }
    EXPECT_GT(lines, 50);
}

TEST(Translations, TheMotelSaysItsOwnWordsWhereTheShipWouldSayOthers) {
    Player player = PlayRunManagers();
    LocalizationManager::instance->InitializeLocalization();
    player.WaitUntil("the table", [] {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return !LocalizationManager::instance->GetLanguagesList().empty();
    });
    const struct {
        const char* english;
        const char* atMotel;
        const char* atMotelInSpanish;
    } cases[] = {
        {"Tap To Serve Passengers!", "Tap To Serve Customers!", "¡Toca para atender a los clientes!"},
        {"Cruise Cabins", "Motel Rooms", "Habitaciones del motel"},
        {"Free stash of cash arrived on outer deck!", "Free stash of cash arrived outside the motel!",
         "¡Ha llegado dinero gratis fuera del motel!"},
        {"This Cabin Will Unlock At Level 3", "This Room Will Unlock At Level 3",
         "Esta habitación se desbloquea en el nivel 3"},
        {"Get Bed and place it in Cabin", "Get Bed and place it in the Room",
         "Consigue y coloca en la habitación: Cama"},
        {"Passengers buy what you put on the racks.", "Guests buy what you put on the racks.",
         "Los huéspedes compran lo que pones en los estantes."},
        {"Clean the cabin after a rosette passenger leaves", "Clean the room after a rosette guest leaves",
         "Limpia la habitación cuando se vaya un huésped con escarapela"},
        {"Your ship's name on the leaderboard", "Your motel's name on the leaderboard",
         "El nombre de tu motel en la clasificación"},
        // An item's name is no place.
        {"Cabin Boards", "Cabin Boards", "Tablas de cabaña"},
        {"Congratulations! You have saved your ship from theft.",
         "Congratulations! You have saved your motel from theft.", "¡Enhorabuena! Has salvado tu motel del robo."},
    };
    for (const auto& [english, atMotel, inSpanish] : cases) {
        // Beach is the ship and Desert the motel. The same English key is asked in both, so a line
        // written for the ship turns into the motel's words in English, and the Spanish belongs to
        // those: Cruise Cabins, Motel Rooms, Habitaciones del motel.
        GameManager::instance->SetCurrentSelectedEnv(GameEnvironment::Beach);
        LocalizationManager::instance->OnUpdateLocalization(0);
        EXPECT_EQ(Translate(english), english) << "on the ship";
        GameManager::instance->SetCurrentSelectedEnv(GameEnvironment::Desert);
        EXPECT_EQ(Translate(english), atMotel);
        LocalizationManager::instance->OnUpdateLocalization(1);
        EXPECT_EQ(Translate(english), inSpanish);
    }
    // A guest told apart from another of the same name keeps the letter, in any language.
    LocalizationManager::instance->OnUpdateLocalization(2);
    // Where the language reads from the right, the Latin letter is kept to the name.
    EXPECT_EQ(Translate("Amelia B."), Apart(Translate("Amelia") + " B."));
    // Without this the line above could hold with the name left untranslated.
    EXPECT_NE(Translate("Amelia"), "Amelia");
    // The guest's name fills its place as one piece, letter included. fmt::runtime is needed
    // because the pattern is itself a translation, known only while running.
    EXPECT_EQ(Translate("Cabin 3 was given to Amelia B."),
              fmt::format(fmt::runtime(Translate("Cabin {} was given to {}")), 3, Apart(Translate("Amelia") + " B.")));
    LocalizationManager::instance->OnUpdateLocalization(1);
    EXPECT_EQ(Translate("Amelia B."), Translate("Amelia") + " B.");
    EXPECT_EQ(Translate("Was it B."), "Was it B.");
    // Every motel text has its own row in each language.
    for (const std::string& line : Split(Assets::ReadText("motel/words.tsv"), '\n')) {
        const std::vector<std::string> cells = Split(line, '\t');
        if (cells.size() == 2 && cells[0] != "Ship") {
            EXPECT_NE(Translate(cells[1]), cells[1]) << line;
        }
    }
}

TEST(Translations, AFailedFetchFallsBackOnTheLastDownloadOrSaysSo) {
    // A downloaded table comes before the shipped ones; its languages that the game does not offer are dropped.
    const LoopbackServer server{{"/table.tsv", {"English\tFrench\tSpanish\nSettings\tRéglages\tConfiguración"}}};
    Player player = PlayRunManagers();
    const auto fetch = [&](bool online) {
        Services::Current().addresses.translations = server.Url("/table.tsv");
        Services::Current().conditions.online = online;
        LocalizationManager::instance->InitializeLocalization();
    };
    fetch(false);
    player.WaitToSee("LanguagesUnavailable", 1);

    fetch(true);
    // The transfer takes real time, and frames here take next to none.
    player.WaitUntil("the table", [] {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return !LocalizationManager::instance->GetLanguagesList().empty();
    });

    player.Restart();
    // With no connection the first fetch had nothing to fall back on and said so; this one, after
    // a Restart, has the table stored by the second.
    fetch(false);
    player.Wait(1);
    LocalizationManager::instance->OnUpdateLocalization(1);
    EXPECT_EQ(Translate("Settings"), "Configuración");
}

TEST(Configuration, AFetchFillsGapsWithDefaultsAndAFailureKeepsSomeValues) {
    Player player = PlayRunManagers();
    const GameManager& game = *GameManager::instance;
    // Numbers may come as text, so 90 is taken from a string. The missing playerRemoteCash gets
    // its default, the object under eventRemoteData is kept as its JSON text, and the broken
    // testDevices does not stop the other values.
    Remoteconfig::OnDataFetched(Value::Parse(R"({"adsTimer": "90", "theifPercentage": 9, "rvAmount": 500,
        "testDevices": "{broken", "eventRemoteData": {"days": 7}, "customNotificationMsg": "Hello there"})"));
    EXPECT_EQ(game.inGameAdsTimer, 90);
    EXPECT_EQ(game.playerRemoteCash, 10000000);
    EXPECT_EQ(game.eventRemoteData, R"({"days":7})");
    EXPECT_TRUE(player.Frames().Reads("Hello there"));

    // Longer than the fetch is given: after 30.5 s it counts as failed, though no answer has come.
    Services::Current().conditions.latency = 31;
    Remoteconfig::instance->InitializeRemoteConfig();
    player.Wait(30.5f);
    // The failure puts the timer at 180 and GetCashRVAmount at 300, not the fetched 90 and 500,
    // while theftPercent keeps its 9.
    EXPECT_EQ(game.inGameAdsTimer, 180);
    EXPECT_EQ(StoreManager::Instance->GetCashRVAmount(), 300);
    EXPECT_EQ(game.theftPercent, 9);
    EXPECT_FALSE(player.Reads("Hello there"));
}

TEST(Configuration, CanInsistOnAnUpdateAndOnAConnection) {
    Player player = PlayRunManagers();
    // The required version is far above the game's own, so the panel must leave out the button for
    // later.
    Remoteconfig::OnDataFetched(Value::Parse(R"({"requiredVersion": "999.0", "updateMsg": "Please update"})"));
    Checkforupdate::instance->Check();
    player.WaitToRead("Please update");
    EXPECT_FALSE(player.Sees("UpdatePanel/Later"));

    Services::Current().conditions.online = false;
    player.WaitToSee("OfflineOverlay", 11);
    Services::Current().conditions.online = true;
    EXPECT_FALSE(player.Wait(11).Sees("OfflineOverlay"));
}

TEST(LoadingScreen, ShowsItsFillAndWrapsAStoredTipThatIsOutOfRange) {
    Player player = PlayRunManagers();
    Preferences::Current().SetInt("TipsCount", 1000);
    GameManager::instance->EnableLoadingScreen(true, "Loading Environment", 0.175f);
    EXPECT_EQ(player.Frames().TextOf("LoadingPanel/Message"), "Loading Environment 17.5%");
    const std::string tip = player.TextOf("LoadingPanel/Tip");
    // The tip must have changed within 10.1 s, so a stored number out of range must not stop the
    // turn of tips either.
    EXPECT_NE(player.Wait(10.1f).TextOf("LoadingPanel/Tip"), tip);
}

TEST(Analytics, EventsFlowOnceTheBackendHasRecoveredAndAreMarkedAboard) {
    Player player = PlayRunManagers();
    Services& services = Services::Current();
    services.conditions.failing = {ServiceCall::CheckBackend, ServiceCall::LaunchReview};
    FirebaseManager::instance->InitializeFirebase();
    // Sent before the backend is ready, and missing from the log below: an early event is dropped,
    // not kept for later.
    GameManager::CallGoogleAnalytic("TooEarly");
    player.Wait(5.5f);

    GameManager::instance->SetCurrentSelectedEnv(GameEnvironment::Beach);
    // The second request adds nothing: the log has one ReviewRequested, then the error of the
    // launch that is set to fail.
    ReviewRequest::reviewRequest->Request();
    ReviewRequest::reviewRequest->Request();
    player.Wait(1);
    // Sent directly, so it has no BH_ before its name, unlike the review events aboard.
    FirebaseManager::instance->CallFirebasEventDefault("Q_1");
    EXPECT_EQ(Files().Read(services.dataFolder / "analytics.log"), R"(BH_ReviewRequested {"ReviewRequested_prm":1}
BH_ReviewFailedError {"ReviewFailedError_prm":1}
Q_1 {"Q_1_prm":1}
)");
}

TEST(Resolution, StepsDownWhileAWeakDeviceStaysSlow) {
    Player player = Player::InScene(
        [](Object& root) { root.Add<ScreenResolutionAdjuster>().frameRateText = root.AddChild("Rate").Add<Text>(); });
    Device::Current().facts.systemMemoryMb = 3072;
    ScreenResolutionAdjuster::instance->Initialize();
    // Slowness has to last: 4 s at 15 frames a second change nothing, and 3 s at 60 wipe them out,
    // so the next 4 s still end at 1. Only the 4 s after those, making 8 in a row, bring 0.9. A
    // further minute ends at 0.6, and 10 s of speed do not raise it again.
    const struct {
        int rate, seconds;
        float scale;
    } stretches[] = {{15, 4, 1}, {60, 3, 1}, {15, 4, 1}, {15, 4, 0.9f}, {15, 60, 0.6f}, {60, 10, 0.6f}};
    for (const auto [rate, seconds, scale] : stretches) {
        // rate * seconds steps of 1 / rate make up the whole stretch: 60 steps of 1/15 s for the
        // first.
        for (int frame = 0; frame < rate * seconds; ++frame) {
            player.GetEngine().Step(1.0f / float(rate));
        }
        EXPECT_EQ(Graphics::CurrentSettings().renderScale, scale) << seconds << " s at " << rate;
    }
}
