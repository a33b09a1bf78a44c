/*
 * Plays the game on its own, as a newcomer who follows what the screen says. PlayUntil goes round
 * in a loop: it dismisses a pop-up, or else takes a step of the tutorial, or else works on the
 * current objective, and then reads the state of the game afresh instead of keeping a plan. A
 * panel that opens in the middle of a walk throws Interrupted out of the player's call, and the
 * rest of that round is dropped. Too long without progress fails the run.
 */
#include "support/novice.h"

#include "engine/ui/controls.h"
#include "engine/ui/ui_system.h"
#include "game/core/game_controller.h"
#include "game/cruise/cruise_manager.h"
#include "game/motel/customer_manager.h"
#include "game/motel/room.h"
#include "game/motel/room_manager.h"
#include "game/progression/game_objective_manager.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/progression/tutorial_guide.h"
#include "game/progression/tutorial_targets.h"
#include "game/retail/checkout_counter.h"
#include "game/retail/store_rack.h"
#include "game/retail/super_store_manager.h"

namespace {

constexpr float kLongestStandstill = 400;
constexpr float kBeat = 0.4f;
/// Long enough for a tool to have done its work.
constexpr float kStrokeSeconds = 1.2f;
constexpr float kPlacingReach = 2.3f;
constexpr int kMostInterruptions = 40;

constexpr const char* kPopUpButtons[] = {"StoryPanel", "DailyReward/Continue", "LevelUp/Continue", "RewardPanel/Next",
                                         "EventPanel/Close"};
constexpr const char* kLeaveButtons[] = {"HiringResponse/Close", "CloseComputer", "LeaveReception", "LeaveCounter"};

/// A panel has come up in the middle of a walk.
struct Interrupted {};

Ref<Object> Shown(std::string_view name) {
    const Ref<Object> object = TutorialTargets::FindObject(name);
    return object && object->IsActiveInScene() ? object : nullptr;
}

/// No panel or counter has taken the view away.
bool IsOnFoot() {
    return Input::IsTouchMode() ? !Scene::Find<FreeCursor>() : Input::IsCursorCaptured();
}

bool IsOpen(std::string_view taskId) {
    const GameObjectiveManager& objectives = *GameObjectiveManager::instance;
    return objectives.HasTask(taskId) && !objectives.isCurrentSubTaskObjectiveComplete(taskId);
}

bool CanShoppersCome() {
    return SuperStoreManager::instance->IsBusinessOpend() && RoomManager::instance->IsAnyRoomReady() &&
           !RoomManager::instance->IsAnyRoomDirty();
}

/// Changes with every step of the tutorial or of an objective.
std::string Progress() {
    // The objective data goes in whole, so even a count that rises within one task changes the
    // string and restarts the clock in PlayUntil.
    std::string area, task, step;
    GameTutorialManager::instance->TryGetCurrentTutorialState(area, task, step);
    return fmt::format("{}/{}/{} {}", area, task, step, ToJson(*GameObjectiveManager::instance->objectiveData));
}

} // namespace

Novice::Novice(Player& player) : player(player) {
    // The exception leaves the player's walk at once; PlayUntil and Use catch it.
    player.WhenInterrupted([] { throw Interrupted(); });
    // A pop-up that comes up over what the player was about to press, such as the day's reward over an objective's,
    // is dismissed first.
    player.WhenThwarted([&player](std::string_view) {
        if (player.Sees("DailyReward") || player.Sees("LevelUp") || player.Sees("StoryPanel") ||
            player.Sees("EventPanel")) {
            throw Interrupted();
        }
    });
}

Novice::~Novice() {
    // The player must outlive this object. Hooks left in place would go on throwing an exception
    // whose type is known only in this file.
    player.WhenInterrupted({});
    player.WhenThwarted({});
}

std::string Novice::TutorialTask() {
    std::string area, task, step;
    return GameTutorialManager::instance->TryGetCurrentTutorialState(area, task, step) ? area + "/" + task : "";
}

void Novice::PlayUntil(std::string_view goal, const std::function<bool()>& isReached) {
    std::string progress;
    float stillSince = 0;
    while (!isReached()) {
        // std::exchange stores the new task and yields the old one. The callback may change the
        // game, so the goal is checked again before anything else is done, and the cleared
        // progress restarts the standstill clock.
        if (std::exchange(lastTask, TutorialTask()) != TutorialTask() && onNewTask) {
            onNewTask();
            progress.clear();
            continue;
        }
        // In the first round `progress` is empty and Progress() is not, so the clock starts then
        // and not at 0.
        if (std::exchange(progress, Progress()) != Progress()) {
            stillSince = Time::Now();
        } else if (Time::Now() - stillSince > kLongestStandstill) {
            player.Fail(fmt::format("stuck on the way to {}, at {}", goal, progress));
        }
        try {
            if (!DismissPopUp() && !FollowTutorial()) {
                WorkOnObjective();
            }
        } catch (Interrupted) {
            // The pop-up is left to the next round, which tries DismissPopUp first.
            player.Frames();
        }
        player.Wait(kBeat);
    }
}

// True also while a panel is up whose button has not come yet: the round is then spent waiting
// instead of acting behind the panel.
bool Novice::DismissPopUp() {
    for (const char* button : kPopUpButtons) {
        if (player.CanPress(button)) {
            player.Press(button);
            return true;
        }
    }
    // Their buttons come a moment later.
    return player.Sees("LevelUp") || player.Sees("RewardPanel") || player.Sees("CutScene");
}

void Novice::Settle() {
    // Closing one panel can uncover another, so this ends only after a wait of 2 s that leaves
    // nothing to dismiss or close.
    do {
        player.Wait(2);
    } while (DismissPopUp() || ClosePanel());
}

void Novice::Use(const Target& thing) {
    for (int tries = 0; tries < kMostInterruptions; ++tries) {
        try {
            player.WalkTo(thing).Click();
            return;
        } catch (Interrupted) {
            DismissPopUp();
            player.Wait(kBeat);
        }
    }
    player.Fail("is interrupted again and again");
}

bool Novice::ClosePanel() {
    for (const char* button : kLeaveButtons) {
        if (player.CanPress(button)) {
            player.Press(button).Wait(1);
            return true;
        }
    }
    return false;
}

// Later names win over earlier ones, and later buttons over earlier ones of the same name; buttons
// that are hidden or cannot be reached are passed over.
bool Novice::PressLast(std::initializer_list<std::string_view> names) {
    Ref<Object> last;
    for (const std::string_view name : names) {
        for (const Ref<Object>& button : TutorialTargets::FindButtons(name)) {
            last = button && button->IsActiveInScene() && UiSystem::ReachablePoint(*button) ? button : last;
        }
    }
    if (last) {
        player.Press(last).Wait(kBeat);
    }
    return bool(last);
}

/// From the side towards the door, which lies to -z in every room and store.
void Novice::PutDownAt(Vec3 point) {
    player.TryWalkTo(point - kForward * kPlacingReach);
    player.AimAt(point).Wait(0.5f);
    if (Input::IsTouchMode()) {
        player.Press("PlaceButton");
    } else {
        player.Click();
    }
}

// True means that the round is used up, even if only by waiting; false hands it to
// WorkOnObjective. The order of the branches matters: a button or the tap panel is dealt with
// before any walking.
bool Novice::FollowTutorial() {
    const TutorialGuide& guide = *GameTutorialManager::instance->guide;
    // While nobody can come, the lesson says what brings a shopper, which is the motel's work.
    const bool isDetour = player.Reads("Shoppers are your") || player.Reads("Shoppers come");
    // Without its first letter the phrase matches both "Wait for" and "wait for".
    const bool isWaiting = player.Reads("ait for") || isDetour;
    const bool isServing = TutorialTask().starts_with("SuperStoreServe");
    if (const Ref<Object> button = guide.PointedButton()) {
        player.Press(button);
    } else if (player.Sees("Guide/TapPanel")) {
        player.Press("Guide/TapPanel");
    } else if (player.Reads("Look around")) {
        // Ten turns each way cancel out, so the player ends up looking where it began.
        for (int swipe = 0; swipe < 20; ++swipe) {
            player.Turn(swipe % 2 == 0 ? 6 : -6);
        }
    } else if (player.Reads("Walk with")) {
        const Vec3 start = player.Position();
        player.TryWalkTo(start + kForward * 2.0f);
        player.TryWalkTo(start);
    } else if (!guide.PointedObject() || (isServing && isWaiting && (isDetour || !CanShoppersCome()))) {
        // Nothing is pointed at, or no shopper can come yet. A hiring response is closed, and a
        // high-priority tutorial or the supermarket's lesson is waited for; otherwise false lets
        // the work on the objective go on meanwhile.
        return (player.Sees("HiringResponse") && ClosePanel()) ||
               GameTutorialManager::instance->IsAnyActiveTutorial() == GameTutorialManager::Priority::High ||
               TutorialTask().starts_with("SuperStore/");
    } else if (Store::PlayersCounter() && isServing) {
        if (!isWaiting) {
            player.ClickOn(guide.PointedObject());
        }
    } else if (!IsOnFoot()) {
        ClosePanel();
    } else if (player.Reads("to put the")) {
        PutDownAt(guide.PointedObject()->Position());
    } else if (isWaiting) {
        player.WalkTo(guide.PointedObject());
    } else {
        player.WalkTo(guide.PointedObject()).Click().Wait(kStrokeSeconds);
    }
    return true;
}

void Novice::WorkOnObjective() {
    if (Store::PlayersCounter()) {
        ServeAShopper();
        return;
    }
    // CheckInAGuest comes before ClosePanel, which would leave the reception desk with a guest
    // still waiting.
    if (CheckInAGuest() || ClosePanel() || !IsOnFoot()) {
        return;
    }
    const GameData& game = GameController::instance->gameData;
    // On the ship, where there is a CruiseManager, neither the motel nor the store is opened from
    // here.
    const bool isAtMotel = !CruiseManager::instance;
    for (const Ref<Room>& room : RoomManager::instance->rooms) {
        // Two numbers are in play: tasks go by the number on display, while PrepareRoom is given
        // `roomNumber`.
        if (IsOpen(fmt::format("RmRdy_{}", room->roomProperties.roomDisplayNumber))) {
            PrepareRoom(room->roomProperties.roomNumber);
            return;
        }
    }
    const bool isReadyToSail = GameObjectiveManager::instance->IsOnlyThisSubTaskRemaining(kStartVoyageTask);
    const bool needsStock = IsOpen("SrvStoreCustmr") || (isReadyToSail && TutorialTask().empty());
    // The order matters: empty shelves are seen to before the store is opened, and a dirty room is
    // cleaned before a shopper is served or the ship sails.
    if (isAtMotel && !game.motelOpenStatus) {
        OpenBusiness("Motel");
    } else if (needsStock && SuperStoreManager::instance->IsOutOfItems()) {
        StockSupermarket();
    } else if (needsStock && isAtMotel && !game.superStoreOpenStatus) {
        OpenBusiness("SuperStore");
    } else if (CleanARoom()) {
        return;
    } else if (SuperStoreManager::instance->Counter(0).CustomerAtCounter()) {
        player.WalkTo("Supermarket/Counter0/Stand").Click().Wait(1.5f);
    } else if (isReadyToSail && !RoomManager::instance->GetEmptyRoom()) {
        player.Tap(Key::N).Wait(1);
        PressLast({"@VoyageButton"});
    } else if (RoomManager::instance->CurrentRoom()) {
        // Nobody is given the room that the player stands in.
        player.WalkTo("ReceptionDesk");
    }
}

void Novice::OpenBusiness(const std::string& name) {
    // Leaves the computer open; a later round closes it through ClosePanel.
    player.Tap(Key::Tab).Press("Computer/TabHome").Press("Computer/" + name + "Switch");
}

void Novice::PrepareRoom(int index) {
    Room& room = *RoomManager::instance->GetRoom(index);
    // Buying and decorating take separate rounds: while the room's task stays open, a later round
    // comes here again and goes on below.
    if (!room.IsPurchased()) {
        player.WalkTo(room.GetObject().Find("LockBoard")).Click();
        return;
    }
    player.WalkTo(room.GetObject().Find("Middle")).Tap(Key::G).Wait(5);
    PressLast({"DecorPanel/BuyCollection"});
    player.Wait(5);
}

bool Novice::CleanARoom() {
    const Ref<Object> dirt = Shown("@RoomDirt");
    if (dirt) {
        player.WalkTo(dirt).Click().Wait(kStrokeSeconds);
    }
    return bool(dirt);
}

bool Novice::CheckInAGuest() {
    const Ref<Room> room = RoomManager::instance->GetEmptyRoom();
    // The receptionist serves, unless the player has taken the desk, where the marker leads to a waiting guest.
    if (!room || !CustomerManager::instance->GetCustomerAtCounter() ||
        (CustomerManager::instance->receptionist && IsOnFoot())) {
        return false;
    }
    if (IsOnFoot()) {
        player.WalkTo("ReceptionDesk").Click().Wait(1.5f);
    }
    return PressLast({fmt::format("@MotelReception_{}", room->roomProperties.roomNumber)});
}

void Novice::ServeAShopper() {
    // One press or click a round. If none of the three is on show but a customer is still at the
    // counter, nothing is done and the next round looks again.
    if (PressLast({"@StoreCustomerBilling"})) {
        return;
    }
    if (const Ref<Object> item = Shown("@StoreCustomerItem")) {
        player.ClickOn(item);
    } else if (const Ref<Object> payment = Shown("@StoreCustomerPayment")) {
        player.ClickOn(payment);
    } else if (!Store::PlayersCounter()->CustomerAtCounter()) {
        ClosePanel();
    }
}

/// One step towards a bought supermarket with chips on a shelf.
void Novice::StockSupermarket() {
    const SuperStoreManager& store = *SuperStoreManager::instance;
    // The rack comes first: until one stands, a rack is fetched or ordered, and afterwards the
    // goods for it.
    const std::string_view wanted = store.storeRacks.empty() ? "Racks_0_9" : "Products_1_0";
    if (!store.IsPurchased()) {
        player.WalkTo("Supermarket/LockBoard").Click();
    } else if (const Ref<Object> trash = Shown("@StoreTrash") ? Shown("@StoreTrash") : Shown("@StoreDust")) {
        player.WalkTo(trash).Click().Wait(kStrokeSeconds);
    } else if (GameController::instance->currentPicketItem && store.storeRacks.empty()) {
        PutDownAt(player.Find("Places/RackPlace").Position());
    } else if (GameController::instance->currentPicketItem) {
        while (GameController::instance->currentPicketItem && !player.Reads("Full")) {
            player.WalkTo(store.storeRacks.front()).Click().Wait(1);
        }
    } else if (!PressLast({fmt::format("@Inventory_{}", wanted)}) && TutorialTargets::IsMet("NoDelivery")) {
        // Reached only if the item is not to be had from the inventory and NoDelivery is met, so
        // that no second order is placed while the first is on its way.
        player.Tap(Key::Tab).Press("Computer/TabShop");
        // Both are the first on their shelves.
        for (const Ref<Object>& button :
             TutorialTargets::FindButtons(store.storeRacks.empty() ? "@Store_Racks_0_0" : "@Store_Products_1_0")) {
            player.Press(button);
        }
        player.Press("Computer/Cart/Buy");
    }
}
