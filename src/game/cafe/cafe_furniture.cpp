/*
 * Hands out the seats of a cafe table and keeps the cafe manager's records in step as the table is
 * placed, lifted, put down or removed. While a seat is taken, interaction and sale are refused
 * before the Rack versions run. Registration goes through CafeManager, whose progress check reads
 * the slots that these calls fill.
 */
#include "game/cafe/cafe_furniture.h"

#include "game/cafe/cafe_manager.h"
#include "game/core/game_manager.h"
#include "game/goods/hands.h"
#include "game/player/tool_action.h"
#include "game/progression/game_objective_manager.h"
#include "game/ui/ui_controller.h"

// A seat stays reserved until ResetTablePoint gets its index; a full table returns -1 and changes
// nothing.
int CafeFurniture::GetFreeSpaceAtTable() {
    for (int seat = 0; seat < int(cafeFurnitureProperties.size()); ++seat) {
        if (!cafeFurnitureProperties[seat].isOccupied) {
            cafeFurnitureProperties[seat].isOccupied = true;
            inUse = true;
            return seat;
        }
    }
    return -1;
}

bool CafeFurniture::IsTableCurrentlyInUse() const {
    return std::ranges::any_of(cafeFurnitureProperties, &CafeFurnitureProperty::isOccupied);
}

void CafeFurniture::ResetTablePoint(int sittingAreaIndex) {
    if (sittingAreaIndex >= 0 && sittingAreaIndex < int(cafeFurnitureProperties.size())) {
        cafeFurnitureProperties[sittingAreaIndex].isOccupied = false;
    }
    // Worked out again from all seats: with seats 0 and 1 taken, freeing 0 leaves this true.
    inUse = IsTableCurrentlyInUse();
}

void CafeFurniture::OnHoverItems() {
    if (!AreHandsEmpty()) {
        return;
    }
    if (IsTableCurrentlyInUse()) {
        UIController::instance->DisplayHoverObjectName("Currently In Use", true, HoverInstructionType::General);
        return;
    }
    Rack::OnHoverItems();
}

void CafeFurniture::OnInteract() {
    if (IsTableCurrentlyInUse()) {
        Instruct("Currently In Use");
        return;
    }
    if (HeldTool()) {
        Instruct("Already Picked A Tool");
        return;
    }
    if (HeldItem() || IsRidingTrolley()) {
        Instruct("Item is already Selected");
        return;
    }
    Rack::OnInteract();
}

void CafeFurniture::SellItem() {
    if (const std::string refusal = CheckForSellItem(); !refusal.empty()) {
        Instruct(refusal);
    } else if (IsTableCurrentlyInUse()) {
        Instruct("Item In Use!");
    } else {
        Rack::SellItem();
    }
}

bool CafeFurniture::IsInItsArea() const {
    return IsLastArea(AreaType::Cafe);
}

void CafeFurniture::ReportPlacedInArea() const {
    GameManager::CallFireBase(fmt::format("ItmPlcdCafe__{}_{}_{}", int(mainCat), SubCatId, itemId));
    if (IsSittingTable()) {
        GameObjectiveManager::instance->OnPerformTask("cafefurniture");
    }
}

int CafeFurniture::RegisterNew() {
    // The table fills its slot first, because the progress check looks for furniture slots that
    // are still empty.
    RegisterSaved();
    CafeManager::instance->CheckCafeProgress();
    // Tables have no id of their own; 0 marks one that has stood in the cafe.
    return 0;
}

void CafeFurniture::RegisterSaved() {
    // OnPlaceItemInCafe fills or adds a slot for whatever it is given, so extras must stop here.
    if (!IsSittingTable()) {
        return;
    }
    CafeManager::instance->OnPlaceItemInCafe(GetObject(), mainCat, SubCatId, itemId);
}

void CafeFurniture::Unregister() {
    if (!IsSittingTable()) {
        return;
    }
    CafeManager::instance->OnRemoveItem(GetObject(), mainCat, SubCatId, itemId);
}

void CafeFurniture::OnCarried(bool carried) {
    // A lifted table leaves the cafe's list, and joins it again where it is put down.
    if (carried && IsPlacedRight()) {
        // OnRemoveItem checks the cafe's progress itself; registering does not, hence the explicit
        // call below.
        Unregister();
    } else if (!carried && IsPlacedRight() && Id() >= 0) {
        // Registering takes a slot even for a table already listed, so it has to be paired with
        // the Unregister at lifting.
        RegisterSaved();
        CafeManager::instance->CheckCafeProgress();
    }
}
