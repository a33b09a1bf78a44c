#pragma once

#include "engine/scene/scene.h"

class Text;

/// What the HUD tells about rooms: the guest who asks for one, and the rent of the one that the player is in.
class RoomPanels : public Component {
public:
    Ref<Object> customerRequestPanel;
    Ref<Text> customerName;
    Ref<Text> stayTimeTxt;

    Ref<Object> roomRentContainer;
    Ref<Text> roomRentText;
};
