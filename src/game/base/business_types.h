#pragma once

#include <string>

#include "engine/data/archive.h"
#include "engine/scene/ref.h"
#include "game/base/saved_ranges.h"

class CctvCamera;

/// Every business that a map can have. The reception is the motel's front desk.
enum class BusinessKind {
    Reception,
    SuperStore,
    GasStation,
    Pool,
    StorageRoom,
    Laundary,
    Gym,
    CarWasher,
    Cafe,
    ClothStore,
    Cinema,
};
constexpr int kBusinessKindCount = 11;

/// One security camera, as the computer lists it.
struct CctvCameraDetails {
    std::string cameraName;
    int cameraId = 0;
    Ref<CctvCamera> camera;
};

/// What a business's record keeps about its cameras.
struct CctvRecord {
    int cctvInstalledCount = 0;
    int cctvWatchedRVCount = 0;

    void Fields(Archive& archive) {
        archive("cctvInstalledCount", cctvInstalledCount, 0, kMostCount);
        archive("cctvWatchedRVCount", cctvWatchedRVCount, 0, kMostCount);
    }
};
