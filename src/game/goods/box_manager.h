#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "game/base/game_types.h"

class Box;
struct ItemData;

/// One line of an order.
struct BoxDataToSpawn {
    const ItemData* item = nullptr;
    int count = 1;
};

/// Turns order lines into delivery boxes, and keeps the list of the boxes that exist.
class BoxManager : public Component {
public:
    static inline Ref<BoxManager> instance;

    /// The default delivery spot.
    Ref<Object> spawnPoint;
    std::string boxDeliverSound;

    std::vector<Ref<Box>> spawnedBoxes;
    /// The spawned boxes of one category, in the same order, for those that look for one kind of goods only.
    const std::vector<Ref<Box>>& BoxesOf(CategoryName category) const { return boxesByCategory[int(category)]; }

    void OnCreate() override;

    /// Gives the player one box for each unit, saved and in the inventory at once.
    void StartSpawnBoxes(const std::vector<BoxDataToSpawn>& items);
    /// A hidden box under `place` that is neither saved nor delivered yet. `collectionItemIndex` is -1 unless it is
    /// part of a room collection.
    Box& SpawnBox(const ItemData& item, Object& place, int collectionItemIndex);

    void OnAddBox(Box& box);
    void OnRemoveBox(Box& box);
    bool IsAnyBoxAvailable() const { return !spawnedBoxes.empty(); }
    /// The first box with these ids: category name, sub-category and, if given, item.
    Ref<Object> GetBoxById(const std::vector<std::string>& ids, bool enableOutline) const;
    /// Hides every box and drops it from the save.
    Routine RemoveAllBoxes();
    /// Opens the box in the player's hands.
    void OnPressOpenBoxPickedPanel();

private:
    std::array<std::vector<Ref<Box>>, kCategoryCount> boxesByCategory;
};
