/*
 * Answers questions about a text's size and fit from a shaped block that is kept between calls.
 */
#include "engine/ui/graphic.h"

#include "engine/data/format.h"
#include "engine/ui/type/text_block.h"

Vec2 Text::PreferredSize(float width) const {
    // The block measures in multiples of the letter size: a width of 240 at size 24 goes in as 10.
    return Block().Measure(wrap ? width / size : 0) * size;
}

std::string Text::Plain() const {
    return EncodeUtf8(ParseMarkup(text, markup).characters);
}

bool Text::Overflows() const {
    return Block().Fit({Get<UiRect>()->Size(), size, align, wrap, shrinkToFit}).overflows;
}

TextBlock& Text::Block() const {
    const Numerals drawn = westernDigits ? Numerals::Western : numerals;
    // Size and colour are not compared, as the block is made without them.
    if (!block || !block->Shows(text, markup, drawn)) {
        block = std::make_shared<TextBlock>(text, markup, drawn);
    }
    return *block;
}
