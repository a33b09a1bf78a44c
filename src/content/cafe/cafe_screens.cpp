// The order counter's panel, the cooking mode's, and the button beside the interact button that enters cooking mode.

#include "content/cafe/cafe_content.h"
#include "content/ui/hud_site.h"
#include "engine/ui/controls.h"
#include "game/cafe/cafe_hud.h"
#include "game/ui/toast_placement.h"

namespace {

// Builds the cafe's panels under map.panels and its cook button in the HUD, and ties them all to
// one CafeHud. That component is created first, because each builder stores widget references in
// it and connects button clicks to its methods. Most texts and all pictures start empty, and the
// panels start hidden, so this code fixes only layout and wiring; content and visibility are
// changed later through the references. An object named HandButtons must already exist in map.hud,
// since the cook button is added to it.
constexpr int kIngredientPlaces = 6;
constexpr Vec2 kIngredientSize{54, 54};

/// A row of ingredient pictures; each has a tick that the rules show when it is done.
Object& IngredientRow(Object& parent, Place place, std::vector<Ref<Image>>& pictures, std::vector<Ref<Object>>* ticks) {
    // Six cells of 54 take 324 units, so the places 460 and 428 wide that the two callers pass
    // leave 136 and 104 for the gaps.
    Object& row = kit::Row(parent, "Ingredients", place, 8);
    for (int i = 0; i < kIngredientPlaces; ++i) {
        Object& cell = kit::Card(row, fmt::format("Ingredient{}", i),
                                 Place::Sized(kIngredientSize.x, kIngredientSize.y), theme::kPaper, 10);
        // Pictures are appended, so the list must come in empty for its index to match the cell's
        // number. Where ticks are wanted they are appended in the same pass, so picture 2 and tick
        // 2 belong to the same cell.
        pictures.push_back(kit::Icon(cell, "Picture", Sprite(), Place::Fill(4)));
        if (ticks) {
            Image& tick = kit::Disc(cell, "Done", at::TopRight(-6, -6, 24, 24), theme::kCash);
            kit::Label(tick.GetObject(), "Mark", "✓", Place::Fill(), {.size = 16});
            ticks->push_back(Hidden(tick));
        }
    }
    return row;
}

void BuildCounterPanel(MapSite& map, CafeHud& hud) {
    Object& panel = Hidden(AddRect(map.panels, "CafeCounterPanel"));
    panel.Add<FreeCursor>();
    hud.cashCounterPanel = panel;
    Object& card = kit::FloatingCard(panel, "Order", at::Bottom(0, theme::kEdge, 640, 300));
    kit::Label(card, "Heading", "Order", Place::Top(34, 10), {.size = theme::kHeadingSize, .color = theme::kGold});
    hud.customerNameText = kit::Readout(card, "Customer", "", at::TopLeft(24, 52, 300, 30), {.align = Anchor::kLeft});
    hud.orderCategoryText = kit::Readout(card, "Category", "", at::TopRight(24, 52, 260, 30),
                                         {.color = theme::kMuted, .align = Anchor::kRight});
    Object& product = kit::Card(card, "ProductCard", at::TopLeft(24, 92, 108, 108), theme::kPaper, 12);
    hud.productImage = kit::Icon(product, "Product", Sprite(), Place::Fill(6));
    hud.recipeNameText = kit::Readout(card, "Recipe", "", at::TopLeft(148, 94, 300, 34),
                                      {.size = theme::kHeadingSize, .align = Anchor::kLeft});
    hud.priceText = kit::Readout(card, "Price", "", at::TopRight(24, 94, 140, 34),
                                 {.size = theme::kHeadingSize, .color = theme::kCashText, .align = Anchor::kRight});
    // The null stands for no ticks: this row shows what the order needs, not progress, and its
    // cells get no Done disc.
    IngredientRow(card, at::TopLeft(148, 140, 460, kIngredientSize.y), hud.counterIngredientImages, nullptr);
    // It says what the player can do meanwhile too, on as many lines as that takes, above the buttons.
    Text& waiting = kit::Readout(card, "Waiting", "", at::Top(0, 90, 592, 110), {.color = theme::kMuted});
    waiting.wrap = true;
    // The text covers 90 to 200 from the card's top, the band that also holds the product, recipe
    // name, price and ingredients, so those have to be hidden while it shows. The buttons begin
    // lower, at 300 - 20 - 56 = 224.
    Hidden(waiting);
    hud.waitingText = waiting;

    Button& accept = kit::TextButton(card, "AcceptOrder", "Accept", at::BottomRight(24, 20, 180, 56), theme::kCash);
    kit::BindKey(accept, Key::Enter);
    accept.onClick.Connect(&hud, &CafeHud::AcceptCafeCustomerBtnClick);
    hud.acceptBtn = accept.GetObject();
    // Accept reaches from 24 to 204 from the right edge, so starting at 220 leaves a gap of 16.
    // Reject has no key, unlike its neighbour.
    Button& reject = kit::TextButton(card, "RejectOrder", "Reject", at::BottomRight(220, 20, 150, 56), theme::kDanger);
    reject.onClick.Connect(&hud, &CafeHud::RejectCafeCustomerBtnClick);
    hud.rejectBtn = reject.GetObject();

    // A child of the panel rather than of the card, so its offsets count from the panel's corner
    // and it does not depend on the card being shown.
    Button& leave = kit::TextButton(panel, "LeaveCafeCounter", "Leave counter", at::BottomRight(24, 24, 220, 56));
    kit::BindKey(leave, Key::Escape);
    leave.onClick.Connect(&hud, &CafeHud::OnLeaveCashCounter);
}

void BuildMachinePanel(MapSite& map, CafeHud& hud) {
    Object& panel = Hidden(AddRect(map.panels, "CafeMachinePanel"));
    panel.Add<FreeCursor>();
    hud.machinePanel = panel;
    Button& leave = kit::TextButton(panel, "LeaveMachine", "Leave machine", at::BottomRight(24, 24, 220, 56));
    kit::BindKey(leave, Key::Escape);
    leave.onClick.Connect(&hud, &CafeHud::OnLeaveMachine);

    // Hidden separately inside a panel that is itself hidden, so showing the machine panel brings
    // up the leave button alone; the recipe card must be switched on as well.
    Object& recipe = Hidden(kit::FloatingCard(panel, "Recipe", at::BottomLeft(theme::kEdge, theme::kEdge, 460, 170)));
    hud.recipePanel = recipe;
    recipe.Add<DialogCard>(); // The saving notice keeps clear of it.
    Object& product = kit::Card(recipe, "ProductCard", at::TopLeft(16, 16, 84, 84), theme::kPaper, 12);
    hud.currentRecipeImage = kit::Icon(product, "Product", Sprite(), Place::Fill(6));
    hud.currentRecipeName = kit::Readout(recipe, "Name", "", at::TopLeft(116, 18, 330, 34),
                                         {.size = theme::kHeadingSize, .align = Anchor::kLeft});
    hud.recipeHintText = kit::Readout(recipe, "Hint", "", at::TopLeft(116, 50, 330, 52),
                                      {.size = theme::kSmallSize, .color = theme::kMuted, .align = Anchor::kLeft});
    hud.recipeHintText->wrap = true;
    // The same widget is kept twice: recipeHintText to change the words, recipeHint to switch the
    // object on and off.
    hud.recipeHint = hud.recipeHintText->GetObject();
    // It takes exactly the rectangle of the hint above, so the two must take turns or their words
    // would overlap.
    hud.closedHint = Hidden(kit::Label(recipe, "ClosedHint", "The cafe has closed, but this order is still served",
                                       at::TopLeft(116, 50, 330, 52),
                                       {.size = theme::kSmallSize, .color = theme::kAccent, .align = Anchor::kLeft}));
    IngredientRow(recipe, at::TopLeft(16, 108, 428, kIngredientSize.y), hud.recipeIngredientImages,
                  &hud.recipeIngredientTicks);

    // Where the containers and the marker over the one to tap lie in the view, over the middle third of its height:
    // the toasts keep clear of it.
    AddRect(panel, "Containers", Place{.anchorMin = {0, 0.58f}, .anchorMax = {1, 0.91f}}).Add<DialogCard>();

    // Between the recipe and the leave button, clear of the containers above.
    Object& line = Hidden(kit::Card(panel, "Line", at::BottomLeft(492, 24, 528, 56), theme::kGlass, 14));
    line.Add<DialogCard>(); // The toasts keep clear of it.
    Text& lineText = kit::Readout(line, "Text", "", Place::Fill({12, 0, 12, 0}), {.size = theme::kBodySize});
    lineText.wrap = true;
    hud.cookingLineText = lineText;

    // Its parent is map.panels, not the machine panel, so it can be shown while that panel is
    // hidden.
    Object& progress = kit::Card(map.panels, "CafeMachineProgress", at::Top(0, 84, 560, 48), theme::kGlass, 14);
    progress.Add<BelowReadouts>(); // Such as the voyage's dial.
    progress.Add<DialogCard>();    // The toasts keep clear of it.
    hud.machineProgressText =
        kit::Readout(progress, "Text", "", Place::Fill({12, 0, 12, 0}), {.size = theme::kBodySize});
    // The HUD holds a reference to the text, but it is the card around it that is switched off
    // here.
    progress.SetActive(false);
}

void BuildCookButton(MapSite& map, CafeHud& hud) {
    // The result is dereferenced at once, so the row has to be built before the cafe's screens.
    Object& row = *map.hud.Find("HandButtons");
    Button& cook = kit::HudButton(row, "CookButton", "🍳", "Cook", Key::G).button;
    cook.onClick.Connect(&hud, &CafeHud::OnMachineInteract);
    hud.machineInteractBtn = Hidden(cook);
}

} // namespace

void BuildCafeScreens(MapSite& map) {
    // The component sits on its own child of map.hud, apart from the panels it controls, so hiding
    // a panel does not switch it off.
    auto& hud = map.hud.AddChild("CafeHud").Add<CafeHud>();
    BuildCounterPanel(map, hud);
    BuildMachinePanel(map, hud);
    BuildCookButton(map, hud);
}
