#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene.h"

class Box;
struct ItemData;
struct ItemSavingProps;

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

    void OnCreate() override;

    /// Gives the player one box for each unit, saved at once and in the inventory within a few frames.
    void StartSpawnBoxes(const std::vector<BoxDataToSpawn>& items);
    /// Fills a truck's cargo slots, the children of `slots`, with boxes that are in transit and not yet saved.
    void StartSpawnBoxes(const std::vector<BoxDataToSpawn>& items, Object& slots, int collectionItemIndex);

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
    struct SpawnItemData {
        const ItemData* item = nullptr;
        std::shared_ptr<ItemSavingProps> record;
        /// A truck's slot; empty for the default spot.
        Ref<Object> slot;
    };

    Routine SpawnBoxesRoutine();
    void SpawnBox(const SpawnItemData& order);

    std::deque<SpawnItemData> boxQueue;
    RoutineHandle spawning;
};
