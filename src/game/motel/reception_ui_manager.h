#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "game/base/motel_types.h"

class Button;
class Image;
class MeshRenderer;
class ReceptionComputer;
class Text;

/// The parts of one room's button on the reception's panel.
class ReceptionRoomButton : public Component {
public:
    Ref<Button> button;
    Ref<Image> background, stateImage;
    Ref<Text> number, state, rent;
    Ref<Object> doubleRentBadge;
};

/// How a room's button looks in one status.
struct RoomssManagementInterface {
    Sprite roomStateImage;
    Color color;
    std::string label;
};

/// The panel at the reception desk, where the player gives a guest a room or declines them.
class ReceptionUIManager : public Component {
public:
    static inline Ref<ReceptionUIManager> Instance;

    Ref<ReceptionComputer> receptionComputer;
    /// By RoomStatus.
    std::array<RoomssManagementInterface, 6> roomsManagementInterfaceList;
    Ref<Object> ReceptionRoomManagerPanel;
    /// Over the buttons: who waits at the desk, or when the next guest comes.
    Ref<Text> titleText;
    /// On the desk's monitor, one for each room in room order, coloured as its button.
    std::vector<Ref<MeshRenderer>> monitorTiles;
    /// The decline button's face, in its colour while a guest waits at the desk and in the other while nobody does.
    Ref<Image> declineLook;
    Color declineReadyColor;
    Color declineIdleColor;
    Ref<Text> declineBlitzText;
    Ref<Text> freeDeclineText;
    /// Has a ReceptionRoomButton.
    Prefab roomDataPrefab;
    Ref<Object> dataParent;
    int declineBlitzPrice = 1;

    /// Check-ins since the map was loaded.
    int TotalCustomerServedForTutorial = 0;

    void OnCreate() override;
    void OnUpdate() override;

    Routine InitializeRoomManagement();
    void OnSelectRoom(int roomId);
    void OnDeclineCustomer();

    /// Brings one room's button up to date: its status, its rent and its double-rent badge.
    void UpdateRoomImageAndState(int roomId);
    /// The same for every room.
    void UpdateRoomRent();
    /// Empty before the buttons exist, and for an index outside them.
    Ref<Object> GetRoomButton(int index) const;

    /// Moves the tutorial's hand to the first room that can be given.
    void PointAtEmptyRoom() const;

    void EnableReceptionRoomManagementPanel();
    void DisableReceptionRoomManagementPanel();

private:
    void ShowWhoIsAtDesk();
    bool PayForDecline();
    void ShowDeclinePrice(std::string_view freeWording);

    static constexpr int kFreeDeclines = 5;

    std::vector<Ref<ReceptionRoomButton>> buttons;
    int freeDeclineLeft = kFreeDeclines;
};
