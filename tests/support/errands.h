#pragma once

// What several stories have the player do with goods, with a car in a wash bay, and with a thief.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/base/game_types.h"
#include "support/story.h"

struct ItemData;
class CarWasherVehicle;
class WaterGun;

/// What the shop sells of this kind for cash, at the player's level.
std::vector<const ItemData*> OnSale(CategoryName category, int subCatId);
/// How many boxes and unplaced objects of this item the inventory holds.
int InInventory(ItemKey item);

/// Opens the computer, fills the cart with one box for each entry, pays and closes it again.
void Order(Player& player, const std::vector<ItemKey>& boxes);
/// Takes one of an item out of the inventory, into the hands. Unlocks its row if it must.
void TakeOut(Player& player, ItemKey item);
/// Puts the carried item down on this point of a plot's floor, by default turned to face the door.
void PutDown(Player& player, std::string_view plot, Vec3 place, float yaw = 180);
/// Travels by the fast-travel panel to a place, looking for its button on each of the panel's floors.
void FastTravelTo(Player& player, const std::string& place);
/// Follows something that runs about, as a thief, and clicks whenever it is under the crosshair, until it is done.
void Hunt(Player& player, Ref<Object> prey, float height, const std::function<bool()>& isDone);
/// Clears the litter or the dust under this object, piece by piece.
void ClearAway(Player& player, std::string_view container);
/// Walks into the gun's own bay, beside its holder where a washer takes it up, and aims at the gun.
Player& WalkToTheGun(Player& player, const WaterGun& gun);
/// Walks straight to a place by the movement key, looking where it goes, as a player steps round a car in a wash bay,
/// where the walkable ways of figures end short of the bay's back.
Player& StepTo(Player& player, Vec3 place, float tolerance = 0.4f);
/// With the gun's spray on, walks round the car and sweeps it over each side from the front to the back, until it is
/// clean; after each side that leaves it dirty, tells `afterSide` which one that was.
void SprayClean(Player& player, CarWasherVehicle& car, const std::function<void(int side)>& afterSide = {});
