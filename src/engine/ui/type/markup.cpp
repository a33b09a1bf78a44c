#include "engine/ui/type/markup.h"

#include <algorithm>

#include "engine/data/format.h"

namespace {

/// Longer than "<color=#RRGGBBAA>", or the name of any colour.
constexpr size_t kLongestTag = 32;

/// The tags that are open at some point of a text.
class OpenTags {
public:
    /// Takes a tag off the front of the text, if it starts with one that is known.
    bool TakeTag(std::string_view& text) {
        // Only so far: a text of many '<' and no '>' is read in time linear in its length.
        const size_t end = text.front() == '<' ? text.substr(0, kLongestTag).find('>') : std::string_view::npos;
        if (end == std::string_view::npos || !Apply(text.substr(1, end - 1))) {
            return false;
        }
        text.remove_prefix(end + 1);
        return true;
    }

    Emphasis Current() const {
        return {.color = colors.empty() ? std::nullopt : std::optional(colors.back()), .bold = bold > 0};
    }

private:
    bool Apply(std::string_view tag) {
        constexpr std::string_view kColor = "color=";
        if (tag == "b") {
            ++bold;
        } else if (tag == "/b") {
            bold = std::max(0, bold - 1);
        } else if (tag == "/color") {
            colors.resize(std::max<size_t>(colors.size(), 1) - 1);
        } else if (const auto color =
                       tag.starts_with(kColor) ? Color::Parse(tag.substr(kColor.size())) : std::nullopt) {
            colors.push_back(*color);
        } else {
            return false;
        }
        return true;
    }

    std::vector<Color> colors;
    int bold = 0;
};

} // namespace

MarkedText ParseMarkup(std::string_view text, bool readTags) {
    MarkedText marked;
    OpenTags tags;
    while (!text.empty()) {
        if (readTags && tags.TakeTag(text)) {
            continue;
        }
        const std::string_view upToNextTag = text.substr(0, text.find('<', 1));
        marked.characters += DecodeUtf8(upToNextTag);
        marked.emphasis.resize(marked.characters.size(), tags.Current());
        text.remove_prefix(upToNextTag.size());
    }
    return marked;
}
