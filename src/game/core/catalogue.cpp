// The catalogue's files, and GameManager's loading and lookup of them.

#include "engine/data/assets.h"
#include "game/core/game_manager.h"

namespace {

// The count runs across all groups of one category and starts at zero again with the next.
constexpr int kItemsToAFrame = 30;

// One group as its JSON holds it. The icon is kept as text here, because LoadItems makes the
// sprite in display from it.
struct SubCategoryFile {
    SubCategoryUIData display;
    std::string icon = "📦";
    std::vector<ItemData> items;

    void Fields(Archive& archive) {
        archive("subName", display.subName);
        archive("icon", icon);
        archive("reqLevel", display.reqLevel);
        archive("mustHave", display.mustHave);
        NamedTargets(archive, "subCatEnvTarget", display.subCatEnvTarget);
        archive("items", items);
    }
};

struct CategoryFile {
    std::string catName;
    std::string icon = "📦";
    TargetEnvironment categoryEnvTarget = TargetEnvironment::All;
    std::vector<SubCategoryFile> subCategories;

    void Fields(Archive& archive) {
        archive("catName", catName);
        archive("icon", icon);
        NamedTargets(archive, "categoryEnvTarget", categoryEnvTarget);
        archive("subCategories", subCategories);
    }
};

// Refuses an itemID that occurs twice within a group, since a lookup would only ever find the
// first. The same itemID in two groups is accepted, because lookups name the group as well.
CategoryFile ReadCategory(CategoryName category) {
    // Every category has its file, even one that no map sells from yet: a missing one stops the game by name.
    const std::string path = "DataLoad/" + NameOf(category) + ".json";
    CategoryFile file = Assets::Load<CategoryFile>(path);
    for (const SubCategoryFile& group : file.subCategories) {
        std::set<int> ids;
        for (const ItemData& item : group.items) {
            if (!ids.insert(item.itemID).second) {
                Assets::Reject(path, fmt::format("{} has the itemID {} twice", group.display.subName, item.itemID));
            }
        }
    }
    return file;
}

} // namespace

// mainCatID, subCatID and subCatName are not read here: LoadItems fills them in from the place
// where the item was found.
void ItemData::Fields(Archive& archive) {
    archive("itemID", itemID);
    archive("itemName", itemName);
    archive.Named("itemQuality", itemQuality, {"Basic", "Average", "Premium"});
    NamedTargets(archive, "targetEnv", targetEnv);
    archive.Named("currencyToPurchase", currencyToPurchase, {"Currency", "Blitz", "Special"});
    archive("unlockLevel", unlockLevel);
    archive("itemPrice", itemPrice);
    archive("targetCurrencyPrice", targetCurrencyPrice);
    archive("itemSellingPrice", itemSellingPrice);
    archive("unitItemPurPrice", unitItemPurPrice);
    archive("itemquantity", itemquantity);
    archive("oneTimePurchaseItem", oneTimePurchaseItem);
    archive("isSpawnOnSelection", isSpawnOnSelection);
    archive("isContestItem", isContestItem);
    archive("model", model);
    archive("details", details);
}

// Null for an unknown item or group, and also for a group without items, as LoadItems stores none
// for it. The pointer leads into the stored vector, so replacing or resizing that vector
// invalidates it.
ItemData* ItemCategories::GetItem(int subCatId, int itemId) {
    const auto group = subCategories.find(subCatId);
    if (group == subCategories.end()) {
        return nullptr;
    }
    const auto item = std::ranges::find(group->second.items, itemId, &ItemData::itemID);
    return item == group->second.items.end() ? nullptr : &*item;
}

// Looks up with find, so that asking for a category that is not loaded adds no empty entry.
ItemData* GameManager::GetItem(CategoryName category, int subCatId, int itemId) {
    const auto found = itemCategories.find(category);
    return found == itemCategories.end() ? nullptr : found->second.GetItem(subCatId, itemId);
}

Routine GameManager::LoadCatalogue() {
    // All slots exist before the first category loads, so the reference that LoadItems holds
    // across its waits stays valid.
    categoriesUIData.assign(kCategoryCount, {});
    for (int category = 0; category < kCategoryCount; ++category) {
        co_await LoadItems(CategoryName(category));
    }
    // Set only after the last category, because the loading spreads over many frames and a lookup
    // in between may miss items.
    isDataLoaded = true;
}

Routine GameManager::LoadItems(CategoryName category) {
    CategoryFile file = ReadCategory(category);
    CategoryUIData& display = categoriesUIData[size_t(category)];
    display = {file.catName, Sprite::Pictogram(file.icon), file.categoryEnvTarget, {}};
    ItemCategories& loaded = itemCategories[category];
    int dressed = 0;
    for (SubCategoryFile& group : file.subCategories) {
        // The ID is the group's position in the file, from 0, with empty groups counted: if the
        // second of three is empty, the third still gets 2. Reordering the groups in the file
        // therefore changes their IDs.
        const int subCatId = int(display.subCategoriesUIData.size());
        group.display.subSprite = Sprite::Pictogram(group.icon);
        display.subCategoriesUIData.push_back(group.display);
        // The group has already joined the display list, so an empty one is still listed there.
        if (group.items.empty()) {
            continue;
        }
        // Items are dressed where they will stay, so that their prefabs may refer to them.
        loaded.subCategories[subCatId] = {std::move(group.items), subCatId, group.display.reqLevel};
        for (ItemData& item : loaded.subCategories[subCatId].items) {
            item.mainCatID = category;
            item.subCatID = subCatId;
            item.subCatName = group.display.subName;
            dressItem(item);
            // Waits a frame after the 30th item, the 60th and so on, so that a large category does
            // not hold up a single frame.
            if (++dressed % kItemsToAFrame == 0) {
                co_await NextFrame();
            }
        }
    }
}
