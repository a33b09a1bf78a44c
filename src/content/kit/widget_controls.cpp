// Buttons, bars, switches, sliders, drop-downs and text fields.

#include "content/kit/widgets.h"

namespace kit {
namespace {

constexpr float kControlRadius = 12;

/// The coloured body of a button, darkening downwards whatever colour the rules give it.
Button& AddButton(Object& parent, std::string_view name, Place place, Color color, float radius = kControlRadius) {
    // The shade and the edge are translucent layers over the card, so they suit any colour it is
    // given. The Button sits on the card's object, and callers hang their icons and lettering on
    // that.
    Object& object = Card(parent, name, place, color, radius);
    Card(object, "Shade", Place::Fill(), {0, 0, 0, 0}, radius).Get<Image>()->bottomColor = Color{0, 0, 0, 0.22f};
    AddRect(object, "Edge").Add<Image>(Color{1, 1, 1, 0.16f}, Sprite::Rounded(radius, 1.5f));
    return object.Add<Button>();
}

/// Lettering that suits a control of this height.
float TextSizeFor(const Place& place) {
    // A place without a height of its own, such as one that fills its parent, gets the body size.
    // Otherwise a button 52 high gets 22.9, while heights below about 36 are held at 16 and those
    // above about 68 at 30.
    return place.size.y > 0 ? std::clamp(place.size.y * 0.44f, theme::kSmallSize, 30.0f) : theme::kBodySize;
}

/// A button with a pictogram at its left end; the caller adds the text.
std::pair<Button&, Image&> AddIconedButton(Object& parent, std::string_view name, std::string_view pictogram,
                                           Place place, Color color) {
    Button& button = AddButton(parent, name, place, color);
    // BesideIcon repeats this factor of 1.25, so change both together. At a height of 52 the icon
    // is 28.6 wide and ends at 38.6, and the text starts at 42.6.
    const float side = TextSizeFor(place) * 1.25f;
    return {button, Icon(button.GetObject(), "Icon", pictogram, at::Left(10, 0, side, side))};
}

Place BesideIcon(const Place& place) {
    return Place::Fill({TextSizeFor(place) * 1.25f + 14, 2, 10, 2});
}

// One of the two states of a Switch: a pill with its knob. Switch stacks both at the same place
// and lets the Toggle choose between them.
Object& AddSwitchLook(Object& toggle, std::string_view name, Color track, Place knob) {
    Object& look = Card(toggle, name, at::Right(0, 0, 60, 32), track, 16);
    Disc(look, "Knob", knob, theme::kText);
    return look;
}

} // namespace

Button& TextButton(Object& parent, std::string_view name, std::string_view english, Place place, Color color) {
    Button& button = AddButton(parent, name, place, color);
    Label(button.GetObject(), "Label", english, Place::Fill({10, 2, 10, 2}), {.size = TextSizeFor(place)});
    return button;
}

Button& IconButton(Object& parent, std::string_view name, std::string_view symbol, Place place, Color color) {
    Button& button = AddButton(parent, name, place, color, 10);
    const float size = place.size.y > 0 ? place.size.y * 0.56f : theme::kHeadingSize;
    Readout(button.GetObject(), "Label", symbol, Place::Fill(), {.size = size});
    return button;
}

Button& CloseButton(Object& parent, Place place) {
    // The height sets both the rounding and the length of the strokes, so the place needs a fixed
    // height, and a square one makes a circle. At 40 the radius is 20 and the strokes are 20 long.
    const float side = place.size.y;
    Button& button = AddButton(parent, "Close", place, theme::kAccent, side / 2);
    for (const float angle : {45.0f, -45.0f}) {
        Card(button.GetObject(), "Stroke", Place::Sized(side * 0.5f, 4), theme::kText, 2).SetLocalEuler({0, 0, angle});
    }
    // Sets the key directly instead of through BindKey, so no key cap is drawn.
    button.keys = {Key::Escape};
    return button;
}

// Makes an object clickable without adding any look to it.
Button& Pressable(Object& object) {
    return object.Add<Button>();
}

ButtonParts PriceButton(Object& parent, std::string_view name, std::string_view price, Place place, Money money) {
    const bool isCash = money == Money::Cash;
    // The pair holds references, so the const here applies to the pair and not to the button and
    // icon, which remain changeable.
    const auto [button, icon] = AddIconedButton(parent, name, isCash ? theme::kCashIcon : theme::kBlitzIcon, place,
                                                isCash ? theme::kCash : theme::kBlitz);
    return {button, Readout(button.GetObject(), "Label", price, BesideIcon(place), {.size = TextSizeFor(place)}), icon};
}

ButtonParts VideoButton(Object& parent, std::string_view name, std::string_view english, Place place) {
    const auto [button, icon] = AddIconedButton(parent, name, theme::kVideoIcon, place, theme::kVideo);
    return {button, Label(button.GetObject(), "Label", english, BesideIcon(place), {.size = TextSizeFor(place)}), icon};
}

ButtonParts HudButton(Object& parent, std::string_view name, std::string_view pictogram, std::string_view english,
                      Key key, Place place) {
    constexpr float kCaptionHeight = 20;
    Button& button = AddButton(parent, name, place, theme::kGlass, 16);
    Object& object = button.GetObject();
    // With a caption the icon keeps 26 units free below it, and without one it is inset by 9 at
    // top and bottom alike. The label is made in either case, because ButtonParts refers to it.
    Image& icon = Icon(object, "Icon", pictogram, Place::Fill({10, 9, 10, english.empty() ? 9 : kCaptionHeight + 6}));
    Text& label = Label(object, "Label", english, Place::Bottom(kCaptionHeight, 4, 3), {.size = 14});
    // A long translation stays on one line, as the caption has the height of just one.
    label.wrap = false;
    if (key != Key::None) {
        BindKey(button, key);
    }
    return {button, label, icon};
}

// Adds to the control's keys without replacing those it already has, and hangs a small cap with
// the key's name on its corner.
void BindKey(Control& control, Key key) {
    control.keys.push_back(key);
    const std::string keyName = Input::KeyName(key);
    // The cap grows with the name: one letter gives 18, raised to the minimum of 22, and five
    // letters give 50.
    const float width = std::max(22.0f, 10 + 8 * float(keyName.size()));
    Object& cap = Card(control.GetObject(), "Key", at::TopLeft(-8, -9, width, 20), theme::kPaper, 6);
    // The cap overhangs the corner by its negative distances. A layout on the control must leave
    // it there and not line it up with the other children.
    cap.Get<UiRect>()->ignoreLayout = true;
    Readout(cap, "KeyName", keyName, Place::Fill(), {.size = 13, .color = theme::kInk}).westernDigits = true;
    OnlyWithKeys(cap);
}

// The count starts empty, and the caller fills it in through the returned text. The dot juts 6
// units out of the parent's top right corner.
Text& Badge(Object& parent, std::string_view name) {
    Object& dot = Disc(parent, name, at::TopRight(-6, -6, 22, 22), theme::kDanger).GetObject();
    dot.Get<UiRect>()->ignoreLayout = true;
    return Readout(dot, "Count", "", Place::Fill(1), {.size = 14});
}

Image& Bar(Object& parent, std::string_view name, Place place, Color color) {
    // Half the height rounds the ends fully, up to the usual control radius. A place without a
    // height falls back to 6.
    const float radius = place.size.y > 0 ? std::min(place.size.y / 2, kControlRadius) : 6;
    Object& track = Card(parent, name, place, theme::kWell.Shaded(0.7f), radius);
    // Returns the fill and not the track, since the fill is what shows the value. It is inset by
    // 2, and its radius is 2 smaller so that the two curves stay parallel; the minimum of 1 serves
    // very thin bars.
    return *Card(track, "Fill", Place::Fill(2), color, std::max(radius - 2, 1.0f)).Get<Image>();
}

Toggle& Switch(Object& parent, std::string_view name, std::string_view english, Place place) {
    Object& object = AddRect(parent, name, place);
    // The inset of 68 is the 60 of the switch and a gap of 8.
    Label(object, "Label", english, Place::Fill({0, 0, 68, 0}), {.align = Anchor::kLeft});
    Object& off = AddSwitchLook(object, "Off", theme::kDisabled, at::Left(4, 0, 24, 24));
    Object& on = AddSwitchLook(object, "On", theme::kCash, at::Right(4, 0, 24, 24));
    // Both looks cover the same place, so one has to be hidden; as built, the switch shows Off.
    on.SetActive(false);
    auto& toggle = object.Add<Toggle>();
    toggle.onLook = on;
    toggle.offLook = off;
    return toggle;
}

Slider& SliderBar(Object& parent, std::string_view name, Place place, float minValue, float maxValue) {
    Object& object = AddRect(parent, name, place);
    // Anchored to both ends with no extra width, the groove spans the whole place whatever its
    // size, and stays 12 high.
    const Place groove{.anchorMin = Anchor::kLeft, .anchorMax = Anchor::kRight, .size = {0, 12}};
    Object& track = Card(object, "Track", groove, theme::kWell, 6);
    Object& fill = Card(track, "Fill", Place::Fill(), theme::kAccent, 6);
    // The handle is a child of the track, like the fill, so both move in the track's coordinates.
    // At 28 it stands out 8 above and below the groove.
    Image& handle = Disc(track, "Handle", Place::Sized(28, 28), theme::kText);
    auto& slider = object.Add<Slider>();
    slider.minValue = minValue;
    slider.maxValue = maxValue;
    slider.fill = fill.Get<UiRect>();
    slider.handle = handle.Get<UiRect>();
    return slider;
}

Dropdown& DropDown(Object& parent, std::string_view name, Place place, std::vector<std::string> options) {
    Object& object = Card(parent, name, place, theme::kQuiet, kControlRadius);
    // The right inset of 36 keeps a long choice clear of the arrow, which takes up 14 to 30 units
    // from that edge.
    Text& caption = Readout(object, "Label", "", Place::Fill({14, 2, 36, 2}), {.align = Anchor::kLeft});
    AddRect(object, "Arrow", at::Right(14, 0, 16, 10))
        .Add<Image>(theme::kText, Sprite::Polygon({{0, 1}, {1, 1}, {0.5f, 0}}));
    auto& dropdown = object.Add<Dropdown>();
    dropdown.caption = caption;
    dropdown.listColor = theme::kRow;
    dropdown.textColor = theme::kText;
    dropdown.SetOptions(std::move(options));
    return dropdown;
}

InputField& TextField(Object& parent, std::string_view name, std::string_view englishHint, Place place) {
    Object& object = Card(parent, name, place, theme::kWell, kControlRadius);
    AddRect(object, "Edge").Add<Image>(theme::kQuiet, Sprite::Rounded(kControlRadius, 2));
    const Place inside = Place::Fill({14, 2, 14, 2});
    // What the player types shows as they typed it, figures and all, in every language.
    Text& typed = NameReadout(object, "Label", inside, {.size = TextSizeFor(place), .align = Anchor::kLeft});
    // The hint shares the inset and alignment of the typed text, so it stands where the typing
    // will appear. The field gets it as a whole object, but the typed label as a Text.
    Text& hint = Label(object, "Hint", englishHint, inside, {.color = theme::kDisabled, .align = Anchor::kLeft});
    auto& field = object.Add<InputField>();
    field.label = typed;
    field.placeholder = hint.GetObject();
    return field;
}

} // namespace kit
