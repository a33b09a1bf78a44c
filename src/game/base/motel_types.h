#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/data/archive.h"
#include "game/base/saved_ranges.h"

enum class CategoryName;

/// One entry in a business's list of placed items. An `itemId` below 0 marks a required item that is still missing.
struct DynamicPlacedItems {
    CategoryName mainCat{};
    int subCatId = 0;
    int itemId = -1;

    bool operator==(const DynamicPlacedItems&) const = default;

    void Fields(Archive& archive) {
        archive("mainCat", mainCat);
        archive("subCatId", subCatId);
        archive("itemId", itemId);
    }
};

// The notifications that count rooms for the player.
constexpr std::string_view kDirtyRoomNotice = "RmDrty";
constexpr std::string_view kEmptyRoomNotice = "RmEmty";

enum class RoomStatus { Locked, NotPurchased, NotReady, Ready, Dirty, Occopied };
template <>
inline constexpr int kEnumValues<RoomStatus> = int(RoomStatus::Occopied) + 1;

struct IndicatorPlacedItemsIdexes {
    std::vector<int> placedItemIds;

    void Fields(Archive& archive) { archive("placedItemIds", placedItemIds); }
};

/// The record "_RoomData_" + index. Some fields are here only because existing saves have them.
struct RoomSaveable {
    bool isDoorWoodCleaned = false;
    bool isMopTrashCleaned = false;
    bool isDustBinTrashCleaned = false;
    bool isRoomReady = false;
    bool specificRoomReadyOnce = false;
    bool roomReadyOnce = false;
    int roomTime = 0;
    bool isRoomOccupied = false;
    bool isRoomPurchased = false;
    /// The guest's template, their car's and its bay; -1 without a guest.
    int customerIndex = -1;
    int vehicleIndex = -1;
    int parkingIndex = -1;
    RoomStatus roomStatus = RoomStatus::Locked;
    /// Seconds left of the stay; -1 before the first check-in.
    float remOccupiedTime = -1;
    std::vector<int> placedItemsIds;
    /// The paint of each panel, in child order; -1 while it is unpainted.
    std::vector<int> ceilingTextureIds;
    std::vector<int> floorTextureIds;
    std::vector<int> wallTextureIds;
    std::vector<IndicatorPlacedItemsIdexes> indicatorPlacedItems;
    int totalAdsWatchedForRoomUnlock = 0;

    static std::string FileName(int roomIndex) { return "_RoomData_" + std::to_string(roomIndex); }

    void Fields(Archive& archive) {
        archive("isDoorWoodCleaned", isDoorWoodCleaned);
        archive("isMopTrashCleaned", isMopTrashCleaned);
        archive("isDustBinTrashCleaned", isDustBinTrashCleaned);
        archive("isRoomReady", isRoomReady);
        archive("specificRoomReadyOnce", specificRoomReadyOnce);
        archive("roomReadyOnce", roomReadyOnce);
        archive("roomTime", roomTime);
        archive("isRoomOccupied", isRoomOccupied);
        archive("isRoomPurchased", isRoomPurchased);
        archive("customerIndex", customerIndex);
        archive("vehicleIndex", vehicleIndex);
        archive("parkingIndex", parkingIndex);
        archive("roomStatus", roomStatus);
        archive("remOccupiedTime", remOccupiedTime, -1.0f, std::numeric_limits<float>::max());
        archive("placedItemsIds", placedItemsIds);
        archive("ceilingTextureIds", ceilingTextureIds);
        archive("floorTextureIds", floorTextureIds);
        archive("wallTextureIds", wallTextureIds);
        archive("indicatorPlacedItems", indicatorPlacedItems);
        archive("totalAdsWatchedForRoomUnlock", totalAdsWatchedForRoomUnlock, 0, kMostCount);
    }
};
