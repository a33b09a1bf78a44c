#pragma once

#include <deque>
#include <string>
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
    /// Tells on the card what the receptionist did with a guest: the room given, or the guest turned away. The card
    /// says so first when it next comes up for a guest, for a few seconds once the player is about the reception to
    /// read it, so that it never changes from one guest to the next without a word.
    void TellStaffDeed(std::string_view headline, std::string_view detail);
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
    struct News {
        std::string headline, detail;
        /// When it happened.
        float at = 0;
    };

    /// Shows the first news not yet read, or else the request.
    void ShowFront();
    void EndNews();
    /// Leaves out news not yet read that is too old to tell.
    void ForgetOldNews();

    /// A guest waits at the desk for a room.
    bool isRequested = false;
    /// The guest who waits, and for how long they would stay.
    std::string requestingGuest, requestedStay;
    /// Oldest first.
    std::deque<News> news;
    /// The first news is on the card and its time runs.
    bool isReadingNews = false;
};
