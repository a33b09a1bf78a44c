#pragma once

// What the cafe saves, and the recipes and processing steps that its content authors.

#include <memory>
#include <string>
#include <vector>

#include "engine/data/archive.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "game/base/business_types.h"
#include "game/base/game_types.h"

class CafeTray;

/// How far an ingredient has been processed. A pipeline may have further stages.
enum class ItemStage { Raw, Cooked };

enum class CafeMachineCategory { None, BurgerMachine, GrillMachine, FryerMachine };

/// The cafe's catalogue: tables and floor paints, machines and ceiling paints, the extras, and the ingredients.
namespace cafe_items {
constexpr int kFurniture = 0;
constexpr int kMachines = 1;
/// Pieces that only dress the cafe: they stand on its floor like a table with no seats.
constexpr int kExtras = 3;
constexpr int kIngredients = 4;
/// The paints share the tables' and the machines' sub-categories, under ids of their own.
constexpr int kFloorPaint = kFurniture;
constexpr int kCeilingPaint = kMachines;
constexpr int kBurgerMachine = 0;
constexpr int kGrillMachine = 1;
constexpr int kBun = 0;
constexpr int kPatty = 4;
/// The cooked patty is a recipe of its own, made on the grill and never ordered.
constexpr int kCookedPattyRecipe = 4;
} // namespace cafe_items

/// One ingredient in a machine's container.
struct CafeItems {
    int catId = 0;
    int subCatId = 0;
    int itemId = 0;
    /// The machine's `itemUniqueId`.
    int machineId = -1;
    int containerId = -1;
    int containerPlaceId = -1;
    float sellingPrice = 0;
    int itemStageValue = 0;

    void Fields(Archive& archive);
};

/// A prepared product that no customer has taken yet.
struct FinalProductSaved {
    int machineId = -1;
    int recipeId = -1;
    /// Its place on the delivery counter; -1 while it is on its machine or carried.
    int delieveryCounterID = -1;
    bool isXpGivenOnDelivery = false;

    void Fields(Archive& archive);
};

/// The records are shared by the save, the machine's slot and the tray, so each edits the save in place.
using CafeItem = std::shared_ptr<CafeItems>;
using FinalProduct = std::shared_ptr<FinalProductSaved>;

/// "_CafeData".
struct CafeSavableData : CctvRecord {
    static constexpr const char* kFileName = "_CafeData";

    bool openStatus = false;
    int mopTrashCounter = 0;
    int dustBinTrashCounter = 0;
    int cafeStatus = 0;
    std::vector<int> placedItemsIds;
    std::vector<int> floorTilesTextureIds;
    std::vector<int> ceilTilesTextureIds;
    std::vector<CafeItem> placedItems;
    std::vector<FinalProduct> finalProductsSaved;
    /// Absent in old saves; nothing reads it.
    std::optional<std::vector<int>> activeCountersIndex;
    int totalAdsWatchedForUnlockCafe = 0;
    int totalServedCustomers = 0;

    CafeSavableData() = default;
    CafeSavableData(int itemsCount, int floorTilesCount, int ceilTilesCount, int status);

    /// Pads with -1 or cuts from the end, so that there is one entry per tile.
    void UpdateFloorTilesTextureList(int floorTilesCount);
    void UpdateCeilTilesTextureList(int ceilTilesCount);
    void Fields(Archive& archive);
};

/// An ingredient as a recipe asks for it.
struct RecipeIngredient {
    std::string ingredientName;
    CategoryName mainCategory = CategoryName::Cafe;
    int subCategoryID = 0;
    int itemID = 0;
    int itemStageValue = 0;
    Sprite itemSprite;

    bool Matches(const CafeItems& item) const;
    void Fields(Archive& archive);
};

struct Recipe {
    std::string recipeName;
    std::vector<RecipeIngredient> requiredIngredients;
    int productSellingPrice = 0;
    CafeMachineCategory machineCategory = CafeMachineCategory::BurgerMachine;
    /// Made by content: the finished tray, and its picture.
    Prefab finalItemPrefab;
    Sprite finalProductSprite;
    std::string model;

    void Fields(Archive& archive);
};

struct ProcessingStep {
    int inputStageValue = 0;
    int outputStageValue = 0;
    CafeMachineCategory machineType = CafeMachineCategory::None;
    /// Made by content from `model`.
    Prefab outputPrefab;
    std::string model;

    int GetInputStage() const { return inputStageValue; }
    int GetOutputStage() const { return outputStageValue; }
    void Fields(Archive& archive);
};

/// How one raw ingredient becomes what goes on a burger.
struct ProcessingPipeline {
    std::string processName;
    CategoryName mainCategory = CategoryName::Cafe;
    int subCategoryID = 0;
    int itemID = 0;
    std::vector<ProcessingStep> steps;

    void Fields(Archive& archive);
};

/// assets/cafe/recipes.json. A recipe's place in the list is its id.
struct CafeMenu {
    std::vector<Recipe> recipes;
    std::vector<ProcessingPipeline> pipelines;
    std::vector<int> pattyContainingRecipeIds;

    void Fields(Archive& archive);
};

/// A recipe that a machine makes.
struct CafeMachineRecipes {
    int recipeID = 0;
    bool deliverableToCustomer = true;
};

/// What a container accepts.
struct PlaceableItemIdInContainer {
    CategoryName placableCategories = CategoryName::Cafe;
    int placableSubCatIds = 0;
    int itemId = 0;
    ItemStage itemStage = ItemStage::Raw;

    bool Is(int mainCat, int subCatId, int item, int stage) const {
        return int(placableCategories) == mainCat && placableSubCatIds == subCatId && itemId == item &&
               int(itemStage) == stage;
    }
};

/// One place in a container.
struct CafeMachineItemPlacers {
    int containerId = 0;
    Ref<Object> itemPlacerPoint;
    bool isOccupied = false;
    bool isPicked = false;
    CafeItem placedItemProps;
    Ref<Object> placedItemRef;
};

struct CafeMachineContainer {
    int processingPipelineIndex = 0;
    int placedItemsCount = 0;
    std::vector<PlaceableItemIdInContainer> placeableItemIdsInContainer;
    /// Its children are the places, in order.
    Ref<Object> containerParent;
    std::vector<CafeMachineItemPlacers> itemPlacers;

    const PlaceableItemIdInContainer& First() const { return placeableItemIdsInContainer.front(); }
    int Capacity() const { return int(itemPlacers.size()); }
};

/// A piece on the burger machine's stack, and the place it was taken from.
struct StackedIngredients {
    int containerId = 0;
    int placerIndex = 0;
    Ref<Object> spawnObj;
};

/// A prepared product standing on its machine.
struct CafeMachineFinalProductPlacers {
    /// Claimed by a worker or the player.
    bool isOccupied = false;
    bool isPicked = false;
    FinalProduct finalProductProps;
    Ref<Object> placedItemRef;
};
using ProductPlacer = std::shared_ptr<CafeMachineFinalProductPlacers>;

/// A seat at a cafe table.
struct CafeFurnitureProperty {
    Ref<Object> sittingPoint;
    bool isOccupied = false;
    Ref<Object> trayPoint;
};
