#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/base/game_types.h"
#include "game/ui/tabbed_page.h"

class Button;
struct ItemData;
struct ItemSubCategories;

/// The card of one item in the shop.
class StoreItemsValuse : public Component {
public:
    void SetItemUI(const ItemData& itemInfo, int index);
    /// Words the button, and shows or lifts the lock.
    void UpdateItemUI();
    void IncrementQuantity();
    void DecrementQuantity();
    void OnAddToCartBtnPress();

    Ref<Text> itemName;
    Ref<Text> itemPrice;
    /// The boxes chosen.
    Ref<Text> itemQuantaity;
    Ref<Text> totalPrice;
    /// The pieces in one box.
    Ref<Text> quantaityText;
    Ref<Text> reqLevelText;
    Ref<Image> itemImage;
    /// Covers the card's buttons.
    Ref<Object> lockImage;
    Ref<Object> addToCartButton;
    Ref<Text> addToCartLabel;

private:
    void UpdateQuantityUI();

    const ItemData* itemProps = nullptr;
    int selectedUnits = 1;
    int reqLevel = 1;
    int indexInParentList = 0;
};

/// The page of one category: where its sub-categories' buttons and pages go.
class ShopCategoryPage : public Component {
public:
    Ref<Object> buttons;
    Ref<Object> pages;
};

/// The marks on a sub-category's button.
class ShopShelfMarks : public Component {
public:
    Ref<Object> lockIcon;
    Ref<Object> mustHaveMark;
    int reqLevel = 1;
};

/// The computer's shop: the catalogue's items for this map, by category and sub-category.
class ItemShop : public Component {
public:
    /// Whether this build of the game has no cart, and puts what is bought straight into the hand.
    static bool SellsIntoHand();

    /// Builds the shop, once.
    Routine SetGameStorePanel();
    void StoreCategorySelected(CategoryName category);
    void StoreSubCategorySelected(int subCatId);
    /// Brings the locks of the open category in line with the player's level.
    void RefreshLocks();
    Ref<Object> FindButton(const std::vector<std::string>& ids) const;
    void UpdateStoreCartPanelVisibility();
    /// Charges one item and puts it into the hand.
    void OnPurchaseItem(const ItemData& item);

    /// The shelves take its room while it is hidden.
    Ref<Object> storeCartPanel;
    Ref<Object> storeCatBtnsContent;
    Ref<Object> storeSubCatsParent;
    /// A Button with a TabLook.
    Prefab storeCatBtnPrefab;
    /// Has a ShopCategoryPage.
    Prefab storeSubCatsPrefab;
    /// A Button with a TabLook and ShopShelfMarks.
    Prefab storeSubCatBtnPrefab;
    /// A ScrollView over a grid.
    Prefab storeSubCatScrollPrefab;
    /// Has a StoreItemsValuse.
    Prefab storeItemPrefab;

private:
    CategoryPanel& PanelOf(CategoryName category);
    void AddSubCategory(CategoryName category, ItemSubCategories& subCategory);

    std::map<CategoryName, CategoryPanel> categoryPanels;
    CategoryName currentCategory = CategoryName::Accessories;
    int currentSubCatId = -1;
};
