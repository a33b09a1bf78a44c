#pragma once

// The ship's map never moves: at sea, the scenery drifts past it towards -x.

#include <deque>
#include <vector>

#include "engine/scene/scene.h"

class MeshRenderer;

/// Drifts astern, and hides once out of sight so that it can be used again.
class AutoDisableAfterTime : public Component {
public:
    float moveSpeed = 10;
    float goneAtX = -520;

    void OnUpdate() override;
};

/// The wake: patches of foam that appear astern of the ship one after another, fade in, drift away and fade out. Each
/// patch starts the next at mid-life, so that a few are seen at once, and all come from a pool made up front.
class WaterFoamFInal : public Component {
public:
    Prefab foamPrefab;
    Ref<Object> ship;
    float moveSpeed = 10;
    /// Along x from the ship, where a patch appears.
    float spawnOffsetX = -10;
    float lifeTime = 3;
    float fadeInTime = 0.2f;
    int poolSize = 6;
    int maxActive = 3;
    bool isSpawning = false;

    void OnCreate() override;
    void OnUpdate() override;

    /// On while the ship is at sea: the first patch appears at once. Off takes every patch away.
    void SetSpawning(bool value);
    /// The next patch from the pool, if one is free, at the ship.
    void SpawnFoam();
    void StopSpawningAndDisableAll();

    int ActiveCount() const { return int(active.size()); }

private:
    struct FoamData {
        Ref<Object> obj;
        /// Its own tint, so that each patch fades alone.
        Ref<MeshRenderer> mat;
        float timer = 0;
        float fadeTimer = 0;
        bool fadingIn = false;
        bool hasSpawnedNext = false;
    };

    void DespawnFoam(int activeIndex);
    static void SetAlpha(MeshRenderer& mat, float alpha);

    std::deque<FoamData> pool;
    std::vector<FoamData> active;
};
