/*
 * Plays out one trip, from loading the boxes to the truck's own removal. OnSpwanDeliveryTruck
 * fills the hold and starts Arrive, which drives in and calls OnStartDelivery. The door animation
 * then raises the event that starts Unload, and DeliveryEnded drives the truck out and asks the
 * manager for the next trip. With autoDeliveryOn off, AwaitUnloadingByHand waits for an empty hold
 * instead, unless AutoUnloadByRV takes over. Until it is removed, the trip is the first entry of
 * the manager's saved list, so each way of unloading must remove it exactly once.
 */
#include "game/goods/delivery_truck.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/ui/graphic.h"
#include "game/business/traffic.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/notices.h"
#include "game/core/sound_controller.h"
#include "game/cruise/cruise_manager.h"
#include "game/goods/box.h"
#include "game/goods/delivery_truck_manager.h"
#include "game/player/inventory_ui_manager.h"
#include "game/progression/env_specific_tutorial.h"
#include "game/progression/game_tutorial_manager.h"

namespace {
constexpr float kSecondsPerBox = 1;
constexpr float kSecondsBeforeLeaving = 2;
constexpr float kSecondsAfterLastPick = 1.5f;
constexpr float kSecondsAfterRestoring = 2;
constexpr float kHornDelay = 0.3f;
constexpr float kDriverSpeed = 3;
/// From this many boxes on, the driver sits the unloading out in his cab.
constexpr size_t kLongUnloading = 5;
constexpr int kBoxPointerStep = 1;

// What the supermarket's tutorial has the player order.
constexpr ItemKey kTutorialRack{CategoryName::Racks, 0, 9};
constexpr ItemKey kTutorialProducts{CategoryName::Products, 1, 0};
} // namespace

void TruckDriver::OnSpawn(bool canbeDisabled) {
    SetActive(true);
    GetObject().PlaceAt(*way.front());
    Start(PerformTask(canbeDisabled));
}

Routine TruckDriver::PerformTask(bool canbeDisabled) {
    co_await Walk(way);
    // Walk stops within 0.01 of a point, so this puts him exactly on the last one.
    GetObject().PlaceAt(*way.back());
    Get<Animator>()->CrossFade("Work");
    co_await Seconds(waitTime);
    co_await Walk(std::vector(way.rbegin(), way.rend()));
    Get<Animator>()->CrossFade("Idle");
    SetActive(!canbeDisabled);
}

Routine TruckDriver::Walk(std::vector<Ref<Object>> points) {
    Get<Animator>()->CrossFade("Walk");
    for (const Ref<Object>& point : points) {
        while (Distance(Position(), point->Position()) > 0.01f) {
            GetObject().LookAt(point->Position());
            GetObject().SetPosition(MoveTowards(Position(), point->Position(), kDriverSpeed * Time::Delta()));
            co_await NextFrame();
        }
    }
}

// The animation clips set the pace: opening the door leads to unloading through these event names,
// so they must match those in the clips.
void DeliveryTruck::OnCreate() {
    Get<Animator>()->onEvent.Connect(this, [this](const std::string& event) {
        if (event == "StartAutoDelivery") {
            StartAutoDelivery();
        } else if (event == "SpawnTruckDriver") {
            // With five boxes or more he is hidden after his walk back; with four he stays
            // standing by the cab.
            driver->OnSpawn(deliveryTruckBoxes.size() >= kLongUnloading);
        } else if (event == "PlayDoorSound") {
            Play("truck_door");
        }
    });
}

void DeliveryTruck::OnFirstFrame() {
    // Every truck sets out to unload by itself; the choice made with the order only changes its price.
    autoDeliveryOn = true;
}

void DeliveryTruck::OnUpdate() {
    looks->SetActive(!CruiseManager::IsOnVoyage());
}

void DeliveryTruck::OnPause(bool paused) {
    // The boxes are saved already, so after a restart the tutorial must not wait for this truck.
    if (paused && isUnloading) {
        // isUnloading holds from SaveCargo until the last box is handed over, the time in which
        // the boxes are in the save but the tutorial has not been told.
        UpdateDepandentTutorialTasks();
    }
}

void DeliveryTruck::OnSpwanDeliveryTruck(const PlacedDelivery& trip, bool atBay) {
    const Object& route = *DeliveryTruckManager::instance->TruckEntryRouteParent;
    // The last point of the entry route is the bay, the first is where the truck comes into the
    // map.
    GetObject().PlaceAt(route.Child(atBay ? route.ChildCount() - 1 : 0));
    for (const Ref<Text>& name : motelNameTexts) {
        name->text = GameController::instance->gameData.motelName;
    }

    // Undoes the coding of room collections: -1 gives index 0 and -3 gives 2. An ordinary truck
    // gives -1, which SpawnBox takes as no collection.
    const int collectionIndex = trip.deliveryTruckId < 0 ? -trip.deliveryTruckId - 1 : -1;
    std::vector<ItemKey> cargo;
    for (const DeliveryTruckItems& line : trip.deliveryItems) {
        const ItemData* item = GameManager::instance->GetItem(CategoryName(line.catId), line.subCatId, line.itemId);
        if (item && item->mainCatID != CategoryName::Accessories) {
            // A saved trip may have been meant for a larger truck.
            Object& slot = boxSpawnPointsParent->Child(int(cargo.size()) % boxSpawnPointsParent->ChildCount());
            // The box is not saved yet. Until SaveCargo runs, the trip's own lines stand for it in
            // the save.
            deliveryTruckBoxes.push_back(BoxManager::instance->SpawnBox(*item, slot, collectionIndex));
            cargo.push_back(item->Key());
        }
    }
    hasTutorialOrder = std::ranges::count(cargo, kTutorialRack) > 0 && std::ranges::count(cargo, kTutorialProducts) > 0;
    Start(Arrive(atBay));
}

Routine DeliveryTruck::Arrive(bool atBay) {
    if (atBay) {
        // The player's items must be loaded before the boxes can join them.
        co_await Until([] { return GameController::instance->gameStarted; });
        // Counted from the start of the game, not from the loading of the trip.
        co_await Seconds(kSecondsAfterRestoring);
    } else {
        co_await Drive(DeliveryTruckManager::instance->TruckEntryRouteParent);
        Play("truck_brakes");
    }
    OnStartDelivery();
}

Routine DeliveryTruck::Drive(Ref<Object> route) {
    SetStanding(false);
    // Point 0 is passed over, since the truck is taken to be there when it sets out.
    for (int point = 1; point < route->ChildCount(); ++point) {
        const Vec3 target = route->Child(point).Position();
        // The heading ignores height, so the truck stays level on a slope.
        const Quat heading = LookRotation(Flat(target - Position()));
        while (Distance(Position(), target) > 0.01f) {
            co_await NextFrame();
            // The multiplier is read anew in each frame, so a skip made while the truck is on the
            // road works at once.
            const float fullStep = truckSpeed * Time::Delta() * speedMultiplier;
            const float step = road->Allow(target - Position(), fullStep);
            // Held back, it turns and spins its wheels no faster than it goes.
            const float seconds = fullStep > 0 ? Time::Delta() * speedMultiplier * step / fullStep : 0;
            // With a frame of 0.02 s and a speed of 15, the full step is 0.3. If the road allows
            // 0.15, seconds is 0.01 and the truck turns by at most 1.7 degrees instead of 3.4.
            GetObject().SetPose(
                {MoveTowards(Position(), target, step), RotateTowards(Rotation(), heading, rotationSpeed * seconds)});
            for (const Ref<Object>& wheel : truckWheels) {
                wheel->Rotate({WheelSpeed * seconds, 0, 0});
            }
        }
    }
}

void DeliveryTruck::SetStanding(bool standing) {
    if (standing) {
        road->Stand();
    }
    // It blocks the paths of others only while it stands and can be seen; on the move, or with its
    // looks hidden, the obstacle is off.
    Get<NavObstacle>()->SetEnabled(standing && looks->IsActive());
    standing ? engineSound->Stop() : engineSound->Play();
}

void DeliveryTruck::OnStartDelivery() {
    // A skip speeds up the way in only; the truck leaves at its normal speed.
    speedMultiplier = 1;
    SetStanding(true);
    // This marks the first trip in the list as reached, so it must come before SaveCargo takes
    // that trip out.
    DeliveryTruckManager::instance->OnTruckReached();
    Toast("Delivery Arrived");
    Get<Animator>()->Play("OpenDoor");
    // Restarting the tutorial takes away every box, even those on the road.
    std::erase_if(deliveryTruckBoxes, [](const Ref<Box>& box) { return !box; });
    if (autoDeliveryOn) {
        SaveCargo();
        After(kHornDelay, [this] { Play("truck_horn"); });
    } else {
        // The handle is kept so that AutoUnloadByRV can stop the wait.
        unloadingByHand = Start(AwaitUnloadingByHand());
    }
}

void DeliveryTruck::SaveCargo() {
    isUnloading = true;
    // In one step, so that every save has each box exactly once: on the trip, or among the player's items.
    DeliveryTruckManager::instance->RemovePlacedDelivery();
    for (const Ref<Box>& box : deliveryTruckBoxes) {
        box->boxCurrentStatus = Box::BoxDeliveryStatus::InTransit;
        box->SetActive(false);
        box->SaveDeliveredBox();
    }
}

void DeliveryTruck::StartAutoDelivery() {
    if (autoDeliveryOn) {
        Start(Unload());
    } else {
        // The door takes time to open, and the player may have emptied the hold by then; in that
        // case there is nothing to offer.
        OfferAutoUnload(!deliveryTruckBoxes.empty());
    }
}

Routine DeliveryTruck::Unload() {
    for (const Ref<Box>& box : deliveryTruckBoxes) {
        // Five boxes take five seconds. The box is tested after the wait, because it can be
        // destroyed in the meantime.
        co_await Seconds(kSecondsPerBox);
        if (box) {
            box->GetObject().PlaceAt(*BoxManager::instance->spawnPoint);
            // SaveCargo has saved the box already, so just the inventory entry is left to make.
            box->OnBoxDelivered();
            SoundController::instance->OnPlayInteractionSound(BoxManager::instance->boxDeliverSound);
        }
    }
    isUnloading = false;
    UpdateDepandentTutorialTasks();
    Start(DeliveryEnded());
}

Routine DeliveryTruck::AwaitUnloadingByHand() {
    for (const Ref<Box>& box : deliveryTruckBoxes) {
        box->boxCurrentStatus = Box::BoxDeliveryStatus::AwaitingPickup;
        box->SetKinematic(true);
        box->SetActive(true);
    }
    UpdateDepandentTutorialTasks();
    // RemoveItemFromDeliveryData shortens the list with each box taken. The trip stays in the save
    // all this time, so a restart brings the truck back to the bay.
    co_await Until([this] { return deliveryTruckBoxes.empty(); });
    OfferAutoUnload(false);
    co_await Seconds(kSecondsAfterLastPick);
    DeliveryTruckManager::instance->RemovePlacedDelivery();
    Start(DeliveryEnded());
}

void DeliveryTruck::RemoveItemFromDeliveryData(Box& box) {
    std::erase(deliveryTruckBoxes, Ref<Box>(box));
}

// Does nothing before the wait for the player has begun or once the hold is empty.
bool DeliveryTruck::AutoUnloadByRV() {
    if (!unloadingByHand || deliveryTruckBoxes.empty()) {
        return false;
    }
    // Must come before SaveCargo, which removes the trip. The wait, left running, could remove
    // another trip and end the delivery twice.
    unloadingByHand.Stop();
    autoDeliveryOn = true;
    OfferAutoUnload(false);
    Play("truck_horn");
    SaveCargo();
    Start(Unload());
    return true;
}

void DeliveryTruck::OfferAutoUnload(bool offered) const {
    // The button is optional, so a truck without one is fine.
    if (autoUnloadRVBtn) {
        autoUnloadRVBtn->SetActive(offered);
    }
}

Routine DeliveryTruck::DeliveryEnded() {
    for (const Ref<Collider>& collider : allColliders) {
        collider->SetEnabled(false);
    }
    Get<Animator>()->Play("CloseDoor");
    Play("truck_start");
    co_await Seconds(kSecondsBeforeLeaving);

    driver->SetActive(false);
    // Frees the route before the truck has driven out, so an order placed meanwhile can start its
    // countdown at once.
    DeliveryTruckManager::instance->OnEndDelivery();
    co_await Drive(DeliveryTruckManager::instance->TruckExitRouteParent);
    // Picks up trips that were already queued. If a newer order has started the countdown during
    // the drive, this does nothing.
    DeliveryTruckManager::instance->CheckForNextDelivery();
    GetObject().Destroy();
}

void DeliveryTruck::UpdateDepandentTutorialTasks() const {
    InventoryUIManager::instance->CallAttentionToOpenBtn();
    GameTutorialManager& tutorial = *GameTutorialManager::instance;
    tutorial.OnActionBtnPressed("Delivery_Arrive");
    for (const char* step : {"R2_POrderWaitIns", "R2_POrderBlitz", "R2_POrderDeliver"}) {
        tutorial.OnSubTaskComplete("R2_OrderBlitz", step, "Room_2");
    }
    // Both the rack and the products must have been on this trip; an order split over two trucks
    // does not count here.
    if (hasTutorialOrder && tutorial.IsAreaTutorialComplete("SuperStore", "Store_ItemOrder")) {
        tutorial.OnSubTaskComplete("Store_DeliveryWait", "SS_DeliveryWait", "SuperStore");
    }
    if (EnvSpecificTutorial::instance) {
        EnvSpecificTutorial::instance->DisplaySpecificTutorial(kBoxPointerStep);
    }
}

void DeliveryTruck::Play(std::string_view sound) const {
    // With its looks switched off at sea, the truck makes no sound effects either.
    if (looks->IsActive()) {
        effectsSound->PlayOneShot(sound);
    }
}
