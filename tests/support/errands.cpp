/*
 * Runs errands that several stories share by pressing keys, aiming and walking as a player would,
 * and reads the outcome from the game's managers. These are reached through their `instance`
 * pointers, so a game must be running before a call. The errands build on each other: Order buys
 * boxes, TakeOut moves an item from the inventory into the hands, and PutDown needs one there.
 * Likewise SprayClean needs the gun in use already.
 */
#include "support/errands.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/fuel_wash/car_washer_manager.h"
#include "game/fuel_wash/car_washer_vehicle.h"
#include "game/fuel_wash/water_gun.h"
#include "game/player/item_pickand_place.h"
#include "game/player/player_inventory_item.h"
#include "game/player/player_inventory_manager.h"
#include "game/player/surroundings.h"
#include "game/player/tool_action.h"
#include "game/ui/ui_controller.h"

namespace {

/// Short presses, so as not to walk past the place.
constexpr float kLongestStepSeconds = 0.2f;
// StepTo turns the metres left into seconds of key press with this: 0.6 m make 0.15 s, while 2 m
// would make 0.5 s and are cut to the longest step.
constexpr float kStepMetresPerSecond = 4;
constexpr int kMostSteps = 60;

const ItemData& Catalogue(ItemKey item) {
    return *GameManager::instance->GetItem(item);
}

// Cells are matched by the address of their ItemData, so a copy of the same data would not be
// found. Null means that the panel has no such cell.
Ref<Object> CellOf(const Object& panel, ItemKey item) {
    for (PlayerInventoryItem* cell : panel.GetAllInChildren<PlayerInventoryItem>()) {
        if (cell->itemData == &Catalogue(item)) {
            return cell->GetObject();
        }
    }
    return nullptr;
}

} // namespace

std::vector<const ItemData*> OnSale(CategoryName category, int subCatId) {
    const auto& kinds = GameManager::instance->itemCategories.at(category).subCategories;
    const auto kind = kinds.find(subCatId);
    std::vector<const ItemData*> items;
    // An unknown subcategory or too low a level gives an empty list, whereas an unknown category
    // throws from `at` above.
    if (kind == kinds.end() || PlayerLevel() < kind->second.reqLevel) {
        return items;
    }
    for (const ItemData& item : kind->second.items) {
        if (item.currencyToPurchase == CurrencyType::Currency && PlayerLevel() >= item.unlockLevel) {
            items.push_back(&item);
        }
    }
    return items;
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
    Ref<Object> cell = CellOf(player.Find("MiniInventory"), item);
    if (!cell) {
        cell = CellOf(player.Press("MiniInventory/OpenInventory").Wait(0.5f).Find("InventoryPanel"), item);
    }
    if (!cell) {
        player.Fail(Catalogue(item).itemName + " is not in the inventory");
    }
    if (!cell->Get<PlayerInventoryItem>()->isItemUnlocked) {
        player.Press("InventoryPanel/UnlockRow").Wait(0.5f);
    }
    player.Press(cell).WaitUntil(
        "the item is in the hands", [] { return HeldItem() || HeldTool(); }, 3);
    player.Wait(0.6f);
}

void PutDown(Player& player, std::string_view plot, Vec3 place, float yaw) {
    const Object& building = player.Find(std::string(plot));
    // `place` and `yaw` are in the building's own frame. The player stands 3 m short of the place:
    // for (1, 0, 5) at (1, 0, 2).
    player.WalkTo(building.ToWorld(place - kForward * 3.0f)).AimAt(building.ToWorld(place));
    const Ref<ItemPickandPlace> item = HeldItem()->Get<ItemPickandPlace>();
    // DeltaAngle takes the short way round, so 359 and 0 count as one degree apart. `yaw` must be
    // an angle that turning by R comes within a degree of, or the loop does not end.
    while (std::abs(DeltaAngle(item->currentRotation, building.WorldEuler().y + yaw)) > 1) {
        player.Tap(Key::R).Frames(2);
    }
    player.Wait(0.8f).Click().WaitUntil(
        "the item is put down", [] { return !HeldItem(); }, 2);
}

void Hunt(Player& player, Ref<Object> prey, float height, const std::function<bool()>& isDone) {
    // The prey moves, so its position is read anew in each round. The waits alone of 600 rounds
    // make 120 s.
    for (int step = 0; step < 600 && !isDone(); ++step) {
        if (Distance(Flat(player.Position()), Flat(prey->Position())) > 2) {
            player.TryWalkTo(prey->Position(), 1.5f);
        }
        player.AimAt(prey->Position() + kUp * height).Click().Wait(0.2f);
    }
    // ASSERT_TRUE ends only this function: the failure is recorded, but the caller goes on.
    ASSERT_TRUE(isDone());
}

void FastTravelTo(Player& player, const std::string& place) {
    player.Tap(Key::M).Wait(0.4f);
    const std::string button = "FastTravelPanel/" + place;
    for (Object* floor : player.Find("FastTravelPanel/Floors").Children()) {
        if (player.CanPress(button)) {
            break;
        }
        player.Press(*floor).Wait(0.4f);
    }
    player.Press(button).Wait(1);
}

void ClearAway(Player& player, std::string_view container) {
    for (Object* piece : player.Find(std::string(container)).Children()) {
        player.WalkTo(*piece).Click();
        // Waiting for empty hands too keeps the next click from coming while a piece is still
        // carried.
        player.WaitUntil(
            "the piece is gone", [piece] { return !piece->IsActive() && AreHandsEmpty(); }, 4);
    }
}

Player& WalkToTheGun(Player& player, const WaterGun& gun) {
    // A negative index becomes a huge size_t and makes `at` throw.
    const CarWashShed& bay = CarWasherManager::instance->carWashShed.at(size_t(gun.gunShedIndex));
    return player.WalkTo(*bay.waterGunPickPoint).AimAt(gun);
}

Player& StepTo(Player& player, Vec3 place, float tolerance) {
    for (int step = 0; step < kMostSteps; ++step) {
        const Vec3 left = Flat(place - player.Position());
        if (Length(left) <= tolerance) {
            return player;
        }
        // The target is raised to the eye's height, so that the view stays level.
        const Vec3 eye = Camera::Main()->Position();
        player.AimAt(Vec3{place.x, eye.y, place.z})
            .HoldKey(Key::W, std::clamp(Length(left) / kStepMetresPerSecond, 0.05f, kLongestStepSeconds));
    }
    player.Fail(fmt::format("cannot step to ({:.1f}, {:.1f}, {:.1f})", place.x, place.y, place.z));
}

void SprayClean(Player& player, CarWasherVehicle& car, const std::function<void(int side)>& afterSide) {
    const Object& body = car.GetObject();
    // Places in the car's own frame, +z being its front: one side, the other, behind, then both
    // sides again from other spots.
    const Vec3 stands[] = {{1.9f, 0, 0}, {-1.9f, 0, 0.5f}, {0, 0, -3.3f}, {1.9f, 0, 1.8f}, {-1.9f, 0, -1.8f}};
    for (int side = 0; side < int(std::size(stands)); ++side) {
        const Vec3& stand = stands[side];
        player.WalkTo(body.ToWorld(stand), 0.5f);
        // A pass takes 9 steps of half a metre with 3 heights each, at least 4 s. Completion is
        // checked between the steps, not between the heights.
        for (float z = 2; z >= -2 && !car.isCompleted; z -= 0.5f) {
            for (const float height : {0.5f, 1.0f, 1.4f}) {
                const float across = stand.x > 1 ? 0.8f : stand.x < -1 ? -0.8f : 0;
                player.AimAt(body.ToWorld({across * (height < 1.3f ? 1 : 0.5f), height, stand.z > 3 ? 2 : z}))
                    .Wait(0.15f);
            }
        }
        if (car.isCompleted) {
            return;
        }
        // Also called after the last stand, and then the function returns with the car still
        // dirty, so a caller has to look at `isCompleted` itself.
        if (afterSide) {
            afterSide(side);
        }
    }
}
