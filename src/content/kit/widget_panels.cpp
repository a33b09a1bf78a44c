// List rows, dialogs, toasts and tabs.

#include "content/kit/widgets.h"
#include "game/core/sound_controller.h"
#include "game/ui/pop_up_queue.h"
#include "game/ui/toast_placement.h"

namespace kit {
namespace {

// Composes list rows, dialogs, toasts and tabbed pages from the kit's simpler builders. A builder
// adds rectangles and components under the object it is given, then hands back references through
// which the caller fills in words, adds content and connects handlers. Dialogs, toasts and tab
// pages start inactive, so they appear when a caller activates them. TabbedPage sets up its strip,
// its page area and its tab size once, and Add relies on them for the button and page it creates.
constexpr float kTitleHeight = 68;
constexpr float kDialogMargin = 24;
constexpr float kTabHeight = 46;

// The left strip is one gap wider than its buttons, because a ScrollList keeps room for the bar at
// its right. BesideTabs insets the pages by the same sum, so change the two together or the pages
// slide under the tabs.
Object& AddTabStrip(Object& page, TabbedPage::Side side, float tabWidth) {
    if (side == TabbedPage::Side::Top) {
        return ScrollRow(page, "Tabs", Place::Top(kTabHeight)).content;
    }
    return ScrollList(page, "Tabs", Place::Left(tabWidth + theme::kGap), 6).content;
}

Place BesideTabs(TabbedPage::Side side, float tabWidth) {
    return Place::Fill(side == TabbedPage::Side::Top ? Margins{.top = kTabHeight + theme::kGap}
                                                     : Margins{.left = tabWidth + theme::kGap});
}

} // namespace

ListRowParts ListRow(Object& row, float height, float trailingWidth) {
    AsRect(row, Place::Sized(0, height)).Add<Image>(theme::kRow, Sprite::Rounded(12));
    Image& icon = Portrait(row, "Portrait", {}, at::Left(8, 0, height - 16, height - 16));
    // At the default height of 72 the picture is 56 square and starts at 8, so it ends at 64 and
    // the text begins at 76. The title's band ends and the detail's begins at 54% of the height,
    // here 38.88, so the two lines never overlap.
    const float left = height + 4;
    const float right = trailingWidth + theme::kGap;
    Text& title = Label(row, "Title", "", Place::Fill({left, 6, right, height * 0.46f}), {.align = Anchor::kLeft});
    Text& detail = Label(row, "Detail", "", Place::Fill({left, height * 0.54f, right, 6}),
                         {.size = theme::kSmallSize, .color = theme::kMuted, .align = Anchor::kLeft});
    return {row, icon, title, detail, Row(row, "Trailing", Place::Right(trailingWidth, 10), 8, Anchor::kRight)};
}

DialogParts Dialog(Object& parent, std::string_view name, std::string_view englishTitle, Vec2 size, DialogStyle style) {
    Object& object = AddRect(parent, name);
    // Hidden before the card exists, so that PopIn's OnEnable runs when the dialog is shown and
    // not while it is being built.
    object.SetActive(false);
    // A card that nobody asked for leaves the HUD's keys and buttons working.
    object.Add<Image>(theme::kBackdrop).blocksPresses = !style.unrequested;
    object.Add<FreeCursor>();
    if (style.unrequested) {
        object.Add<UnrequestedCard>();
    }

    Object& card = FloatingCard(object, "Card", Place::Sized(size.x, size.y));
    card.Add<DialogCard>().shadesWhatIsUnder = true;
    PopsIn(card);
    if (!style.icon.empty()) {
        Icon(card, "TitleIcon", style.icon, at::TopLeft(20, 14, 40, 40));
    }
    Text& title = Label(card, "Title", englishTitle, Place::Top(kTitleHeight - 12, 6, 68), {.size = 30});
    Card(card, "Rule", Place::Top(2, kTitleHeight - 2, kDialogMargin), {1, 1, 1, 0.1f}, 1);
    Object& body = AddRect(card, "Body", Place::Fill({kDialogMargin, kTitleHeight + 16, kDialogMargin, kDialogMargin}));

    // Stays empty when the style is not closable. A caller that turns closable off must not
    // dereference it, and must hide the dialog by other means.
    Ref<Button> close;
    if (style.closable) {
        close = CloseButton(card);
        close->onClick.Connect(&object, [&object] {
            PlayClick();
            object.SetActive(false);
        });
    }
    return {object, card, title, body, close};
}

Text& Toast(Object& parent, std::string_view name, Place place, Color color, float size) {
    // Half the height gives fully round ends, up to a limit of 22: a pill 40 high gets a radius of
    // 20, one 60 high gets 22.
    Object& pill = Card(parent, std::string(name) + "Box", place, color, std::min(place.size.y / 2, 22.0f));
    pill.SetActive(false);
    pill.Add<ClearOfDialogs>();
    auto& layout = pill.Add<Layout>(Layout::Kind::Row, 8, Margins{20, 0, 20, 0});
    layout.align = Anchor::kCenter;
    layout.fitWidth = true;
    Text& text = Label(pill, name, "", Place::Sized(0, 0), {.size = size});
    text.wrap = false;
    return text;
}

Button& TabButton(Object& parent, std::string_view name, std::string_view english, Place place,
                  std::string_view pictogram) {
    return MakeTabButton(AddRect(parent, name, place), english, pictogram);
}

Button& MakeTabButton(Object& object, std::string_view english, std::string_view pictogram) {
    auto& look = object.Add<TabLook>();
    look.backgroundColors[0] = theme::kRow;
    look.backgroundColors[1] = theme::kAccent;
    look.labelColors[0] = Lerp(theme::kMuted, theme::kText, 0.5f);
    look.labelColors[1] = theme::kText;
    look.background = object.Add<Image>(theme::kRow, Sprite::Rounded(12));
    if (pictogram.empty()) {
        look.label = Label(object, "Label", english, Place::Fill({10, 2, 10, 2}), {.size = 18});
    } else {
        look.label = Label(object, "Label", english, Place::Fill({46, 2, 6, 2}), {.size = 18, .align = Anchor::kLeft});
        Icon(object, "Icon", pictogram, at::Left(10, 0, 28, 28));
    }
    // Comes after the background, the label and both pairs of colours are set, so that the
    // unselected look has something to apply to.
    look.Select(false);
    return object.Add<Button>();
}

// Members are initialised in the order the class declares them. The strip and the pages are
// children of `object`, so it must stay declared before them.
TabbedPage::TabbedPage(Object& parent, std::string_view name, Place place, Side side, float tabWidth)
    : object(AddRect(parent, name, place)),
      buttons(AddTabStrip(object, side, tabWidth)),
      pages(AddRect(object, "Pages", BesideTabs(side, tabWidth))),
      tabSize(tabWidth, kTabHeight) {}

StorePanelReference TabbedPage::Add(std::string_view name, std::string_view english, std::string_view pictogram) {
    Button& button = TabButton(buttons, name, english, Place::Sized(tabSize.x, tabSize.y), pictogram);
    Object& page = AddRect(pages, std::string(name) + "_Panel");
    // The first page is hidden like the others, so a caller has to select a tab before any page
    // shows.
    page.SetActive(false);
    return {button.GetObject(), page};
}

} // namespace kit
