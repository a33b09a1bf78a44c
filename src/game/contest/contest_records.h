#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class Value;

/// One row of the contest's leaderboard, as the host keeps it under "top_users".
struct TopUsersData {
    /// The player's device id.
    std::string id;
    std::string name;
    int score = 0;
    int profileIndex = 0;
    std::string OS;

    bool operator==(const TopUsersData&) const = default;
};

/// What a device's entry under "users" holds, as it is written at each sign-in.
struct UserData {
    std::string name;
    int score = 0;
    int profileIndex = 0;
};

/// The rows of a "top_users" node in the order the host sent them, each missing key filled in as "Unknown", 0, 0 and
/// "UnknownOS"; a number beyond 32 bits is clamped. Children that are not objects are skipped.
std::vector<TopUsersData> ParseTopUsers(const Value& node);

/// Highest score first; equal scores keep no particular order.
void SortByScore(std::vector<TopUsersData>& rows);

/// Milliseconds since 1970 (UTC) of a date written "yyyy-MM-ddTHH:mm:ssZ", or nothing when it is not written so.
std::optional<int64_t> ParseContestDate(std::string_view text);
/// The date as the host and the configuration write it: "yyyy-MM-ddTHH:mm:ssZ".
std::string FormatContestDate(int64_t ms);
