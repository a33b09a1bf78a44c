#pragma once

#include <map>
#include <utility>

namespace kit {

/// Makes a thing once for each key and hands out that one ever after. Each call site keeps its own table. For things
/// that depend on their key alone, so that a restarted game cannot tell.
template <class Key, class Make>
const auto& Memo(const Key& key, Make make) {
    static std::map<Key, decltype(make())> made;
    const auto found = made.find(key);
    return found != made.end() ? found->second : made.emplace(key, make()).first->second;
}

} // namespace kit
