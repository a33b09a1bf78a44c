#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

/// Tab-separated translations: a header of language names, then a row for each text with its English first. A name
/// followed by " -1" is that of a right-to-left language. A row may hold places, as in "Clean Room {}": it
/// stands for every text with something in them, and what fills them is translated in its turn.
class TranslationTable {
public:
    /// Columns of any other language are left out of every text added from now on. `header` is a table's first line.
    void Offer(std::string_view header);
    /// The first text added decides the languages; later ones bring rows for those of them that they name. Of two rows
    /// for the same English, the first wins. A text larger than the game could ever need is refused whole.
    bool Add(std::string_view text);

    bool HasRows() const { return !rows.empty(); }
    const std::vector<std::string>& Languages() const { return languages; }
    bool IsRightToLeft(int language) const;

    /// Case and stray spaces only decide between rows that differ in nothing else. Without a row or with an empty cell,
    /// the text stays English.
    std::string Translate(std::string_view english, int language) const;
    /// Whether a row, or a row with places, stands for the text.
    bool Knows(std::string_view english) const;

private:
    struct Pattern {
        /// The English before, between and after the places, in lower case.
        std::vector<std::string> words;
        std::vector<std::string> row;
        /// Nothing but places around joining words, as "{} and {}": such a row would cut any sentence with an "and"
        /// in it, so it stands only for texts whose parts it knows.
        bool isBare = false;
    };

    std::string TranslateComposed(const std::string& english, int language) const;
    bool KnowsEvery(const std::vector<std::string>& fillings) const;

    std::vector<std::string> offered;
    std::vector<std::string> languages;
    std::vector<std::string> rightToLeftLanguages;
    /// Each under its English as it is spelled, and under the key that all its spellings share.
    std::unordered_map<std::string, std::vector<std::string>> spelledRows;
    std::unordered_map<std::string, std::vector<std::string>> rows;
    /// The wordiest first, since it is the surest match.
    std::vector<Pattern> patterns;
    /// What Knows has answered since the rows last changed: the labels that are set every frame ask it of the same few
    /// texts, and the places of every pattern are looked for in each.
    mutable std::unordered_map<std::string, bool> known;
};
