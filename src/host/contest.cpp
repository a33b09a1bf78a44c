// The server side of the trophy contest: what a player may write to its entry, and the leaderboard.

#include <algorithm>
#include <cmath>
#include <ctime>
#include <limits>
#include <set>

#include "host/host_parts.h"

namespace host {
namespace {

const std::set<std::string> kEntryKeys = {"name", "profileIndex", "score", "OS"};
constexpr size_t kLongestPlatform = 8;
constexpr double kHeadStart = 0.05;

using Ranked = ContestRow;

/// Best first; of equal scores the lower id, so that every host agrees.
bool Before(const Ranked& a, const Ranked& b) {
    return a.Score() != b.Score() ? a.Score() > b.Score() : a.id < b.id;
}

bool HasScore(const Json& entry) {
    return entry.is_object() && IsWholeNumber(entry.value("score", Json()), 0);
}

Json Board(std::vector<Ranked> ranked, size_t rows) {
    const size_t listed = std::min(rows, ranked.size());
    std::ranges::partial_sort(ranked, ranked.begin() + ptrdiff_t(listed), Before);
    Json board = Json::object();
    auto& rowsOf = board.get_ref<Json::object_t&>();
    for (size_t i = 0; i < listed; ++i) {
        // The ids are each other's already.
        rowsOf.emplace_back(ranked[i].id, std::move(ranked[i].entry));
    }
    return board;
}

const Path kTopPath = {"top_users"};

/// Writes the board unless it stands so already.
void WriteBoard(Tree& tree, const Json& board, const Json& top) {
    if (board != top && !(board.empty() && !top.is_object())) {
        tree.Set(kTopPath, board);
    }
}

const Path kTermPath = {"hostState", "contest"};

} // namespace

std::string ContestDate(int64_t ms) {
    const auto seconds = std::time_t(ms / 1000);
    std::tm date{};
    gmtime_r(&seconds, &date);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &date);
    return text;
}

std::optional<ContestTerm> ReadContestTerm(Tree& tree) {
    const Json state = tree.Get(kTermPath);
    if (!state.is_object() || !state.value("startedAt", Json()).is_number_integer() ||
        !state.value("endsAt", Json()).is_number_integer()) {
        return std::nullopt;
    }
    return ContestTerm{state["startedAt"].get<int64_t>(), state["endsAt"].get<int64_t>()};
}

void WriteContestTerm(Tree& tree, const ContestTerm& term) {
    tree.Set(kTermPath, Json{{"startedAt", term.startMs}, {"endsAt", term.endMs}});
}

bool Contest::IsValidEntryUpdate(const Json& update) const {
    if (!update.is_object() || update.empty()) {
        return false;
    }
    for (const auto& [key, value] : update.items()) {
        bool valid = false;
        if (key == "name") {
            valid = IsValidName(value);
        } else if (key == "profileIndex") {
            valid = IsWholeNumber(value, 0) && value.get<int64_t>() < settings.avatars;
        } else if (key == "score") {
            valid = IsWholeNumber(value, 0) && value.get<int64_t>() <= std::numeric_limits<int32_t>::max();
        } else if (key == "OS") {
            valid = value.is_string() && !value.get_ref<const std::string&>().empty() &&
                    value.get_ref<const std::string&>().size() <= kLongestPlatform;
        }
        if (!valid) {
            return false;
        }
    }
    return true;
}

bool Contest::OnEntryChanged(Tree& tree, const std::string& id, const Json& entry) const {
    const Path topPath = {"top_users"};
    Json top = tree.Get(topPath);
    if (!top.is_object()) {
        top = Json::object();
    }
    const bool listed = top.contains(id);
    if (!HasScore(entry)) {
        // A name or an avatar of a player with no points yet: nobody to rank.
        return false;
    }
    bool rankAll = false;
    std::vector<Ranked> ranked;
    for (const auto& [key, row] : top.items()) {
        if (key != id) {
            ranked.push_back({key, row});
        }
    }
    if (listed) {
        // A listed player who lost points may now be behind somebody who is not listed.
        rankAll =
            entry["score"].get<int64_t>() < top[id].value("score", int64_t(0)) && top.size() >= size_t(settings.rows);
    }
    ranked.push_back({id, entry});
    const Json board = Board(std::move(ranked), size_t(settings.rows));
    if (board != top) {
        tree.Set(topPath, board);
    }
    return rankAll;
}

Json Contest::Rivals() const {
    Json rivals = Json::object();
    const double span = double(std::max<int64_t>(1, endMs - startMs));
    // Rivals come with a head start, so that nobody who joins finds them idle.
    const double played = kHeadStart + (1 - kHeadStart) * std::clamp(double(nowMs - startMs) / span, 0.0, 1.0);
    // Each tournament has its own names, each rival its own.
    const uint64_t first = Hash("contest@" + std::to_string(startMs));
    for (int i = 0; i < settings.rivals; ++i) {
        const std::string id = kRivalMark + std::string("c") + std::to_string(i);
        const uint64_t hash = Hash(id + "@" + std::to_string(startMs));
        // From a twentieth of the best to the best, spread evenly so that every place is somebody's.
        const double pace = settings.rivals > 1 ? 1.0 - 0.95 * double(i) / double(settings.rivals - 1) : 1.0;
        // Steps of 7 go through all 40 names before one comes again.
        rivals[id] = {{"name", RivalName(first % 40 + 7 * uint64_t(i))},
                      {"profileIndex", int(hash / 7 % uint64_t(std::max(1, settings.avatars)))},
                      {"score", std::llround(double(settings.rivalBest) * pace * played)},
                      {"OS", "A"}};
    }
    return rivals;
}

void ContestCandidates::Consider(const std::string& id, const std::string& body) {
    Json entry = ReadJson(body).value_or(Json());
    if (!HasScore(entry)) {
        return;
    }
    ++scored;
    best.push_back({id, std::move(entry)});
    // Now and then the best are set apart from the rest, which are dropped: linear in the entries read.
    if (best.size() >= 2 * rows + 64) {
        std::ranges::nth_element(best, best.begin() + ptrdiff_t(rows), Before);
        best.resize(rows);
    }
}

const std::vector<ContestRow>& ContestCandidates::Best() {
    const size_t listed = std::min(rows, best.size());
    std::ranges::partial_sort(best, best.begin() + ptrdiff_t(listed), Before);
    best.resize(listed);
    return best;
}

bool Contest::Rank(Tree& tree, ContestCandidates& found) const {
    const Json top = tree.Get(kTopPath);
    std::vector<Ranked> ranked;
    std::set<std::string> taken;
    const auto take = [&](const std::string& id) {
        if (id.empty() || id[0] == kRivalMark || !taken.insert(id).second) {
            return;
        }
        Json entry = tree.Get({"users", id});
        if (HasScore(entry)) {
            ranked.push_back({id, std::move(entry)});
        }
    };
    const std::vector<ContestRow>& best = found.Best();
    for (const ContestRow& candidate : best) {
        take(candidate.id);
    }
    // Those on the board now hold the entries that changed since they were read.
    if (top.is_object()) {
        for (const auto& row : top.items()) {
            take(row.key());
        }
    }
    Json rivals = Rivals();
    for (auto& [id, entry] : rivals.get_ref<Json::object_t&>()) {
        ranked.push_back({id, std::move(entry)});
    }
    const Json board = Board(std::move(ranked), size_t(settings.rows));
    WriteBoard(tree, board, top);
    if (!found.Full()) {
        // Every entry with points was a candidate.
        return true;
    }
    // Any other entry stood behind the last candidate when it was read; the board's last row must still stand
    // before it, or where it stood.
    if (board.size() < size_t(settings.rows)) {
        return false;
    }
    const auto& last = board.get_ref<const Json::object_t&>().back();
    return !Before(best.back(), Ranked{last.first, last.second});
}

bool Contest::PlayRivals(Tree& tree) const {
    const Json top = tree.Get(kTopPath);
    Json rivals = Rivals();
    bool enough = true;
    std::vector<Ranked> ranked;
    if (top.is_object()) {
        for (const auto& [id, row] : top.items()) {
            if (id.empty() || id[0] != kRivalMark) {
                ranked.push_back({id, row});
            } else if (!rivals.contains(id) || rivals[id]["score"].get<int64_t>() < row.value("score", int64_t(0))) {
                // Rivals only gain, from one tournament's start to its end, unless the clock or the settings went
                // back.
                enough = false;
            }
        }
    }
    for (auto& [id, entry] : rivals.get_ref<Json::object_t&>()) {
        ranked.push_back({id, std::move(entry)});
    }
    // An entry off the board stood behind every row of it, and still does, since the rivals only gained.
    WriteBoard(tree, Board(std::move(ranked), size_t(settings.rows)), top);
    return enough;
}

bool Contest::HasKeptBoard(Tree& tree) const {
    return tree.Exists({"past_top_users", ContestDate(endMs)});
}

void Contest::KeepBoard(Tree& tree, ContestCandidates& found) const {
    // The rivals end where they would have been at the end, whenever the host comes to close it.
    const Contest atEnd(settings, endMs, {startMs, endMs});
    atEnd.Rank(tree, found);
    const Json board = tree.Get(kTopPath);
    if (board.is_object() && !board.empty()) {
        tree.Set({"past_top_users", ContestDate(endMs)}, board);
    }
}

void Contest::ClearScores(Tree& tree, const std::vector<std::pair<std::string, std::string>>& page) {
    for (const auto& [key, body] : page) {
        Json entry = ReadJson(body).value_or(Json());
        if (entry.is_object() && entry.contains("score")) {
            entry.erase("score");
            tree.Set({"users", key.substr(key.find('/') + 1)}, entry);
        }
    }
}

ContestTerm Contest::StartNext(Tree& tree) const {
    const ContestTerm next = {endMs, endMs + int64_t(settings.weeks) * kWeekSeconds * 1000};
    tree.Remove(kTopPath);
    WriteContestTerm(tree, next);
    return next;
}

} // namespace host
