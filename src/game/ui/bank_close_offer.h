#pragma once

#include "engine/scene/scene.h"

class Text;

/// Cash and Blitz for one video, offered to a player who leaves the bank empty-handed, at most every five minutes.
class BankCloseOffer : public Component {
public:
    void DisplayIapCloseRvPanel();
    void OnIAPClosePanelRewardPressed();

    Ref<Object> iapCloseRvPanel;
    Ref<Text> iapCloseRewardCurrency;
    Ref<Text> iapCloseRewardBlitz;
    Ref<Object> iapcloseRewardPanelCloseBtn;

private:
    void Pay();

    bool iapClosePanelInCoolDown = false;
};
