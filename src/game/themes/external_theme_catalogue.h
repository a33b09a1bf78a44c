#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/themes/external_theme_data.h"

// The rules of the theme catalogue that need no scene: the order, the visible-theme search, the remote document and
// the prices.

/// Orders the themes by id, character code by character code.
void SortThemes(std::vector<ExternalThemeData>& themes);

/// The visible theme at `index`, else the next one `increment` steps on, wrapping at both ends; -1 when none is
/// visible.
int ValidateThemeIndex(const std::vector<ExternalThemeData>& themes, int index, int increment);

/// The last theme named "Basic" or costing nothing; 0 when there is none.
int GetBasicThemeIndex(const std::vector<ExternalThemeData>& themes);
/// The first theme priced in the special event's currency; -1 when there is none.
int GetSpecialThemeIndex(const std::vector<ExternalThemeData>& themes);
/// The first theme with that id; -1 when there is none.
int FindThemeIndex(const std::vector<ExternalThemeData>& themes, std::string_view themeId);

/// Null when the text is no such document.
std::optional<RemoteExternalThemes> ParseRemoteThemes(std::string_view json);
/// Overwrites each named theme's values and moves it to its "sortIndex", in the entries' order.
void ApplyRemoteEntries(std::vector<ExternalThemeData>& themes, const std::vector<ThemeRemoteData>& entries);

/// 2500000 as "2.5 M", 12345 as "12.3 K", 9999 as "9999".
std::string ChangePriceFormat(int value);
/// What a purchase costs after the videos already watched towards the theme's video offer; never below nothing.
int DiscountedPrice(int price, int secondaryPrice, int adsWatched);
/// "11:59 Remaining".
std::string TrialTimeText(float seconds);
