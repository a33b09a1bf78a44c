/*
 * Holds the catalogue's rules as plain functions over a list of themes, along with the field names
 * under which the theme records are read and saved. A catalogue is first sorted by id; the parsed
 * remote document then overwrites values and swaps places. Positions are therefore good only until
 * the next reordering, while ids stay valid throughout. Searches answer with an index, and the
 * price and time functions turn numbers into what the player pays or reads.
 */
#include "game/themes/external_theme_catalogue.h"

#include <algorithm>
#include <cmath>

#include "engine/data/archive.h"
#include "engine/data/format.h"
#include "engine/data/log.h"

void ThemeRemoteData::Fields(Archive& archive) {
    archive("tId", tId);
    archive("tName", tName);
    archive("sortIndex", sortIndex);
    archive("tPrice", tPrice);
    archive("canDisplay", canDisplay);
    archive("priceType", priceType);
    archive("altPriceType", altPriceType);
    archive("altPrice", altPrice);
}

void RemoteExternalThemes::Fields(Archive& archive) {
    archive("desertThemes", desertThemes);
    archive("beachThemes", beachThemes);
}

void ThemesOnTrialData::Fields(Archive& archive) {
    archive("themeId", themeId);
    archive("trialTimer", trialTimer);
    archive("themeActiveTrial", themeActiveTrial);
}

void ExternalThemeSavableData::Fields(Archive& archive) {
    archive("appliedThemeIndex", appliedThemeIndex);
    archive("appliedThemeId", appliedThemeId);
    archive("downloadState", downloadState);
    archive("themePurchasedStatus", themePurchasedStatus);
    archive("adsWatchCount", adsWatchCount);
    archive("trialThemesData", trialThemesData);
}

// The order is textual, not numeric: "Theme_10" comes before "Theme_2", because '1' sorts before
// '2'.
void SortThemes(std::vector<ExternalThemeData>& themes) {
    // std::string compares by unsigned character code, with no regard to language.
    std::ranges::stable_sort(themes, {}, &ExternalThemeData::themeId);
}

int ValidateThemeIndex(const std::vector<ExternalThemeData>& themes, int index, int increment) {
    const int count = int(themes.size());
    if (count == 0) {
        Log::Error("No external themes available!");
        return -1;
    }
    // Stepping past an end lands on the opposite end and is not a modulo: with 5 themes, 5 and 7
    // both become 0, and -1 becomes 4.
    const auto wrap = [count](int at) { return at >= count ? 0 : at < 0 ? count - 1 : at; };
    index = wrap(index);
    if (themes[size_t(index)].canDisplay) {
        return index;
    }
    // A step of 0 would test the same hidden theme each time, so it counts as 1. The loop is
    // bounded by the number of themes, so a list with none visible ends in -1.
    const int step = increment == 0 ? 1 : increment;
    for (int tries = 0; tries < count; ++tries) {
        index = wrap(index + step);
        if (themes[size_t(index)].canDisplay) {
            return index;
        }
    }
    return -1;
}

int GetBasicThemeIndex(const std::vector<ExternalThemeData>& themes) {
    // Searched from the end, so the last match wins; an empty list also gives 0, which callers
    // must not use as a position there.
    for (int i = int(themes.size()) - 1; i >= 0; --i) {
        if (themes[size_t(i)].themeName == "Basic" || themes[size_t(i)].themePrice == 0) {
            return i;
        }
    }
    return 0;
}

int GetSpecialThemeIndex(const std::vector<ExternalThemeData>& themes) {
    const auto found = std::ranges::find(themes, ExternalThemePriceType::Special, &ExternalThemeData::priceType);
    return found == themes.end() ? -1 : int(found - themes.begin());
}

int FindThemeIndex(const std::vector<ExternalThemeData>& themes, std::string_view themeId) {
    const auto found = std::ranges::find(themes, themeId, &ExternalThemeData::themeId);
    return found == themes.end() ? -1 : int(found - themes.begin());
}

// Empty text and a document that is not a record give null without a log entry; a DataError while
// parsing or reading is logged and gives null too.
std::optional<RemoteExternalThemes> ParseRemoteThemes(std::string_view json) {
    if (json.empty()) {
        return std::nullopt;
    }
    try {
        const Value document = Value::Parse(json);
        if (document.GetKind() != Value::Kind::Record) {
            return std::nullopt;
        }
        RemoteExternalThemes remote;
        Archive::Read(document, remote);
        return remote;
    } catch (const DataError& error) {
        Log::Error(fmt::format("The themes' remote document cannot be read: {}", error.what()));
        return std::nullopt;
    }
}

void ApplyRemoteEntries(std::vector<ExternalThemeData>& themes, const std::vector<ThemeRemoteData>& entries) {
    for (const ThemeRemoteData& entry : entries) {
        // Looked up anew for each entry, since earlier swaps move themes. From A, B, C, an entry
        // putting C at 0 gives C, B, A; one putting A at 1 then finds A at 2 and gives C, A, B. A
        // sortIndex outside the list updates the values and leaves the place alone.
        const int i = FindThemeIndex(themes, entry.tId);
        if (i < 0) {
            continue;
        }
        ExternalThemeData& theme = themes[size_t(i)];
        theme.themeName = entry.tName;
        theme.themePrice = entry.tPrice;
        theme.canDisplay = entry.canDisplay == 1;
        theme.priceType = ExternalThemePriceType(entry.priceType);
        theme.secondaryPriceType = ExternalThemePriceType(entry.altPriceType);
        theme.secondaryPrice = entry.altPrice;
        if (entry.sortIndex >= 0 && entry.sortIndex < int(themes.size())) {
            std::swap(themes[size_t(entry.sortIndex)], themes[size_t(i)]);
        }
    }
}

namespace {

/// At most one decimal, and none when it is nought: 2.5, 12.3, 3.
std::string OneDecimal(double value) {
    // 12.345 becomes 123.45, rounds to 123 and prints as 12.3; 2.96 rounds to 30 tenths and prints
    // as 3.
    const double tenths = std::round(value * 10) / 10;
    return tenths == std::floor(tenths) ? fmt::format("{}", int64_t(tenths)) : fmt::format("{:.1f}", tenths);
}

} // namespace

std::string ChangePriceFormat(int value) {
    if (value >= 1'000'000) {
        return OneDecimal(value / 1'000'000.0) + " M";
    }
    if (value >= 10'000) {
        return OneDecimal(value / 1'000.0) + " K";
    }
    return std::to_string(value);
}

int DiscountedPrice(int price, int secondaryPrice, int adsWatched) {
    // Also guards the division below. With a price of 100 and 4 videos, each one watched takes off
    // 25, so two leave 50.
    if (secondaryPrice == 0) {
        return price;
    }
    // The remote document may set a video price or count that would otherwise pay the player.
    return std::max(0, price - adsWatched * (price / secondaryPrice));
}

std::string TrialTimeText(float seconds) {
    // Both parts round down: 719.5 seconds gives 11 and 59, and the last half second already reads
    // 00:00.
    const int minutes = int(std::floor(seconds / 60));
    const int rest = int(std::floor(std::fmod(seconds, 60.0f)));
    return fmt::format("{:02}:{:02} Remaining", minutes, rest);
}
