#pragma once

#include "engine/scene/scene.h"

/// The page of the travel panel that a destination is listed on.
enum class FastTravelAreaType { GroundFloor, FirstFloor, SecondFloor };

struct FastTravelAreas {
    std::string name;
    /// The player lands on the first, facing its way.
    std::vector<Ref<Object>> accessPoints;
    FastTravelAreaType fastTravelAreaType = FastTravelAreaType::GroundFloor;
};

/// The map's destinations, and the move itself.
class FastTravelManager : public Component {
public:
    static inline Ref<FastTravelManager> instance;

    std::vector<FastTravelAreas> allFastTravelAreas;
    /// The destination of this visit's last trip, or -1.
    int currentAreaIndex = -1;

    /// The destination exists and has somewhere to land.
    bool CanReach(int index) const;
    /// The player stands at its landing spot, by the last trip or on foot.
    bool IsAt(int index) const;
    void FastTravelNow(int index);

    void OnCreate() override;
};
