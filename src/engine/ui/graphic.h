#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "engine/ui/type/markup.h"
#include "engine/ui/ui_rect.h"

class TextBlock;

/// Fills its rectangle with a picture or a colour.
class Image final : public Component {
public:
    enum class Fill { Horizontal, Vertical, Radial };

    explicit Image(Color color = {}, Sprite sprite = {}) : color(color), sprite(std::move(sprite)) {}

    Color color;
    Sprite sprite;
    /// Blends from `color` at the top to this at the bottom.
    std::optional<Color> bottomColor;
    /// Pictograms and model pictures always keep their shape.
    bool keepAspect = false;
    /// How much shows: from the left, from the bottom, or clockwise from the top.
    float fillAmount = 1;
    Fill fill = Fill::Horizontal;
    /// It takes presses, even when transparent, and so covers what lies under it. Controls always do.
    bool blocksPresses = false;
    /// A rounded hole over this rectangle, grown by `cutOutMargin`, that shows and lets through what is under it.
    Ref<UiRect> cutOut;
    float cutOutMargin = 6;
};

/// How the letters of a sign look, standing for its material: shared by the signs that wear it, and swapped as a whole,
/// as by day and by night or for a theme.
struct TextLook {
    Color face;
    Color outline{0, 0, 0, 0};
    /// As `Text::outlineWidth`.
    float outlineWidth = 0;
};

/// Shaped text in its rectangle. It understands <b>, <color=#RRGGBB> and <color=name>, pictograms and right-to-left
/// scripts, which it takes in reading order.
class Text final : public Component {
public:
    explicit Text(std::string text = {}, float size = 24, Color color = {})
        : text(std::move(text)), size(size), color(color) {}

    std::string text;
    float size;
    Color color;
    Vec2 align = Anchor::kCenter;
    bool wrap = true;
    /// Text that is too big for its rectangle shrinks, down to half its size.
    bool shrinkToFit = true;
    /// Off for what the player typed.
    bool markup = true;
    float outlineWidth = 0;
    Color outlineColor{0, 0, 0, 0.6f};
    /// When set, its colours and outline stand for the three fields above.
    std::shared_ptr<const TextLook> look;
    /// A blinking bar stands before the character at this position; -1 for none.
    int caret = -1;
    /// The characters between this position and the caret are marked as selected; -1 for none.
    int selectionStart = -1;

    /// On for the names of keys, which show their digits as the keyboard has them printed, and the like.
    bool westernDigits = false;

    /// How every other text draws its digits, as the player's language wants them.
    static inline Numerals numerals = Numerals::Western;

    /// The room it needs when wrapped at this width; on one line for 0.
    Vec2 PreferredSize(float width = 0) const;
    /// The text without its tags.
    std::string Plain() const;
    /// Even at its smallest it does not fit its rectangle, and so is cut off.
    bool Overflows() const;

    /// For the engine: the shaped form of the current text.
    TextBlock& Block() const;

private:
    mutable std::shared_ptr<TextBlock> block;
};

/// Fades everything on and below its object.
class Fade final : public Component {
public:
    explicit Fade(float alpha = 1) : alpha(alpha) {}

    float alpha;
    /// Off: presses pass through the whole tree.
    bool blocksPresses = true;
};

/// Hides, and keeps presses from, whatever its children have outside its rectangle.
class Mask final : public Component {};
