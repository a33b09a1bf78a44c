#include "platform/realtime_database.h"

#include <fmt/format.h>

#include "engine/data/log.h"
#include "engine/data/value.h"
#include "engine/math/random.h"
#include "engine/scene/time.h"

namespace {

/// In the order of their codes, so that later keys sort after earlier ones.
constexpr std::string_view kPushLetters = "-0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz";

int64_t NowMs() {
    return int64_t(Time::Utc() * 1000);
}

} // namespace

std::string DatabaseValue::Text() const {
    try {
        const Value value = Value::Parse(json);
        return value.GetKind() == Value::Kind::String ? value.AsString() : json;
    } catch (const DataError&) {
        return json;
    }
}

std::string RealtimeDatabase::NewPushKey() {
    int64_t now = NowMs();
    // Two pushes in one millisecond still sort in their order.
    if (now <= lastPushMs) {
        now = lastPushMs;
        ++pushCount;
    } else {
        pushCount = 0;
    }
    lastPushMs = now;
    std::string key(8, '-');
    for (int i = 7; i >= 0; --i) {
        key[size_t(i)] = kPushLetters[size_t(now % 64)];
        now /= 64;
    }
    for (int i = 0; i < 2; ++i) {
        key += kPushLetters[size_t(pushCount >> (6 * (1 - i)) & 63)];
    }
    for (int i = 0; i < 10; ++i) {
        key += kPushLetters[size_t(Random::Range(0, 64))];
    }
    return key;
}
