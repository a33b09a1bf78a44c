// What a client may send: the shapes of requests and entries.

#include <algorithm>

#include "host/host_parts.h"

namespace host {
namespace {

constexpr size_t kLongestName = 20;

// Counts UTF-8 characters by skipping continuation bytes, which have the form 10xxxxxx: "é" is two
// bytes but one letter.
size_t Letters(const std::string& text) {
    return size_t(std::count_if(text.begin(), text.end(), [](char letter) { return (letter & 0xC0) != 0x80; }));
}

// The type is checked first, because get throws on a value that is not a string.
bool IsKnownLeague(const Json& id, const LeagueSettings& settings) {
    return id.is_string() && std::ranges::find(settings.leagues, id.get<std::string>()) != settings.leagues.end();
}

// Refusing the rivals' mark keeps a client from joining under an id whose points PlayRivals would
// overwrite, or from removing a rival.
bool IsClientPlayerId(const Json& id) {
    return id.is_string() && IsValidKey(id.get<std::string>()) && id.get<std::string>()[0] != kRivalMark;
}

} // namespace

// Built on the first call and shared by all later ones.
const Layout& TreeLayout() {
    static const Layout layout({"newUsers/*", "newJoin/*", "removeUsers/*", "removeTestUsers/*",
                                "leagues/*/playerGroupMap/*", "leagues/*/groups/*", "leagues/*/Legends/Top",
                                "sessions/*", "identities/*", "hostState/*", "users/*", "entryOf/*"});
    return layout;
}

bool IsValidName(const Json& name) {
    if (!name.is_string()) {
        return false;
    }
    const std::string& text = name.get_ref<const std::string&>();
    // No control character, such as a NUL that would cut the name short wherever it is shown.
    const bool printable = std::ranges::none_of(
        text, [](char letter) { return static_cast<unsigned char>(letter) < 0x20 || letter == 0x7f; });
    return !text.empty() && printable && Letters(text) <= kLongestName;
}

// Refuses 3.0 as well as 3.5, since neither is stored as an integer. A number above the int64_t
// range turns negative in get and so fails a least of 0.
bool IsWholeNumber(const Json& value, int64_t least) {
    return value.is_number_integer() && value.get<int64_t>() >= least;
}

// A missing field reads as null and fails its check. Other fields are let through, unlike in
// IsValidRemoval.
bool IsValidJoin(const Json& request, const LeagueSettings& settings) {
    if (!request.is_object() || !IsKnownLeague(request.value("leagueId", Json()), settings) ||
        !IsClientPlayerId(request.value("playerId", Json()))) {
        return false;
    }
    const Json rank = request.value("groupRank", Json());
    // With 5 tiers, ranks 0 to 4 pass.
    if (!IsWholeNumber(rank, 0) || rank.get<int64_t>() >= settings.tiers) {
        return false;
    }
    const Json user = request.value("userData", Json());
    return user.is_object() && IsValidName(user.value("name", Json())) &&
           IsWholeNumber(user.value("avatar", Json()), 0) && IsWholeNumber(user.value("points", Json()), 0);
}

bool IsValidRemoval(const Json& request, const LeagueSettings& settings) {
    return request.is_object() && request.size() == 2 && IsKnownLeague(request.value("leagueId", Json()), settings) &&
           IsClientPlayerId(request.value("playerId", Json()));
}

} // namespace host
