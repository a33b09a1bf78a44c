/*
 * Checks the functions that pick, order, reprice and describe themes, on small catalogues built in
 * memory. Catalogue makes the input and Ids flattens the resulting order into one string. The
 * tests then compare indices, positions, fields and display texts with values worked out by hand.
 */
#include <gtest/gtest.h>

#include "game/themes/external_theme_catalogue.h"

namespace {

std::vector<ExternalThemeData> Catalogue(std::initializer_list<std::pair<const char*, bool>> themes) {
    std::vector<ExternalThemeData> catalogue;
    for (const auto& [id, visible] : themes) {
        // The id doubles as the name and the price is not zero, so no theme counts as basic until
        // a test changes it.
        catalogue.push_back({.themeId = id, .themeName = id, .themePrice = 100, .canDisplay = visible});
    }
    return catalogue;
}

std::string Ids(const std::vector<ExternalThemeData>& themes) {
    std::string ids;
    for (const ExternalThemeData& theme : themes) {
        ids += theme.themeId;
    }
    return ids;
}

TEST(ThemeCatalogue, TheVisibleThemeSearchWrapsAndSkipsHiddenThemes) {
    const auto themes = Catalogue({{"A", true}, {"B", false}, {"C", true}, {"D", false}});
    // The search tests the starting index before it steps: 0 stays 0, while hidden 1 moves on to
    // 2. An index outside the list wraps, so 4 becomes 0, and -1 going back passes hidden 3 to
    // reach 2. An increment of 0 searches forward.
    const struct {
        int index, increment, found;
    } cases[] = {{0, 1, 0}, {1, 1, 2}, {1, -1, 0}, {3, 1, 0}, {3, -1, 2}, {4, 1, 0}, {-1, -1, 2}, {1, 0, 2}};
    for (const auto [index, increment, found] : cases) {
        EXPECT_EQ(ValidateThemeIndex(themes, index, increment), found) << index << " by " << increment;
    }
    // With nothing visible, or no themes, the search must still end, and gives -1.
    EXPECT_EQ(ValidateThemeIndex(Catalogue({{"A", false}, {"B", false}}), 0, 1), -1);
    EXPECT_EQ(ValidateThemeIndex({}, 0, 1), -1);
}

TEST(ThemeCatalogue, TheBasicThemeIsTheLastNamedSoOrFree) {
    auto themes = Catalogue({{"A", true}, {"B", true}, {"C", true}});
    EXPECT_EQ(GetBasicThemeIndex(themes), 0) << "none is basic";
    // Theme 0 now qualifies by price and theme 1 by name; the later one wins.
    themes[0].themePrice = 0;
    themes[1].themeName = "Basic";
    EXPECT_EQ(GetBasicThemeIndex(themes), 1);
    EXPECT_EQ(GetSpecialThemeIndex(themes), -1);
    themes[2].priceType = ExternalThemePriceType::Special;
    EXPECT_EQ(GetSpecialThemeIndex(themes), 2);
}

TEST(ThemeCatalogue, TheRemoteDocumentRenamesRepricesHidesAndReorders) {
    auto themes = Catalogue({{"Theme_2", true}, {"Theme_0", true}, {"Theme_1", true}});
    SortThemes(themes);
    ASSERT_EQ(Ids(themes), "Theme_0Theme_1Theme_2");

    // From the order 0, 1, 2, the entry for Theme_1 swaps it to the front, giving 1, 0, 2; the one
    // for Theme_2 then swaps to 2, 0, 1. Theme_9 matches no theme and adds nothing. Position 7 is
    // past the end, so Theme_0 keeps its place but still takes its new name.
    const std::optional<RemoteExternalThemes> remote = ParseRemoteThemes(R"({
        "desertThemes": [
            {"tId": "Theme_1", "tName": "Sunset", "sortIndex": 0, "tPrice": 5000, "canDisplay": 1, "priceType": 0,
             "altPriceType": 3, "altPrice": 4},
            {"tId": "Theme_2", "sortIndex": 0},
            {"tId": "Theme_9", "tName": "Gone", "sortIndex": 1},
            {"tId": "Theme_0", "tName": "Far", "sortIndex": 7, "canDisplay": 1}
        ],
        "beachThemes": []})");
    ASSERT_TRUE(remote);
    ApplyRemoteEntries(themes, remote->desertThemes);
    // The second entry to ask for position 0 takes it; the first goes where the second was.
    EXPECT_EQ(Ids(themes), "Theme_2Theme_0Theme_1");
    const ExternalThemeData& sunset = themes[2];
    EXPECT_EQ(sunset.themeName, "Sunset");
    EXPECT_EQ(sunset.themePrice, 5000);
    EXPECT_EQ(sunset.secondaryPriceType, ExternalThemePriceType::Rewarded);
    EXPECT_EQ(sunset.secondaryPrice, 4);
    // An entry that lacks a key still overwrites it: a missing "canDisplay" hides the theme.
    EXPECT_FALSE(themes[0].canDisplay);
    EXPECT_EQ(themes[0].themePrice, 0);
    EXPECT_EQ(themes[1].themeName, "Far");
    EXPECT_TRUE(themes[1].canDisplay);

    // Valid JSON of the wrong shape is refused just as unparsable text is.
    for (const char* broken : {"", "[1, 2]", "{\"desertThemes\": 5}", "not json"}) {
        EXPECT_FALSE(ParseRemoteThemes(broken)) << broken;
    }
}

TEST(ThemeCatalogue, PricesAndTrialTimesReadAsTheyShould) {
    const struct {
        int value;
        const char* text;
    } prices[] = {{2'500'000, "2.5 M"}, {12'345, "12.3 K"}, {9'999, "9999"}, {10'000, "10 K"}, {3'000'000, "3 M"}};
    for (const auto [value, text] : prices) {
        EXPECT_EQ(ChangePriceFormat(value), text);
    }
    // Part seconds are dropped: 719 is 11 minutes and 59 seconds.
    EXPECT_EQ(TrialTimeText(719.5f), "11:59 Remaining");
    EXPECT_EQ(TrialTimeText(0), "00:00 Remaining");
}

TEST(ThemeCatalogue, VideosWatchedLowerThePriceButNeverBelowNothing) {
    const struct {
        int price, secondaryPrice, watched, paid;
    } cases[] = {{5000, 5, 2, 3000}, {5000, 0, 2, 5000}, {5000, 5, 0, 5000}, {5000, 2, 9, 0}};
    for (const auto [price, secondaryPrice, watched, paid] : cases) {
        EXPECT_EQ(DiscountedPrice(price, secondaryPrice, watched), paid) << secondaryPrice << " " << watched;
    }
}

} // namespace
