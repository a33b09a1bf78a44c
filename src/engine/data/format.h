#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Numbers, times and texts, the same in every locale. For all else there is fmt::format.

/// Writes a number by a pattern such as "##0.##", "###.00" or "00": a 0 always shows a digit, a # only a needed one,
/// and a comma groups thousands. Halves round away from zero.
std::string FormatNumber(double value, std::string_view pattern);
/// Keeps the seven digits that a float really has, so that 2.675f rounds up.
std::string FormatNumber(float value, std::string_view pattern);
std::string FormatNumber(int value, std::string_view pattern);
/// The shortest text that reads back as this number: "2.5", "3".
std::string FormatNumber(float value);

/// "01:05" for 65 seconds; never below "00:00".
std::string FormatMinutesSeconds(float seconds);
/// "01:01:05" for 3665 seconds; never below zero.
std::string FormatHoursMinutesSeconds(double seconds);
/// "1H : 5M" for 65 seconds: the game clock shows a second as a minute.
std::string FormatGameDuration(float seconds);

/// Writes seconds since 1970 by a pattern of yyyy, MMMM, MMM, MM, dd, HH, mm and ss.
std::string FormatDate(double unixSeconds, std::string_view pattern);
/// Reads what FormatDate writes with the same pattern.
std::optional<double> ParseDate(std::string_view text, std::string_view pattern);

std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

/// Keeps empty pieces.
std::vector<std::string> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
bool Contains(std::string_view text, std::string_view part);

/// Broken sequences become the replacement character.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
