#include "support/errands.h"

#include "game/core/game_manager.h"
#include "game/player/item_pickand_place.h"
#include "game/player/player_inventory_item.h"
#include "game/player/player_inventory_manager.h"
#include "game/player/surroundings.h"
#include "game/player/tool_action.h"
#include "game/ui/ui_controller.h"
#include "platform/services.h"

namespace {

const ItemData& Catalogue(ItemKey item) {
    return *GameManager::instance->GetItem(item);
}

} // namespace

Player::Options WithoutInterstitials() {
    return {.onLaunch = [] { Services::Current().conditions.failing.insert(ServiceCall::LoadInterstitial); }};
}

int InInventory(ItemKey item) {
    return PlayerInventoryManager::instance->CountOf(Catalogue(item));
}

void Order(Player& player, const std::vector<ItemKey>& boxes) {
    player.Tap(Key::Tab).Press("Computer/TabShop");
    for (const ItemKey& box : boxes) {
        const std::string category = NameOf(box.category);
        player.Press(UIController::instance->FetchStoreDynamicBtns({category}));
        player.Press(UIController::instance->FetchStoreDynamicBtns({category, std::to_string(box.subCatId)}));
        player.Press("Shop/" + Catalogue(box).itemName + "/AddToCart");
    }
    player.Press("Shop/Cart/Buy").Wait(0.3f);
    if (player.Sees("Computer/CloseComputer")) {
        player.Press("Computer/CloseComputer");
    }
}

void TakeOut(Player& player, ItemKey item) {
    if (!player.Sees("MiniInventory")) {
        player.Tap(Key::I).WaitToSee("MiniInventory", 2).Wait(0.5f);
    }
    for (PlayerInventoryItem* cell : player.Find("MiniInventory").GetAllInChildren<PlayerInventoryItem>()) {
        if (cell->itemData == &Catalogue(item)) {
            player.Press(*cell);
            player
                .WaitUntil(
                    "the item is in the hands", [] { return HeldItem() || HeldTool(); }, 3)
                .Wait(0.6f);
            return;
        }
    }
    player.Fail(Catalogue(item).itemName + " is not in the inventory's strip");
}

void PutDown(Player& player, std::string_view plot, Vec3 place, float yaw) {
    const Object& building = player.Find(std::string(plot));
    player.WalkTo(building.ToWorld(place - kForward * 3.0f)).AimAt(building.ToWorld(place));
    const Ref<ItemPickandPlace> item = HeldItem()->Get<ItemPickandPlace>();
    while (std::abs(DeltaAngle(item->currentRotation, building.WorldEuler().y + yaw)) > 1) {
        player.Tap(Key::R).Frames(2);
    }
    player.Wait(0.8f).Click().WaitUntil(
        "the item is put down", [] { return !HeldItem(); }, 2);
}

void ClearAway(Player& player, std::string_view container) {
    for (Object* piece : player.Find(std::string(container)).Children()) {
        player.WalkTo(*piece).Click();
        player.WaitUntil(
            "the piece is gone", [piece] { return !piece->IsActive() && AreHandsEmpty(); }, 4);
    }
}
