#pragma once

#include <map>
#include <utility>

#include "engine/scene/scene.h"

namespace kit {

/// Makes a thing once for each key and hands out that one ever after. Each call site keeps its own table. For things
/// that depend on their key alone, so that a restarted game cannot tell.
template <class Key, class Make>
const auto& Memo(const Key& key, Make make) {
    static std::map<Key, decltype(make())> made;
    const auto found = made.find(key);
    return found != made.end() ? found->second : made.emplace(key, make()).first->second;
}

/// As Memo, but made again for each scene that runs: for things that a rule may change while its map runs, such as
/// materials, so that an edit never outlives its map or reaches the objects of another.
template <class Key, class Make>
const auto& SceneMemo(const Key& key, Make make) {
    static Ref<Object> madeFor;
    static std::map<Key, decltype(make())> made;
    if (madeFor.Get() != &Scene::Root()) {
        made.clear();
        madeFor = Scene::Root();
    }
    const auto found = made.find(key);
    return found != made.end() ? found->second : made.emplace(key, make()).first->second;
}

} // namespace kit
