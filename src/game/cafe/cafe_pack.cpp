/*
 * Takes a pack of ingredients from its spawn, through the hands of the player or a restocker, into
 * a machine's container. PlaceItemsInMachine starts the PlaceItems routine, which moves one piece
 * at a time and keeps the machine's record and the pack's saved count in step. While it runs,
 * isPlacingProducts and the machine's isFillingRack are set, and both must be cleared whether it
 * finishes or is stopped. An emptied pack removes itself through OnRemoveRack.
 * isStockerPlacingItems marks a worker's filling, which goes without the sounds, messages and
 * experience of the player's own.
 */
#include "game/cafe/cafe_pack.h"

#include "engine/physics/collider.h"
#include "game/cafe/cafe_machine.h"
#include "game/cafe/cafe_manager.h"
#include "game/cafe/grill_machine.h"
#include "game/core/game_manager.h"
#include "game/core/sound_controller.h"
#include "game/core/wallet.h"
#include "game/goods/hands.h"
#include "game/player/player_interaction.h"
#include "game/player/player_inventory_manager.h"
#include "game/player/tool_action.h"
#include "game/ui/ui_controller.h"

namespace {
// Pieces leave 0.2 seconds apart and fly for 1, so about five are in the air together.
constexpr float kPieceDelay = 0.2f;
constexpr float kFlightSeconds = 1;

CafeManager& Cafe() {
    return *CafeManager::instance;
}
} // namespace

bool CafeMachineItemDeliveryRack::IsHeld() const {
    return HeldItem().Get() == &GetObject();
}

void CafeMachineItemDeliveryRack::OnNewSpawnItem() {
    saveInitialParent = false;
    SetDefaultValues();
    Cafe().AddCafeDeliveredItem(*this);
    // The pack is on the cafe's list by now, so with full hands it stays listed without being
    // picked up.
    if (!AreHandsEmpty()) {
        Instruct("Item is already picked");
        return;
    }
    SetActive(true);
    SetObjectToCam();
    SetHeldItem(GetObject());
}

void CafeMachineItemDeliveryRack::OnStockerSpawnItem() {
    saveInitialParent = false;
    SetDefaultValues();
    SetActive(true);
    SetKinematic(true);
    Cafe().AddCafeDeliveredItem(*this);
    // Claims the pack for the restocker from the start, so that OnInteract refuses the player and
    // CanStockerOccupyObject turns other workers away.
    isStockerOccupyObject = true;
}

void CafeMachineItemDeliveryRack::OnSpawnSavedItem(Vec3 defaultPosition) {
    saveInitialParent = false;
    SetDefaultValues();
    GetObject().SetPosition(defaultPosition);
    Cafe().AddCafeDeliveredItem(*this);
    // The pack spawns with its own set of pieces and is cut down to the saved number: of 10 pieces
    // with 6 saved, 4 go. The max keeps a negative count from asking an empty pack for a child.
    while (PiecesLeft() > std::max(0, itemsSavingProps->itemCount)) {
        Object& piece = productsContaienr->Child(0);
        // Detached first, so that Child(0) is another piece on the next turn.
        piece.SetParent(nullptr);
        piece.Destroy();
    }
}

void CafeMachineItemDeliveryRack::OnDisable() {
    StopPlacing();
}

// Does the clearing that a stopped PlaceItems never reaches. CheckSuitableMachine would go on
// skipping a machine left with isFillingRack set. With no filling under way it changes nothing.
void CafeMachineItemDeliveryRack::StopPlacing() {
    placing.Stop();
    isPlacingProducts = false;
    if (fillingMachine) {
        std::exchange(fillingMachine, nullptr)->isFillingRack = false;
    }
}

bool CafeMachineItemDeliveryRack::CanStockerOccupyObject() const {
    return IsActive() && !isStockerOccupyObject && !IsHeld();
}

void CafeMachineItemDeliveryRack::OnStockerOccupyObject() {
    isStockerOccupyObject = true;
    GetObject().SetParent(nullptr);
}

void CafeMachineItemDeliveryRack::OnStockerFreeObject() {
    isStockerOccupyObject = false;
    GetObject().SetParent(nullptr);
    if (!isPlacingProducts) {
        ResetDynamicItemColliders(false, true);
    }
    GetObject().SetLocalScale(normalScale);
}

void CafeMachineItemDeliveryRack::ChangeParentAndReposition(Object& point) {
    SetKinematic(true);
    SetOwnColliders(false);
    GetObject().SetParent(point, Keep::Local);
    GetObject().SetLocalPosition({});
    GetObject().SetLocalEuler({});
    GetObject().SetLocalScale(initialScale);
    targetScale = initialScale;
}

void CafeMachineItemDeliveryRack::OnStartPlacingObject(CafeMachine& machine) {
    isStockerPlacingItems = true;
    const int container = machine.GetContainerID(int(mainCat), SubCatId, itemId, int(itemStage));
    if (container >= 0) {
        PlaceItemsInMachine(container, machine.GetObject());
    }
}

// A second call during a filling is ignored, as two routines would draw on the same pieces. A pack
// that is already empty is removed instead.
void CafeMachineItemDeliveryRack::PlaceItemsInMachine(int containerId, Object& machine) {
    if (isPlacingProducts) {
        return;
    }
    if (PiecesLeft() == 0) {
        OnRemoveRack();
        return;
    }
    placing = Start(PlaceItems(containerId, machine.Get<CafeMachine>()));
}

Routine CafeMachineItemDeliveryRack::PlaceItems(int containerId, Ref<CafeMachine> machine) {
    fillingMachine = machine;
    machine->isFillingRack = true;
    isPlacingProducts = true;
    const ItemData* item = GameManager::instance->GetItem(Key());
    const Prefab* model = Cafe().GetProcessedPrefab(int(mainCat), SubCatId, itemId, int(itemStage));
    co_await NextFrame();
    Ref<Object> lastPiece;
    // Without item data or a processed model nothing is placed, but the steps after the loop still
    // run and free the machine.
    while (item && model) {
        const int place = machine->GetEmptyPlacerPointIndex(containerId);
        if (place < 0) {
            // Only the player's own pack is told: a worker's, said to a player in the cafe, reads as something that
            // they did, or lies over the containers of their cooking view. The restocker takes what is left away.
            if (!isStockerPlacingItems) {
                Instruct("Container Filled");
            }
            break;
        }
        if (PiecesLeft() == 0) {
            break;
        }
        const Ref<Object> point = machine->GetMachineItemPlacerPoint(containerId, place);
        Object& piece = model->Spawn(productsContaienr->GetPose(), point);
        for (Collider* collider : piece.GetAllInChildren<Collider>()) {
            collider->SetEnabled(false);
        }
        // Taken off before the count is saved below: a pack of 4 is recorded as 3 once this piece
        // is in the machine.
        Object& carried = productsContaienr->Child(0);
        carried.SetParent(nullptr);
        carried.Destroy();
        // The machine's record and the pack's change together, so that no save has a piece twice.
        machine->AddItemToMachine(containerId, place, int(itemStage), piece, *item);
        if (itemsSavingProps) {
            itemsSavingProps->itemCount = PiecesLeft();
        }
        if (!isStockerPlacingItems) {
            SoundController::instance->OnPlayInteractionSound(placeItemSound);
        }
        Tween::Move(piece, point->Position(), kFlightSeconds);
        Tween::Rotate(piece, point->Rotation(), kFlightSeconds);
        lastPiece = piece;
        if (const Ref<GrillMachine> grill = lastMachineRef) {
            grill->RemovePickedPatty();
        }
        co_await Seconds(kPieceDelay);
    }
    if (lastPiece) {
        // The last piece set off 0.2 seconds ago, so the remaining 0.8 lets it land before the
        // machine is released.
        co_await Seconds(kFlightSeconds - kPieceDelay);
    }
    machine->isFillingRack = false;
    fillingMachine = nullptr;
    isPlacingProducts = false;
    if (!isStockerPlacingItems) {
        GameManager::CallFireBase(fmt::format("CafeItmPlac_{}_{}_{}", NameOf(mainCat), SubCatId, itemId));
    }
    if (PiecesLeft() == 0) {
        OnRemoveRack();
    }
    // Whoever filled it, a cafe that had run out may be ready again.
    Cafe().CheckCafeProgress();
}

void CafeMachineItemDeliveryRack::OnRemoveRack() {
    // Later calls stop here; otherwise they would grant the experience and take the item from the
    // inventory again.
    if (std::exchange(objectDestroyed, true)) {
        return;
    }
    const bool isXpGiven = itemsSavingProps && itemsSavingProps->isXpGiven;
    RemoveItemFromSavingList();
    const ItemData* item = GameManager::instance->GetItem(Key());
    if (item && !isStockerPlacingItems && !isXpGiven) {
        // Half the price: an item priced 50 gives 25. A worker's pack gives none, nor does one
        // whose saved record says that it was given.
        GrantXp(item->itemPrice / 2, false);
    }
    Cafe().RemoveCafeDeliveredItem(*this);
    if (item) {
        PlayerInventoryManager::instance->OnRemoveItem(*item, GetObject(), true);
    }
    if (IsHeld()) {
        SetHeldItem(nullptr);
        PlayerInteraction::instance->CheckToUpdateMiniInventory();
        UIController::instance->EnableThrowBtn(false);
    }
    GetObject().Destroy();
}

void CafeMachineItemDeliveryRack::OnHoverItems() {
    if (AreHandsEmpty() && !isStockerOccupyObject) {
        OfferInteraction("Tap To Pick" + itemName, HoverInstructionType::Unknown);
        OfferSale(*this);
        ShowOutline(GetObject(), true);
    }
}

void CafeMachineItemDeliveryRack::OnInteract() {
    if (!AreHandsEmpty() || isStockerOccupyObject) {
        Instruct(isStockerOccupyObject ? "Restocker Will Pick This Item" : "Item is already picked");
        return;
    }
    SetObjectToCam();
    SetHeldItem(GetObject());
}

void CafeMachineItemDeliveryRack::TurnOffOutline() {
    // Once OnRemoveRack has begun the object is being destroyed, so its outline is left alone.
    if (!objectDestroyed) {
        ShowOutline(GetObject(), false);
        UIController::instance->DisableSellBtn();
    }
}

// Tells the player why and returns true, so that the callers leave the pack where it is until the
// filling ends.
bool CafeMachineItemDeliveryRack::RefuseWhilePlacing() const {
    if (isPlacingProducts) {
        Instruct("Products Placing On Machine");
    }
    return isPlacingProducts;
}

void CafeMachineItemDeliveryRack::PlaceItem() {
    if (!RefuseWhilePlacing()) {
        ItemPickandPlace::PlaceItem();
    }
}

void CafeMachineItemDeliveryRack::ThrowPickedObjects() {
    if (!RefuseWhilePlacing()) {
        ItemPickandPlace::ThrowPickedObjects();
    }
}

void CafeMachineItemDeliveryRack::OnResetItemToDelivery() {
    if (!RefuseWhilePlacing()) {
        DropAtDeliverySpot(*this);
    }
}

void CafeMachineItemDeliveryRack::SellItem() {
    if (const std::string refusal = CheckForSellItem(); !refusal.empty()) {
        Instruct(refusal);
    } else if (isStockerOccupyObject) {
        Instruct("Occupied By Stocker");
    } else {
        // A tray of cooked patties takes its patties off the grill as it goes.
        if (const Ref<GrillMachine> grill = lastMachineRef) {
            // One removal for each piece still on the tray, as PlaceItems has already removed the
            // others: of 4 patties with 1 placed, 3 go here.
            for (int piece = 0; piece < PiecesLeft(); ++piece) {
                grill->RemovePickedPatty();
            }
        }
        Cafe().RemoveCafeDeliveredItem(*this);
        SellWithMachine();
    }
}
