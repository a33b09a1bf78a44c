#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "game/base/ads_types.h"
#include "game/base/game_types.h"

class InAppBtn;

/// A tab of the bank.
enum class IAPCategory { Package, Employees, SingleItem, VehiclePackage, Blitz, Themes };

/// An offer of the bank, paid for with one video.
struct InAppProduct {
    std::string productID;
    std::string productName;
    IAPCategory inAppCategory = IAPCategory::Package;
    TargetEnvironment targetEnvs = TargetEnvironment::All;
    bool displayInGameStore = true;
    Prefab iapBtnRef;
    Sprite icon;
    std::vector<RewardItem> rewards;
    /// Its button, while a map's bank exists.
    Ref<InAppBtn> displayBtnRef;
};

/// A cash offer after one more video: a fifth more, rounded down.
int GrownByAFifth(int amount);

/// Holds the bank's offers for the whole run, and grants them.
class StoreManager : public Component {
public:
    static inline Ref<StoreManager> Instance;
    /// This offer's first line is the cash that a video is worth, here and in every other cash offer.
    static constexpr size_t kCashOffer = 1;

    std::vector<InAppProduct> inAppProducts;

    void OnRequestPurchase(InAppProduct& product);

    int GetCashRVAmount() const;
    void OnUpdateRVCashPrice(int val);
    void UpdateMaxRVCash(int val);
    /// Raises the cash offer by a fifth, up to its cap.
    void OnIncrementRVCashPrice();

    void OnCreate() override { Instance = this; }

private:
    void OnRVSuccess(InAppProduct& product);
    static void OnRVFailed(const std::string& reason);
    void OnProccessPurchase(const InAppProduct& product);

    int maxRvCash = 1000;
};
