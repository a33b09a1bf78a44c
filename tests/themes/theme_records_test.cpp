/*
 * Reads a complete theme record into ExternalThemeData, then damages that same record in one place
 * at a time and expects DataError for each. The good record is the shared baseline, so a refusal
 * can be put down to the single change.
 */
#include "content/themes/theme_records.h"

#include <gtest/gtest.h>

#include "engine/data/value.h"
#include "engine/ui/graphic.h"

namespace {

constexpr const char* kGood = R"({
    "themeId": "Theme_7", "themeName": "Test", "themePrice": 100, "canDisplay": true, "priceType": 0,
    "secondaryPriceType": 3, "secondaryPrice": 2, "themeExtraDecor": "festive_fir",
    "themeItems": [{"textureId": 1, "texture": {"surface": "bricks", "colour": "#c4603f"}, "mainTexColor": "#ffffff"},
                   {"textureId": 3, "emissionTex": {"surface": "plain", "colour": "#ff4fa3"}}],
    "textDayMaterials": [{"face": "#ffffff"}],
    "textNightMaterials": [{"face": "#ffe6f2", "outline": "#ff3d9acc", "outlineWidth": 10}]})";

TEST(ThemeRecords, ARecordGivesItsSurfacesLooksAndDecor) {
    const ExternalThemeData theme = ReadThemeRecord(Value::Parse(kGood));
    EXPECT_EQ(theme.themeId, "Theme_7");
    EXPECT_EQ(theme.secondaryPriceType, ExternalThemePriceType::Rewarded);
    ASSERT_EQ(theme.themeItems.size(), 2u);
    // Each item gives only one of the two textures, and the one left out must stay empty.
    EXPECT_TRUE(theme.themeItems[0].texture && !theme.themeItems[0].emissionTex);
    EXPECT_TRUE(!theme.themeItems[1].texture && theme.themeItems[1].emissionTex);
    ASSERT_EQ(theme.textNightMaterials.size(), 1u);
    EXPECT_EQ(theme.textNightMaterials[0]->outlineWidth, 10);
    EXPECT_TRUE(theme.themeExtraDecor);
}

TEST(ThemeRecords, ABadRecordIsRefusedAndNeverStopsTheGame) {
    // Every change leaves valid JSON, so it is the content that is refused: an unknown surface,
    // model or key, a negative price, an empty id, an outline too wide, a malformed colour. The
    // closing bracket in the last pattern makes it match the day text's face, not the earlier
    // mainTexColor.
    const std::pair<const char*, const char*> changes[] = {
        {"\"bricks\"", "\"lava\""},
        {"\"festive_fir\"", "\"no_such_model\""},
        {"\"themePrice\": 100", "\"themePrice\": -5"},
        {"\"themeId\": \"Theme_7\"", "\"themeId\": \"\""},
        {"\"outlineWidth\": 10", "\"outlineWidth\": 500"},
        {"\"canDisplay\": true", "\"canDisplay\": true, \"script\": \"run\""},
        {"\"#ffffff\"}]", "\"white-ish\"}]"},
    };
    for (const auto& [from, to] : changes) {
        std::string record = kGood;
        // If kGood no longer holds the text, find gives npos and replace throws, so a stale
        // pattern fails the test.
        record.replace(record.find(from), std::string_view(from).size(), to);
        EXPECT_THROW(ReadThemeRecord(Value::Parse(record)), DataError) << to;
    }
}

} // namespace
