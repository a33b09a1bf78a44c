#pragma once

#include <string_view>

#include "engine/scene/component.h"

class Text;

/// Offers cash for a few videos to a player who returns after a break, at most once in a run.
class Welcomebackreward : public Component {
public:
    struct Gift {
        std::string_view heading;
        double leastSecondsAway;
        /// The cash is drawn from this range, without its upper end.
        int minLimit;
        int maxLimit;
        int videos;
    };

    static inline Ref<Welcomebackreward> instance;

    Gift welcomeBack = {"Welcome Back", 5 * 60, 500, 800, 1};
    Gift offline = {"Offline Reward", 6 * 60 * 60, 1500, 2500, 2};
    Ref<Object> welcomeBacPanel;
    Ref<Text> welcomeBackPanelHeading;
    Ref<Text> welcomeBackPanelRewardQuantity;
    Ref<Text> adtoWatchQuantity;
    Ref<Object> closebutton;

    void CheckForRewardPanel();
    void OnWatchAdClick();
    void HideWelcomeBackPanel();

    void OnCreate() override { instance = this; }

private:
    void Offer(const Gift& gift);
    void OnWatchSuccessRV();

    int cash = 0;
    int videosLeft = 0;
};
