#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "game/base/interact_types.h"

/// The icon of the saving notice.
enum class SavingMsgType { InProgress, NotSaved, Completed };

/// Whether money news tells of money that came, or of money that went.
enum class MoneyWay { In, Out };

/// FadeOut darkens the screen; FadeIn brings the picture back.
enum class FADE { FadeIn, FadeOut };

/// A business whose waiting customers the alert list counts.
enum class BusinessCustomerType {
    Motel,
    SuperStore,
    GasStation,
    Laundry,
    Gym = 5,
    CarWasher,
    ClothStore,
    Cafe,
    Pool,
    Cinema
};

/// The tabs of the computer. Tutorial steps name them by number.
enum class PcTab { Home, Shop, Fuel, Bank, Management, Upgrades, Trucks, Cctv };

/// One line of the list of what an area needs before it is ready.
struct AreaProgressTask {
    std::string taskId;
    std::string taskText;
    bool isTaskComplete = false;
};

/// One row of the reward panel.
struct RewardDisplay {
    std::string rewardDesc;
    Sprite rewardImg;
    bool displayPermanentTag = false;
};
