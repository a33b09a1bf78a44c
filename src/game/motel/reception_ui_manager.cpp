/*
 * Runs the room panel at the reception desk: the room buttons, the title line and the declining of
 * guests. The buttons are built in the order of RoomManager's rooms, so one index serves rooms,
 * buttons and monitor tiles alike. While the panel is open the title is worked out anew each frame
 * from the queue and the rooms. A press looks up the guest and the room again at that moment,
 * since either may have changed since the panel was drawn.
 */
#include "game/motel/reception_ui_manager.h"

#include "engine/render/mesh_renderer.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/localization.h"
#include "game/core/notices.h"
#include "game/core/wallet.h"
#include "game/cruise/cruise_manager.h"
#include "game/motel/customer_manager.h"
#include "game/motel/customer_movement.h"
#include "game/motel/motel_staff.h"
#include "game/motel/room.h"
#include "game/motel/room_manager.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/ui/ui_controller.h"

namespace {

constexpr size_t kButtonsPerFrame = 12;
/// Why a room cannot be given, by RoomStatus.
constexpr std::array<std::string_view, 6> kRefusals = {
    "Cabin is Locked", "Cabin Not Purchased", "Cabin is not Ready", "", "Cabin is Dirty", "Cabin Ticket sold!",
};

void Tell(std::string_view message) {
    Toast(message);
}

/// Why an occupied room cannot be given, and what the player can do instead.
std::string OccupiedRefusal() {
    // Empty when a room is ready, in which case the advice is simply to pick another one.
    const std::string why = RoomManager::instance->SayWhyNoRoomIsReady();
    return Translate("Cabin Ticket sold!") + " " + (why.empty() ? Translate("Pick a cabin marked Ready") : why);
}

/// Who holds the desk while nobody stands there to be served, as the player sees it: the one served or turned away
/// there, who still stands at it a moment, or the next in line, who walks up. Empty while nobody is in line but one
/// who has left the desk.
std::string_view WhoHoldsTheDesk() {
    // Meant for when GetCustomerAtCounter finds nobody, as both callers check first. The views
    // returned point at literals, so they may be kept.
    const CounterQueue& queue = CustomerManager::instance->counterQueue;
    const Ref<CustomerMovement> front = queue.Front().As<CustomerMovement>();
    if (!front) {
        return {};
    }
    // Someone at the front who is past the walk to the counter has been dealt with, though still
    // in the queue.
    const bool isDone = front->HasReachedTheQueue() && front->customerStatus != CustomerStatus::MovingToCounter;
    if (isDone && front->customerStatus == CustomerStatus::Idle) {
        // An assigned room tells a guest who was served from one who was turned away.
        return front->assignedRoom ? "This passenger is taking their key; the next one is yours"
                                   : "This passenger is leaving; the next one is yours";
    }
    // With one person in the queue, who is done and no longer idle, nobody is coming. With two,
    // the second is next, and the text below says so.
    if (isDone && queue.Length() == 1) {
        return {};
    }
    return front->HasReachedTheQueue() ? "The next passenger is on the way to the desk"
                                       : "A passenger is on the way to the desk";
}

/// The player who leaves the desk while no room is ready hands the guest to the receptionist, who turns them away.
bool IsTurnedAwayOnLeaving() {
    // Null when nobody is hired, or when the one at the post is not a Receptionist; both mean that
    // the guest is not turned away.
    const Ref<Receptionist> receptionist = CustomerManager::instance->receptionist.As<Receptionist>();
    return receptionist && receptionist->ServesTheDesk();
}

/// Why no guest can be served at the desk now.
std::string NobodyToServe() {
    const std::string_view who = WhoHoldsTheDesk();
    return who.empty() ? Translate("No Passenger available!") + " " + Translate("Nobody waits at the reception desk")
                       : Translate(who);
}

} // namespace

void ReceptionUIManager::OnCreate() {
    Instance = this;
}

Routine ReceptionUIManager::InitializeRoomManagement() {
    // Spread over frames, so other code may run while only part of the buttons exist; the methods
    // below check the index for that reason.
    for (int roomId = 0; roomId < int(RoomManager::instance->rooms.size()); ++roomId) {
        const std::string number =
            std::to_string(RoomManager::instance->rooms[roomId]->roomProperties.roomDisplayNumber);
        Object& object = roomDataPrefab.Spawn(dataParent);
        object.name = "Give" + number;
        ReceptionRoomButton& button = *object.Get<ReceptionRoomButton>();
        button.number->text = number;
        // The index is captured by value, so each button keeps its own room.
        button.button->onClick.Connect(this, [this, roomId] { OnSelectRoom(roomId); });
        buttons.push_back(button);
        // Must follow the push_back, as the update ignores a room whose button is not in the list
        // yet.
        UpdateRoomImageAndState(roomId);
        // With 30 rooms it pauses after the 12th and the 24th button, and so takes three frames.
        if (buttons.size() % kButtonsPerFrame == 0) {
            co_await NextFrame();
        }
    }
    ShowDeclinePrice(freeDeclineLeft == 1 ? "Free Decline Left" : "Free Declines Left");
}

void ReceptionUIManager::UpdateRoomImageAndState(int roomId) {
    // A room that changes before its button is built needs nothing here: the button is drawn from
    // the current status when it is added.
    if (roomId >= int(buttons.size())) {
        return;
    }
    const Room& room = *RoomManager::instance->rooms[roomId];
    // The list needs an entry for every status, in the order of RoomStatus; at() throws if one is
    // missing.
    const RoomssManagementInterface& look = roomsManagementInterfaceList.at(int(room.GetRoomStatus()));
    ReceptionRoomButton& button = *buttons[roomId];
    button.background->color = look.color;
    button.stateImage->sprite = look.roomStateImage;
    Localize(button.state, look.label);
    button.rent->SetActive(room.GetRoomStatus() != RoomStatus::Locked);
    button.rent->text = fmt::format("${}", room.DisplayedRent());
    button.doubleRentBadge->SetActive(room.doubleEarning.IsRunning());
    // There may be fewer tiles than rooms; the rest go without.
    if (roomId < int(monitorTiles.size())) {
        monitorTiles[roomId]->tint = look.color;
    }
}

void ReceptionUIManager::UpdateRoomRent() {
    for (int roomId = 0; roomId < int(buttons.size()); ++roomId) {
        // Redraws the whole button, status and badge included, not the rent alone.
        UpdateRoomImageAndState(roomId);
    }
}

Ref<Object> ReceptionUIManager::GetRoomButton(int index) const {
    return index >= 0 && index < int(buttons.size()) ? &buttons[index]->GetObject() : nullptr;
}

void ReceptionUIManager::PointAtEmptyRoom() const {
    const Ref<Room> room = RoomManager::instance->GetEmptyRoom();
    if (room && ReceptionRoomManagerPanel->IsActive()) {
        // Relies on roomNumber being the room's index in the list. The number written on the
        // button is roomDisplayNumber, which cannot be used here.
        const Ref<Object> button = GetRoomButton(room->roomProperties.roomNumber);
        GameTutorialManager::instance->UpdateHandPointTarget(button);
    }
}

void ReceptionUIManager::EnableReceptionRoomManagementPanel() {
    // The rents depend on the objective, which may have changed since.
    UpdateRoomRent();
    // Written before the panel shows, so no old title is seen.
    ShowWhoIsAtDesk();
    ReceptionRoomManagerPanel->SetActive(true);
}

void ReceptionUIManager::OnUpdate() {
    if (ReceptionRoomManagerPanel && ReceptionRoomManagerPanel->IsActive()) {
        ShowWhoIsAtDesk();
    }
}

void ReceptionUIManager::ShowWhoIsAtDesk() {
    // Without a title label the decline button's colour is left alone too.
    if (!titleText) {
        return;
    }
    const bool isBeach = bool(CruiseManager::instance);
    const bool isGuestAtDesk = bool(CustomerManager::instance->GetCustomerAtCounter());
    // With nobody to decline the button looks off, though a press still says so.
    if (declineLook) {
        declineLook->color = isGuestAtDesk ? declineReadyColor : declineIdleColor;
    }
    // A guest at the desk with no room to give waits, and the panel says for what rather than to pick one.
    if (isGuestAtDesk) {
        // The first case that applies wins: a guest at the desk, someone on the way, a reason why
        // no guest comes, a reason why no room is ready, and last the plain line. An empty reason
        // means that there is no such obstacle.
        if (const std::string why = RoomManager::instance->SayWhyNoRoomIsReady(); !why.empty()) {
            titleText->text = Translate("Your guest waits for a cabin") + ". " + why;
            if (IsTurnedAwayOnLeaving()) {
                titleText->text += ". " + Translate(
                                              "Once you leave the desk, your receptionist turns the passenger "
                                              "away until a cabin is ready");
            }
        } else {
            Localize(titleText, isBeach ? "Pick a cabin for your guest" : "Pick a room for your guest");
        }
    } else if (const std::string_view who = WhoHoldsTheDesk(); !who.empty()) {
        Localize(titleText, who);
    } else if (const std::string noneComes = RoomManager::instance->SayWhyNoGuestComes(); !noneComes.empty()) {
        titleText->text = Translate("Nobody waits at the reception desk") + ". " + noneComes;
    } else if (const std::string why = RoomManager::instance->SayWhyNoRoomIsReady(); !why.empty()) {
        titleText->text = Translate("Nobody waits at the reception desk") + ". " + why;
    } else {
        Localize(titleText, "Nobody waits at the reception desk");
    }
}

void ReceptionUIManager::DisableReceptionRoomManagementPanel() {
    ReceptionRoomManagerPanel->SetActive(false);
}

void ReceptionUIManager::OnSelectRoom(int roomId) {
    Room& room = *RoomManager::instance->rooms.at(roomId);
    const Ref<CustomerMovement> guest = CustomerManager::instance->GetCustomerAtCounter();
    // Asked before the status, because an occupied room gets a fuller answer with advice on what
    // to do.
    if (room.IsRoomOccupied()) {
        Tell(OccupiedRefusal());
    } else if (room.GetRoomStatus() != RoomStatus::Ready) {
        // Indexed by status, with at() to throw on a value beyond the six texts instead of reading
        // past them.
        Tell(kRefusals.at(int(room.GetRoomStatus())));
    } else if (!guest) {
        Tell(NobodyToServe());
    } else {
        guest->AssignRoomFromReception(room);
    }
}

void ReceptionUIManager::OnDeclineCustomer() {
    // Payment is the last condition tested below, so a press during the tutorial or with nobody at
    // the desk costs nothing.
    const Ref<CustomerMovement> guest = CustomerManager::instance->GetCustomerAtCounter();
    if (!IsTutorialDone("Serve_MotelCustomer")) {
        Tell("Follow Tutorial Instructions!");
    } else if (!guest) {
        Tell("No customer to Decline!");
    } else if (PayForDecline()) {
        guest->OnRejectRoomRequest();
    }
}

bool ReceptionUIManager::PayForDecline() {
    // Free declines are used up before any blitz is spent. True means that the decline is paid for
    // and must now be carried out.
    if (freeDeclineLeft > 0) {
        --freeDeclineLeft;
        // Called after the count drops, so going from 1 to 0 hides the free text and shows the
        // price at once.
        ShowDeclinePrice("Free Declines in Session");
        GameManager::CallFireBase("CusDclnFree");
        return true;
    }
    // Holding exactly the price is enough: at a price of 5, a player with 5 pays and is left with
    // 0, while one with 4 gets the panel and the guest stays.
    if (GameController::instance->gameData.playerBlitz < declineBlitzPrice) {
        UIController::instance->EnableNotEnoughBlitzPanel();
        GameManager::CallFireBase("NoBltzCuDcln");
        return false;
    }
    ChangeBlitz(-declineBlitzPrice);
    GameManager::CallFireBase("CusDclnBltz");
    return true;
}

void ReceptionUIManager::ShowDeclinePrice(std::string_view freeWording) {
    // One of the two labels shows at a time, split at zero free declines, though both texts are
    // written.
    freeDeclineText->SetActive(freeDeclineLeft > 0);
    freeDeclineText->text = fmt::format("{} {}", freeDeclineLeft, Translate(freeWording));
    declineBlitzText->SetActive(freeDeclineLeft <= 0);
    declineBlitzText->text = fmt::format("({})", declineBlitzPrice);
}
