#include "game/motel/room_manager.h"

#include <cmath>
#include <limits>
#include <ranges>
#include <span>

#include "engine/render/camera.h"
#include "game/business/culling.h"
#include "game/core/game_controller.h"
#include "game/core/localization.h"
#include "game/core/notices.h"
#include "game/cruise/cruise_manager.h"
#include "game/motel/cleaner_manager.h"
#include "game/motel/customer_manager.h"
#include "game/motel/customer_movement.h"
#include "game/motel/motel_staff.h"
#include "game/motel/reception.h"
#include "game/motel/reception_computer.h"
#include "game/motel/reception_ui_manager.h"
#include "game/motel/room.h"
#include "game/motel/room_decor.h"
#include "game/motel/room_decor_ui_manager.h"
#include "game/player/door_open.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/staff/employee_manager.h"
#include "game/ui/notification_manager.h"
#include "game/ui/status_bar.h"
#include "game/ui/ui_controller.h"

namespace {

constexpr std::string_view kCulling = "Culling";

int CountIn(const std::vector<Ref<Room>>& rooms, RoomStatus status) {
    return int(std::ranges::count(rooms, status, [](const Ref<Room>& room) { return room->GetRoomStatus(); }));
}

/// Shows how many rooms wait for the player, unless somebody is employed to see to them.
void Recount(std::string_view notice, int count, EmployeeType helper) {
    NotificationManager& notifications = *NotificationManager::instance;
    if (count > 0 && !EmployeeManager::Instance->IsAnyEmployeeExist(helper)) {
        notifications.OnOverrideNotification(notice, count);
    } else {
        notifications.OnRemoveNotification(notice, NotificationManager::kAll);
    }
}

} // namespace

void RoomManager::OnCreate() {
    instance = this;
}

Routine RoomManager::InitlizeLoadingRoomProperties() {
    for (int index = 0; index < int(rooms.size()); ++index) {
        Room& room = *rooms[index];
        SavedRecord<RoomSaveable>& record = records.emplace_back(RoomSaveable::FileName(index), OldFile::OnDesert);
        record.Load(this, [&record, &room] { *record = room.roomSaveable; });
        if (!record.IsNew()) {
            room.roomSaveable = *record;
        } else {
            room.InitializeRoomData();
        }
        room.LoadSavedData();
        if (index % 2 == 1) {
            co_await NextFrame();
        }
    }
    isDataInitialized = true;
    GameController::instance->changeGameStatus.Connect(this, [this](bool) { DisplayDirtyRoomNotification(); });
    const auto cull = [this] { CheckVisibilityForRoomCanvases(); };
    Every(0, Culling::kPeriod, cull, kCulling);
    StartBoardingIfAllClean();
}

Routine RoomManager::ResetRoom(int index) {
    co_await NextFrame();
    Room& room = *rooms.at(index);
    room.ResetRoom();
    // The tutorial asks for this before the rooms are loaded.
    StoreRecord(RoomSaveable::FileName(index), Records::MapKey(), room.roomSaveable);
}

void RoomManager::CheckVisibilityForRoomCanvases() {
    if (IsAllRoomsPurchased()) {
        CancelCalls(kCulling);
    }
    for (const Ref<Room>& room : rooms) {
        if (!room->IsPurchased()) {
            room->roomProperties.lockBoard.Cull(false);
        }
    }
}

// Passing things on to a room.

Ref<Room> RoomManager::GetRoom(int index) const {
    return index >= 0 && index < int(rooms.size()) ? rooms[index] : nullptr;
}

Ref<Room> RoomManager::CheckedRoom(int index) const {
    const Ref<Room> room = GetRoom(index);
    if (!room) {
        Log::Info("Invalid Room Id Passed");
    }
    return room;
}

bool RoomManager::OnPurchaseRoom(int index) {
    if (!IsTutorialDone("Room_1_Decor")) {
        Toast("Follow Tutorial Instructions!");
        return false;
    }
    const Ref<Room> room = CheckedRoom(index);
    return room && room->OnPurchaseRoom();
}

void RoomManager::OnPurchaseRoomByAd(int index) {
    if (const Ref<Room> room = CheckedRoom(index)) {
        room->PurchasedRoomByAd();
    }
}

void RoomManager::OnDoubleRoomRent(int index) {
    if (const Ref<Room> room = CheckedRoom(index)) {
        room->OnSuccessDoubleEarning();
    }
}

void RoomManager::OnOpenDoor(int index) {
    if (const Ref<Room> room = CheckedRoom(index)) {
        room->OnOpenDoor();
    }
}

void RoomManager::SetWallItemId(int roomId, int wallId, int itemId) {
    rooms.at(roomId)->SetWallItemId(wallId, itemId);
}

void RoomManager::SetFloorItemId(int roomId, int floorId, int itemId) {
    rooms.at(roomId)->SetFloorItemId(floorId, itemId);
}

void RoomManager::SetCeilingItemId(int roomId, int ceilingId, int itemId) {
    rooms.at(roomId)->SetCeilingItemId(ceilingId, itemId);
}

void RoomManager::UpdateCurrentRoomProgressStatus() {
    if (const Ref<Room> room = CurrentRoom()) {
        room->CheckRoomProgress(true);
    }
}

void RoomManager::OnLevelUpdate() {
    for (const Ref<Room>& room : rooms) {
        room->SetRoomLockStatus();
    }
}

void RoomManager::OnRoomComfortCheck(int roomId) {
    if (const Ref<Room> room = GetRoom(roomId)) {
        room->OnTapToComfort();
    }
}

// Questions.

Ref<Room> RoomManager::GetEmptyRoom() const {
    const auto empty =
        std::ranges::find_if(rooms, [](const Ref<Room>& room) { return room->GetRoomStatus() == RoomStatus::Ready; });
    return empty == rooms.end() ? nullptr : *empty;
}

Ref<Room> RoomManager::GetDirtyRoom() const {
    const auto dirty = std::ranges::find_if(
        rooms, [this](const Ref<Room>& room) { return room->IsLeftDirty() && room != CurrentRoom(); });
    return dirty == rooms.end() ? nullptr : *dirty;
}

bool RoomManager::IsRoomBeingCleaned(int roomId) const {
    const Ref<Room> room = GetRoom(roomId);
    return room && room->roomProperties.beingCleaned;
}

bool RoomManager::IsRoomReady(int roomIndex) const {
    const Ref<Room> room = GetRoom(roomIndex);
    return room && room->IsPrepared();
}

int RoomManager::GetReadyRoomCount() const {
    return int(std::ranges::count_if(rooms, [](const Ref<Room>& room) { return room->IsPrepared(); }));
}

bool RoomManager::IsAllRoomsPurchased() const {
    return std::ranges::all_of(rooms, [](const Ref<Room>& room) { return room->IsPurchased(); });
}

bool RoomManager::IsAnyRoomDirty() const {
    return CountIn(rooms, RoomStatus::Dirty) > 0;
}

bool RoomManager::AreAllReadyRoomsEmpty() const {
    return CountIn(rooms, RoomStatus::Ready) > 0;
}

bool RoomManager::isRoomNeededComfort(int roomId) const {
    const Ref<Room> room = GetRoom(roomId);
    return room && room->roomProperties.comfortState == Room::ComfortState::Uncomfortable;
}

bool RoomManager::CheckSpecificRoomReadyOnce(int roomIndex) {
    const Ref<Room> room = GetRoom(roomIndex);
    return room && room->CheckSpecificRoomReadyOnce();
}

bool RoomManager::CheckRoomReadyWithRent(int roomIndex, int roomRent) const {
    const Ref<Room> room = GetRoom(roomIndex);
    return room && room->CheckRoomReadyWithRentSlab(roomRent);
}

Vec3 RoomManager::GetClosestStairsPoint(Vec3 position) const {
    return std::ranges::min(stairsPoints, {}, [position](Vec3 point) { return Distance(point, position); });
}

std::optional<Vec3> RoomManager::GetFloorPaintPoint(int roomIndex) const {
    const Ref<Room> room = GetRoom(roomIndex);
    return room ? std::optional(room->decor->PaintPoint(*room->roomProperties.floor)) : std::nullopt;
}

std::optional<Vec3> RoomManager::GetCeilingPaintPoint(int roomIndex) const {
    const Ref<Room> room = GetRoom(roomIndex);
    return room ? std::optional(room->decor->PaintPoint(*room->roomProperties.ceiling)) : std::nullopt;
}

bool RoomManager::IsDecorThemePreviewModeEnabled() const {
    return roomsPreviewCamera->IsActive();
}

// The end of a voyage.

void RoomManager::RemoveAllCustomersOnVoyageComplete() {
    for (const Ref<Room>& room : rooms) {
        const Ref<CustomerMovement> guest = room->currentCustomer;
        if (guest && guest->isAssignedToShop) {
            CallShopperHome(*guest);
        } else if (guest && std::ranges::find(customersNotOnShopping, guest) == customersNotOnShopping.end()) {
            customersNotOnShopping.push_back(guest);
        }
    }
    if (CruiseManager::IsVoyageTimeOver()) {
        LeaveInsideRoomCustomers();
    }
}

void RoomManager::CallShopperHome(CustomerMovement& guest) {
    if (std::ranges::find(waitingToLeave, Ref<CustomerMovement>(guest)) == waitingToLeave.end()) {
        waitingToLeave.push_back(guest);
        guest.linkedCustomer->MakeCustomerLeave();
    }
}

void RoomManager::LeaveInsideRoomCustomers() {
    if (!departures) {
        departures = Start(SendGuestsAway());
    }
}

Routine RoomManager::SendGuestsAway() {
    while (!customersNotOnShopping.empty()) {
        const Ref<CustomerMovement> guest = customersNotOnShopping.front();
        customersNotOnShopping.pop_front();
        if (guest->assignedRoom && guest->assignedRoom->currentCustomer == guest) {
            guest->assignedRoom->LeaveRoomOnVoyageComplete();
            co_await Seconds(Random::Range(1.0f, 1.5f));
        }
    }
}

void RoomManager::LeaveRoomWhenCruiseIsOnMaintance() {
    for (const Ref<Room>& room : rooms) {
        room->LeaveRoomOnVoyageComplete();
    }
}

void RoomManager::StartBoardingIfAllClean() {
    if (CruiseManager::instance && AreAllPurchasedRoomsCleaned()) {
        CruiseManager::instance->StartBoarding();
    }
}

// What the player is told.

void RoomManager::DisplayDirtyRoomNotification() {
    Recount(kDirtyRoomNotice, CountIn(rooms, RoomStatus::Dirty), EmployeeType::Cleaner);
}

void RoomManager::DisplayEmptyRoomNotification() {
    Recount(kEmptyRoomNotice, CountIn(rooms, RoomStatus::Ready), EmployeeType::Receptionist);
}

namespace {

constexpr std::string_view kWaitForCleanCabins = "Passengers come aboard once every cabin is clean";
/// No room is ready to let: what holds them, as their buttons at the desk name it, and then what frees one.
constexpr std::string_view kEveryCabinTaken = "Every cabin is taken (Occupied: {}, Dirty: {})";
constexpr std::string_view kNoCabinReady = "No cabin is ready (Occupied: {}, Dirty: {})";
constexpr std::string_view kCleanACabin = "clean a cabin marked Dirty for the next passenger";
constexpr std::string_view kCleanACabinOrHire =
    "clean a cabin marked Dirty for the next passenger, or hire a cleaner in the lobby";
constexpr std::string_view kCleanACabinYourself = "clean a cabin marked Dirty yourself while your cleaners are busy";
constexpr std::string_view kCleanACabinYourselfOrHire =
    "clean a cabin marked Dirty yourself while your cleaners are busy, or hire another cleaner in the lobby";
constexpr std::string_view kCleanersCleanCabins = "your cleaners are cleaning the cabins marked Dirty";
constexpr std::string_view kUntilTheVoyageEnds = "the passengers keep their cabins until the voyage is over";
/// In port the passengers of the last voyage are gone by now: those in the cabins have boarded for the next one.
constexpr std::string_view kUntilTheNextVoyageEnds =
    "the passengers sail on the next voyage and leave at its port: open Voyages to sail";
constexpr std::string_view kNextCheckOutAt = "wait for the next guest to check out at {}";
constexpr std::string_view kNextCheckOutSoon = "wait for the next guest to check out soon";
constexpr std::string_view kCleanersAtWork =
    "Your cleaners are cleaning the cabins marked Dirty; passengers come aboard once every cabin is clean";
/// More cabins wait than the cleaners take on: the player who cleans one boards the passengers sooner.
constexpr std::string_view kCleanersNeedAHand =
    "Your cleaners are busy with the cabins marked Dirty: clean one yourself too; passengers come aboard once every "
    "cabin is clean";

/// Whether what holds the passengers is the cabins still to be cleaned, and so the line counts them.
bool IsWaitForCleanCabins(std::string_view why) {
    return why == kWaitForCleanCabins || why == kCleanersAtWork || why == kCleanersNeedAHand;
}

/// On the ship, passengers come to the reception only while it boards.
std::string_view WhyNoPassengerComes() {
    const CruiseManager* cruise = CruiseManager::instance.Get();
    if (!cruise || cruise->cruiseState == CruiseState::Boarding) {
        return {};
    }
    return cruise->cruiseState == CruiseState::Voyage ? "Passengers come aboard after this voyage, here at reception"
                                                      : kWaitForCleanCabins;
}

/// A dirty room that no cleaner has taken on, with a door to lead the player to.
bool HasADoorToClean(const Ref<Room>& room) {
    return room->IsLeftDirty() && room->Door;
}

/// The dirty room nearest the player that no cleaner has taken on, past the first few of them in the rooms' order;
/// none when there are no more.
Ref<Room> NearestToClean(const std::vector<Ref<Room>>& rooms, int passedOver = 0) {
    const Ref<Camera> eye = Camera::Main();
    const Vec3 player = eye ? eye->Position() : Vec3{};
    Ref<Room> nearest;
    float nearestDistance = 0;
    for (const Ref<Room>& room : rooms | std::views::filter(HasADoorToClean) | std::views::drop(passedOver)) {
        const float distance = Distance(room->Door->GetObject().Position(), player);
        if (!nearest || distance < nearestDistance) {
            nearest = room;
            nearestDistance = distance;
        }
    }
    return nearest;
}

Ref<Object> DoorOf(const Ref<Room>& room) {
    return room ? Ref<Object>(&room->Door->GetObject()) : nullptr;
}

/// The door of the dirty room nearest the player that no cleaner has taken on, or none.
Ref<Object> DoorToClean(const std::vector<Ref<Room>>& rooms) {
    return DoorOf(NearestToClean(rooms));
}

bool HasCleaners() {
    return EmployeeManager::Instance && EmployeeManager::Instance->IsAnyEmployeeExist(EmployeeType::Cleaner);
}

/// The cleaners at work; none before the motel's managers are made.
std::span<const Ref<Cleaner>> Cleaners() {
    return CleanerManager::instance ? std::span<const Ref<Cleaner>>(CleanerManager::instance->cleaningStaff)
                                    : std::span<const Ref<Cleaner>>();
}

/// Those who take on the next dirty rooms that they look for.
int CleanersLookingForWork() {
    return int(std::ranges::count_if(Cleaners(), &Cleaner::IsLookingForWork));
}

/// Whether a stand in the lobby offers a cleaner to hire.
bool MayHireACleaner() {
    const CleanerManager* cleaners = CleanerManager::instance.Get();
    return cleaners && std::ranges::any_of(cleaners->cleanerRV,
                                           [](const Ref<Object>& stand) { return stand && stand->IsActiveInScene(); });
}

/// When the first guest checks out, on the map's clock.
std::string NextCheckOut(const std::vector<Ref<Room>>& rooms) {
    float soonest = std::numeric_limits<float>::infinity();
    for (const Ref<Room>& room : rooms) {
        if (room->IsRoomOccupied()) {
            soonest = std::min(soonest, room->roomSaveable.remOccupiedTime);
        }
    }
    // A guest whose stay is over may still be out shopping.
    if (soonest < 1) {
        return Translate(kNextCheckOutSoon);
    }
    const GameController& game = *GameController::instance;
    const float checkOut = std::fmod(game.gameData.currentTime + soonest, game.SecondsPerDay());
    return fmt::format(fmt::runtime(Translate(kNextCheckOutAt)), Translate(FormatClock(checkOut)));
}

/// What readies one of the dirty rooms: the player, while no cleaner is employed or the cleaners leave one to them, or
/// else the cleaners; a cleaner to hire is offered too.
std::string_view WhoCleansARoom(const RoomManager& manager) {
    if (!HasCleaners()) {
        return MayHireACleaner() ? kCleanACabinOrHire : kCleanACabin;
    }
    if (manager.RoomLeftToThePlayer()) {
        return MayHireACleaner() ? kCleanACabinYourselfOrHire : kCleanACabinYourself;
    }
    return kCleanersCleanCabins;
}

} // namespace

std::string RoomManager::SayWhyNoRoomIsReady() const {
    if (CountIn(rooms, RoomStatus::Ready) > 0) {
        return {};
    }
    const int occupied = CountIn(rooms, RoomStatus::Occopied);
    const int dirty = CountIn(rooms, RoomStatus::Dirty);
    if (occupied + dirty == 0) {
        return Translate("No cabin is free for a guest");
    }
    // A dirty room is not taken: it waits for cleaning, and the line says so.
    const bool isEveryRoomTaken = dirty == 0 && CountIn(rooms, RoomStatus::NotReady) == 0;
    const std::string held =
        fmt::format(fmt::runtime(Translate(isEveryRoomTaken ? kEveryCabinTaken : kNoCabinReady)), occupied, dirty);
    std::string frees;
    if (dirty > 0) {
        frees = Translate(WhoCleansARoom(*this));
    } else if (CruiseManager::instance) {
        frees = Translate(CruiseManager::IsOnVoyage() ? kUntilTheVoyageEnds : kUntilTheNextVoyageEnds);
    } else {
        frees = NextCheckOut(rooms);
    }
    return held + ": " + frees;
}

Ref<Object> RoomManager::RoomForThePlayerToClean() const {
    return DoorOf(RoomLeftToThePlayer());
}

Ref<Room> RoomManager::RoomLeftToThePlayer() const {
    // Nobody cleans the room that the player stands in, so it is theirs while they stay.
    if (const Ref<Room> current = CurrentRoom(); current && HasADoorToClean(current)) {
        return roomLeftToThePlayer = current;
    }
    const int waiting = int(std::ranges::count_if(rooms, HasADoorToClean));
    if (waiting <= CleanersLookingForWork()) {
        return roomLeftToThePlayer = nullptr;
    }
    if (roomLeftToThePlayer && HasADoorToClean(roomLeftToThePlayer)) {
        return roomLeftToThePlayer;
    }
    // The cleaners take the dirty rooms in their order, one each as they are free: the player is led past those that
    // they take next, to the nearest of the rest, or else to the one that they come to last.
    const Ref<Room> nearest = NearestToClean(rooms, int(Cleaners().size()));
    return roomLeftToThePlayer =
               nearest ? nearest : *std::ranges::find_if(rooms | std::views::reverse, HasADoorToClean);
}

std::string_view RoomManager::WhyNoGuestComes() const {
    if (const std::string_view why = WhyNoPassengerComes(); !why.empty()) {
        if (why != kWaitForCleanCabins || !HasCleaners()) {
            return why;
        }
        return RoomLeftToThePlayer() ? kCleanersNeedAHand : kCleanersAtWork;
    }
    // A guest already at the desk is still served once the switch is off.
    if (!GameController::instance->gameData.motelOpenStatus && !CustomerManager::instance->GetCustomerAtCounter()) {
        return CruiseManager::instance ? "Boarding is Closed. Open boarding on the computer's home page."
                                       : "Motel is Closed. Open the motel on the computer's home page.";
    }
    return {};
}

std::string RoomManager::SayWhyNoGuestComes() const {
    const std::string_view why = WhyNoGuestComes();
    if (why.empty()) {
        return {};
    }
    if (!IsWaitForCleanCabins(why)) {
        return Translate(why);
    }
    return fmt::format(
        "{} ({})", Translate(why),
        fmt::format(fmt::runtime(Translate("Cabins still Dirty: {}")), CountIn(rooms, RoomStatus::Dirty)));
}

void RoomManager::UpdateReceptionAreaProgress(bool enable) {
    if (Reception::instance) {
        Reception::instance->SetPlayerAround(enable);
    }
    UIController& hud = *UIController::instance;
    const ReceptionComputer& desk = *ReceptionUIManager::Instance->receptionComputer;
    if (!enable) {
        hud.DisableProgressBar();
    } else if (const std::string_view why = WhyNoGuestComes(); !why.empty()) {
        // The dirty cabins are marked, whoever cleans them: one that the cleaners leave to the player, if any.
        Ref<Object> toClean;
        if (IsWaitForCleanCabins(why)) {
            toClean = RoomForThePlayerToClean();
            toClean = toClean ? toClean : DoorToClean(rooms);
        }
        hud.UpdateAreaProgressBar(SayWhyNoGuestComes(), {}, toClean);
    } else if (!CustomerManager::instance->GetCustomerAtCounter() || desk.isAtReception) {
        hud.UpdateAreaProgressBar("Point and Tap on the Counter to Start Serving!", {});
    } else if (const std::string held = SayWhyNoRoomIsReady(); !held.empty()) {
        // The guest at the desk waits for a room: the line says what holds them, and leads to one to clean when no
        // cleaner will, and else to the desk, where the player holding it keeps the guest waiting for the first room
        // to be ready, while a receptionist at work would turn them away.
        const Ref<Object> toClean = RoomForThePlayerToClean();
        hud.UpdateAreaProgressBar(held, {}, toClean ? toClean : Ref<Object>(desk.GetObject()));
    } else {
        // The desk is where the next guest waits, and what the player taps.
        hud.UpdateAreaProgressBar("Point and Tap on the Counter to Start Serving!", {}, desk.GetObject());
    }
}

void RoomManager::EnableDecorCollectionBtn() {
    RoomDecorUIManager::instance->EnableDecorCollectionBtn(true);
}
