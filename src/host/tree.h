#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/storage.h"

namespace host {

using Json = nlohmann::ordered_json;
using Path = std::vector<std::string>;

/// Reads JSON text in time linear in its size, with the keys of each object in the order written; a key written twice
/// keeps its first place and its last value. Nothing for text that is no JSON.
std::optional<Json> ReadJson(std::string_view text);
/// A document's body, which the host wrote: throws when it is no JSON.
Json ReadDocument(std::string_view body);

/// A key of the tree: not empty, at most 768 bytes, with none of ". $ # [ ] /" and no control characters.
bool IsValidKey(std::string_view key);
/// "a/b/c" into its keys; leading, trailing and doubled slashes are ignored. Nothing when a key is invalid.
std::optional<Path> ParsePath(std::string_view text);
std::string JoinPath(const Path& path, size_t count = std::string::npos);

/// Which subtrees are kept as one document each, such as "leagues/*/groups/*". A path that no pattern reaches is kept
/// in the document of its first key.
class Layout {
public:
    explicit Layout(std::vector<std::string> patterns);

    /// How many keys of the path name its document, or nothing when the path lies above documents.
    std::optional<size_t> DocumentLength(const Path& path) const;

private:
    std::vector<Path> patterns;
};

/// The JSON tree, over the documents of one transaction. Null stands for absent; empty objects vanish.
class Tree {
public:
    Tree(Transaction& transaction, const Layout& layout) : transaction(transaction), layout(layout) {}

    Json Get(const Path& path);
    bool Exists(const Path& path) { return !Get(path).is_null(); }
    /// Null removes.
    void Set(const Path& path, Json value);
    /// Sets each key of the object under the path; the path's other keys stay.
    void Update(const Path& path, const Json& object);
    void Remove(const Path& path) { Set(path, nullptr); }
    /// The keys under a path, without reading what lies under them when they are documents.
    std::vector<std::string> Keys(const Path& path);

private:
    void Distribute(const Path& path, Json value);

    Transaction& transaction;
    const Layout& layout;
};

/// Drops nulls and empty objects, at any depth.
Json Pruned(Json value);

} // namespace host
