#pragma once

#include "engine/scene/scene.h"

class Text;

/// What the HUD tells about rooms: the guest who asks for one, a room's rent, and the bill for one just made ready.
class RoomPanels : public Component {
public:
    void OnCloseRoomStatsPanel();

    Ref<Object> customerRequestPanel;
    Ref<Text> customerName;
    Ref<Text> stayTimeTxt;

    Ref<Object> roomRentContainer;
    Ref<Text> roomRentText;

    Ref<Object> roomStatsPanel;
    Ref<Text> roomStatsHeading;
    Ref<Text> roomExpenseText;
    Ref<Text> roomInitialRentText;
    Ref<Text> remainingCashText;
};
