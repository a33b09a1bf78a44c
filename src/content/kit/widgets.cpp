// Surfaces, text, layouts and the small motions.

#include "content/kit/widgets.h"

#include "game/core/localization.h"
#include "game/ui/small_motions.h"

namespace kit {
namespace {

// Builds the basic pieces of a screen: plates, pictures, text, layouts and scrolling areas, with a
// few small motions. The public builders add a named rectangle to a parent, put components on it
// and return the part a caller is likely to change. Text goes through AddText and scrolling areas
// through AddScrollView, so a change there reaches the whole family. The motions are private
// components that work from their enable, update and disable callbacks, and the functions at the
// end attach them.
constexpr float kScrollBarRoom = 12;

// Restarts from 86% on each enable, so a tween cut short by hiding leaves no odd size behind for
// the next showing. OutBack runs a little past full size before it settles, and the unscaled tween
// does not depend on the speed of game time.
class PopIn : public Component {
public:
    void OnEnable() override {
        GetObject().SetLocalScale(0.86f);
        tween = Tween::Scale(GetObject(), Vec3(1), 0.18f).With(Ease::OutBack).Unscaled();
    }
    void OnDisable() override { tween.Stop(); }

private:
    Tween tween;
};

// The sine is mapped to 0..1, so the scale runs from 1 to 1 + amount and does not dip below
// natural size: 0.08 gives 1 to 1.08, about once a second (2π / 6). It overwrites the local scale
// on each update, so another scale set on the same object, PopIn's included, is lost.
class Pulse : public Component {
public:
    explicit Pulse(float amount) : amount(amount) {}
    void OnUpdate() override { GetObject().SetLocalScale(1 + amount * (0.5f + 0.5f * std::sin(Time::RealNow() * 6))); }
    void OnDisable() override { GetObject().SetLocalScale(1.0f); }

private:
    float amount;
};

class KeyboardHint : public Component {
public:
    explicit KeyboardHint(Fade& fade) : fade(fade) {}
    // Changes the alpha and leaves the object active. Deactivating it would stop these updates,
    // and the hint could not return when the player goes back to the keyboard.
    void OnUpdate() override { fade->alpha = Input::IsTouchMode() ? 0 : 1; }

private:
    Ref<Fade> fade;
};

Text& AddText(Object& parent, std::string_view name, std::string_view words, Place place, const TextStyle& style) {
    auto& text = AddRect(parent, name, place).Add<Text>(std::string(words), style.size, style.color);
    text.align = style.align;
    text.outlineWidth = style.outline ? 2 : 0;
    return text;
}

ScrollParts AddScrollView(Object& parent, std::string_view name, Place place, Layout::Kind kind, float spacing) {
    const bool horizontal = kind == Layout::Kind::Row;
    Object& object = AddRect(parent, name, place);
    object.Add<Mask>();
    // Starts with no length along the scrolling axis. The layout's fitWidth or fitHeight then
    // sizes it to its entries, which tells the view how far it can scroll. A grid counts as
    // vertical here, like a column.
    Object& content = AddRect(object, "Content", horizontal ? Place::Left(0) : Place::Top(0));
    auto& layout = content.Add<Layout>(kind, spacing, Margins{.right = horizontal ? 0 : kScrollBarRoom});
    layout.fitWidth = horizontal;
    layout.fitHeight = !horizontal;
    auto& view = object.Add<ScrollView>();
    view.content = content.Get<UiRect>();
    view.horizontal = horizontal;
    return {object, view, content};
}

Object& AddDecoration(Object& parent, std::string_view name, Place place, Color color, Sprite sprite) {
    Object& object = AddRect(parent, name, place);
    // Keeps a parent's layout from arranging the decoration as if it were an entry, so it stays at
    // the place given.
    object.Get<UiRect>()->ignoreLayout = true;
    object.Add<Image>(color, std::move(sprite));
    return object;
}

} // namespace

Object& Card(Object& parent, std::string_view name, Place place, Color color, float radius) {
    Object& card = AddRect(parent, name, place);
    card.Add<Image>(color, Sprite::Rounded(radius));
    return card;
}

Object& FloatingCard(Object& parent, std::string_view name, Place place, Color color) {
    constexpr float kRadius = 20;
    Object& card = AddRect(parent, name, place);
    // The negative margins push the shadow outside the card: 16 at the sides, 10 above and 22
    // below, so it seems to fall downwards. Shadow, plate and edge are added in drawing order, and
    // a caller's content comes after them. The images sit on these children, so the card's own
    // object has none to recolour.
    AddDecoration(card, "Shadow", Place::Fill({-16, -10, -16, -22}), {0, 0, 0, 0.4f}, Sprite::SoftShadow(kRadius, 16));
    Image& plate = *AddDecoration(card, "Plate", Place::Fill(), color, Sprite::Rounded(kRadius)).Get<Image>();
    plate.bottomColor = color.Shaded(0.82f);
    plate.blocksPresses = true;
    AddDecoration(card, "Edge", Place::Fill(), {1, 1, 1, 0.13f}, Sprite::Rounded(kRadius, 2));
    return card;
}

Image& Disc(Object& parent, std::string_view name, Place place, Color color) {
    return AddRect(parent, name, place).Add<Image>(color, Sprite::Circle());
}

Image& Icon(Object& parent, std::string_view name, std::string_view pictogram, Place place) {
    return Icon(parent, name, Sprite::Pictogram(pictogram), place);
}

Image& Icon(Object& parent, std::string_view name, const Sprite& sprite, Place place) {
    auto& image = AddRect(parent, name, place).Add<Image>(Color{}, sprite);
    image.keepAspect = true;
    return image;
}

Image& Portrait(Object& parent, std::string_view name, const Sprite& sprite, Place place) {
    Object& paper = Card(parent, name, place, theme::kPaper, 10);
    paper.Get<Image>()->bottomColor = theme::kPaper.Shaded(0.88f);
    return Icon(paper, "Picture", sprite, Place::Fill(4));
}

Object& Rays(Object& parent, Place place, Color color) {
    constexpr int kPairs = 6;
    // One polygon holds two opposite wedges that meet at the centre. Turning it by 180 * i / 6
    // gives 0, 30 and so on to 150 degrees, which makes twelve evenly spaced rays from six
    // objects.
    const Sprite pair = Sprite::Polygon({{0.5f, 0.5f}, {0.43f, 1}, {0.57f, 1}, {0.5f, 0.5f}, {0.57f, 0}, {0.43f, 0}});
    Object& holder = AddRect(parent, "Rays", place);
    Object& wheel = AddRect(holder, "Wheel");
    wheel.Add<Rotaterays>().rotationSpeed = 20;
    for (int i = 0; i < kPairs; ++i) {
        AddDecoration(wheel, "Ray", Place::Fill(), color, pair).SetLocalEuler({0, 0, 180.0f * float(i) / kPairs});
    }
    return holder;
}

Text& Label(Object& parent, std::string_view name, std::string_view english, Place place, TextStyle style) {
    Text& text = AddText(parent, name, english, place, style);
    text.GetObject().Add<LocalizeText>();
    return text;
}

Text& Readout(Object& parent, std::string_view name, std::string_view words, Place place, TextStyle style) {
    Text& text = AddText(parent, name, words, place, style);
    text.wrap = false;
    // With markup off, a name that contains tag-like characters shows them as typed instead of
    // being read as formatting.
    text.markup = false;
    return text;
}

Text& NameReadout(Object& parent, std::string_view name, Place place, TextStyle style) {
    Text& text = Readout(parent, name, "", place, style);
    text.westernDigits = true;
    return text;
}

Object& Row(Object& parent, std::string_view name, Place place, float spacing, Vec2 align) {
    Object& row = AddRect(parent, name, place);
    row.Add<Layout>(Layout::Kind::Row, spacing).align = align;
    return row;
}

Object& Column(Object& parent, std::string_view name, Place place, float spacing, Vec2 align) {
    Object& column = AddRect(parent, name, place);
    column.Add<Layout>(Layout::Kind::Column, spacing).align = align;
    return column;
}

Object& Grid(Object& parent, std::string_view name, Place place, Vec2 cellSize, float spacing) {
    Object& grid = AddRect(parent, name, place);
    grid.Add<Layout>(Layout::Kind::Grid, spacing).cellSize = cellSize;
    return grid;
}

ScrollParts ScrollList(Object& parent, std::string_view name, Place place, float spacing) {
    return AddScrollView(parent, name, place, Layout::Kind::Column, spacing);
}

ScrollParts ScrollGrid(Object& parent, std::string_view name, Place place, Vec2 cellSize, float spacing) {
    const ScrollParts parts = AddScrollView(parent, name, place, Layout::Kind::Grid, spacing);
    // AddScrollView has no parameter for the cell size, so it is set here, before any entry is
    // added.
    parts.content.Get<Layout>()->cellSize = cellSize;
    return parts;
}

ScrollParts ScrollRow(Object& parent, std::string_view name, Place place, float spacing) {
    return AddScrollView(parent, name, place, Layout::Kind::Row, spacing);
}

void PopsIn(Object& object) {
    object.Add<PopIn>();
}

void Pulses(Object& object, float amount) {
    object.Add<Pulse>(amount);
}

void OnlyWithKeys(Object& object) {
    auto& fade = object.Add<Fade>();
    // The Fade must exist before KeyboardHint, which keeps a reference to it. It lets presses
    // through, so a hint does not get in the way of the control beneath it.
    fade.blocksPresses = false;
    object.Add<KeyboardHint>(fade);
}

Object& AsRect(Object& object, Place place) {
    // An object that already has a rectangle keeps it with its other settings, and just the place
    // changes. Calling this twice therefore does not add a second UiRect.
    if (const Ref<UiRect> rect = object.Get<UiRect>()) {
        rect->place = place;
    } else {
        object.Add<UiRect>(place);
    }
    return object;
}

} // namespace kit
