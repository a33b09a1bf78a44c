/*
 * Passes the cafe's save data and its authored menu through an Archive, field by field. Each
 * record lists its own fields, and the larger ones hand over lists of the smaller ones, so a save
 * reaches its placed items and a menu its recipes, pipelines and steps. The quoted keys are the
 * names in the stored data, so renaming one cuts it off from data already written. Beside this,
 * the code keeps the tile lists at one entry per tile and matches placed items against recipes.
 */
#include "game/cafe/cafe_records.h"

#include "game/base/saved_ranges.h"

namespace {

// A negative count is treated as zero. For example {5, 7} fitted to 4 becomes {5, 7, -1, -1}, and
// fitted to 1 becomes {5}.
void FitTo(std::vector<int>& ids, int count) {
    ids.resize(size_t(std::max(0, count)), -1);
}

} // namespace

void CafeItems::Fields(Archive& archive) {
    archive("catId", catId);
    archive("subCatId", subCatId);
    archive("itemId", itemId);
    archive("machineId", machineId);
    archive("containerId", containerId);
    archive("containerPlaceId", containerPlaceId);
    archive("sellingPrice", sellingPrice);
    archive("itemStageValue", itemStageValue);
}

void FinalProductSaved::Fields(Archive& archive) {
    archive("machineId", machineId);
    archive("recipeId", recipeId);
    archive("delieveryCounterID", delieveryCounterID);
    archive("isXpGivenOnDelivery", isXpGivenOnDelivery);
}

// The item list starts full of -1, but the tile lists only reserve room and stay empty until the
// update methods size them. The counters list is set to an empty list, so it is present, not
// absent.
CafeSavableData::CafeSavableData(int itemsCount, int floorTilesCount, int ceilTilesCount, int status)
    : cafeStatus(status), placedItemsIds(size_t(std::max(0, itemsCount)), -1), activeCountersIndex(std::vector<int>()) {
    floorTilesTextureIds.reserve(size_t(std::max(0, floorTilesCount)));
    ceilTilesTextureIds.reserve(size_t(std::max(0, ceilTilesCount)));
}

void CafeSavableData::UpdateFloorTilesTextureList(int floorTilesCount) {
    FitTo(floorTilesTextureIds, floorTilesCount);
}

void CafeSavableData::UpdateCeilTilesTextureList(int ceilTilesCount) {
    FitTo(ceilTilesTextureIds, ceilTilesCount);
}

void CafeSavableData::Fields(Archive& archive) {
    archive("openStatus", openStatus);
    archive("mopTrashCounter", mopTrashCounter, 0, kMostCount);
    archive("dustBinTrashCounter", dustBinTrashCounter, 0, kMostCount);
    archive("cafeStatus", cafeStatus);
    archive("placedItemsIds", placedItemsIds);
    archive("floorTilesTextureIds", floorTilesTextureIds);
    archive("ceilTilesTextureIds", ceilTilesTextureIds);
    // One thing to a place of a machine's container.
    archive("placedItems", placedItems, {.identity = [](const auto& item) {
                // The spaces keep the numbers apart: container 1, place 12 and container 11, place
                // 2 would otherwise give the same text.
                return item ? fmt::format("{} {} {}", item->machineId, item->containerId, item->containerPlaceId)
                            : std::string();
            }});
    archive("finalProductsSaved", finalProductsSaved);
    archive("activeCountersIndex", activeCountersIndex, kDistinctNumbers);
    archive("totalAdsWatchedForUnlockCafe", totalAdsWatchedForUnlockCafe, 0, kMostCount);
    archive("totalServedCustomers", totalServedCustomers, 0, kMostCount);
    CctvRecord::Fields(archive);
}

// The stage counts as much as the id, so a raw patty does not satisfy a recipe that asks for a
// cooked one.
bool RecipeIngredient::Matches(const CafeItems& item) const {
    return item.catId == int(mainCategory) && item.subCatId == subCategoryID && item.itemId == itemID &&
           item.itemStageValue == itemStageValue;
}

// The main category is not stored, so it keeps its default of Cafe unless code sets it.
void RecipeIngredient::Fields(Archive& archive) {
    archive("ingredientName", ingredientName);
    archive("subCategoryID", subCategoryID);
    archive("itemID", itemID);
    archive("itemStageValue", itemStageValue);
}

void Recipe::Fields(Archive& archive) {
    archive("recipeName", recipeName);
    archive("requiredIngredients", requiredIngredients);
    archive("productSellingPrice", productSellingPrice);
    // The names stand in the order of CafeMachineCategory; a new kind of machine needs its name at
    // the matching place here and in ProcessingStep.
    archive.Named("machineCategory", machineCategory, {"None", "BurgerMachine", "GrillMachine", "FryerMachine"});
    archive("model", model);
}

void ProcessingStep::Fields(Archive& archive) {
    archive("inputStageValue", inputStageValue);
    archive("outputStageValue", outputStageValue);
    archive.Named("machineType", machineType, {"None", "BurgerMachine", "GrillMachine", "FryerMachine"});
    archive("model", model);
}

void ProcessingPipeline::Fields(Archive& archive) {
    archive("processName", processName);
    archive("subCategoryID", subCategoryID);
    archive("itemID", itemID);
    archive("steps", steps);
}

void CafeMenu::Fields(Archive& archive) {
    // Saved products name their recipe by its place here, so reordering this list changes what
    // existing saves refer to.
    archive("recipes", recipes);
    archive("pipelines", pipelines);
    archive("pattyContainingRecipeIds", pattyContainingRecipeIds);
}
