/*
 * Builds the computer's shop from the game's catalogue and answers the presses in it.
 * SetGameStorePanel walks the categories and AddSubCategory turns what sells on this map into
 * tabs, shelves and cards, with categoryPanels holding the tabs for later lookups. A press on a
 * category sets currentCategory, refreshes its locks and opens one of its shelves; the shelf
 * handler and RefreshLocks both work on that current category. Cards keep a pointer to their
 * catalogue item and pass it to the cart or straight to a purchase, depending on the delivery
 * mode.
 */
#include "game/ui/item_shop.h"

#include "engine/ui/controls.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/localization.h"
#include "game/core/sound_controller.h"
#include "game/progression/special_event_ui_manager.h"
#include "game/ui/shop_cart.h"
#include "game/ui/tutorial_gates.h"
#include "game/ui/ui_controller.h"

namespace {

/// Furniture opens on this sub-category, every other category on 0.
constexpr int kFirstFurnitureShelf = 1;

const CategoryUIData& LooksOf(CategoryName category) {
    return GameManager::instance->categoriesUIData.at(int(category));
}

const SubCategoryUIData& LooksOf(CategoryName category, int subCatId) {
    return LooksOf(category).subCategoriesUIData.at(subCatId);
}

bool IsOnThisMap(TargetEnvironment targets) {
    return GameManager::instance->IsSelectedATargetedEnv(targets);
}

/// The items that the shop sells here, cheapest first. Those priced in the event's currency go to the event's shop.
std::vector<ItemData*> ItemsToList(ItemSubCategories& subCategory) {
    // Pointers are collected because AddSubCategory writes each card's object back into its
    // catalogue item. The vector behind them must not reallocate while the shop exists, since the
    // cards keep pointing into it.
    std::vector<ItemData*> items;
    for (ItemData& item : subCategory.items) {
        if (!IsOnThisMap(item.targetEnv)) {
            continue;
        }
        if (item.currencyToPurchase == CurrencyType::Special) {
            // Building the list also fills the event's shop, so calling this twice for one
            // sub-category would hand the same items over twice.
            SpecialEventUIManager::instance->AddItem(item);
        } else {
            items.push_back(&item);
        }
    }
    // The sort is stable, so items of equal price keep their catalogue order: prices 30, 10, 30
    // become 10, then the two 30s as they were listed.
    std::ranges::stable_sort(items, {}, &ItemData::itemPrice);
    return items;
}

// Sets the order of the shelf buttons only. The locks read their level from the UI data instead,
// so a level changed in one place does not move the other.
std::vector<ItemSubCategories*> ByLevel(ItemCategories& category) {
    std::vector<ItemSubCategories*> sorted;
    for (auto& [id, subCategory] : category.subCategories) {
        sorted.push_back(&subCategory);
    }
    std::ranges::stable_sort(sorted, {}, &ItemSubCategories::reqLevel);
    return sorted;
}

StorePanelReference AddTab(const Prefab& button, Object& buttons, const Prefab& page, Object& pages,
                           const std::string& name, std::string_view label) {
    // The page starts hidden and stays so until its tab is selected.
    const StorePanelReference tab{button.Spawn(buttons), page.SpawnInactive(pages)};
    tab.storeBtn->name = name;
    tab.storePanel->name = name + "_Panel";
    Localize(tab.storeBtn->Get<TabLook>()->label, label);
    return tab;
}

Object& GridOf(const StorePanelReference& shelf) {
    return shelf.storePanel->GetInChildren<ScrollView>(Search::All)->content->GetObject();
}

// Hands its argument back so that callers can return it directly. The object must not be null;
// outside a scroll view, or while it is inactive, nothing is scrolled.
Ref<Object> ScrolledIntoView(Ref<Object> object) {
    if (const Ref<ScrollView> view = object->GetInParent<ScrollView>(); view && object->IsActiveInScene()) {
        view->CenterOn(*object->Get<UiRect>());
    }
    return object;
}

} // namespace

Routine ItemShop::SetGameStorePanel() {
    for (auto& [category, contents] : GameManager::instance->itemCategories) {
        if (!IsOnThisMap(LooksOf(category).categoryEnvTarget)) {
            continue;
        }
        for (ItemSubCategories* subCategory : ByLevel(contents)) {
            AddSubCategory(category, *subCategory);
        }
        // Spreads the spawning over frames, one listed category at a time. Categories for other
        // maps are skipped without costing a frame.
        co_await NextFrame();
    }
}

/// Made when first asked for, so that a category with nothing to sell gets none.
CategoryPanel& ItemShop::PanelOf(CategoryName category) {
    // The lookup inserts an entry when there is none. Call this only when a shelf is about to be
    // added, because StoreCategorySelected takes the first shelf of a listed category without
    // checking that there is one.
    CategoryPanel& panel = categoryPanels[category];
    if (!panel.panelRefs.storeBtn) {
        panel.panelRefs = AddTab(storeCatBtnPrefab, *storeCatBtnsContent, storeSubCatsPrefab, *storeSubCatsParent,
                                 NameOf(category), LooksOf(category).catName);
        panel.panelRefs.storeBtn->Get<Button>()->onClick.Connect(this,
                                                                 [this, category] { StoreCategorySelected(category); });
    }
    return panel;
}

void ItemShop::AddSubCategory(CategoryName category, ItemSubCategories& subCategory) {
    const int id = subCategory.subCatId;
    const SubCategoryUIData& looks = LooksOf(category, id);
    if (!IsOnThisMap(looks.subCatEnvTarget)) {
        return;
    }
    const std::vector<ItemData*> items = ItemsToList(subCategory);
    // Also true when everything here went to the event's shop. Leaving before PanelOf keeps an
    // empty category from getting a tab.
    if (items.empty()) {
        return;
    }

    CategoryPanel& panel = PanelOf(category);
    const ShopCategoryPage& page = *panel.panelRefs.storePanel->Get<ShopCategoryPage>();
    const StorePanelReference shelf =
        AddTab(storeSubCatBtnPrefab, *page.buttons, storeSubCatScrollPrefab, *page.pages, looks.subName, looks.subName);
    shelf.storeBtn->Get<Button>()->onClick.Connect(this, [this, id] { StoreSubCategorySelected(id); });
    ShopShelfMarks& marks = *shelf.storeBtn->Get<ShopShelfMarks>();
    marks.reqLevel = looks.reqLevel;
    marks.mustHaveMark->SetActive(looks.mustHave);
    panel.subPanelRefs[id] = shelf;

    Object& grid = GridOf(shelf);
    for (ItemData* item : items) {
        // Taken before the spawn, so it equals the card's own position in the grid. FindButton
        // later uses that same number as the row.
        const int index = grid.ChildCount();
        item->uiItemObject = storeItemPrefab.Spawn(grid);
        item->uiItemObject->Get<StoreItemsValuse>()->SetItemUI(*item, index);
    }
}

void ItemShop::StoreCategorySelected(CategoryName category) {
    if (!categoryPanels.contains(category)) {
        return;
    }
    PlayClick();
    for (const auto& [name, panel] : categoryPanels) {
        panel.panelRefs.Select(name == category);
    }
    currentCategory = category;
    // Shelf ids repeat between categories. Without this reset, going from shelf 0 of one category
    // to shelf 0 of another would look like no change, and the new page would open with no shelf
    // selected.
    currentSubCatId = -1;
    RefreshLocks();
    ReportPress(NameOf(category));

    const CategoryPanel& panel = categoryPanels.at(category);
    const int usual = category == CategoryName::Furniture ? kFirstFurnitureShelf : 0;
    // Falls back to the first shelf present when the usual one was left out, for instance because
    // none of its items sell on this map.
    StoreSubCategorySelected(panel.subPanelRefs.contains(usual) ? usual : panel.subPanelRefs.begin()->first);
    ScrolledIntoView(panel.panelRefs.storeBtn);
}

void ItemShop::StoreSubCategorySelected(int subCatId) {
    const auto panel = categoryPanels.find(currentCategory);
    if (panel == categoryPanels.end()) {
        return;
    }
    if (subCatId != currentSubCatId) {
        PlayClick();
        panel->second.SelectOnly(subCatId);
        currentSubCatId = subCatId;
    }
    // Reported even when the shelf was already open, so a repeated press still counts.
    ReportPress(fmt::format("{}_{}", NameOf(currentCategory), subCatId));
}

void ItemShop::RefreshLocks() {
    const auto panel = categoryPanels.find(currentCategory);
    if (panel == categoryPanels.end()) {
        return;
    }
    const Object& page = *panel->second.panelRefs.storePanel;
    for (ShopShelfMarks* marks : page.GetAllInChildren<ShopShelfMarks>(Search::All)) {
        // Reaching the level is enough: at level 5 a shelf that needs 5 is open, one that needs 6
        // is locked.
        marks->lockIcon->SetActive(PlayerLevel() < marks->reqLevel);
    }
    for (StoreItemsValuse* card : page.GetAllInChildren<StoreItemsValuse>(Search::All)) {
        card->UpdateItemUI();
    }
}

Ref<Object> UIController::FetchStoreDynamicBtns(const std::vector<std::string>& ids) {
    const Ref<Object> button = shop->FindButton(ids);
    return button ? ScrolledIntoView(button) : nullptr;
}

// Takes a path of category name, sub-category id and card row, and returns the button at the depth
// where the path ends. An empty path or an unknown part gives null, and parts after the third are
// ignored.
Ref<Object> ItemShop::FindButton(const std::vector<std::string>& ids) const {
    const auto isNamed = [&ids](const auto& entry) { return !ids.empty() && NameOf(entry.first) == ids[0]; };
    const auto category = std::ranges::find_if(categoryPanels, isNamed);
    if (category == categoryPanels.end()) {
        return nullptr;
    }
    const CategoryPanel& panel = category->second;
    if (ids.size() == 1) {
        return panel.panelRefs.storeBtn;
    }
    // Text that is no number becomes -1, which is then looked up like any other id.
    const auto shelf = panel.subPanelRefs.find(ParseInt(ids[1]).value_or(-1));
    if (shelf == panel.subPanelRefs.end()) {
        return nullptr;
    }
    if (ids.size() == 2) {
        return shelf->second.storeBtn;
    }
    const Object& grid = GridOf(shelf->second);
    const int row = ParseInt(ids[2]).value_or(-1);
    return row >= 0 && row < grid.ChildCount() ? grid.Child(row).Get<StoreItemsValuse>()->addToCartButton : nullptr;
}

void StoreItemsValuse::SetItemUI(const ItemData& itemInfo, int index) {
    // Must be set before UpdateQuantityUI, which reads the price through it.
    itemProps = &itemInfo;
    indexInParentList = index;
    // Comes from the same UI data as the mark on the shelf's button, so both unlock at the same
    // level.
    reqLevel = LooksOf(itemInfo.mainCatID, itemInfo.subCatID).reqLevel;
    GetObject().name = itemInfo.itemName;
    Localize(itemName, itemInfo.itemName);
    Localize(reqLevelText, fmt::format("Unlock At Level {}", reqLevel));
    itemPrice->text = fmt::format("${}", itemInfo.itemPrice);
    itemImage->sprite = itemInfo.itemSprite;
    quantaityText->text = fmt::format("×{}", itemInfo.itemquantity);
    quantaityText->SetActive(itemInfo.itemquantity > 1);
    UpdateQuantityUI();
    UpdateItemUI();
}

void StoreItemsValuse::UpdateItemUI() {
    // Worded again on each refresh because the delivery mode is read at the time of the call.
    Localize(addToCartLabel, ItemShop::SellsIntoHand() ? "Buy" : "Add To Cart");
    lockImage->SetActive(PlayerLevel() < reqLevel);
}

void StoreItemsValuse::IncrementQuantity() {
    PlayClick();
    ++selectedUnits;
    UpdateQuantityUI();
}

void StoreItemsValuse::DecrementQuantity() {
    PlayClick();
    // Never goes below one box: from 1, max(0, 1) leaves 1.
    selectedUnits = std::max(selectedUnits - 1, 1);
    UpdateQuantityUI();
}

void StoreItemsValuse::UpdateQuantityUI() {
    itemQuantaity->text = std::to_string(selectedUnits);
    // Three boxes at 40 show "$ 120".
    totalPrice->text = fmt::format("$ {}", selectedUnits * itemProps->itemPrice);
}

void StoreItemsValuse::OnAddToCartBtnPress() {
    if (ItemShop::SellsIntoHand()) {
        UIController::instance->shop->OnPurchaseItem(*itemProps);
    } else {
        PlayClick();
        UIController::instance->cart->Add(*itemProps, selectedUnits);
    }
    // Sent whether or not the purchase went through, with the same three parts that FindButton
    // takes.
    ReportPress(fmt::format("{}_{}_{}", NameOf(itemProps->mainCatID), itemProps->subCatID, indexInParentList));
}
