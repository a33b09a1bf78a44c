#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/scene.h"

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
    void OnPressHiringRV() { Watch(hiringRvPanel); }
    void OnPressWatchRVMonetization() { Watch(vehicleRVPanel); }
    void OnPressWatchRVMoneyBox() { Watch(moneyBoxPanel); }
    void OnPressWatchRVGameBooster() { Watch(gameBoostersRVPanel); }
    void OnPressThiefBusterRVMonetization();
    void OnPressTheftMoneyRecoverRVMonetization();

    OfferCard hiringRvPanel;
    OfferCard vehicleRVPanel;
    OfferCard moneyBoxPanel;
    OfferCard gameBoostersRVPanel;

private:
    void Watch(const OfferCard& card);
    void Watch(const OfferEvents& events, std::function<void()> onWatched, std::function<void()> onFailed = {});
};
