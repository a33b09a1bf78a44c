/*
 * Turns Unix seconds into a decimal text of ticks, ten million to the second, and back. Writing
 * sets a mark in the top bit, and reading strips the top two bits, so a count reads the same with
 * or without the mark.
 */
#include "game/core/time_stamp.h"

#include "engine/data/format.h"
#include "engine/scene/time.h"

namespace {

constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int64_t kTicksAt1970 = 621'355'968'000'000'000;
constexpr uint64_t kLocalTimeMark = uint64_t(1) << 63;
constexpr uint64_t kTickBits = (uint64_t(1) << 62) - 1;

} // namespace

std::string TimeStamp(double unixSeconds) {
    // 1.5 seconds become 15,000,000 ticks past the count for 1970.
    const int64_t ticks = kTicksAt1970 + int64_t(unixSeconds * kTicksPerSecond);
    // The top bit is the sign, so the text begins with a minus.
    return std::to_string(int64_t(uint64_t(ticks) | kLocalTimeMark));
}

std::string TimeStampNow() {
    return TimeStamp(Time::Utc());
}

std::optional<double> ReadTimeStamp(std::string_view stamp) {
    const std::optional<int64_t> number = ParseLong(stamp);
    if (!number) {
        return std::nullopt;
    }
    return double(int64_t(uint64_t(*number) & kTickBits) - kTicksAt1970) / kTicksPerSecond;
}

std::optional<double> SecondsSince(const std::optional<std::string>& stamp) {
    const std::optional<double> moment = ReadTimeStamp(stamp.value_or(""));
    return moment ? std::optional(Time::Utc() - *moment) : std::nullopt;
}
