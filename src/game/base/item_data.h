#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/value.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "game/base/game_types.h"

class Material;

/// Something the player can buy, place, stock or sell. Items are read from assets/DataLoad/ (see docs/catalogue.md)
/// and last for the whole run, so pointers to them may be kept.
struct ItemData {
    // From the item's place in its file.
    CategoryName mainCatID = CategoryName::Furniture;
    int subCatID = 0;
    std::string subCatName;

    int itemID = 0;
    std::string itemName;
    ItemQuality itemQuality = ItemQuality::Basic;
    TargetEnvironment targetEnv = TargetEnvironment::All;
    CurrencyType currencyToPurchase = CurrencyType::Currency;
    int unlockLevel = 1;
    int itemPrice = 0;
    /// The price in the item's own currency, where that is not cash.
    int targetCurrencyPrice = 0;
    /// What a customer pays for one unit.
    float itemSellingPrice = 0;
    float unitItemPurPrice = 0;
    /// Units to a box.
    int itemquantity = 1;
    bool oneTimePurchaseItem = false;
    bool isSpawnOnSelection = false;
    bool isContestItem = false;
    std::string model;
    /// Whatever else the content that builds this item needs to know, such as a paint's colour.
    Value details;

    // Made by content when the catalogue loads.
    Sprite itemSprite;
    Prefab itemBoxPrefab;
    Prefab itemPrefab;
    /// One unit, as carried to a counter.
    Prefab singleItemPrefab;
    std::shared_ptr<Material> PaintMaterial;

    /// The item's row in the shop, while a map runs.
    Ref<Object> uiItemObject;

    ItemKey Key() const { return {mainCatID, subCatID, itemID}; }
    void Fields(Archive& archive);
};

struct ItemSubCategories {
    std::vector<ItemData> items;
    int subCatId = 0;
    int reqLevel = 0;
};

/// The items of one category, by sub-category id. A sub-category without items is left out.
struct ItemCategories {
    std::map<int, ItemSubCategories> subCategories;

    ItemData* GetItem(int subCatId, int itemId);
};

struct SubCategoryUIData {
    std::string subName;
    int reqLevel = 1;
    Sprite subSprite;
    bool mustHave = false;
    TargetEnvironment subCatEnvTarget = TargetEnvironment::All;
};

struct CategoryUIData {
    std::string catName;
    Sprite catSprite;
    TargetEnvironment categoryEnvTarget = TargetEnvironment::All;
    /// By sub-category id.
    std::vector<SubCategoryUIData> subCategoriesUIData;
};
