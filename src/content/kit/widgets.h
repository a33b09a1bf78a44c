#pragma once

// The parts that screens are made of. Each adds a named child to `parent` and returns what a rule needs of it:
//
//     const kit::DialogParts dialog = kit::Dialog(map.dialogs, "Kiosk", "Buy the kiosk?", {480, 300});
//     kiosk.rent = kit::Readout(dialog.body, "Rent", "$0", Place::Top(40), {.color = theme::kCashText});
//     kit::PriceButton(dialog.body, "Buy", "$500", at::Bottom(0, 0, 200, 52)).button.onClick.Connect(&kiosk,
//     &Kiosk::Buy);
//
// Buttons make no sound of their own; their handlers do.

#include <string>
#include <string_view>
#include <vector>

#include "content/kit/theme.h"
#include "engine/ui/controls.h"
#include "game/ui/tabbed_page.h"

namespace kit {

// Surfaces and pictures.

/// A rounded plate with no children.
Object& Card(Object& parent, std::string_view name, Place place, Color color = theme::kCard,
             float radius = theme::kRadius);
/// A card that floats over the world or a backdrop: it has a shadow and a bright edge, and takes presses.
Object& FloatingCard(Object& parent, std::string_view name, Place place, Color color = theme::kCard);
Image& Disc(Object& parent, std::string_view name, Place place, Color color);
Image& Icon(Object& parent, std::string_view name, std::string_view pictogram, Place place);
Image& Icon(Object& parent, std::string_view name, const Sprite& sprite, Place place);
/// The picture of an item, on paper. The Image returned is the picture's.
Image& Portrait(Object& parent, std::string_view name, const Sprite& sprite, Place place);
/// Slowly turning rays, to put behind a reward.
Object& Rays(Object& parent, Place place, Color color = theme::kGold.WithAlpha(0.22f));

// Text.

struct TextStyle {
    float size = theme::kBodySize;
    Color color = theme::kText;
    Vec2 align = Anchor::kCenter;
    /// For text straight over the world.
    bool outline = false;
};

/// English words, kept translated. Change them with Localize.
Text& Label(Object& parent, std::string_view name, std::string_view english, Place place, TextStyle style = {});
/// A number or a name, on one line and exactly as it is set.
Text& Readout(Object& parent, std::string_view name, std::string_view text, Place place, TextStyle style = {});
/// A name that a player chose, with its figures as they were typed in any language.
Text& NameReadout(Object& parent, std::string_view name, Place place, TextStyle style = {});

// Layouts. They skip hidden children; size those with Place::Sized or Place::Flex.

Object& Row(Object& parent, std::string_view name, Place place, float spacing = theme::kGap,
            Vec2 align = Anchor::kCenter);
Object& Column(Object& parent, std::string_view name, Place place, float spacing = theme::kGap,
               Vec2 align = Anchor::kTop);
Object& Grid(Object& parent, std::string_view name, Place place, Vec2 cellSize, float spacing = theme::kGap);

struct ScrollParts {
    Object& object;
    ScrollView& view;
    /// Add the entries here.
    Object& content;
};

ScrollParts ScrollList(Object& parent, std::string_view name, Place place, float spacing = 8);
ScrollParts ScrollGrid(Object& parent, std::string_view name, Place place, Vec2 cellSize, float spacing = theme::kGap);
ScrollParts ScrollRow(Object& parent, std::string_view name, Place place, float spacing = 8);

// Buttons. The Image on a button's own object gives its colour, and its text is the child "Label".

Button& TextButton(Object& parent, std::string_view name, std::string_view english, Place place,
                   Color color = theme::kAccent);
/// Shows one pictogram, or a sign such as "+".
Button& IconButton(Object& parent, std::string_view name, std::string_view symbol, Place place,
                   Color color = theme::kQuiet);
/// A round cross, which Esc presses too.
Button& CloseButton(Object& parent, Place place = at::TopRight(12, 12, 44, 44));
/// Makes any rectangle a button, without a look of its own.
Button& Pressable(Object& object);

struct ButtonParts {
    Button& button;
    Text& label;
    Image& icon;
};

enum class Money { Cash, Blitz };

ButtonParts PriceButton(Object& parent, std::string_view name, std::string_view price, Place place,
                        Money money = Money::Cash);
/// Asks for a rewarded video.
ButtonParts VideoButton(Object& parent, std::string_view name, std::string_view english, Place place);
/// A square button over the world, with its caption inside and its key on a corner.
ButtonParts HudButton(Object& parent, std::string_view name, std::string_view pictogram, std::string_view english,
                      Key key = Key::None, Place place = Place::Sized(72, 72));
/// Lets a key press the control, and shows that key on its top left corner, except to a player who uses touch.
void BindKey(Control& control, Key key);
/// A small red dot on the top right corner, with room for a count.
Text& Badge(Object& parent, std::string_view name = "Badge");

// Other controls.

/// The Image returned is the fill: set its `fillAmount`.
Image& Bar(Object& parent, std::string_view name, Place place, Color color = theme::kGold);
/// An on-off switch at the right of its place, with its words to the left.
Toggle& Switch(Object& parent, std::string_view name, std::string_view english, Place place);
Slider& SliderBar(Object& parent, std::string_view name, Place place, float minValue = 0, float maxValue = 1);
Dropdown& DropDown(Object& parent, std::string_view name, Place place, std::vector<std::string> options = {});
InputField& TextField(Object& parent, std::string_view name, std::string_view englishHint, Place place);

// Larger pieces.

struct ListRowParts {
    Object& object;
    Image& icon;
    Text& title;
    Text& detail;
    /// A row for figures and buttons, gathered at the right.
    Object& trailing;
};

/// Turns a rectangle, such as a prefab's root, into a list's row: a picture, two lines of text and room for controls.
ListRowParts ListRow(Object& row, float height = 72, float trailingWidth = 240);

struct DialogStyle {
    /// A cross that Esc presses too. It hides the dialog; connect more to `close` if the rules must know.
    bool closable = true;
    /// A pictogram before the title.
    std::string_view icon;
    /// The game may put it up of its own accord (`UnrequestedCard`).
    bool unrequested = false;
};

struct DialogParts {
    /// Starts hidden.
    Object& object;
    Object& card;
    Text& title;
    /// The room under the title.
    Object& body;
    /// Empty unless it is closable.
    Ref<Button> close;
};

/// A card in the middle of a dimmed screen, which frees the cursor and covers all that is under it.
DialogParts Dialog(Object& parent, std::string_view name, std::string_view englishTitle, Vec2 size,
                   DialogStyle style = {});

/// A hidden pill that fits itself round one line of text. Show and hide the text's parent. It makes way for dialogs.
Text& Toast(Object& parent, std::string_view name, Place place, Color color = theme::kGlass,
            float size = theme::kBodySize);

/// A tab's button, with a TabLook. With a pictogram, its words are left-aligned beside it.
Button& TabButton(Object& parent, std::string_view name, std::string_view english, Place place,
                  std::string_view pictogram = {});
/// Turns a rectangle, such as a prefab's root, into such a button.
Button& MakeTabButton(Object& object, std::string_view english, std::string_view pictogram = {});

/// A strip of tabs along the top or the left, and their pages. The rules select a tab through what Add returns.
class TabbedPage {
public:
    enum class Side { Top, Left };

    TabbedPage(Object& parent, std::string_view name, Place place, Side side = Side::Top, float tabWidth = 180);

    /// Adds a button with this name, and a hidden page named after it with "_Panel".
    StorePanelReference Add(std::string_view name, std::string_view english, std::string_view pictogram = {});

    Object& object;
    /// Scrolls when the tabs do not fit.
    Object& buttons;
    Object& pages;

private:
    Vec2 tabSize;
};

/// Makes the object spring up whenever it is shown.
void PopsIn(Object& object);
/// Makes the object swell and shrink, to draw the eye.
void Pulses(Object& object, float amount = 0.08f);
/// Fades the object out while the player uses touch: for hints about keys.
void OnlyWithKeys(Object& object);

/// Gives a prefab's root its rectangle.
Object& AsRect(Object& object, Place place = Place::Fill());

} // namespace kit
