/*
 * Puts incidents on the ship's floors and handles what the player does with lost items and wet
 * patches. Begin waits a moment, then calls SpawnOne for each incident the task still needs.
 * SpawnRandom claims a free spot and records both spot and object, and
 * DestroyAllSpawnedAndResetAllFloors undoes all of it.
 */
#include "game/cruise/floor_incidents.h"

#include <algorithm>

#include "game/core/game_controller.h"
#include "game/core/notices.h"
#include "game/core/wallet.h"
#include "game/cruise/incident_passengers.h"
#include "game/player/player_interaction.h"
#include "game/progression/game_objective_manager.h"
#include "game/ui/ui_controller.h"
#include "platform/device.h"

namespace {
constexpr float kShortestDelay = 1;
constexpr float kLongestDelay = 3;
constexpr std::string_view kLostItemFloor = "first";
} // namespace

void IncidentSpawner::Begin(std::string taskId) {
    After(Random::Range(kShortestDelay, kLongestDelay), [this, taskId] {
        // The objective is looked up when the delay ends, as it may have changed since Begin was
        // called.
        const GameObjectiveManager& objectives = *GameObjectiveManager::instance;
        if (!objectives.HasTask(taskId)) {
            return;
        }
        const int needed = objectives.currentObjective->FindTask(taskId)->requiredAmount;
        // With 5 required and 2 already done, this spawns 3; a finished task spawns none.
        for (int count = objectives.objectiveData->FindTask(taskId)->taskCount; count < needed; ++count) {
            SpawnOne();
        }
    });
}

void IncidentSpawner::SpawnOne() {
    SpawnRandom(prefabs, Random::Pick(floors).spawnPositions);
}

// The list is taken by value, so striking out used spots leaves the floor's own list whole.
Ref<Object> IncidentSpawner::GetRandomFreeTransform(std::vector<Ref<Object>> positions) const {
    std::erase_if(positions, [this](const Ref<Object>& spot) { return std::ranges::count(usedSpots, spot) > 0; });
    return positions.empty() ? nullptr : Random::Pick(positions);
}

Ref<Object> IncidentSpawner::SpawnRandom(const std::vector<Prefab>& models, const std::vector<Ref<Object>>& positions) {
    const Ref<Object> spot = GetRandomFreeTransform(positions);
    if (!spot) {
        Log::Warning("No free spawn points left on this floor.");
        return nullptr;
    }
    // The spot stays taken after its incident has been dealt with, until the floors are reset.
    usedSpots.push_back(spot);
    return spawned.emplace_back(Random::Pick(models).Spawn(spot->GetPose(), GetObject()));
}

void IncidentSpawner::DestroyAllSpawnedAndResetAllFloors() {
    // Drops a Begin that is still waiting, which would otherwise spawn onto the cleared floors.
    CancelAllCalls();
    for (const Ref<Object>& object : std::exchange(spawned, {})) {
        if (object) {
            object->Destroy();
        }
    }
    usedSpots.clear();
}

void LostandFoundManager::SpawnOne() {
    const auto floor = std::ranges::find(floors, kLostItemFloor, &FloorSpawnData::floorName);
    if (floor == floors.end()) {
        Log::Warning(fmt::format("Floor not found: {}", kLostItemFloor));
        return;
    }
    const Ref<Object> item = SpawnRandom(lostItems, floor->itemSpawnPositions);
    if (item) {
        item->SetLocalScale(Vec3(kShownScale));
    }
    // The owner comes second, so that nobody is given the name of an item that found no spot.
    if (const Ref<Object> owner = item ? SpawnRandom(prefabs, floor->spawnPositions) : nullptr) {
        owner->Get<LostItemPassenger>()->lostItemName = item->Get<LostItem>()->itemName;
    }
}

void LostItem::OnFirstFrame() {
    ItemPickandPlace::OnFirstFrame();
    // Raised by one amplitude so that the bobbing bottoms out at the spawn position: with 0.1 the
    // item floats between 0 and 0.2 above it.
    startPosition = Position() + kUp * floatAmplitude;
    ShowOutline(GetObject(), true);
}

void LostItem::OnUpdate() {
    ItemPickandPlace::OnUpdate();
    // Once picked up, the item must not be pulled back to startPosition.
    if (!picked) {
        GetObject().SetPosition(startPosition + kUp * floatAmplitude * std::sin(Time::Now() * floatSpeed));
    }
}

void LostItem::OnDestroy() {
    // Clearing the floors can destroy the item in the player's hand, so the hand has to be emptied
    // too. The instance tests cover a controller that is already gone.
    if (GameController::instance && UIController::instance &&
        GameController::instance->currentPicketItem == GetObject()) {
        GameController::instance->UpdateCurrentPickedItem(nullptr);
        UIController::instance->EnableThrowBtn(false);
    }
}

void LostItem::OnHoverItems() {
    OfferInteraction(fmt::format("Someone lost {} Tap to collect it!", itemName), HoverInstructionType::Unknown);
}

void LostItem::OnInteract() {
    if (RefuseWithFullHands()) {
        return;
    }
    picked = true;
    bubble->SetActive(false);
    SetObjectToCam();
    GameController::instance->UpdateCurrentPickedItem(GetObject());
}

void WaterPatch::OnHoverItems() {
    if (!GameController::instance->currentPicketItem) {
        OfferInteraction("Tap To Clean Water!", HoverInstructionType::General, InteractType::Mop);
    }
}

void WaterPatch::OnInteract() {
    WorkOnWithTool(GetObject(), tools::kMop);
}

void WaterPatch::TurnOffOutline() {
    // Takes back the mop picture that OnHoverItems asked for.
    UIController::instance->ChangeInteractBtnImg(InteractType::Pick);
}

void WaterPatch::ApplyAction() {
    PlayerInteraction::instance->MoveWaterParticle(GetObject());
    // The patch is switched off, not destroyed; its object is left to the reset of the floors.
    SetActive(false);
    Device::Current().Vibrate(Haptic::Light);
    GrantXp(kIncidentXp);
    GameObjectiveManager::instance->OnPerformTask("SlipperyFloor");
    Toast("Wet Floor cleaned!");
}
