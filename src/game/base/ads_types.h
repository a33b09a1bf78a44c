#pragma once

#include <functional>
#include <string>

#include "engine/render/sprite.h"

class Archive;

/// Hears how a rewarded video ended, with a message for the player.
using RewardedVieoResponse = std::function<void(const std::string& message)>;

enum class RewardType {
    Decor = -1,
    Cashier = 0,
    Receptionist = 1,
    Cleaner = 2,
    Currency = 5,
    Blitz = 6,
    RemoveAds = 7,
    Vehicle = 8,
    Tool = 9,
    CafeCashier = 10,
    CafeWaiter = 11,
    CafeChef = 12,
    ApparelCashier = 13,
    LaundryMan = 14,
    LaundryReceptionist = 15,
    GymReceptionist = 16,
    CinemaCashier = 17,
    CinemaCleaner = 18,
    CinemaProjectionist = 19,
};

/// One line of what an offer grants.
struct RewardItem {
    RewardType rewardType = RewardType::Currency;
    Sprite rewardImg;
    /// The noun shown after the amount.
    std::string rewardDesc;
    /// For a vehicle, its VehicleType.
    int amount = 0;
};

enum class AdRewardType { Cash, Blitz, Employee, Vehicle, GameItem, Tool, FastDeliveries, DoubleEarning };

/// A prize of the reward TV or of an ad milestone.
struct AdReward {
    AdRewardType rewardType = AdRewardType::Cash;
    /// A worker's department index, a vehicle's name, or the business that earns double.
    std::string rewardId;
    int rewardAmount = 0;
    std::string rewardDesc;
    Sprite rewardImg;

    void Fields(Archive& archive);
};
