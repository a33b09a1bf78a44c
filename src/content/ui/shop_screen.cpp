// The computer's shop, its cart and the checkout.

#include "content/ui/hud_site.h"
#include "game/ui/checkout_panel.h"
#include "game/ui/item_shop.h"

namespace {

// Width of the cart's card. The truck's load bar is derived from it: 276 - 60 = 216, which with
// the icon of 28 leaves 8 of the 252 units between the foot's margins.
constexpr float kCartWidth = 276;
// Height of a category button and of the row that holds them. The category pages begin one gap
// below it.
constexpr float kTabHeight = 46;
constexpr float kShelfWidth = 166;
/// Room for a shelf button's two marks.
constexpr float kShelfMarksWidth = 38;
// The cell size of a shelf's grid. The places in BuildItemCard are worked out for these numbers,
// so change them together.
constexpr Vec2 kItemCard{182, 250};
constexpr Color kCartLoad{0.2392157f, 0.7333333f, 0.898f, 1};
constexpr Color kCheckoutLoad{1, 0.627451f, 0.12545f, 1};

// Like the other builders here that take a lone Object, this one makes a prefab's copy and is
// paired with a name in BuildShop. The text is empty because the builder does not know which
// category the copy is for.
void BuildCategoryButton(Object& object) {
    kit::MakeTabButton(kit::AsRect(object, Place::Sized(146, kTabHeight)), "");
}

void BuildCategoryPage(Object& object) {
    auto& page = kit::AsRect(object).Add<ShopCategoryPage>();
    // The list takes 166 + 12 = 178 units and the pages start at 180. The page keeps the list's
    // content, since that is the object the buttons go into.
    page.buttons = kit::ScrollList(object, "Shelves", Place::Left(kShelfWidth + 12), 6).content;
    page.pages = AddRect(object, "ShelfPages", Place::Fill({.left = kShelfWidth + 14}));
}

void BuildShelfButton(Object& object) {
    // Tall enough for a long name on two lines, which stop short of the marks.
    kit::MakeTabButton(kit::AsRect(object, Place::Sized(0, 52)), "");
    TabLook& look = *object.Get<TabLook>();
    look.backgroundColors[0] = theme::kWell;
    look.backgroundColors[1] = theme::kQuiet;
    // Comes after both colours are set, so that the unselected look is put on with the new ones.
    look.Select(false);
    look.label->align = Anchor::kLeft;
    look.label->size = 16;
    // The right margin is 38 + 10 = 48, while the marks reach 8 + 38 = 46 units in from that edge,
    // so a long name ends 2 units short of them.
    look.label->Get<UiRect>()->place = Place::Fill({12, 4, kShelfMarksWidth + 10, 4});

    auto& marks = object.Add<ShopShelfMarks>();
    // Two icons of 18 and the gap of 2 fill the 38 units exactly. With one icon hidden, the anchor
    // keeps the other at the right.
    Object& badges = kit::Row(object, "Badges", Place::Right(kShelfMarksWidth, 8), 2, Anchor::kRight);
    marks.mustHaveMark = kit::Icon(badges, "MustHave", theme::kXpIcon, Place::Sized(18, 18)).GetObject();
    marks.lockIcon = kit::Icon(badges, "Lock", theme::kLockIcon, Place::Sized(18, 18)).GetObject();
}

void BuildShelfPage(Object& object) {
    kit::ScrollGrid(kit::AsRect(object), "Items", Place::Fill(), kItemCard);
}

void BuildItemLock(Object& object, StoreItemsValuse& card) {
    Object& lock = kit::Card(object, "Lock", Place::Fill(), theme::kWell.WithAlpha(0.5f));
    // Stops presses from reaching the quantity buttons and the cart button underneath while the
    // lock is shown.
    lock.Get<Image>()->blocksPresses = true;
    // The plate's 98 units also cover the controls, whose highest edge is 58 + 34 = 92 from the
    // card's bottom.
    Object& plate = kit::Card(lock, "Plate", Place::Bottom(98), theme::kWell);
    kit::Icon(plate, "Padlock", theme::kLockIcon, at::Top(0, 12, 34, 34));
    card.reqLevelText = kit::Label(plate, "Level", "", Place::Bottom(42, 6, 8), {.size = 17, .color = theme::kGold});
    card.lockImage = lock;
}

void BuildItemCard(Object& object) {
    kit::AsRect(object).Add<Image>(theme::kRow, Sprite::Rounded(theme::kRadius));
    auto& card = object.Add<StoreItemsValuse>();
    // From the top of the card's 250 units, the portrait takes 8 to 122, the name 123 to 153, the
    // quantity row 158 to 192 and the cart button 200 to 242.
    card.itemImage = kit::Portrait(object, "Portrait", Sprite(), Place::Top(114, 8, 8));
    // Two fields with similar names: quantaityText is this mark on the portrait, itemQuantaity the
    // count between the minus and plus buttons.
    card.quantaityText = kit::Readout(object, "Pieces", "", at::TopRight(14, 98, 60, 22),
                                      {.size = 16, .color = theme::kInk, .align = Anchor::kRight});
    Object& tag = kit::Card(object, "PriceTag", at::TopLeft(4, 4, 64, 26), theme::kCash, 9);
    card.itemPrice = kit::Readout(tag, "Price", "", Place::Fill({4, 0, 4, 0}), {.size = 17});
    card.itemName = kit::Label(object, "Name", "", Place::Top(30, 123, 8), {.size = 18});

    kit::IconButton(object, "Fewer", "−", at::BottomLeft(8, 58, 34, 34))
        .onClick.Connect(&card, &StoreItemsValuse::DecrementQuantity);
    // Starts at 1 and sits exactly between its buttons: minus ends at 8 + 34 = 42, and plus begins
    // at 42 + 32 = 74.
    card.itemQuantaity = kit::Readout(object, "Units", "1", at::BottomLeft(42, 58, 32, 34));
    kit::IconButton(object, "More", "+", at::BottomLeft(74, 58, 34, 34))
        .onClick.Connect(&card, &StoreItemsValuse::IncrementQuantity);
    card.totalPrice = kit::Readout(object, "Total", "", at::BottomRight(8, 58, 62, 34),
                                   {.size = 17, .color = theme::kCashText, .align = Anchor::kRight});

    Button& add = kit::TextButton(object, "AddToCart", "Add To Cart", Place::Bottom(42, 8, 8));
    add.onClick.Connect(&card, &StoreItemsValuse::OnAddToCartBtnPress);
    card.addToCartButton = add.GetObject();
    // The label is kept apart from the button, so that its words can change without looking for
    // the child again.
    card.addToCartLabel = add.GetObject().Find("Label")->Get<Text>();
    // Must come last, so that the lock lies over the controls built above.
    BuildItemLock(object, card);
}

// Shared by the cart's lines and the checkout's rows. It connects nothing; the caller adds the
// handler for its own kind of row.
Button& AddRemoveButton(Object& parent, Place place) {
    return kit::IconButton(parent, "Remove", "×", place, theme::kDanger);
}

void BuildCartLine(Object& object) {
    kit::AsRect(object, Place::Sized(0, 56)).Add<Image>(theme::kRow, Sprite::Rounded(10));
    auto& line = object.Add<CartItemValues>();
    line.texts.cartItemImg = kit::Portrait(object, "Portrait", Sprite(), at::Left(5, 0, 46, 46));
    // The margins keep the name clear of its neighbours: it ends 27 units above the bottom, over a
    // lower row that reaches 4 + 22 = 26, and 38 from the right, where the remove button takes 36.
    line.texts.itemName =
        kit::Label(object, "Name", "", Place::Fill({58, 4, 38, 27}), {.size = 17, .align = Anchor::kLeft});
    kit::Icon(object, "Box", "📦", at::BottomLeft(58, 7, 17, 17));
    line.texts.cartTotalUnits =
        kit::Readout(object, "Units", "", at::BottomLeft(80, 4, 40, 22), {.size = 17, .align = Anchor::kLeft});
    line.texts.cartItemPrice = kit::Readout(object, "Price", "", at::BottomRight(42, 4, 84, 22),
                                            {.size = 17, .color = theme::kCashText, .align = Anchor::kRight});
    AddRemoveButton(object, at::Right(6, 0, 30, 30)).onClick.Connect(&line, &CartItemValues::OnRemoveItemFromCart);
}

TruckLoadBar AddLoadBar(Object& parent, Place place, Color color) {
    Image& fill = kit::Bar(parent, "Load", place, color);
    // Bar returns the fill, so the percentage goes on its parent. On the fill itself, the text
    // would be laid out within the filled part instead of the whole bar.
    Text& percent =
        kit::Readout(*fill.GetObject().Parent(), "Percent", "", Place::Fill(), {.size = 16, .outline = true});
    return {fill, percent, color};
}

Object& BuildCart(const HudSite& site, Object& row, CheckoutPanel& checkout) {
    // The component goes on the site and not on the cart's card, so it does not depend on the card
    // being active.
    auto& cart = site.Add<ShopCart>();
    site.hud.cart = cart;
    Object& card = kit::Card(row, "Cart", Place::Sized(kCartWidth, 0), theme::kWell);
    kit::Label(card, "Heading", "Cart", at::TopLeft(14, 8, 130, 38), {.size = 24, .align = Anchor::kLeft});
    kit::TextButton(card, "RemoveAll", "Empty", at::TopRight(12, 12, 92, 32), theme::kQuiet)
        .onClick.Connect(&cart, &ShopCart::OnPressRemoveAllItems);
    cart.parentItemUnitPriceBar = kit::ScrollList(card, "Lines", Place::Fill({12, 54, 0, 232}), 6).content;
    cart.itemPriceUnitBar = {"CartLine", BuildCartLine};
    // Has the same margins as the list of lines, so the note appears just where the lines would
    // be.
    cart.emptyNote = kit::Label(card, "EmptyNote", "Your cart is empty.", Place::Fill({20, 54, 20, 232}),
                                {.color = theme::kDisabled})
                         .GetObject();

    // The foot's five parts need 28 + 25.2 + 33.6 + 42 + 54 = 182.8 units and four gaps of 6, so
    // 206.8 of the 214. Anchored at the bottom, the buttons stay in place if the delivery line is
    // hidden.
    Object& foot = kit::Column(card, "Foot", Place::Bottom(214, 12, 12), 6, Anchor::kBottom);
    Object& truck = AddRect(foot, "Truck", Place::Sized(0, 28));
    kit::Icon(truck, "Icon", "🚚", at::Left(0, 0, 28, 28));
    cart.load = AddLoadBar(truck, at::Right(0, 0, kCartWidth - 60, 24), kCartLoad);
    cart.deliveryChargesPriceText = BillLine(foot, "Delivery", "Delivery", theme::kText, 18);
    // BillLine returns the amount, so the whole line, words included, is its parent.
    cart.deliveryChargesCntnr = cart.deliveryChargesPriceText->GetObject().Parent();
    // Lies within the amount's own field of 6 * 18 = 108 units, from 56 to 106 in from the right,
    // so the amount has 56 units clear.
    cart.tripsText = kit::Readout(*cart.deliveryChargesCntnr, "Trips", "", Place::Right(50, 56),
                                  {.size = 18, .color = theme::kAccent, .align = Anchor::kRight});
    cart.totalBillPriceText = BillLine(foot, "CartTotal", "Total", theme::kGold, 24);
    kit::TextButton(foot, "Checkout", "Delivery options", Place::Sized(0, 42), theme::kQuiet)
        .onClick.Connect(&checkout, &CheckoutPanel::DisplayCheckoutPanel);
    // Goes straight to the cart's OnPressBuyItems without opening the checkout dialog.
    kit::TextButton(foot, "Buy", "Buy", Place::Sized(0, 54), theme::kCash)
        .onClick.Connect(&cart, &ShopCart::OnPressBuyItems);
    return card;
}

void BuildCheckoutRow(Object& object) {
    // The four squares at the right end take 4 * 34 = 136 of the 160 units, which leaves 24 for
    // the gaps.
    const kit::ListRowParts parts = kit::ListRow(object, 68, 160);
    auto& row = object.Add<CheckoutCartItemValues>();
    // The row's detail text is hidden but not removed, because the price takes over its place on
    // the next line.
    parts.detail.SetActive(false);
    Text& price = kit::Readout(object, "Price", "", parts.detail.Get<UiRect>()->place,
                               {.size = 18, .color = theme::kCashText, .align = Anchor::kLeft});
    const Place square = Place::Sized(34, 34);
    kit::IconButton(parts.trailing, "Fewer", "−", square).onClick.Connect(&row, [&row] { row.OnUpdateItemCount(-1); });
    Text& units = kit::Readout(parts.trailing, "Units", "", square);
    kit::IconButton(parts.trailing, "More", "+", square).onClick.Connect(&row, [&row] { row.OnUpdateItemCount(1); });
    AddRemoveButton(parts.trailing, square).onClick.Connect(&row, &CheckoutCartItemValues::OnRemoveItemFromCart);
    // Filled by position: title, units, price, icon. Units and price are both Text, so swapping
    // them would still compile and show each number in the other's place.
    row.texts = {parts.title, units, price, parts.icon};
}

void BuildTruckChoice(Object& column, CheckoutPanel& checkout) {
    Object& truck = kit::Card(column, "Truck", Place::Sized(0, 136), theme::kRow);
    checkout.deliveryTruckImg = kit::Portrait(truck, "Portrait", Sprite(), at::Left(10, 0, 140, 116));
    Dropdown& choice = kit::DropDown(truck, "TruckChoice", at::TopRight(10, 10, 250, 46));
    choice.onChanged.Connect(&checkout, &CheckoutPanel::OnChangeTruck);
    checkout.truckSelectionDropDown = choice;
    checkout.checkoutTruckCapacity = kit::Label(truck, "Capacity", "", at::TopRight(10, 64, 246, 28),
                                                {.color = theme::kMuted, .align = Anchor::kLeft});
    // Measured from the bottom: of the card's 136 units the bar takes 98 to 124, below the
    // drop-down at 10 to 56 and the capacity at 64 to 92.
    checkout.load = AddLoadBar(truck, at::BottomRight(10, 12, 250, 26), kCheckoutLoad);
}

void BuildCheckout(const HudSite& site, CheckoutPanel& checkout) {
    const kit::DialogParts dialog =
        kit::Dialog(site.map.dialogs, "CheckoutPanel", "Checkout", {980, 600}, {.icon = "🧾"});
    checkout.checkOutPanel = dialog.object;
    // The right margin of 440 leaves room for the delivery column of 420 and a gap of 20.
    Object& well = kit::Card(dialog.body, "Well", Place::Fill({.right = 440}), theme::kWell);
    checkout.checkoutItemsCntnr = kit::ScrollList(well, "Rows", Place::Fill({12, 12, 0, 12})).content;
    checkout.checkOutItemBarRef = {"CheckoutRow", BuildCheckoutRow};

    Object& column = kit::Column(dialog.body, "Delivery", Place::Right(420), 8);
    BuildTruckChoice(column, checkout);
    checkout.unloadingToggle = kit::Switch(column, "AutoUnloading", "Unload automatically", Place::Sized(0, 38));
    checkout.savingToggle = kit::Switch(column, "SaveSettings", "Remember these settings", Place::Sized(0, 38));
    checkout.unloadingToggle->onChanged.Connect(&checkout, &CheckoutPanel::OnChangeAutoDelivery);
    checkout.savingToggle->onChanged.Connect(&checkout, &CheckoutPanel::OnChangeDeliverySaving);
    Divider(column);
    checkout.checkOutCartPriceText = BillLine(column, "Goods", "Goods");
    checkout.checkoutDeliveryCharges = BillLine(column, "DeliveryCharge", "Delivery");
    checkout.checkoutUnloadingCharges = BillLine(column, "Unloading", "Unloading");
    checkout.checkOutTotalPriceText = BillLine(column, "OrderTotal", "Total", theme::kGold, 28);
    kit::TextButton(dialog.body, "Order", "Place order", at::BottomRight(0, 0, 420, 58), theme::kCash)
        .onClick.Connect(&checkout, &CheckoutPanel::PlaceChckoutDeliveryOrder);
}

} // namespace

// Fills the computer's page with the aisles and the cart. The aisles flex, so they take the width
// that the cart's fixed 276 units leave. Categories, shelves and items are handed over as prefabs,
// which ItemShop copies for its stock.
void BuildShop(const HudSite& site, Object& page) {
    auto& shop = site.Add<ItemShop>();
    site.hud.shop = shop;
    Object& row = kit::Row(page, "ShopFloor", Place::Fill(), 4);
    Object& aisles = AddRect(row, "Aisles", Place::Flex());
    shop.storeCatBtnsContent = kit::ScrollRow(aisles, "Categories", Place::Top(kTabHeight)).content;
    shop.storeSubCatsParent = AddRect(aisles, "CategoryPages", Place::Fill({.top = kTabHeight + theme::kGap}));
    shop.storeCatBtnPrefab = {"Category", BuildCategoryButton};
    shop.storeSubCatsPrefab = {"CategoryPage", BuildCategoryPage};
    shop.storeSubCatBtnPrefab = {"Shelf", BuildShelfButton};
    shop.storeSubCatScrollPrefab = {"ShelfPage", BuildShelfPage};
    shop.storeItemPrefab = {"Item", BuildItemCard};

    // Added before the cart, whose "Delivery options" button connects to it. Its dialog can follow
    // afterwards, as the button needs just the component.
    auto& checkout = site.Add<CheckoutPanel>();
    site.hud.checkout = checkout;
    shop.storeCartPanel = BuildCart(site, row, checkout);
    BuildCheckout(site, checkout);
}
