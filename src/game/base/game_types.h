#pragma once

#include <string>
#include <string_view>

#include "game/base/area_types.h"

class Archive;

/// A map. Its name is the key of its saved records.
enum class GameEnvironment { Desert, Beach };

/// The maps on which something is offered, as flags.
enum class TargetEnvironment { None = 0, Desert = 1, Beach = 2, All = -1 };

enum class CategoryName { Furniture, Accessories, Paint, Products, Racks, Cafe, Laundary, Gym, Pool, ClothStore };
constexpr int kCategoryCount = 10;

enum class ItemQuality { Basic, Average, Premium };

/// Cash, Blitz, or the special event's currency.
enum class CurrencyType { Currency, Blitz, Special };

/// The three numbers by which saves and rules know an item of the catalogue.
struct ItemKey {
    CategoryName category = CategoryName::Furniture;
    int subCatId = 0;
    int itemId = 0;

    auto operator<=>(const ItemKey&) const = default;
};

constexpr int kMenuScene = 0;
constexpr int SceneOf(GameEnvironment map) {
    return int(map) + 1;
}

constexpr bool Targets(TargetEnvironment targets, GameEnvironment map) {
    return (int(targets) & 1 << int(map)) != 0;
}

std::string NameOf(GameEnvironment map);
std::string NameOf(CategoryName category);

/// A field that authored files spell "None", "Desert", "Beach" or "All".
void NamedTargets(Archive& archive, std::string_view name, TargetEnvironment& targets);

/// A sum of money that stays between 0 and the largest int.
int AddClamped(int amount, int change);
