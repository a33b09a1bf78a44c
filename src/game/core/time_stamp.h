#pragma once

#include <optional>
#include <string>
#include <string_view>

/// A moment as saves keep it: the decimal text of a 64-bit count of 100 ns ticks since the year 1 (UTC), with the top
/// bit set to mark a local time.
std::string TimeStamp(double unixSeconds);
std::string TimeStampNow();

/// Seconds since 1970; nothing for text that is no time stamp.
std::optional<double> ReadTimeStamp(std::string_view stamp);
/// How long ago a saved moment was; nothing when there is none.
std::optional<double> SecondsSince(const std::optional<std::string>& stamp);
