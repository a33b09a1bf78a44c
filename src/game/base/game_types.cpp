/*
 * Gives maps and categories their names, translates map flags for archives, and adds money within
 * bounds.
 */
#include "game/base/game_types.h"

#include <array>
#include <limits>

#include "engine/data/archive.h"

std::string NameOf(GameEnvironment map) {
    return map == GameEnvironment::Desert ? "Desert" : "Beach";
}

std::string NameOf(CategoryName category) {
    // Indexed by the enum's value, so the order must follow CategoryName.
    static constexpr std::array<const char*, kCategoryCount> kNames = {
        "Furniture", "Accessories", "Paint", "Products", "Racks", "Cafe", "Laundary", "Gym", "Pool", "ClothStore"};
    return kNames.at(size_t(category));
}

void NamedTargets(Archive& archive, std::string_view name, TargetEnvironment& targets) {
    constexpr auto kBothMaps = TargetEnvironment(3);
    // The names stand for 0 to 3, but All is -1, so it passes through the archive as 3, Desert and
    // Beach together.
    TargetEnvironment listed = targets == TargetEnvironment::All ? kBothMaps : targets;
    archive.Named(name, listed, {"None", "Desert", "Beach", "All"});
    targets = listed == kBothMaps ? TargetEnvironment::All : listed;
}

int AddClamped(int amount, int change) {
    // Added in 64 bits, so the sum cannot overflow before it is clamped; 100 with a change of -250
    // gives 0.
    return int(std::clamp<int64_t>(int64_t(amount) + change, 0, std::numeric_limits<int>::max()));
}
