#pragma once

#include <vector>

#include "game/base/interactable_objects.h"

/// Fills the decks with strolling passengers for the length of a voyage. They are kept for the next one.
class NPCManager : public Component {
public:
    static inline Ref<NPCManager> Instance;

    std::vector<Prefab> npcPrefabs;
    /// Where they appear, and walk between.
    std::vector<Ref<Object>> walkPoints;
    int spawnCount = 20;

    void OnCreate() override { Instance = this; }

    void SpawnNPCs();
    void DisableAllNPCs();
};

/// One of the crowd, who walks, stands, chats and now and then runs.
class CruiseNPC : public Component, public InteractableObjects {
public:
    bool isChild = false;

    void OnEnable() override;

    void OnHoverItems() override;
    void OnInteract() override {}
    void TurnOffOutline() override {}

private:
    Routine BehaviourLoop();
    Routine GoSomewhere(const char* gait, float speed);
    Routine Stand(const char* pose, float seconds);
};
