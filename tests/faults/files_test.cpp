// What the game reads from outside, when it is damaged, huge or in the way.

#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>

#include "engine/data/value.h"
#include "game/core/play_services_manager.h"
#include "game/core/serialization_manager.h"
#include "game/core/translation_table.h"
#include "game/progression/special_event_manager.h"
#include "platform/preferences.h"
#include "platform/services.h"
#include "support/run_managers.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

std::string RecordOfMembers(int count) {
    std::string json = "{";
    for (int i = 0; i < count; ++i) {
        json += (i ? ",\"m" : "\"m") + std::to_string(i) + "\":" + std::to_string(i);
    }
    return json + "}";
}

} // namespace

TEST(Json, ARecordOfManyMembersTakesLinearTime) {
    const auto start = std::chrono::steady_clock::now();
    const Value record = Value::Parse(RecordOfMembers(200'000));
    const std::string again = record.Json();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(record.Members().size(), 200'000u);
    EXPECT_EQ(record.Members().back().value.AsInt(), 199'999);
    EXPECT_EQ(Value::Parse(again), record);
    EXPECT_LT(seconds, 2.0);
}

TEST(Json, ARepeatedNameKeepsItsPlaceAndTakesTheLastValue) {
    const Value record = Value::Parse(R"({"a": 1, "b": 2, "a": {"c": [3]}})");
    ASSERT_EQ(record.Members().size(), 2u);
    EXPECT_EQ(record.Members()[0].name, "a");
    EXPECT_EQ(record.Json(), R"({"a":{"c":[3]},"b":2})");
    EXPECT_THROW(Value::Parse(std::string(100, '[') + std::string(100, ']')), DataError);
    EXPECT_THROW(Value::Parse(R"({"a": 1)"), DataError);
    EXPECT_EQ(Value::Parse("18446744073709551615").GetKind(), Value::Kind::Real);
}

TEST(Files, AFileLargerThanItsBoundIsRefusedUnread) {
    const TempFolder folder;
    const fs::path file = fs::path(folder.Path()) / "big";
    Files().Write(file, std::string(5000, 'x'));
    EXPECT_THROW(Files().Read(file, 4999), std::system_error);
    EXPECT_EQ(Files().Read(file, 5000).size(), 5000u);
}

TEST(Files, DamagedPreferencesAreSetAsideOrElseNeverWrittenOver) {
    const TempFolder folder;
    const fs::path file = fs::path(folder.Path()) / "preferences.json";
    const fs::path damaged = fs::path(folder.Path()) / "Damaged";
    Files().Write(file, "{\"volume\": 0.5");
    {
        Preferences settings(file, damaged);
        EXPECT_TRUE(settings.WasDamaged());
        EXPECT_TRUE(settings.WasSetAside());
        settings.SetInt("volume", 1);
    }
    EXPECT_EQ(Files().Read(damaged / "preferences.json"), "{\"volume\": 0.5");
    EXPECT_EQ(Preferences(file, damaged).GetInt("volume"), 1);

    // With the Damaged folder's name taken by a file, the damaged settings stay where they are, untouched.
    fs::remove_all(damaged);
    Files().Write(damaged, "in the way");
    Files().Write(file, "[1, 2");
    {
        Preferences settings(file, damaged);
        EXPECT_TRUE(settings.WasDamaged());
        EXPECT_FALSE(settings.WasSetAside());
        settings.SetInt("volume", 1);
    }
    EXPECT_EQ(Files().Read(file), "[1, 2");
}

TEST(Saving, AFailedWriteLeavesNoPartFileAndIsReportedAtLeaving) {
    Player player = PlayRunManagers();
    const fs::path file = SerializationManager::GetFullPath("AllGameData");
    ASSERT_TRUE(PlayServicesManager::instance->SaveLocalNow());
    EXPECT_FALSE(PlayServicesManager::instance->lastLocalSaveFailed);
    ASSERT_TRUE(PlayServicesManager::instance->SaveLocalNow());
    EXPECT_TRUE(fs::exists(WithSuffix(file, ".bak")));

    // The disk fills up once the temporary file is begun; removing it frees the space again.
    Services::Current().saveFiles.beforeChange = [temporary = WithSuffix(file, ".tmp"), full = true]() mutable {
        if (fs::exists(temporary) && std::exchange(full, false)) {
            throw std::runtime_error("the disk is full");
        }
    };
    EXPECT_FALSE(PlayServicesManager::instance->SaveLocalNow());
    Services::Current().saveFiles.beforeChange = nullptr;
    EXPECT_TRUE(PlayServicesManager::instance->lastLocalSaveFailed);
    EXPECT_FALSE(fs::exists(WithSuffix(file, ".tmp")));
    EXPECT_TRUE(fs::exists(file));
}

TEST(Translations, AHeaderOfEndlessLanguagesIsRefusedAndOnlyOfferedOnesAreKept) {
    std::string wide = "English";
    for (int i = 0; i < 16'000; ++i) {
        wide += "\tLanguage" + std::to_string(i);
    }
    TranslationTable refused;
    EXPECT_FALSE(refused.Add(wide + "\nHello\tHola\n"));
    EXPECT_FALSE(refused.HasRows());

    TranslationTable table;
    table.Offer("English\tSpanish\tArabic -1");
    EXPECT_TRUE(table.Add("English\tKlingon\tArabic -1\tSpanish\nHello\tnuqneH\tمرحبا\tHola\n"));
    EXPECT_EQ(table.Languages(), (std::vector<std::string>{"English", "Arabic", "Spanish"}));
    EXPECT_EQ(table.Translate("Hello", 2), "Hola");
    EXPECT_TRUE(table.IsRightToLeft(1));
}

TEST(RemoteDocuments, AnEventPastWhatItsScreensShowIsRefused) {
    const struct {
        const char* field;
        int value;
    } cases[] = {{"eventDuration", 50'000},
                 {"eventDuration", -1},
                 {"rewardDeliverTime", -5},
                 {"firstReward", 2'147'483'000},
                 {"themePrice", -1}};
    for (const auto& [field, value] : cases) {
        Value document = Value::Parse(R"({"activeEvent": "Holiday", "rewardDeliverTime": 24, "eventDuration": 7})");
        document.Set(field, value);
        EventRemoteData event = FromJson<EventRemoteData>(document.Json());
        EXPECT_THROW(event.Check(), DataError) << field << " " << value;
    }
    EXPECT_NO_THROW(FromJson<EventRemoteData>(R"({"rewardDeliverTime": 24, "eventDuration": 366})").Check());
}

TEST(Files, AnAddressOfAPipeAnswersAtOnceWithNothing) {
    Player player = PlayRunManagers();
    const TempFolder folder;
    const fs::path pipe = fs::path(folder.Path()) / "configuration pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const Reply<Http::Body> reply = Services::Current().http.Get(FileUrl(pipe), 5);
    player.Wait(0.1f);
    ASSERT_TRUE(reply.Ready());
    EXPECT_FALSE(reply.Get());

    Files().Write(fs::path(folder.Path()) / "plain file", "{}");
    const Reply<Http::Body> plain = Services::Current().http.Get(FileUrl(fs::path(folder.Path()) / "plain file"), 5);
    player.Wait(0.1f);
    EXPECT_EQ(plain.Get(), "{}");
}
