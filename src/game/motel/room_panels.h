#pragma once

#include <string_view>

#include "engine/scene/scene.h"

class Text;

/// What the HUD tells about rooms: the guest who asks for one, and the rent of the one that the player is in.
class RoomPanels : public Component {
public:
    static inline Ref<RoomPanels> instance;

    void OnCreate() override;

    /// Shows both texts as they are.
    void UpdateCustomerRequest(std::string_view guest, std::string_view stayTime);
    void HideCustomerRequestPanel();
    /// Shows what a stay in the room would bring, at `val` a day.
    void UpdateRoomRent(int val);
    void DisableRoomRentCntnr();

    Ref<Object> customerRequestPanel;
    Ref<Text> customerName;
    Ref<Text> stayTimeTxt;

    Ref<Object> roomRentContainer;
    Ref<Text> roomRentText;
};
