#pragma once

#include <string_view>

#include "engine/scene/scene.h"

class Text;

/// What the HUD tells about rooms: the guest who asks for one, and the rent of the one that the player is in.
class RoomPanels : public Component {
public:
    static inline Ref<RoomPanels> instance;

    void OnCreate() override;

    /// Shows both texts as they are. The card shows while the player is about the reception, where the guest waits
    /// for them, and nowhere else on the map, where it would only hide what the player is doing.
    void UpdateCustomerRequest(std::string_view guest, std::string_view stayTime);
    void HideCustomerRequestPanel();
    void OnUpdate() override;
    /// Shows what a stay in the room would bring, at `val` a day.
    void UpdateRoomRent(int val);
    void DisableRoomRentCntnr();

    Ref<Object> customerRequestPanel;
    Ref<Text> customerName;
    Ref<Text> stayTimeTxt;

    Ref<Object> roomRentContainer;
    Ref<Text> roomRentText;

private:
    /// A guest waits at the desk for a room.
    bool isRequested = false;
};
