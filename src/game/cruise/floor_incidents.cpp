#include "game/cruise/floor_incidents.h"

#include <algorithm>

#include "game/core/game_controller.h"
#include "game/core/notices.h"
#include "game/core/wallet.h"
#include "game/cruise/incident_passengers.h"
#include "game/player/player_interaction.h"
#include "game/progression/game_objective_manager.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/ui/area_progress_bar.h"
#include "game/ui/ui_controller.h"
#include "platform/device.h"

namespace {
constexpr float kShortestDelay = 1;
constexpr float kLongestDelay = 3;
constexpr std::string_view kMainDeck = "first";
constexpr std::string_view kLostItemFloor = kMainDeck;
constexpr float kLeadSeconds = 1;
/// How long a notice stands. The marker moves to what it tells of only then: at the first long walk that it leads, it
/// tells of fast travel, which would cut the notice short.
constexpr float kNoticeSeconds = 3;
constexpr std::string_view kLeadCall = "Lead";

// What the player is told as an incident comes up, and where it is; the deck's name is the one that fast travel uses.
constexpr std::string_view kLostItemNotice = "A passenger has lost something on the Main Deck: the marker leads to it";
constexpr std::string_view kCarryBackNotice = "Take it back to its owner: the marker leads to them";
constexpr std::string_view kSickNoticeFirst =
    "A passenger is seasick on the Main Deck: the marker leads to them, to give them medicine";
constexpr std::string_view kSickNoticeSecond =
    "A passenger is seasick on the Second Deck: the marker leads to them, to give them medicine";

/// What an incident last set the marker to lead to.
Ref<Object> incidentLed;

/// The open incident told of last, whose notice said that the marker leads to it.
Ref<Object> IncidentToLead() {
    Ref<Object> lead;
    float toldAt = 0;
    for (const Ref<IncidentSpawner>& spawner :
         {Ref<IncidentSpawner>(LostandFoundManager::instance), Ref<IncidentSpawner>(SickPersonManager::instance)}) {
        // The marker first comes up for what a notice tells of once that has been read.
        const bool isBeingTold = !incidentLed && spawner && Time::Now() - spawner->ToldAt() < kNoticeSeconds;
        const Ref<Object> open = spawner && !isBeingTold ? spawner->Lead() : nullptr;
        if (open && (!lead || spawner->ToldAt() >= toldAt)) {
            lead = open;
            toldAt = spawner->ToldAt();
        }
    }
    return lead;
}

// The marker leads to an open incident as it leads to the place that the area's line names, and gives way to that
// line within a business, where it says what to do there. A lesson's step that comes up clears what the marker was
// given, so it is given again at the next look.
void LeadToOpenIncident() {
    const Ref<GameTutorialManager> tutorial = GameTutorialManager::instance;
    const Ref<UIController> hud = UIController::instance;
    if (!tutorial || !tutorial->guide || !hud || !hud->areaProgress) {
        return;
    }
    Ref<Object> lead = IncidentToLead();
    if (lead && hud->areaProgress->Place()) {
        lead = nullptr;
    }
    if (lead) {
        tutorial->UpdateTargetPointer(lead);
    } else if (incidentLed) {
        tutorial->UpdateTargetPointer(nullptr);
    }
    incidentLed = lead;
}

Ref<LostItem> HeldLostItem() {
    const Ref<Object> held = GameController::instance ? GameController::instance->currentPicketItem : nullptr;
    return held ? held->Get<LostItem>() : nullptr;
}
} // namespace

void IncidentSpawner::Begin(std::string taskId) {
    After(Random::Range(kShortestDelay, kLongestDelay), [this, taskId] {
        const GameObjectiveManager& objectives = *GameObjectiveManager::instance;
        if (!objectives.HasTask(taskId)) {
            return;
        }
        const int needed = objectives.currentObjective->FindTask(taskId)->requiredAmount;
        for (int count = objectives.objectiveData->FindTask(taskId)->taskCount; count < needed; ++count) {
            SpawnOne();
        }
        KeepLeading();
    });
}

void IncidentSpawner::Announce(std::string_view notice) {
    toldAt = Time::Now();
    Toast(notice);
}

void IncidentSpawner::KeepLeading() {
    if (!IsCallPending(kLeadCall) && !spawned.empty()) {
        Every(kNoticeSeconds, kLeadSeconds, LeadToOpenIncident, kLeadCall);
    }
}

void IncidentSpawner::SpawnOne() {
    SpawnRandom(prefabs, Random::Pick(floors).spawnPositions);
}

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
    usedSpots.push_back(spot);
    return spawned.emplace_back(Random::Pick(models).Spawn(spot->GetPose(), GetObject()));
}

void IncidentSpawner::DestroyAllSpawnedAndResetAllFloors() {
    CancelAllCalls();
    for (const Ref<Object>& object : std::exchange(spawned, {})) {
        if (object) {
            object->Destroy();
        }
    }
    usedSpots.clear();
    LeadToOpenIncident();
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
    if (const Ref<Object> owner = item ? SpawnRandom(prefabs, floor->spawnPositions) : nullptr) {
        owner->Get<LostItemPassenger>()->lostItemName = item->Get<LostItem>()->itemName;
        Announce(kLostItemNotice);
    }
}

Ref<Object> LostandFoundManager::Lead() const {
    if (HeldLostItem()) {
        for (const Ref<LostItemPassenger>& owner : SpawnedWith<LostItemPassenger>()) {
            if (!owner->IsResolved()) {
                return owner->GetObject();
            }
        }
        return nullptr;
    }
    // Also a thing that the player picked up and dropped again.
    const std::vector<Ref<LostItem>> items = SpawnedWith<LostItem>();
    return items.empty() ? nullptr : Ref<Object>(items.front()->GetObject());
}

void SickPersonManager::SpawnOne() {
    const FloorSpawnData& floor = Random::Pick(floors);
    if (SpawnRandom(prefabs, floor.spawnPositions)) {
        Announce(floor.floorName == kMainDeck ? kSickNoticeFirst : kSickNoticeSecond);
    }
}

Ref<Object> SickPersonManager::Lead() const {
    for (const Ref<SickPerson>& person : SpawnedWith<SickPerson>()) {
        if (!person->IsTreated()) {
            return person->GetObject();
        }
    }
    return nullptr;
}

void LostItem::OnFirstFrame() {
    ItemPickandPlace::OnFirstFrame();
    startPosition = Position() + kUp * floatAmplitude;
    ShowOutline(GetObject(), true);
}

void LostItem::OnUpdate() {
    ItemPickandPlace::OnUpdate();
    if (!picked) {
        GetObject().SetPosition(startPosition + kUp * floatAmplitude * std::sin(Time::Now() * floatSpeed));
    }
}

void LostItem::OnDestroy() {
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
    if (LostandFoundManager::instance) {
        LostandFoundManager::instance->Announce(kCarryBackNotice);
    }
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
    UIController::instance->ChangeInteractBtnImg(InteractType::Pick);
}

void WaterPatch::ApplyAction() {
    PlayerInteraction::instance->MoveWaterParticle(GetObject());
    SetActive(false);
    Device::Current().Vibrate(Haptic::Light);
    GrantXp(kIncidentXp);
    GameObjectiveManager::instance->OnPerformTask("SlipperyFloor");
    Toast("Wet Floor cleaned!");
}
