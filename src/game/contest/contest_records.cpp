/*
 * Turns the host's leaderboard node into rows, orders rows by score, and converts contest dates
 * between text and milliseconds. ParseTopUsers reads the fields of each child through TextOr and
 * IntOr, which also answer for absent or differently typed values, so an odd field does not cost
 * the row. Sorting is a separate call, left to the caller.
 */
#include "game/contest/contest_records.h"

#include <algorithm>
#include <limits>

#include "engine/data/format.h"
#include "engine/data/value.h"
#include "game/base/names.h"

namespace {

// Leaves out the closing Z, which ParseContestDate strips and FormatContestDate appends.
constexpr std::string_view kDatePattern = "yyyy-MM-ddTHH:mm:ss";

// Null counts as absent. A value of another kind comes back as its JSON text, so the number 42
// gives "42".
std::string TextOr(const Value& entry, std::string_view key, std::string fallback) {
    const Value* found = entry.Find(key);
    if (!found || found->IsNull()) {
        return fallback;
    }
    return found->GetKind() == Value::Kind::String ? found->AsString() : found->Json();
}

int IntOr(const Value& entry, std::string_view key) {
    const Value* found = entry.Find(key);
    if (!found) {
        return 0;
    }
    double number = 0;
    if (found->GetKind() == Value::Kind::Int) {
        number = double(found->AsInt());
    } else if (found->GetKind() == Value::Kind::Real) {
        number = found->AsReal();
    } else if (found->GetKind() == Value::Kind::String) {
        number = double(ParseLong(found->AsString()).value_or(0));
    }
    // The clamp comes before the cast because converting an out-of-range double to int is
    // undefined: 3000000000 becomes 2147483647.
    return int(std::clamp(number, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())));
}

} // namespace

std::vector<TopUsersData> ParseTopUsers(const Value& node) {
    std::vector<TopUsersData> rows;
    if (node.GetKind() != Value::Kind::Record) {
        return rows;
    }
    for (const Value::Member& child : node.Members()) {
        if (child.value.GetKind() != Value::Kind::Record) {
            continue;
        }
        rows.push_back({.id = child.name,
                        .name = BoundedName(TextOr(child.value, "name", "Unknown")),
                        .score = IntOr(child.value, "score"),
                        .profileIndex = IntOr(child.value, "profileIndex"),
                        .OS = TextOr(child.value, "OS", "UnknownOS")});
    }
    return rows;
}

void SortByScore(std::vector<TopUsersData>& rows) {
    std::ranges::sort(rows, [](const TopUsersData& a, const TopUsersData& b) { return a.score > b.score; });
}

std::optional<int64_t> ParseContestDate(std::string_view text) {
    if (!text.ends_with('Z')) {
        return std::nullopt;
    }
    text.remove_suffix(1);
    const std::optional<double> seconds = ParseDate(text, kDatePattern);
    if (!seconds) {
        return std::nullopt;
    }
    return int64_t(*seconds * 1000);
}

std::string FormatContestDate(int64_t ms) {
    // Integer division drops the milliseconds: 61999 becomes 61 seconds, which ParseContestDate
    // reads back as 61000.
    return FormatDate(double(ms / 1000), kDatePattern) + "Z";
}
