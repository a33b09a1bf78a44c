#pragma once

#include <string>
#include <vector>

#include "game/base/interactable_objects.h"
#include "game/player/item_pickand_place.h"
#include "game/player/tool_action.h"

/// Where on one deck an incident may happen. A spot is used once in a voyage.
struct FloorSpawnData {
    std::string floorName;
    std::vector<Ref<Object>> spawnPositions;
    /// For lost things only.
    std::vector<Ref<Object>> itemSpawnPositions;
};

/// Puts one kind of incident on the decks when the objective asks for it, and clears it away when the voyage ends.
class IncidentSpawner : public Component {
public:
    std::vector<Prefab> prefabs;
    std::vector<FloorSpawnData> floors;

    void DestroyAllSpawnedAndResetAllFloors();

protected:
    /// After a moment, spawns as many as the current objective's task of this id still needs.
    void Begin(std::string taskId);
    /// On any of the floors.
    virtual void SpawnOne();
    /// Empty when no spot is free.
    Ref<Object> SpawnRandom(const std::vector<Prefab>& models, const std::vector<Ref<Object>>& positions);

private:
    Ref<Object> GetRandomFreeTransform(std::vector<Ref<Object>> positions) const;

    std::vector<Ref<Object>> spawned;
    std::vector<Ref<Object>> usedSpots;
};

/// Drops something on the floor named "first", and its owner somewhere else on it.
class LostandFoundManager : public IncidentSpawner {
public:
    static inline Ref<LostandFoundManager> instance;
    /// A lost thing lies about four times its size, to be seen along the deck; in the hand it is its own size.
    static constexpr float kShownScale = 4;

    std::vector<Prefab> lostItems;

    void OnCreate() override { instance = this; }
    void SpawnLostAndFoundItems() { Begin("LostItem"); }

private:
    void SpawnOne() override;
};

class ConfusedTourist : public IncidentSpawner {
public:
    static inline Ref<ConfusedTourist> instance;

    void OnCreate() override { instance = this; }
    void SpawnConfusedPersons() { Begin("ConfusedPersons"); }
};

class SickPersonManager : public IncidentSpawner {
public:
    static inline Ref<SickPersonManager> instance;

    void OnCreate() override { instance = this; }
    void SpawnSickPersons() { Begin("SickPerson"); }
};

class SlipperyFloorManager : public IncidentSpawner {
public:
    static inline Ref<SlipperyFloorManager> instance;

    void OnCreate() override { instance = this; }
    void SpawnSlipperyFloors() { Begin("SlipperyFloor"); }
};

/// Something a passenger has lost. It bobs until it is picked up.
class LostItem : public ItemPickandPlace, public InteractableObjects {
public:
    /// Marks it from afar until it is picked up.
    Ref<Object> bubble;
    float floatAmplitude = 0.2f;
    float floatSpeed = 3;

    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void OnHoverItems() override;
    void OnInteract() override;
    void TurnOffOutline() override {}

private:
    Vec3 startPosition;
    bool picked = false;
};

class WaterPatch : public Component, public InteractableObjects, public IToolApplyAction {
public:
    void OnHoverItems() override;
    void OnInteract() override;
    void TurnOffOutline() override;
    void ApplyAction() override;
};

/// What solving an incident is worth.
constexpr int kIncidentXp = 20;
