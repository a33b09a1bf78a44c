#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene.h"

/// Where rats may appear on one floor, and how many at a time.
struct RatFloorSpawnData {
    std::string floorName;
    std::vector<Ref<Object>> spawnPositions;
    int minRatSpawnCount = 1;
    int maxRatSpawnCount = 4;
};

/// Lets rats loose when an objective asks the player to get rid of them.
class RatSpawnManager : public Component {
public:
    static inline Ref<RatSpawnManager> instance;

    std::vector<Prefab> ratPrefabs;
    std::vector<RatFloorSpawnData> floors;

    void OnCreate() override;
    /// After a moment, fills every floor if the current objective still has the task "RatAlert".
    Routine SpawnRats();

private:
    void SpawnRandomRatsOnFloor(const RatFloorSpawnData& floor);
};
