#pragma once

#include <vector>

#include "engine/scene/scene.h"

/// Sends islands and boats drifting past the ship while it is at sea. Only the ship's map has one.
class VoyagePropsSpawner : public Component {
public:
    static inline Ref<VoyagePropsSpawner> Instance;

    std::vector<Prefab> prefabs;
    std::vector<Ref<Object>> spawnPoints;
    float minSpawnTime = 5;
    float maxSpawnTime = 12;

    void OnCreate() override { Instance = this; }

    void StartPropsSpawning(bool enable);
    void UpdatePoolColor(bool isNight);

private:
    Routine SpawnRoutine();
    void Spawn(float headStart);
    Object& TakeProp(const Prefab& prefab);
    void Tint(Object& prop) const;

    std::vector<Ref<Object>> pool;
    RoutineHandle spawnRoutine;
    int lastPrefabIndex = -1;
    int lastSpawnPointIndex = -1;
    bool night = false;
};
