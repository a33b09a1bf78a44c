#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/scene.h"
#include "game/base/employee_types.h"

class Image;
class Text;

/// The names under which an offer reports what became of it.
struct OfferEvents {
    std::string_view offline;
    std::string_view pressed;
    std::string_view watched;
    std::string_view failed;
};

/// A small panel that offers something for videos. Whoever opened it counts the videos and grants the prize.
struct OfferCard {
    Ref<Object> panel;
    Ref<Text> heading;
    Ref<Image> icon;
    Ref<Text> benefit;
    /// The videos still needed; on the booster's card, its description.
    Ref<Text> detail;

    std::function<void()> successAction;
    std::function<void()> failureAction;
    OfferEvents events;
};

/// The offers that open while the player looks at something, and the two that a robbery brings.
class OfferPanels : public Component {
public:
    /// The video button of every hire panel: the one that shows is that of the kind last offered.
    void OnPressHiringRV();
    void OnPressWatchRVMonetization() { Watch(vehicleRVPanel); }
    void OnPressWatchRVMoneyBox() { Watch(moneyBoxPanel); }
    void OnPressWatchRVGameBooster() { Watch(gameBoostersRVPanel); }
    void OnPressThiefBusterRVMonetization();
    void OnPressTheftMoneyRecoverRVMonetization();

    OfferCard hiringRvPanel;
    /// The three kinds of restocker have panels of their own, with their own words.
    OfferCard storeRestokerHiringPanel;
    OfferCard clothingRestokerHiringPanel;
    OfferCard cafeRestokerHiringPanel;
    /// The kind on the hire panel.
    EmployeeType _typeEmp = EmployeeType::Cashier;
    OfferCard vehicleRVPanel;
    OfferCard moneyBoxPanel;
    OfferCard gameBoostersRVPanel;

    /// The restocker's own panel, or the generic one for any other kind.
    OfferCard& HiringPanelOf(EmployeeType kind);
    void HideHiringPanels();

private:
    void Watch(const OfferCard& card);
    /// `close` runs once the video has ended, whether it paid or not.
    void Watch(const OfferCard& card, const std::function<void()>& close);
    void Watch(const OfferEvents& events, std::function<void()> onWatched, std::function<void()> onFailed = {});
};
