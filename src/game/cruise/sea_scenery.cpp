/*
 * Makes the ship seem to sail by moving foam and props towards -x, and reuses the objects instead
 * of destroying them. A foam patch moves from the pool to the active list in SpawnFoam, is drifted
 * and faded by OnUpdate, and returns in DespawnFoam. Props stay in their pool for good, and an
 * inactive one counts as free to be placed again. StartPropsSpawning and SetSpawning switch the
 * two kinds on and off separately.
 */
#include "game/cruise/sea_scenery.h"

#include "engine/render/mesh_renderer.h"
#include "game/cruise/voyage_props_spawner.h"

namespace {

constexpr Color kNightTint = Color::Hex(0x956489);
/// When the ship is first seen at sea, this many props are spread over this much of their way.
constexpr int kHeadStartProps = 3;
/// Just above the sea around the ship.
constexpr float kFoamHeight = 15;
constexpr float kHeadStartSpacing = 110;

/// Any index but the last one drawn.
int DrawAnother(int& last, size_t count) {
    // Steps forward by 1 to count - 1 and wraps round, so it cannot land on the old index: from 2
    // out of 5 it reaches 3, 4, 0 or 1. A negative last is taken as 0. The count is a divisor and
    // must not be zero.
    last = (std::max(last, 0) + Random::Range(1, int(count))) % int(count);
    return last;
}

} // namespace

void AutoDisableAfterTime::OnUpdate() {
    GetObject().SetPosition(Position() - kRight * moveSpeed * Time::Delta());
    // Tests the place reached, not the time passed, so another speed needs no other limit.
    SetActive(Position().x > goneAtX);
}

void WaterFoamFInal::OnCreate() {
    // Patches only move between the pool and this list, so it cannot outgrow the reserved room.
    active.reserve(size_t(poolSize));
    for (int index = 0; index < poolSize; ++index) {
        Object& patch = foamPrefab.SpawnInactive(GetObject());
        pool.push_back({.obj = patch, .mat = patch.GetInChildren<MeshRenderer>(Search::All)});
    }
}

void WaterFoamFInal::SetSpawning(bool value) {
    isSpawning = value;
    if (!value) {
        StopSpawningAndDisableAll();
    } else if (active.empty()) {
        // Only the first patch is started here, since each later one is started by the patch
        // before it. If some are still adrift, a repeated call begins no second chain.
        SpawnFoam();
    }
}

void WaterFoamFInal::SpawnFoam() {
    if (pool.empty()) {
        return;
    }
    FoamData foam = pool.front();
    pool.pop_front();
    // A reused patch still carries the timers and flags of its last life.
    foam.timer = foam.fadeTimer = 0;
    foam.fadingIn = true;
    foam.hasSpawnedNext = false;
    const Vec3 at = ship->Position();
    foam.obj->SetPosition({at.x + spawnOffsetX, kFoamHeight, at.z});
    // Made transparent before it is shown, since a patch taken away in mid-life keeps its old
    // alpha.
    SetAlpha(*foam.mat, 0);
    foam.obj->SetActive(true);
    active.push_back(foam);
}

void WaterFoamFInal::OnUpdate() {
    const float delta = Time::Delta();
    // Runs backwards so that removing a patch shifts only those already handled; a patch added
    // during the loop lands at the end and waits for the next frame.
    for (int index = int(active.size()) - 1; index >= 0; --index) {
        // The room reserved for the whole pool keeps this in place while a patch is added behind it.
        FoamData& foam = active[size_t(index)];
        foam.obj->SetPosition(foam.obj->Position() - kRight * moveSpeed * delta);
        foam.timer += delta;
        // With a life of 3 seconds the next patch is due at 1.5. If the limit is reached then, the
        // flag stays unset and the test is repeated next frame.
        if (isSpawning && ActiveCount() < maxActive && !foam.hasSpawnedNext && foam.timer >= lifeTime / 2) {
            foam.hasSpawnedNext = true;
            SpawnFoam();
        }
        if (foam.fadingIn) {
            foam.fadeTimer += delta;
            SetAlpha(*foam.mat, SmoothStep(0, 1, foam.fadeTimer / fadeInTime));
            foam.fadingIn = foam.fadeTimer < fadeInTime;
        } else {
            // The fade-out is measured over the whole life, not from the end of the fade-in: with
            // the default times it takes over at about 0.99 and is at one half after 1.5 seconds.
            SetAlpha(*foam.mat, 1 - SmoothStep(0, 1, foam.timer / lifeTime));
        }
        // Must stay last in the loop, because after the removal the reference no longer stands for
        // this patch.
        if (foam.timer >= lifeTime) {
            DespawnFoam(index);
        }
    }
}

void WaterFoamFInal::DespawnFoam(int activeIndex) {
    const FoamData foam = active[size_t(activeIndex)];
    active.erase(active.begin() + activeIndex);
    foam.obj->SetActive(false);
    pool.push_back(foam);
}

void WaterFoamFInal::SetAlpha(MeshRenderer& mat, float alpha) {
    mat.tint.a = alpha;
}

void WaterFoamFInal::StopSpawningAndDisableAll() {
    isSpawning = false;
    for (int index = int(active.size()) - 1; index >= 0; --index) {
        active[size_t(index)].obj->SetActive(false);
        pool.push_back(active[size_t(index)]);
    }
    active.clear();
}

void VoyagePropsSpawner::StartPropsSpawning(bool enable) {
    // Stopping the old routine first means that switching on twice restarts the props and does not
    // run two spawners.
    spawnRoutine.Stop();
    for (const Ref<Object>& prop : pool) {
        prop->SetActive(false);
    }
    if (enable) {
        spawnRoutine = Start(SpawnRoutine());
    }
}

Routine VoyagePropsSpawner::SpawnRoutine() {
    for (int index = kHeadStartProps; index > 0; --index) {
        // The first props start 330, 220 and 110 along their way, and the loop below adds one at
        // the very start.
        Spawn(kHeadStartSpacing * float(index));
    }
    while (true) {
        Spawn(0);
        co_await Seconds(Random::Range(minSpawnTime, maxSpawnTime));
    }
}

void VoyagePropsSpawner::Spawn(float headStart) {
    Object& prop = TakeProp(prefabs.at(DrawAnother(lastPrefabIndex, prefabs.size())));
    prop.PlaceAt(*spawnPoints.at(DrawAnother(lastSpawnPointIndex, spawnPoints.size())));
    prop.SetPosition(prop.Position() - kRight * headStart);
    prop.SetActive(true);
}

Object& VoyagePropsSpawner::TakeProp(const Prefab& prefab) {
    for (const Ref<Object>& prop : pool) {
        // Matching by name relies on a spawned prop bearing its prefab's name. When each prop of
        // that name is in use, the pool grows by one.
        if (!prop->IsActive() && prop->name == prefab.name) {
            return *prop;
        }
    }
    Object& prop = prefab.SpawnInactive(GetObject());
    pool.push_back(prop);
    // UpdatePoolColor reaches only props already in the pool, so a new one takes the current tint
    // here.
    Tint(prop);
    return prop;
}

void VoyagePropsSpawner::UpdatePoolColor(bool isNight) {
    night = isNight;
    for (const Ref<Object>& prop : pool) {
        Tint(*prop);
    }
}

void VoyagePropsSpawner::Tint(Object& prop) const {
    for (MeshRenderer* renderer : prop.GetAllInChildren<MeshRenderer>(Search::All)) {
        renderer->tint = night ? kNightTint : Color();
    }
}
