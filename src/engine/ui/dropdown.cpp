/*
 * Keeps a choice among options, shows it in the caption and builds the list to pick from anew at
 * each click. Open puts a canvas on top with a covering button and a card of scrolling rows; a
 * click beside the card closes the list, and one on a row also sets the value. `list` refers to
 * the open canvas, so Close must run before Open overwrites it.
 */
#include "engine/ui/controls.h"
#include "engine/ui/ui_layout.h"

namespace {

constexpr int kAboveEverything = 10000;
constexpr float kGap = 6;
constexpr float kPadding = 6;
constexpr float kRadius = 12;
constexpr float kMostRowsShown = 6.5f;
constexpr float kTextSize = 22;

} // namespace

void Dropdown::SetOptions(std::vector<std::string> newOptions) {
    options = std::move(newOptions);
    Close();
    SetValue(value);
}

void Dropdown::SetValue(int wanted, Notify notify) {
    const int before = value;
    // With no options the upper bound is -1, which the outer max turns into 0; std::clamp does not
    // allow such bounds.
    value = std::max(0, std::min(wanted, int(options.size()) - 1));
    if (caption) {
        caption->text = options.empty() ? "" : options[value];
    }
    if (value != before && notify == Notify::Yes) {
        onChanged.Emit(value);
    }
}

void Dropdown::OnDisable() {
    if (list) {
        list->Destroy();
    }
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    Close();
    Open();
}

void Dropdown::Close() {
    if (list) {
        list->SetActive(false);
        list->Destroy();
    }
}

void Dropdown::Open() {
    list = AddCanvas(GetObject(), "List", kAboveEverything);
    Button& outside = AddRect(*list, "Outside").Add<Button>();
    outside.showsState = false;
    outside.keys = {Key::Escape};
    outside.onClick.Connect(this, &Dropdown::Close);

    const Rect onScreen = Get<UiRect>()->ScreenRect();
    const Rect own{onScreen.min / Canvas::ScreenScale(), onScreen.max / Canvas::ScreenScale()};
    const float rowHeight = std::min(own.Size().y, 2 * kTextSize);
    // With rows 44 high, 10 options give 44 * 6.5 + 12 = 298, so a row cut in half shows that the
    // list goes on; 3 options give 144.
    const float height = rowHeight * std::min(float(options.size()), kMostRowsShown) + 2 * kPadding;
    const float below = own.min.y - kGap - height;
    // Drops down if the card stays on the screen, else opens above the control: with own.min.y at
    // 200 and a height of 298, `below` is -104.
    const Vec2 corner(own.min.x, below >= 0 ? below : own.max.y + kGap);
    Object& card = AddRect(*list, "Card", Place::At(Anchor::kBottomLeft, corner, {own.Size().x, height}));
    // The list lies on a canvas of its own, but reads the way of the panel that it drops from.
    card.Get<UiRect>()->mirrored = IsMirrored(GetObject());
    AddRect(card, "Shadow", Place::Fill(-12)).Add<Image>(Color{0, 0, 0, 0.4f}, Sprite::SoftShadow(kRadius, 16));
    // Catches presses on the card's padding, which would otherwise reach Outside and close the
    // list.
    AddRect(card, "Ground").Add<Image>(listColor, Sprite::Rounded(kRadius)).blocksPresses = true;

    Object& view = AddRect(card, "View", Place::Fill(kPadding));
    view.Add<Mask>();
    Object& rows = AddRect(view, "Rows", Place::Top(0));
    rows.Add<Layout>().fitHeight = true;
    view.Add<ScrollView>().content = rows.Get<UiRect>();
    for (int option = 0; option < int(options.size()); ++option) {
        AddRow(rows, option, rowHeight);
    }
}

void Dropdown::AddRow(Object& rows, int option, float height) {
    Object& row = AddRect(rows, options[option], Place::Sized(0, height));
    row.Add<Image>(Lerp(listColor, textColor, option == value ? 0.18f : 0), Sprite::Rounded(kRadius - kPadding / 2));
    AddRect(row, "Label", Place::Fill({12, 0, 12, 0})).Add<Text>(options[option], kTextSize, textColor).align =
        caption ? caption->align : Anchor::kLeft;
    row.Add<Button>().onClick.Connect(this, [this, option] {
        Close();
        SetValue(option, Notify::Yes);
    });
}
