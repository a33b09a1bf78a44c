/*
 * Maps a JSON tree onto stored documents and back, within one transaction. Layout tells how many
 * leading keys of a path name its document; Tree then works inside that document or, for a path
 * above documents, gathers or replaces those below it. Set and Distribute call each other until
 * each piece of a value reaches its document. Bodies are parsed by Builder, driven by the JSON
 * library's event parser, and pass through Pruned before they are written.
 */
#include "host/tree.h"

#include <algorithm>
#include <unordered_map>

namespace host {
namespace {

constexpr size_t kLongestKey = 768;

// Follows the path from its key number `from`, as the keys before it name the document. Without
// `create`, a missing key or a non-object on the way gives null and changes nothing. With it,
// whatever stands in the way gives place to an object: in {"b":5}, the path a/b/c from 1 leaves
// {"b":{"c":null}} and returns the place of c.
Json* Descend(Json& node, const Path& path, size_t from, bool create) {
    Json* at = &node;
    for (size_t i = from; i < path.size(); ++i) {
        if (!at->is_object()) {
            if (!create) {
                return nullptr;
            }
            *at = Json::object();
        }
        auto found = at->find(path[i]);
        if (found == at->end()) {
            if (!create) {
                return nullptr;
            }
            at = &(*at)[path[i]];
        } else {
            at = &*found;
        }
    }
    return at;
}

/// Adds a key that the object does not hold, without looking for it among the others.
void Append(Json& object, const std::string& key, Json value) {
    // An ordered_json object is a vector of pairs, and emplace_back skips the search for an equal
    // key, so a key already there would be stored twice. Growing the vector can also move the
    // other members, which ends pointers to them.
    object.get_ref<Json::object_t&>().emplace_back(key, std::move(value));
}

/// Builds the value as the reader goes, as the library's own builder does, but finds a key among many of an object
/// by its hash rather than by going through the keys before it.
class Builder {
public:
    using Number = Json::number_integer_t;
    using Unsigned = Json::number_unsigned_t;
    using Float = Json::number_float_t;

    // Complete only once sax_parse has returned true.
    Json result;

    bool null() { return Put(nullptr); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(Number value) { return Put(value); }
    bool number_unsigned(Unsigned value) { return Put(value); }
    bool number_float(Float value, const std::string&) { return Put(value); }
    bool string(std::string& value) { return Put(std::move(value)); }
    bool binary(Json::binary_t& value) { return Put(Json::binary(std::move(value))); }
    bool start_object(size_t) {
        Json* object = Place(Json::object());
        open.push_back({object, {}});
        return true;
    }
    // Leaves in `pending` the place for the value that follows: that of an equal earlier key, or a
    // new one at the end. So {"a":1,"b":2,"a":3} becomes {"a":3,"b":2}.
    bool key(std::string& key) {
        Open& object = open.back();
        auto& keys = object.node->get_ref<Json::object_t&>();
        if (keys.size() < kIndexedFrom) {
            const auto found = std::ranges::find(keys, key, &Json::object_t::value_type::first);
            pending = found == keys.end() ? nullptr : &found->second;
        } else {
            // Built once, when a key arrives at an object that already holds 16; from then on each
            // new key is added to it below.
            if (object.index.empty()) {
                for (size_t i = 0; i < keys.size(); ++i) {
                    object.index.emplace(keys.begin()[ptrdiff_t(i)].first, i);
                }
            }
            const auto found = object.index.find(key);
            pending = found == object.index.end() ? nullptr : &keys.begin()[ptrdiff_t(found->second)].second;
        }
        if (!pending) {
            // Must come before the key is appended: the size is still the new key's position, and
            // the text has not been moved away yet.
            if (!object.index.empty()) {
                object.index.emplace(key, keys.size());
            }
            keys.emplace_back(std::move(key), nullptr);
            pending = &keys.back().second;
        }
        return true;
    }
    bool end_object() {
        open.pop_back();
        return true;
    }
    bool start_array(size_t) {
        open.push_back({Place(Json::array()), {}});
        return true;
    }
    bool end_array() {
        open.pop_back();
        return true;
    }
    bool parse_error(size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

private:
    /// Objects of fewer keys are searched from the front, which is quicker for them.
    static constexpr size_t kIndexedFrom = 16;

    // An object or array whose end has not been read. The pointer stays good because nothing is
    // added to a parent while its child is open. The index maps a key to its position, not its
    // address, since the members move as the object grows.
    struct Open {
        Json* node;
        std::unordered_map<std::string, size_t> index;
    };

    /// Where a value goes: the top, the end of the array now open, or the key just read.
    Json* Place(Json value) {
        if (open.empty()) {
            result = std::move(value);
            return &result;
        }
        Json* node = open.back().node;
        if (node->is_array()) {
            node->get_ref<Json::array_t&>().push_back(std::move(value));
            return &node->get_ref<Json::array_t&>().back();
        }
        *pending = std::move(value);
        return pending;
    }
    bool Put(Json value) {
        Place(std::move(value));
        return true;
    }

    std::vector<Open> open;
    // Set by key() and used up by the next Place. Keys of a nested object may overwrite it, as the
    // outer value is in place by then.
    Json* pending = nullptr;
};

} // namespace

std::optional<Json> ReadJson(std::string_view text) {
    Builder builder;
    // On bad text parse_error returns false instead of throwing, which ends the parse here, and
    // the half-built result is dropped.
    if (!Json::sax_parse(text, &builder)) {
        return std::nullopt;
    }
    return std::move(builder.result);
}

Json ReadDocument(std::string_view body) {
    std::optional<Json> value = ReadJson(body);
    if (!value) {
        throw std::runtime_error("a stored document is no JSON");
    }
    return std::move(*value);
}

bool IsValidKey(std::string_view key) {
    if (key.empty() || key.size() > kLongestKey) {
        return false;
    }
    // Read as unsigned, so that the bytes of UTF-8 letters, 0x80 and up, pass; as signed values
    // they would be negative and count as control characters.
    for (const unsigned char letter : key) {
        if (letter < 0x20 || letter == 0x7f ||
            std::string_view(".$#[]/").find(char(letter)) != std::string_view::npos) {
            return false;
        }
    }
    return true;
}

std::optional<Path> ParsePath(std::string_view text) {
    Path path;
    size_t start = 0;
    // The `<=` lets a last, empty piece through, and `end + 1` then ends the loop. "/a//b/" splits
    // into "", "a", "", "b" and "", of which a and b are kept.
    while (start <= text.size()) {
        const size_t end = std::min(text.find('/', start), text.size());
        const std::string_view key = text.substr(start, end - start);
        if (!key.empty()) {
            if (!IsValidKey(key)) {
                return std::nullopt;
            }
            path.emplace_back(key);
        }
        start = end + 1;
    }
    return path;
}

std::string JoinPath(const Path& path, size_t count) {
    std::string joined;
    for (size_t i = 0; i < std::min(count, path.size()); ++i) {
        joined += (i ? "/" : "") + path[i];
    }
    return joined;
}

// Unlike ParsePath, this keeps empty pieces: a stray slash in a pattern makes an empty key, which
// no parsed path can match.
Layout::Layout(std::vector<std::string> texts) {
    for (const std::string& text : texts) {
        Path pattern;
        size_t start = 0;
        while (start <= text.size()) {
            const size_t end = std::min(text.find('/', start), text.size());
            pattern.push_back(text.substr(start, end - start));
            start = end + 1;
        }
        patterns.push_back(std::move(pattern));
    }
}

std::optional<size_t> Layout::DocumentLength(const Path& path) const {
    bool above = false;
    for (const Path& pattern : patterns) {
        size_t matched = 0;
        while (matched < pattern.size() && matched < path.size() &&
               (pattern[matched] == "*" || pattern[matched] == path[matched])) {
            ++matched;
        }
        if (matched == pattern.size()) {
            return pattern.size();
        }
        if (matched == path.size()) {
            above = true;
        }
    }
    if (above || path.empty()) {
        return std::nullopt;
    }
    return 1;
}

// Children are pruned first, so an object left with nothing goes as well: {"a":{"b":null},"c":1}
// becomes {"c":1}, and {"a":{}} becomes null. Arrays are returned as they are, because only
// objects are entered.
Json Pruned(Json value) {
    if (!value.is_object()) {
        return value;
    }
    Json kept = Json::object();
    for (auto& [key, child] : value.get_ref<Json::object_t&>()) {
        Json pruned = Pruned(std::move(child));
        if (!pruned.is_null() && !(pruned.is_object() && pruned.empty())) {
            // The keys of an object are each other's already.
            Append(kept, key, std::move(pruned));
        }
    }
    return kept.empty() ? Json() : kept;
}

Json Tree::Get(const Path& path) {
    if (const std::optional<size_t> length = layout.DocumentLength(path)) {
        const std::optional<std::string> body = transaction.Get(JoinPath(path, *length));
        if (!body) {
            return nullptr;
        }
        Json document = ReadDocument(*body);
        const Json* found = Descend(document, path, *length, false);
        return found ? *found : Json();
    }
    const std::string prefix = JoinPath(path);
    // Length of the prefix and its slash: under "a/b" it is 4, which leaves "c/d" of "a/b/c/d".
    const size_t skip = prefix.empty() ? 0 : prefix.size() + 1;
    // Held as split paths, because the byte order of whole keys is not the order of the tree: '-'
    // sorts before '/', so "a-b/1" comes between "a" and "a/1".
    std::vector<std::pair<Path, std::string>> documents;
    for (auto& [key, body] : transaction.Below(prefix)) {
        std::optional<Path> inner = ParsePath(std::string_view(key).substr(skip));
        if (inner && !inner->empty()) {
            documents.emplace_back(std::move(*inner), std::move(body));
        }
    }
    // Key by key, so that the documents under one key follow each other, and each object is built from the front.
    std::ranges::stable_sort(documents, {}, &std::pair<Path, std::string>::first);
    Json assembled;
    // The objects from the top to the last document's place, and whether each was read from a document: only such an
    // object may hold a key already.
    std::vector<std::pair<Json*, bool>> open = {{&assembled, false}};
    const Path* last = nullptr;
    for (auto& [inner, body] : documents) {
        size_t shared = 0;
        while (last && shared < last->size() && shared < inner.size() && (*last)[shared] == inner[shared]) {
            ++shared;
        }
        // Paths that share n keys share the top and n places below it. After b/1, the path b/2
        // shares one key, so the top and b stay and only 2 is added. Dropping the deeper entries
        // first also means no kept pointer is lost when Append grows the object.
        open.resize(std::min(open.size(), shared + 1));
        for (size_t depth = open.size() - 1; depth < inner.size(); ++depth) {
            // A copy, since emplace_back below may move the entries of `open`.
            auto [node, read] = open[depth];
            if (!node->is_object()) {
                *node = Json::object();
                read = false;
            }
            // In an object assembled here a key cannot be there yet: the sorted order would have
            // made it part of the shared keys. Skipping the search keeps large collections quick.
            auto found = read ? node->find(inner[depth]) : node->end();
            if (found == node->end()) {
                Append(*node, inner[depth], Json());
                open.emplace_back(&node->get_ref<Json::object_t&>().back().second, false);
            } else {
                open.emplace_back(&*found, true);
            }
        }
        *open.back().first = ReadDocument(body);
        open.back().second = true;
        last = &inner;
    }
    return assembled;
}

std::vector<std::string> Tree::Keys(const Path& path) {
    std::vector<std::string> keys;
    if (layout.DocumentLength(path)) {
        const Json node = Get(path);
        if (node.is_object()) {
            for (const auto& item : node.items()) {
                keys.push_back(item.key());
            }
        }
        return keys;
    }
    const std::string prefix = JoinPath(path);
    const size_t skip = prefix.empty() ? 0 : prefix.size() + 1;
    for (const auto& [key, body] : transaction.Below(prefix)) {
        // Under "a", the key "a/x/1" leaves "x/1" and gives "x"; without a further slash the whole
        // rest is the key.
        const std::string_view rest = std::string_view(key).substr(skip);
        const std::string first(rest.substr(0, rest.find('/')));
        if (keys.empty() || keys.back() != first) {
            keys.push_back(first);
        }
    }
    return keys;
}

void Tree::Set(const Path& path, Json value) {
    const std::optional<size_t> length = layout.DocumentLength(path);
    if (!length) {
        // The old documents go first, so a null value amounts to removal. If Distribute then
        // refuses the value, only the rollback brings them back, so its exception must leave the
        // transaction's work.
        transaction.EraseBelow(JoinPath(path));
        Distribute(path, Pruned(std::move(value)));
        return;
    }
    const std::string key = JoinPath(path, *length);
    Json document;
    // A path inside a document reads, changes and rewrites the whole document; a missing one
    // starts as null, which Descend turns into an object.
    if (*length < path.size()) {
        if (const std::optional<std::string> body = transaction.Get(key)) {
            document = ReadDocument(*body);
        }
        *Descend(document, path, *length, true) = std::move(value);
    } else {
        document = std::move(value);
    }
    // Pruning after the change also clears parents that it emptied: setting b/c to null in
    // {"b":{"c":1}} leaves nothing, and the document is erased.
    document = Pruned(std::move(document));
    if (document.is_null()) {
        transaction.Erase(key);
    } else {
        transaction.Put(key, document.dump());
    }
}

void Tree::Distribute(const Path& path, Json value) {
    if (value.is_null()) {
        return;
    }
    if (!value.is_object()) {
        throw std::invalid_argument("only an object can stand at " + JoinPath(path));
    }
    for (auto& [key, child] : value.items()) {
        Path below = path;
        below.push_back(key);
        // Checked before the key joins a path, where one with a slash would turn into two levels.
        if (!IsValidKey(key)) {
            throw std::invalid_argument("invalid key under " + JoinPath(path));
        }
        if (layout.DocumentLength(below)) {
            Set(below, std::move(child));
        } else {
            Distribute(below, std::move(child));
        }
    }
}

void Tree::Update(const Path& path, const Json& object) {
    for (const auto& [key, child] : object.items()) {
        Path below = path;
        below.push_back(key);
        // Each key is a full Set, so several keys of one document read and write it in turn, each
        // seeing the change before it.
        Set(below, child);
    }
}

} // namespace host
