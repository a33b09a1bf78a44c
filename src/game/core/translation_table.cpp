#include "game/core/translation_table.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "engine/data/format.h"

namespace {

constexpr std::string_view kRightToLeftMark = " -1";
constexpr std::string_view kPlace = "{}";
/// Reads from the right and shows nothing.
constexpr std::string_view kArabicLetterMark = "\u061C";
/// Far beyond any real table; a header or a file past these is taken for damage.
constexpr size_t kMostColumns = 64;
constexpr size_t kMostBytes = 16u << 20;
/// Answers of Knows kept at most, before they are forgotten and gathered again.
constexpr size_t kMostKnown = 1024;

std::string KeyOf(std::string_view english) {
    std::string key = ReplaceAll(ToLower(english), "  ", " ");
    if (key.starts_with(' ')) {
        key.erase(0, 1);
    }
    if (key.ends_with(' ')) {
        key.pop_back();
    }
    return key;
}

/// Translations are not highlighted, so they are looked up without the game's highlighting tags.
std::string WithoutHighlights(std::string_view english) {
    std::string text(english);
    for (const char* colour : {"00ff00", "00FF00", "FED801", "34FF00", "FFD800"}) {
        text = ReplaceAll(text, std::string("<color=#") + colour + ">", "");
    }
    return text.size() == english.size() ? text : ReplaceAll(text, "</color>", "");
}

std::vector<std::string> WordsAroundPlaces(std::string_view text) {
    return Split(ReplaceAll(text, kPlace, "\t"), '\t');
}

/// What stands between the given words in a text. None unless the text has them all, with something in each place.
std::optional<std::vector<std::string>> Fillings(std::string_view text, const std::vector<std::string>& words) {
    const std::string lower = ToLower(text);
    if (!lower.starts_with(words.front()) || !lower.ends_with(words.back())) {
        return std::nullopt;
    }
    std::vector<std::string> fillings;
    size_t start = words.front().size();
    for (size_t i = 1; i < words.size(); ++i) {
        const size_t end = i + 1 == words.size() ? lower.size() - words[i].size() : lower.find(words[i], start + 1);
        if (end == std::string::npos || end <= start) {
            return std::nullopt;
        }
        fillings.emplace_back(text.substr(start, end - start));
        start = end + words[i].size();
    }
    return fillings;
}

/// Where the name ends in a name told apart from another of the same name by a letter, as "Amelia B.": the letter
/// follows the name, which is all that has a row.
std::optional<size_t> LetteredNameEnd(std::string_view text) {
    constexpr std::string_view kLetterMark = " X.";
    if (text.size() <= kLetterMark.size()) {
        return std::nullopt;
    }
    const size_t end = text.size() - kLetterMark.size();
    const bool isLetter = std::isupper(static_cast<unsigned char>(text[end + 1])) != 0;
    return text[end] == ' ' && isLetter && text.ends_with('.') ? std::optional(end) : std::nullopt;
}

/// Two English letters in a row.
bool HasWord(std::string_view text) {
    const auto isLetter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    return std::ranges::adjacent_find(text, [&](char a, char b) { return isLetter(a) && isLetter(b); }) != text.end();
}

} // namespace

void TranslationTable::Offer(std::string_view header) {
    offered.clear();
    for (const std::string& name : Split(Trim(header), '\t')) {
        offered.push_back(ReplaceAll(name, kRightToLeftMark, ""));
    }
}

bool TranslationTable::Add(std::string_view text) {
    if (text.size() > kMostBytes) {
        return false;
    }
    known.clear();
    const std::vector<std::string> lines = Split(ReplaceAll(text, "\r\n", "\n"), '\n');
    std::vector<std::string> columns = Split(lines.front(), '\t');
    if (columns.size() > kMostColumns) {
        return false;
    }
    for (std::string& name : columns) {
        if (Contains(name, kRightToLeftMark)) {
            name = ReplaceAll(name, kRightToLeftMark, "");
            rightToLeftLanguages.push_back(name);
        }
    }
    if (languages.empty()) {
        for (const std::string& name : columns) {
            if (offered.empty() || std::ranges::count(offered, name)) {
                languages.push_back(name);
            }
        }
    }
    // A table in none of our languages has nothing to give.
    if (languages.empty()) {
        return false;
    }
    // Where each of our languages stands in this text, if it has it at all.
    std::vector<size_t> columnOf;
    for (const std::string& language : languages) {
        columnOf.push_back(size_t(std::ranges::find(columns, language) - columns.begin()));
    }
    for (size_t line = 1; line < lines.size(); ++line) {
        const std::vector<std::string> cells = Split(lines[line], '\t');
        if (cells.front().empty()) {
            continue;
        }
        std::vector<std::string> row;
        for (const size_t column : columnOf) {
            row.push_back(column < std::min(columns.size(), cells.size()) ? cells[column] : "");
        }
        if (Contains(cells.front(), kPlace) && KeyOf(cells.front()) != kPlace) {
            std::vector<std::string> words = WordsAroundPlaces(KeyOf(cells.front()));
            const bool isBare = words.front().empty() && words.back().empty();
            patterns.push_back({std::move(words), row, isBare});
        }
        spelledRows.emplace(cells.front(), row);
        rows.emplace(KeyOf(cells.front()), std::move(row));
    }
    std::ranges::stable_sort(patterns, std::greater(),
                             [](const Pattern& pattern) { return pattern.row.front().size(); });
    return true;
}

bool TranslationTable::IsRightToLeft(int language) const {
    return size_t(language) < languages.size() && std::ranges::count(rightToLeftLanguages, languages[size_t(language)]);
}

std::string TranslationTable::Translate(std::string_view english, int language) const {
    const std::string plain = language == 0 ? std::string(english) : WithoutHighlights(english);
    const auto row = rows.find(KeyOf(plain));
    if (row == rows.end()) {
        // A lettered name reads as the name alone does, and keeps the letter, also where it fills a composed line. In
        // a language that reads from the right, the Latin letter is kept to the name, where it would otherwise run on
        // into the figures after it, as the rent that they paid, and read with them.
        if (const std::optional<size_t> end = LetteredNameEnd(plain);
            language != 0 && end && rows.contains(KeyOf(plain.substr(0, *end)))) {
            const std::string name = Translate(plain.substr(0, *end), language) + plain.substr(*end);
            return IsRightToLeft(language) ? std::string(kArabicLetterMark) + name + std::string(kArabicLetterMark)
                                           : name;
        }
        return language == 0 ? plain : TranslateComposed(plain, language);
    }
    const auto spelled = spelledRows.find(plain);
    const std::string& translation = (spelled == spelledRows.end() ? row : spelled)->second.at(size_t(language));
    return translation.empty() ? std::string(english) : translation;
}

bool TranslationTable::Knows(std::string_view english) const {
    std::string text(english);
    if (const auto answer = known.find(text); answer != known.end()) {
        return answer->second;
    }
    const std::string plain = WithoutHighlights(english);
    const std::optional<size_t> nameEnd = LetteredNameEnd(plain);
    const bool knows = rows.contains(KeyOf(plain)) || (nameEnd && rows.contains(KeyOf(plain.substr(0, *nameEnd)))) ||
                       std::ranges::any_of(patterns, [&](const Pattern& pattern) {
                           const auto fillings = Fillings(Trim(plain), pattern.words);
                           return fillings && (!pattern.isBare || KnowsEvery(*fillings));
                       });
    if (known.size() >= kMostKnown) {
        known.clear();
    }
    known.emplace(std::move(text), knows);
    return knows;
}

// A part with no word in it, such as an amount, needs no row.
bool TranslationTable::KnowsEvery(const std::vector<std::string>& fillings) const {
    return std::ranges::all_of(fillings,
                               [&](const std::string& filling) { return !HasWord(filling) || Knows(filling); });
}

std::string TranslationTable::TranslateComposed(const std::string& english, int language) const {
    if (const size_t end = english.find('\n'); end != std::string::npos) {
        return Translate(english.substr(0, end), language) + '\n' + Translate(english.substr(end + 1), language);
    }
    for (const Pattern& pattern : patterns) {
        const std::optional<std::vector<std::string>> fillings = Fillings(Trim(english), pattern.words);
        if (!fillings || (pattern.isBare && !KnowsEvery(*fillings))) {
            continue;
        }
        const std::vector<std::string> words = WordsAroundPlaces(pattern.row.at(size_t(language)));
        if (words.size() != pattern.words.size()) {
            continue;
        }
        std::string translation = words.front();
        for (size_t i = 0; i < fillings->size(); ++i) {
            translation += Translate((*fillings)[i], language) + words[i + 1];
        }
        return translation;
    }
    return english;
}
