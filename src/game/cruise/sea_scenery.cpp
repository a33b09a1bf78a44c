#include "game/cruise/sea_scenery.h"

#include "engine/render/mesh_renderer.h"
#include "game/cruise/voyage_props_spawner.h"

namespace {

constexpr Color kNightTint = Color::Hex(0x956489);
/// When the ship is first seen at sea, this many props are spread over this much of their way.
constexpr int kHeadStartProps = 3;
constexpr float kHeadStartSpacing = 110;

/// Any index but the last one drawn.
int DrawAnother(int& last, size_t count) {
    last = (std::max(last, 0) + Random::Range(1, int(count))) % int(count);
    return last;
}

} // namespace

void AutoDisableAfterTime::OnUpdate() {
    GetObject().SetPosition(Position() - kRight * moveSpeed * Time::Delta());
    SetActive(Position().x > goneAtX);
}

void WaterFoamFInal::OnUpdate() {
    const int count = GetObject().ChildCount();
    for (int index = 0; index < count; ++index) {
        Object& patch = GetObject().Child(index);
        const float age = Repeat(Time::Now() + lifeTime * float(index) / float(count), lifeTime);
        patch.SetLocalPosition({-moveSpeed * age, patch.LocalPosition().y, 0});
        patch.Get<MeshRenderer>()->tint.a = SmoothStep(0, 1, age / fadeInTime) * SmoothStep(1, 0, age / lifeTime);
    }
}

void VoyagePropsSpawner::StartPropsSpawning(bool enable) {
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
        if (!prop->IsActive() && prop->name == prefab.name) {
            return *prop;
        }
    }
    Object& prop = prefab.SpawnInactive(GetObject());
    pool.push_back(prop);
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
