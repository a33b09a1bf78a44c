// The round of a room on both maps: furnished, let, slept in, cleaned and let again.

#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "content/kit/plots.h"
#include "engine/data/assets.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/graphic.h"
#include "game/base/employee_types.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/localization.h"
#include "game/core/localization_manager.h"
#include "game/cruise/cruise_manager.h"
#include "game/motel/customer_manager.h"
#include "game/motel/customer_movement.h"
#include "game/motel/lift.h"
#include "game/motel/reception_computer.h"
#include "game/motel/reception_ui_manager.h"
#include "game/motel/room.h"
#include "game/motel/room_decor_ui_manager.h"
#include "game/motel/room_manager.h"
#include "game/motel/vacancy_sign.h"
#include "game/motel/vehicle.h"
#include "game/player/door_open.h"
#include "game/player/items_saving_manager.h"
#include "game/player/placable_item.h"
#include "game/progression/game_objective_ui_manager.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/progression/tutorial_guide.h"
#include "game/retail/super_store_manager.h"
#include "game/staff/employee.h"
#include "platform/services.h"
#include "support/belongings.h"
#include "support/errands.h"
#include "support/grown_game.h"
#include "support/novice.h"
#include "support/player.h"
#include "support/story.h"
#include "support/stranger.h"
#include "support/temp_folder.h"

namespace {

// An index into the manager's rooms, not the number on the door: indices start at 0 with room 101,
// and index 6 is room 201.
constexpr int kFirstRoomUpstairs = 6;
// The language's index as LocalizationManager takes it; 0 is the language that the Arabic test
// puts back at its end.
constexpr int kArabic = 2;

// One paint for each surface. The second number also picks the surface in PaintAndFurnish: 0 for
// the walls, 1 for the floor, 2 for the ceiling.
const ItemKey kBasicPaints[] = {{CategoryName::Paint, 0, 4}, {CategoryName::Paint, 1, 1}, {CategoryName::Paint, 2, 0}};
constexpr ItemKey kSheet{CategoryName::Furniture, 10, 0};

// Looks the room up at each call, so a call made after a restart reaches the room that is loaded
// then. An index past the end throws instead of reading beyond the list.
Room& RoomAt(int index) {
    return *RoomManager::instance->rooms.at(index);
}

// Asks both what the game believes and where the figure stands: the guest must count as inside and
// be less than 4 from the room's middle. A guest marked as inside but left in the corridor fails
// this, and a room without a guest gives false.
bool IsGuestInside(int room) {
    const Ref<CustomerMovement> guest = RoomAt(room).currentCustomer;
    return guest && guest->IsInsideRoom() &&
           Distance(guest->Position(), RoomAt(room).GetObject().Find("Middle")->Position()) < 4;
}

// One box with 16 of the item, more than a single room takes, so a test can paint and furnish
// without running out.
void AddBox(PreparedSave& save, ItemKey key) {
    AddItem(
        save,
        {.mainCatId = key.category, .subCatId = key.subCatId, .itemId = key.itemId, .isInBox = true, .itemCount = 16});
}

/// The ship does not sail with an empty supermarket.
void StockSupermarket(PreparedSave& save) {
    // The rack's place is given relative to the supermarket's plot and turned into a place on the
    // map, so it follows the plot if the map is laid out anew.
    AddItem(save, {.mainCatId = CategoryName::Racks,
                   .itemId = 9,
                   .itemUniqueId = 0,
                   .isPlacedRight = true,
                   .itemPosition = BeachPlots().Get(PlotId::Supermarket).At(Vec3{0, 0, 7})});
    // The rack lies among the saved items, while purchase, counter and goods are in the store's
    // own file. Both have to be written for the shop to count as stocked.
    save.Edit<SuperStoreSavableData>(SuperStoreSavableData::kFileName, [](SuperStoreSavableData& store) {
        store.isStorePurchased = true;
        store.activeCountersIndex = {0};
        store.placedItems = {
            std::make_shared<SuperStoreItems>(SuperStoreItems{int(CategoryName::Products), 1, 0, 0, 0, 0, 2})};
    });
}

// Turns a place in the room's own axes into one on the map, so the same numbers serve every room
// on either side and floor. Negative z lies outside the door, as the -3 used for waiting in front
// of it, and positive z leads inwards.
Vec3 InRoom(int room, Vec3 place) {
    return RoomAt(room).GetObject().ToWorld(place);
}

// Walking in is not enough: the manager must have noticed which room the player is in, as the
// decor button and the inventory depend on being inside. A failed assertion leaves only this
// helper, and the test that called it runs on.
void EnterRoom(Player& player, int room) {
    player.WalkTo(InRoom(room, {-1.2f, 0, 3}));
    ASSERT_EQ(RoomManager::instance->currentRoomNumber, room);
}

// Makes a bare room ready the way a player does: each paint on every panel of its surface, then
// each piece of furniture in its place. Painting comes first, while the floor is still free to
// walk on and no piece hides a panel. The caller must own the paints and the furniture, as AddBox
// provides them.
void PaintAndFurnish(Player& player, int room) {
    const Room::RoomProperties& properties = RoomAt(room).roomProperties;
    const std::array surfaces = {properties.wall, properties.floor, properties.ceiling};
    player.WalkTo(InRoom(room, {0, 0, 4}));
    for (const ItemKey paint : kBasicPaints) {
        TakeOut(player, paint);
        for (Object* panel : surfaces[paint.subCatId]->Children()) {
            // Above the door and the window, on a wall.
            const Vec3 spot = panel->Position() + kUp * (paint.subCatId == 0 ? 1.2f : 0);
            // Goes two fifths of the way from the room's middle to the panel, at the height of the
            // player's feet. For a panel 5 away from the middle that is 2 from it and 3 from the
            // panel: near enough to paint, and clear of the wall.
            player.WalkTo(Lerp(InRoom(room, {0, 0, 4}), Flat(spot) + kUp * player.Position().y, 0.4f));
            player.AimAt(spot).Click().Wait(0.5f);
        }
        // What is left of the can goes where no furniture will.
        player.AimAt(InRoom(room, {-3, 0, 4})).Tap(Key::Q).Wait(1);
    }
    for (const Piece& piece : kBasicFurniture) {
        // Every piece is placed from the same free spot; the pauses let the preview settle before
        // the click and the piece before the next one is taken out.
        player.WalkTo(InRoom(room, {-0.5f, 0, 3.5f}));
        TakeOut(player, piece.key);
        player.AimAt(InRoom(room, piece.place)).Wait(0.6f).Click().Wait(1);
    }
}

// The panel shows its Decorating label while the preview is being built. Prices, pictures and
// buttons are read only after it has gone, plus a second for the view to come to rest.
void WaitForDecor(Player& player) {
    player.WaitUntil("the preview is complete", [&] { return !player.Sees("DecorPanel/Decorating"); }).Wait(1);
}

// The switch on the home page turns the motel both on and off, so it is pressed only while the
// motel is closed; a second press would shut it again. On the ship, which a CruiseManager reveals,
// this does nothing.
void OpenMotel(Player& player) {
    if (!CruiseManager::instance && !Record().motelOpenStatus) {
        player.Press("ComputerButton").Press("Computer/TabHome").Press("Home/MotelSwitch").Press("CloseComputer");
    }
}

void StandAtDesk(Player& player) {
    player.WalkTo("Lobby/ReceptionDesk").Click().WaitToSee("ReceptionPanel", 3);
}

// Waits up to 120 seconds of the game's time. A guest still walking up does not count, only one
// whom the manager reports at the counter.
void WaitForGuestAtDesk(Player& player) {
    player.WaitUntil(
        "a guest is at the desk", [] { return bool(CustomerManager::instance->GetCustomerAtCounter()); }, 120);
}

/// Gives the guest at the desk the first room marked Ready, by its button.
void GiveAReadyRoom(Player& player) {
    // Goes by the English word on each active button, so it serves only while the game is in
    // English; the Arabic test has a loop of its own. It returns after one press, so that one
    // guest gets one room. With none ready it fails the test, but the caller still goes on.
    for (Object* room : player.Find("ReceptionPanel/Card/Rooms").Children()) {
        if (room->IsActive() && player.TextOf(*room->Find("State")) == "Ready") {
            player.Press(*room);
            return;
        }
    }
    FAIL() << "no room is ready";
}

/// With the player at the desk, serves a guest who has the next in line standing behind, and returns what the panel's
/// title said in turn until that next one is at the desk.
std::vector<std::string> TitlesWhileTheNextComesUp(Player& player) {
    const CounterQueue& queue = CustomerManager::instance->counterQueue;
    // A slot may be taken by somebody still on the way. The first must therefore have the status
    // of a guest at the counter and the second that of one standing in the queue.
    const auto inLine = [&](size_t slot) {
        const Ref<CustomerMovement> guest = queue.slots.at(slot).queCustomerRef.As<CustomerMovement>();
        return guest && guest->customerStatus == (slot == 0 ? CustomerStatus::AtCounter : CustomerStatus::InQueue);
    };
    player.WaitUntil(
        "a guest at the desk and the next in line behind", [&] { return inLine(0) && inLine(1); }, 900);
    GiveAReadyRoom(player);
    player.Frames(1);
    std::vector<std::string> titles;
    // The condition is polled and also does the recording. A title is kept only when it differs
    // from the one before, so a text that stands for many frames appears once, while one that came
    // back later would appear again. The polling ends when the next guest is at the desk, or after
    // 30 seconds.
    player.Eventually(
        [&] {
            const std::string title = player.TextOf("ReceptionPanel/Card/Title");
            if (titles.empty() || titles.back() != title) {
                titles.push_back(title);
            }
            return bool(CustomerManager::instance->GetCustomerAtCounter());
        },
        30);
    return titles;
}

/// Returns what the guest paid.
int CheckIn(Player& player, int displayNumber) {
    WaitForGuestAtDesk(player);
    // Read only once the guest is there, so that money earned during the wait is not taken for
    // rent.
    const int cash = Record().playerCash;
    player.Press(fmt::format("ReceptionPanel/Give{}", displayNumber));
    return Record().playerCash - cash;
}

/// What the desk and the lobby say holds the rooms while none is ready, counted as their buttons name them.
std::string HeldRooms(std::string_view head = "Every room is taken") {
    const auto count = [](RoomStatus status) {
        return std::ranges::count_if(RoomManager::instance->rooms,
                                     [status](const Ref<Room>& room) { return room->GetRoomStatus() == status; });
    };
    // Both counts are written even when one is zero. With one dirty room and nobody staying, the
    // head "No room is ready" gives "No room is ready (Occupied: 0, Dirty: 1)".
    return fmt::format("{} (Occupied: {}, Dirty: {})", head, count(RoomStatus::Occopied), count(RoomStatus::Dirty));
}

void LeaveDesk(Player& player) {
    player.Wait(2).Press("LeaveReception").Wait(1);
}

// Walks to every piece of trash and then of dust in the room and clicks it away. Only active
// pieces are searched for, as a room also holds ones that are not lying about at the moment. With
// none left it just enters the room.
void CleanByHand(Player& player, int room) {
    EnterRoom(player, room);
    for (const char* kind : {"Trash", "Dust"}) {
        for (Object* piece : RoomAt(room).GetObject().FindAll(kind, Search::Active)) {
            player.WalkTo(*piece).Click().Wait(1.2f);
        }
    }
}

/// One round of the ship, left to the staff: every cabin is let, and is given up again after the voyage.
void SailFull(Player& player) {
    // Goes through IsGuestInside, so a cabin counts only when its guest has arrived in it, not
    // already when the key was given.
    const auto isTaken = [](const Ref<Room>& room) { return IsGuestInside(room->roomProperties.roomNumber); };
    player.WaitUntil(
        "every cabin is taken", [&] { return std::ranges::all_of(RoomManager::instance->rooms, isTaken); }, 900);
    // The voyage is started through the manager and not by its button, so the round needs no
    // walking and no panel. It comes after the wait because the aim is to sail with every cabin
    // let.
    CruiseManager::instance->SetCruiseToVoyage();
    player.WaitUntil(
        "the cabins are empty", [] { return CustomerManager::instance->customersList.empty(); }, 600);
}

// Runs a test once for each map. The parameter names both the save, as in desert_after_tutorial,
// and the pictures, as in rooms_desert_lobby, so the two runs do not write over each other's
// pictures.
class PlayRooms : public testing::TestWithParam<std::string> {
protected:
    bool IsShip() const { return GetParam() == "beach"; }
    PreparedSave AfterTutorial() const { return PreparedSave::Named(GetParam() + "_after_tutorial"); }
    std::string Shot(std::string_view name) const { return fmt::format("rooms_{}_{}", GetParam(), name); }
};

} // namespace

// Takes two rooms through the full round: one decorated by buying a collection, the other painted
// and furnished by hand. Both are let, the game is restarted during the stays, and afterwards the
// player cleans one room and a hired cleaner the other.
TEST_P(PlayRooms, TwoRoomsArePreparedLetCleanedAndLetAgain) {
    PreparedSave save = AfterTutorial();
    // Far enough from the next level for none to interrupt.
    save.Set("_gameData", "playerLevel", 3).Set("_gameData", "mapXP", 1000);
    for (const ItemKey paint : kBasicPaints) {
        AddBox(save, paint);
    }
    for (const Piece& piece : kBasicFurniture) {
        AddBox(save, piece.key);
    }
    if (IsShip()) {
        StockSupermarket(save);
    }
    Player player = Begin(save);

    EnterRoom(player, 0);
    player.Picture(Shot("bare"));
    player.Press("DecorButton");
    WaitForDecor(player);
    player.Picture(Shot("preview"));
    const int cash = Record().playerCash;
    player.Press("BuyCollection").Wait(4);
    // The collection costs 1500, yet the room counts as worth 1684 afterwards. Rent is worked out
    // from the second figure, which the rent check below uses.
    EXPECT_EQ(Record().playerCash, cash - 1500);
    EXPECT_EQ(RoomAt(0).GetRoomStatus(), RoomStatus::Ready);

    PaintAndFurnish(player, 1);
    ASSERT_EQ(RoomAt(1).GetRoomStatus(), RoomStatus::Ready);
    // The sum of the basic paints and furniture. As this room cost less than the first, its rent
    // is lower as well.
    EXPECT_EQ(RoomAt(1).GetRoomTotalExpense(), 860);
    player.Picture(Shot("by_hand"));

    OpenMotel(player);
    const Object& lobby = player.Find("Lobby");
    player.WalkTo(lobby.ToWorld({0.5f, 0, 1.5f})).AimAt(lobby.ToWorld({-1.5f, 1.4f, 9})).Picture(Shot("lobby"));
    StandAtDesk(player);
    WaitForGuestAtDesk(player);
    EXPECT_TRUE(player.Reads("48 Hours"));
    // Room 206 has not been unlocked. The press must be refused and leave the guest at the desk,
    // since the same guest is given 101 next.
    player.Picture(Shot("desk")).Press("Give206");
    EXPECT_EQ(player.Toast(), IsShip() ? "Cabin is Locked" : "Room is Locked") << "each map says its own word";
    // 4.5 % of what the room cost, less a fifth, for a day and a half.
    EXPECT_EQ(CheckIn(player, 101), int(1684 * 0.054));
    // 0.045 × 0.8 × 1.5 = 0.054, and the fraction is cut off: 1684 gives 90.936 and so 90, while
    // 860 gives 46.44 and so 46.
    EXPECT_EQ(CheckIn(player, 102), int(860 * 0.054));
    LeaveDesk(player);

    // Stays have to outlast a restart: both guests must be back inside their rooms, not on their
    // way or at the desk.
    player.Restart();
    EXPECT_TRUE(IsGuestInside(0));
    EXPECT_TRUE(IsGuestInside(1));
    // A let room is closed to the player, so failing to get in is the success here. The picture is
    // therefore taken from in front of the door.
    EXPECT_FALSE(player.TryWalkTo(InRoom(0, {0, 0, 4})));
    player.WalkTo(InRoom(0, {0, 0, -2.8f})).AimAt(InRoom(0, {-0.5f, 1.5f, 0})).Picture(Shot("occupied"));

    // In the motel a stay ends by its own time. On the ship it ends with a voyage, which has to be
    // started here, and whose reward panel is closed further down before the player can walk on.
    if (IsShip()) {
        player.Press("OpenVoyages").Wait(1).Press("StartVoyage");
    }
    player.WaitUntil(
        "both stays are over",
        [] { return RoomAt(0).GetRoomStatus() == RoomStatus::Dirty && RoomAt(1).GetRoomStatus() == RoomStatus::Dirty; },
        400);
    if (IsShip()) {
        player.Wait(5).Press("RewardPanel/Next");
    }

    int xp = Record().mapXP;
    player.WalkTo(InRoom(0, {-2, 0, 0.5f})).AimAt(InRoom(0, {-1, 0, 4})).Picture(Shot("dirty"));
    CleanByHand(player, 0);
    EXPECT_EQ(RoomAt(0).GetRoomStatus(), RoomStatus::Ready);
    // Cleaning by hand pays exactly the room's cleaning XP. The save's 1000 XP at level 3 keep a
    // level-up from disturbing this sum.
    EXPECT_EQ(Record().mapXP, xp + RoomAt(0).roomProperties.cleaningCompleteXps);

    xp = Record().mapXP;
    player.WalkTo("Lobby/HireCleaner").Click().Press("HireOffer/Watch");
    player.WaitUntil(
        "the cleaner is done", [] { return RoomAt(1).GetRoomStatus() == RoomStatus::Ready; }, 120);
    // A room cleaned by the hired cleaner gives the player no XP, so the count taken just before
    // must be unchanged.
    EXPECT_EQ(Record().mapXP, xp);

    StandAtDesk(player);
    EXPECT_GT(CheckIn(player, 102), 0);
    player.WaitUntil("the new guest is in the room", [] { return IsGuestInside(1); });
}

TEST_P(PlayRooms, GuestsAndThePlayerRideTheLiftsUpstairs) {
    PreparedSave save = AfterTutorial();
    // The last room of each map: the ship has 18 and the motel 12, counted from 0.
    const int topRoom = IsShip() ? 17 : 11;
    PrepareRoom(save, kFirstRoomUpstairs);
    PrepareRoom(save, topRoom);
    Player player = Begin(save);
    OpenMotel(player);
    StandAtDesk(player);
    // The number on the top room's button is looked up, because it depends on the map's floors;
    // 201 is the room at kFirstRoomUpstairs on both.
    CheckIn(player, RoomAt(topRoom).roomProperties.roomDisplayNumber);
    CheckIn(player, 201);
    LeaveDesk(player);

    const Ref<LiftController> lift = LiftSystemManager::instance->passengerLift;
    const Object& rider = RoomAt(kFirstRoomUpstairs).currentCustomer->GetObject();
    // The lift moving is not enough, nor is the guest standing near it: the guest must be within
    // the car while it moves, or they might have reached the floor some other way.
    player.WaitUntil("the guest rides the lift", [&] { return lift->isMoving && rider.IsWithin(lift->GetObject()); });
    player.WaitUntil("both guests are upstairs",
                     [=] { return IsGuestInside(kFirstRoomUpstairs) && IsGuestInside(topRoom); });

    // Kept to measure the climb against, as the ground's height differs from map to map.
    const float ground = player.Position().y;
    const Object& stop = player.Find("CargoLiftStop0");
    player.WalkTo(stop.ToWorld({0, 0, -2})).AimAt("CargoLiftStop0/Down").Click();
    // At the lowest stop the down button answers with a refusal and must leave the lift there, so
    // that the ride up can start from it.
    EXPECT_EQ(player.Toast(), "Can Go Up Only!");
    player.AimAt("CargoLiftStop0/Up").Click().Wait(1).AimAt(stop.ToWorld({0, 1.7f, 3})).Picture(Shot("lift"));
    // The steps are timed: after the call the player walks forward into the car for 0.6 seconds,
    // presses the floor inside it and rides for six seconds. Then they turn to the opposite side
    // and walk out the same way.
    player.HoldKey(Key::W, 0.6f).Wait(0.5f).AimAt("CargoLift/Floor2").Picture(Shot("lift_car")).Click().Wait(6);
    player.AimAt(stop.ToWorld({0, 5.7f, -3})).HoldKey(Key::W, 0.6f).Wait(0.5f);
    // A negative z at the stop is the side that the player came from, so they have left the car
    // again. The next check puts them one storey higher, within 0.2.
    EXPECT_LT(stop.ToLocal(player.Position()).z, 0);
    EXPECT_NEAR(player.Position().y, ground + kStoreyHeight, 0.2f);
}

// Looks for anything a guest takes and does not give back. Fifty guests pass through a fully
// staffed house, newcomers are stopped, and once the last car has gone every count, queue and
// parking place must be empty.
TEST_P(PlayRooms, FiftyGuestsLeaveNothingHeld) {
    PreparedSave save = AfterTutorial();
    const int roomCount = IsShip() ? 18 : 12;
    for (int room = 0; room < roomCount; ++room) {
        PrepareRoom(save, room);
    }
    EmployForGood(save, EmployeeType::Receptionist);
    // The last argument tells the two cleaners apart, so that both are employed.
    EmployForGood(save, EmployeeType::Cleaner, 0);
    EmployForGood(save, EmployeeType::Cleaner, 1);
    Player player = Begin(save);
    const CustomerManager& guests = *CustomerManager::instance;
    if (IsShip()) {
        // The cabins are let a full ship at a time: with 18 guests a round the count goes 18, 36,
        // 54, and the third round ends the loop.
        while (guests.totalAllotedCustomers < 50) {
            SailFull(player);
        }
    } else {
        OpenMotel(player);
        player.WaitUntil(
            "fifty guests had a room", [&] { return guests.totalAllotedCustomers >= 50; }, 1800);
        player.PictureFrom("rooms_desert_busy", {-2, 6, -20}, {-22, 1, -4});
        // The holiday theme lent with the reward has run out meanwhile, and the event's shop offers it.
        player.Press("DailyReward/Continue").WaitToSee("EventPanel", 1).Press("EventPanel/Close");
        // Pressed while the motel is open, the same switch closes it. Without this new guests
        // would keep coming and the car park would not empty.
        player.Press("ComputerButton").Press("Home/MotelSwitch").Press("CloseComputer");
    }
    // A guest's car is the last of them to go, so the wait is for cars and not for guests.
    player.WaitUntil(
        "everybody has gone", [] { return Scene::FindAll<Vehicle>().empty(); }, 400);

    const LiftController& lift = *LiftSystemManager::instance->passengerLift;
    EXPECT_TRUE(Scene::FindAll<CustomerMovement>().empty());
    // From here on each line asks after one thing that a visit occupies: a parking place, the
    // count of spawned guests, the line at the desk, the line at the lift and the places inside
    // it. One guest who failed to release any of them would show up here.
    EXPECT_FALSE(guests.IsAnyParkingPointOccupied());
    EXPECT_EQ(guests.totalCustomerSpawned, 0);
    EXPECT_EQ(guests.counterQueue.Length(), 0);
    EXPECT_EQ(lift.liftTerminals.front()->liftPassengerPlacers.Length(), 0);
    EXPECT_TRUE(std::ranges::none_of(lift.liftPassengerPlacers, &CounterPoint::IsOccupied));
}

TEST(PlayRoomsOnShip, EveryPassengerLeavesAfterTheVoyageShoppersIncluded) {
    Player player = GrownGame("Beach", WithoutInterstitials());
    // No car stands about at the start, so the cars that have to be gone at the end are those of
    // this voyage's passengers.
    EXPECT_TRUE(Scene::FindAll<Vehicle>().empty());
    const CustomerManager& guests = *CustomerManager::instance;
    // The case to be tried is a passenger who is in a shop when the voyage ends. Without waiting
    // for one the test could pass with everybody in their cabins.
    player.WaitUntil("somebody goes shopping", [&] {
        return std::ranges::any_of(guests.customersList, [](const auto& guest) { return guest->isAssignedToShop; });
    });
    player
        .WaitUntil(
            "the ship is in port", [] { return !CruiseManager::IsOnVoyage(); }, 600)
        .Wait(25);
    player.PictureFrom("rooms_beach_leaving", {8, 24, -46}, {-12, 20, -28});
    player.WaitUntil(
        "every car has gone", [] { return Scene::FindAll<Vehicle>().empty(); }, 200);
    EXPECT_TRUE(guests.customersList.empty());
    // Passengers who still have to be sent off are kept in a list of their own, so the list of
    // guests being empty does not say enough.
    EXPECT_TRUE(RoomManager::instance->waitingToLeave.empty());
    EXPECT_FALSE(guests.IsAnyParkingPointOccupied());

    // Boarding follows only when no cabin is dirty, hence the order of these two waits.
    player.WaitUntil(
        "the cleaner has been on every deck", [] { return !RoomManager::instance->IsAnyRoomDirty(); }, 900);
    player.WaitUntil("boarding begins again", [&] { return guests.totalAllotedCustomers > 0; });
}

// The desk changes hands here: the receptionist has begun serving when the player steps up. One
// passenger may be served at a time, and a second room picked too early is answered with the
// reason.
TEST(PlayRoomsOnShip, ThePlayerAtTheDeskIsToldWhoIsServedAndTheNextPassengerIsTheirs) {
    Player player = GrownGame("Beach", WithoutInterstitials());
    const CustomerManager& guests = *CustomerManager::instance;
    const auto guestAtTheDesk = [&] { return bool(guests.GetCustomerAtCounter()); };
    // Only while the ship is boarding do passengers come to the desk, and the grown ship may be at
    // another stage when the test starts.
    player.WaitUntil(
        "passengers board", [] { return CruiseManager::instance->cruiseState == CruiseState::Boarding; }, 1800);
    Novice(player).Settle();
    StandAtDesk(player);
    const Employee& receptionist = *guests.receptionist;
    // The passenger served stands at the desk taking their key, with the next in line behind, who walks up only once
    // the desk is clear: the panel says each in turn, and never that the next is on the way while they stand in line.
    int given = guests.totalAllotedCustomers;
    // The whole list is compared, so an extra title, or one that flickered back, fails as well as
    // a wrong one.
    EXPECT_EQ(TitlesWhileTheNextComesUp(player),
              (std::vector<std::string>{"This passenger is taking their key; the next one is yours",
                                        "The next passenger is on the way to the desk"}));
    EXPECT_EQ(guests.totalAllotedCustomers, given + 1);
    // Read again, since the helper has already given one cabin; the next press must add exactly
    // one more.
    given = guests.totalAllotedCustomers;
    GiveAReadyRoom(player);
    EXPECT_EQ(guests.totalAllotedCustomers, given + 1);
    // While that passenger takes their key, another cabin is picked.
    GiveAReadyRoom(player);
    EXPECT_EQ(player.Toast(), "This passenger is taking their key; the next one is yours");
    // The receptionist may still be walking off or have arrived already, so either state will do.
    EXPECT_TRUE(receptionist.employeestate == Employeestate::MovingToRestingPlace ||
                receptionist.employeestate == Employeestate::Rest)
        << "the receptionist keeps out of the way while the player serves";
    player.WaitUntil("the next passenger comes to the player", guestAtTheDesk, 120);
    given = guests.totalAllotedCustomers;
    GiveAReadyRoom(player);
    EXPECT_EQ(guests.totalAllotedCustomers, given + 1);
}

// A name is written in the player's language wherever it shows: in Arabic, a passenger told apart by a letter, as
// "Amelia B.", reads in the desk's and the money line's lines as their name tag says it, where the lines kept it in
// Latin letters among the Arabic words.
TEST(PlayRoomsOnShip, InArabicAPassengersLetteredNameReadsOnTheMoneyLineAndTheDeskAsOnTheirNameTag) {
    Player player = GrownGame("Beach", WithoutInterstitials());
    const CustomerManager& guests = *CustomerManager::instance;
    player.WaitUntil(
        "passengers board", [] { return CruiseManager::instance->cruiseState == CruiseState::Boarding; }, 1800);
    Novice(player).Settle();
    // The language is changed in the running game, so texts built before the change have to follow
    // it as well.
    LocalizationManager::instance->OnUpdateLocalization(kArabic);
    const std::string amelia = Translate("Amelia");
    // If the name had no translation, the checks below for missing Latin letters would say
    // nothing, so the test stops here.
    ASSERT_NE(amelia, "Amelia");

    // The player checks in a passenger by hand: the money line names them as their name tag does.
    player.WalkTo("Lobby/ReceptionDesk", 3);
    player.WaitUntil(
        "a passenger at the desk", [&] { return bool(guests.GetCustomerAtCounter()); }, 300);
    // Names with a letter are handed out by the game as it needs them, so this one is set on the
    // guest directly to be sure of it. The tag is read two frames later, once it has been drawn
    // anew.
    guests.GetCustomerAtCounter()->customerName = "Amelia B.";
    player.AimAt(guests.GetCustomerAtCounter()->GetObject()).Frames(2);
    EXPECT_TRUE(player.Reads(amelia + " B.")) << "the name tag";
    StandAtDesk(player);
    const int given = guests.totalAllotedCustomers;
    // Does what GiveAReadyRoom does, but looks for the translated word. The count of guests given
    // rooms serves as the stop: after the first press that works it differs from given, and the
    // remaining buttons are passed over.
    for (Object* room : player.Find("ReceptionPanel/Card/Rooms").Children()) {
        if (guests.totalAllotedCustomers == given && room->IsActive() &&
            player.TextOf(*room->Find("State")) == Translate("Ready")) {
            player.Press(*room).Frames(1);
        }
    }
    ASSERT_EQ(guests.totalAllotedCustomers, given + 1);
    // The letter is kept to the name, where it ran on into the rent after it and read with it.
    EXPECT_TRUE(player.Reads(Apart(amelia + " B."))) << fmt::format("{}", fmt::join(player.ScreenTexts(), " | "));
    // No text on the screen may still hold the Latin name, the tag and the money line included.
    EXPECT_FALSE(player.Reads("Amelia"));
    // A cabin is named as a cabin, where the line said "room".
    EXPECT_TRUE(player.Reads("إيجار المقصورة"));
    player.Picture("rooms_arabic_money_line_names_the_passenger");
    player.Press("LeaveReception").Wait(1);

    // The receptionist checks in the next one, told apart too; back at the desk, its card says to whom the cabin went.
    player.WaitUntil(
        "the next passenger at the desk", [&] { return bool(guests.GetCustomerAtCounter()); }, 300);
    // The guest is held on to, because they leave the counter as soon as they have a cabin and
    // could not be found there any more.
    const Ref<CustomerMovement> next = guests.GetCustomerAtCounter();
    next->customerName = "Amelia C.";
    player.WaitUntil(
        "the receptionist gives them a cabin", [&] { return bool(next->assignedRoom); }, 300);
    StandAtDesk(player);
    // The card tells its news in turn, so the wait is for this passenger's name to appear and not
    // for the first change.
    player.WaitUntil(
        "the desk's card says to whom the cabin went",
        [&] { return Contains(player.TextOf("GuestRequest/GuestName"), amelia + " C."); }, 60);
    EXPECT_FALSE(Contains(player.TextOf("GuestRequest/GuestName"), "Amelia"));
    EXPECT_TRUE(Contains(player.TextOf("GuestRequest/GuestName"), "أُعطيت المقصورة"))
        << player.TextOf("GuestRequest/GuestName");
    player.Picture("rooms_arabic_desk_names_the_passenger");
    // The first language is put back so that the test does not leave the game in Arabic.
    LocalizationManager::instance->OnUpdateLocalization(0);
}

TEST(PlayRoomsOnShip, InPortTheDirtyCabinsAreMarkedAndTheVoyageSaysThatItWaitsForTheCleaners) {
    Player player = GrownGame("Beach", WithoutInterstitials());
    RoomManager& rooms = *RoomManager::instance;
    // Maintenance is the stage in port between a voyage and the next boarding, when the cabins
    // wait to be cleaned.
    player.WaitUntil(
        "the ship is back in port", [] { return CruiseManager::instance->cruiseState == CruiseState::Maintenance; },
        1200);
    Novice(player).Settle();
    ASSERT_TRUE(rooms.IsAnyRoomDirty());
    // What the voyage's card shows under its button once the rest is done.
    EXPECT_EQ(GameObjectiveUIManager::VoyageCondition(), "Your cleaners are cleaning the cabins marked Dirty")
        << "it names the cleaning, not passengers, who cannot come yet";

    // The lobby's line says so too, and its marker is on a dirty cabin's door, which bears its sign.
    const TutorialGuide& guide = *GameTutorialManager::instance->guide;
    player.WalkTo(player.Find("Lobby").ToWorld({0.5f, 0, 1.5f})).Wait(1);
    // The grown ship has more dirty cabins than cleaners, so the player is asked to clean one too.
    EXPECT_TRUE(player.Reads("Your cleaners are busy with the cabins marked Dirty: clean one yourself too"));
    Ref<Room> marked;
    for (const Ref<Room>& room : rooms.rooms) {
        // The guide tells only which object it points at, so the room is found by comparing its
        // door with that object. A room may have no door, which has to be ruled out before the
        // door is read.
        if (room->Door && guide.PointedObject() == Ref<Object>(&room->Door->GetObject())) {
            marked = room;
        }
    }
    ASSERT_TRUE(marked) << "the marker is on a dirty cabin's door";
    EXPECT_EQ(marked->GetRoomStatus(), RoomStatus::Dirty);
    EXPECT_TRUE(marked->roomProperties.dirtyTagParent->IsActiveInScene());
    player.Picture("rooms_beach_cleaners_at_work");

    // A cabin that the player stands in is left to them, and they are told so.
    const int number = marked->roomProperties.roomNumber;
    // The player walks into the very cabin that is marked. The cleaners work through the others
    // first, which is why the message below is given up to 600 seconds.
    EnterRoom(player, number);
    player.WaitToRead("Your cleaner cleans this cabin once you step out of it", 600);
    EXPECT_EQ(marked->GetRoomStatus(), RoomStatus::Dirty);
    // Stepping out releases the cabin. Boarding needs every cabin clean, so its beginning shows
    // that the cleaner has been there, and the cabin must then be Ready.
    player.WalkTo(player.Find("Lobby").ToWorld({0.5f, 0, 1.5f}));
    player.WaitUntil(
        "boarding begins", [] { return CruiseManager::instance->cruiseState == CruiseState::Boarding; }, 600);
    EXPECT_EQ(marked->GetRoomStatus(), RoomStatus::Ready);
}

TEST(PlayRoomsOnShip, TheDeskSaysWhyNobodyComesWhileSomeCabinsAreCleanAndItsDeclineLooksOffUntilOneComes) {
    Player player = GrownGame("Beach", WithoutInterstitials());
    const auto count = [](RoomStatus status) {
        return std::ranges::count_if(RoomManager::instance->rooms,
                                     [status](const Ref<Room>& room) { return room->GetRoomStatus() == status; });
    };
    // The state sought lasts only from the first cleaned cabin to the last, so all three
    // conditions are asked in one look: in port, at least one Ready and at least one Dirty.
    player.WaitUntil(
        "the cleaners have cleaned some cabins in port and not all",
        [&] {
            return CruiseManager::instance->cruiseState == CruiseState::Maintenance && count(RoomStatus::Ready) > 0 &&
                   count(RoomStatus::Dirty) > 0;
        },
        1800);
    Novice(player).Settle();
    StandAtDesk(player);
    const ReceptionUIManager& reception = *ReceptionUIManager::Instance;
    // Compares the button's colour with its ready colour by the red part alone, which is enough to
    // tell the two looks apart.
    const auto declineLooksReady = [&] { return reception.declineLook->color.r == reception.declineReadyColor.r; };
    const std::string title = player.TextOf("ReceptionPanel/Card/Title");
    // Only the beginning is compared, as the number of cabins that follows falls while the
    // cleaners work.
    EXPECT_TRUE(
        title.starts_with("Nobody waits at the reception desk. Your cleaners are busy with the cabins marked "
                          "Dirty: clean one yourself too; passengers come aboard once every cabin is clean (Cabins "
                          "still Dirty: "))
        << title;
    EXPECT_FALSE(declineLooksReady());
    player.Picture("rooms_beach_desk_while_cleaners_work");
    // Looking off does not make the button dead: a press still gets an answer, here that there is
    // nobody to decline.
    player.Press("ReceptionPanel/Decline");
    EXPECT_EQ(player.Toast(), "No customer to Decline!");
    player.WaitUntil(
        "a passenger at the desk", [] { return bool(CustomerManager::instance->GetCustomerAtCounter()); }, 1200);
    // The look is brought up to date as the panel is drawn, so one frame must pass after the
    // guest's arrival.
    player.Frames(1);
    EXPECT_TRUE(declineLooksReady());
}

TEST(PlayRoomsOnShip, BoardingThatWaitsForCleanCabinsPointsAtTheNearestDirtyOne) {
    PreparedSave save = PreparedSave::Named("beach_after_tutorial");
    // The save is put into the stage that waits for cleaning. With two dirty cabins and no cleaner
    // employed, nothing but the player's own work can let boarding begin.
    save.Edit<CruiseSavableData>("_CruiseData",
                                 [](CruiseSavableData& cruise) { cruise.cruiseState = CruiseState::Maintenance; });
    PrepareRoom(save, 0, RoomStatus::Dirty);
    PrepareRoom(save, 1, RoomStatus::Dirty);
    Player player = Begin(save);
    const TutorialGuide& guide = *GameTutorialManager::instance->guide;
    const Object& lobby = player.Find("Lobby");
    // Gives the index of the room whose door is marked, or -1 when the marker is on something
    // else, so a lost marker fails the check below and is not taken for room 0.
    const auto pointedRoom = [&] {
        for (const Ref<Room>& room : RoomManager::instance->rooms) {
            if (room->Door && guide.PointedObject() == Ref<Object>(&room->Door->GetObject())) {
                return room->roomProperties.roomNumber;
            }
        }
        return -1;
    };
    player.WalkTo(lobby.ToWorld({0.5f, 0, 1.5f})).Wait(1);
    EXPECT_TRUE(player.Reads("Passengers come aboard once every cabin is clean (Cabins still Dirty: 2)"));
    // Which of the two is nearer is left open; what matters is that one is marked, and then the
    // other.
    const int first = pointedRoom();
    ASSERT_TRUE(first == 0 || first == 1) << "the marker is on a dirty cabin's door";
    player.Picture("rooms_beach_dirty_cabin_marked");

    CleanByHand(player, first);
    ASSERT_EQ(RoomAt(first).GetRoomStatus(), RoomStatus::Ready);
    player.WalkTo(lobby.ToWorld({0.5f, 0, 1.5f})).Wait(1);
    // The two cabins are 0 and 1, so 1 - first is the other one. The count in the lobby's line
    // falls from 2 to 1 with it.
    EXPECT_EQ(pointedRoom(), 1 - first) << "then on the one still dirty";
    EXPECT_TRUE(player.Reads("Passengers come aboard once every cabin is clean (Cabins still Dirty: 1)"));
    CleanByHand(player, 1 - first);
    player.WaitUntil("boarding begins", [] { return CruiseManager::instance->cruiseState == CruiseState::Boarding; });
}

TEST(PlayRoomsOnShip, BoardingThatWaitsForABusyCleanerSaysThatThePlayerMayCleanACabinAndLeadsToOneLeftToThem) {
    PreparedSave save = PreparedSave::Named("beach_after_tutorial");
    save.Edit<CruiseSavableData>("_CruiseData",
                                 [](CruiseSavableData& cruise) { cruise.cruiseState = CruiseState::Maintenance; });
    // Three cabins against one cleaner, so that at least one is left that the cleaner has not
    // taken on and the player can be led to.
    for (int room = 0; room < 3; ++room) {
        PrepareRoom(save, room, RoomStatus::Dirty);
    }
    EmployForGood(save, EmployeeType::Cleaner);
    Player player = Begin(save);
    const Object& lobby = player.Find("Lobby");
    player.WalkTo(lobby.ToWorld({0.5f, 0, 1.5f})).Wait(1);
    // One cleaner for three cabins: the line says that the player may clean one too, and leads to one that the cleaner
    // does not take on.
    const std::string busy =
        "Your cleaners are busy with the cabins marked Dirty: clean one yourself too; passengers "
        "come aboard once every cabin is clean (Cabins still Dirty: ";
    // The text stops before the number, since the cleaner may finish a cabin while the player
    // walks to the lobby.
    EXPECT_TRUE(player.Reads(busy)) << "the line says only that the cleaners are at work";
    const Ref<Object> marked = GameTutorialManager::instance->guide->PointedObject();
    const auto toClean = std::ranges::find_if(RoomManager::instance->rooms, [&](const Ref<Room>& room) {
        return room->Door && Ref<Object>(&room->Door->GetObject()) == marked;
    });
    // Asserted because the room is read through the result right after; the message names whatever
    // is marked instead.
    ASSERT_NE(toClean, RoomManager::instance->rooms.end()) << (marked ? marked->Path() : "nothing is marked");
    Room& room = **toClean;
    EXPECT_EQ(room.GetRoomStatus(), RoomStatus::Dirty);
    // Sending the player to a cabin that is already being cleaned would have two do the same work,
    // so the marked one must not be claimed.
    EXPECT_FALSE(room.roomProperties.beingCleaned) << "the marked cabin is the cleaner's";
    player.Picture("rooms_beach_busy_cleaner_leaves_a_cabin_to_the_player");

    // The player cleans it, and the cleaner the rest: the passengers board.
    CleanByHand(player, room.roomProperties.roomNumber);
    EXPECT_EQ(room.GetRoomStatus(), RoomStatus::Ready);
    player.WaitUntil(
        "boarding begins", [] { return CruiseManager::instance->cruiseState == CruiseState::Boarding; }, 900);
}

TEST(PlayRoomsOnDesert, AClosedMotelsLobbySaysToOpenIt) {
    PreparedSave save = PreparedSave::Named("desert_after_tutorial");
    // Room 0 is ready, so the closed switch is all that keeps guests away, and the lobby's line
    // has to name it and not a lack of rooms.
    save.Set(GameData::kRecordName, "motelOpenStatus", false);
    PrepareRoom(save, 0);
    Player player = Begin(save);
    const Object& lobby = player.Find("Lobby");
    player.WalkTo(lobby.ToWorld({0.5f, 0, 1.5f})).Wait(1);
    EXPECT_TRUE(player.Reads("Motel is Closed. Open the motel on the computer's home page."));
    player.Picture("rooms_desert_closed_lobby");
    OpenMotel(player);
    // Checked before the line is read, so a switch that did not work is not mistaken for a wrong
    // text.
    ASSERT_TRUE(Record().motelOpenStatus);
    player.Wait(2);
    EXPECT_TRUE(player.Reads("Point and Tap on the Counter to Start Serving!")) << Stranger::AreaLine();
}

TEST(PlayRoomsOnDesert, ARoomIsBoughtRedecoratedAndGivenASheet) {
    PreparedSave save = PreparedSave::Named("desert_after_tutorial");
    // A round sum large enough for every purchase of this test, so each price shows as a
    // difference from it.
    save.Set("_gameData", "playerCash", 20000);
    PrepareRoom(save, 0);
    AddBox(save, kSheet);
    Player player = Begin(save);

    player.WalkTo("Room104/LockBoard").Click();
    EXPECT_TRUE(player.Reads("This Room Will Unlock At Level 2"));
    // Room 103 may be bought at once, unlike 104, which asks for a higher level. It costs 800, and
    // being able to enter it proves that it is open.
    player.WalkTo(InRoom(2, {-1.5f, 0, -3})).Wait(2).AimAt("Room103/LockBoard").Picture("rooms_lock_board").Click();
    EXPECT_EQ(player.Toast(), "Room Unlocked!");
    EXPECT_EQ(Record().playerCash, 20000 - 800);
    EnterRoom(player, 2);

    // Looking costs nothing and changes nothing.
    EnterRoom(player, 0);
    player.Press("DecorButton");
    // Leafs through three further collections. Each time the preview must be complete before the
    // button is pressed and again before the picture is taken, or the picture would show a
    // half-built room.
    for (const char* picture : {"rooms_seaside", "rooms_retro", "rooms_royal"}) {
        WaitForDecor(player);
        player.Press("NextCollection");
        WaitForDecor(player);
        player.Picture(picture);
    }
    player.Press("SwitchView").Wait(2).Picture("rooms_walking").Press("CloseDecor").Wait(2);
    // The room still counts for the 800 that it was prepared with and holds its four pieces, so
    // nothing from the previews stayed behind.
    EXPECT_EQ(RoomAt(0).GetRoomTotalExpense(), 800);
    EXPECT_EQ(RoomAt(0).GetObject().GetAllInChildren<PlacableItem>().size(), 4u);

    player.Press("DecorButton");
    WaitForDecor(player);
    player.Press("BuyCollection").Wait(0.5f).Picture("rooms_confirm");
    // The pieces that the collection replaces are sold for half of what they cost: 400 for 800.
    EXPECT_TRUE(player.Reads("will be sold for 400"));
    player.Press("DecorConfirm/Confirm").Wait(4);
    // 20000 - 800 for room 103 - 1500 for the collection + 400 for the old furniture = 18100.
    EXPECT_EQ(Record().playerCash, 20000 - 800 - 1500 + 400);

    TakeOut(player, kSheet);
    player.AimAt(InRoom(0, {1, 0.6f, 6.2f})).Wait(0.6f).Click().Wait(1.5f).Picture("rooms_sheet");
    // The sheet adds its 40 to the room's worth, and the same sum must be there again after the
    // restart.
    EXPECT_EQ(RoomAt(0).GetRoomTotalExpense(), 1684 + 40);
    player.Restart();
    EXPECT_EQ(RoomAt(0).GetRoomTotalExpense(), 1684 + 40);
    EnterRoom(player, 0);
    EXPECT_TRUE(player.Sees("Room101/Laid"));

    // A bed that is moved leaves its sheet to the inventory, from where it is laid again.
    player.WalkTo(InRoom(0, {0, 0, 3.8f})).AimAt(InRoom(0, {1, 0.25f, 5.6f})).Hold(1.5f);
    // A long press takes the bed up. Without a bed the room is no longer ready, and the sheet that
    // lay on it must not be left hanging in the room.
    ASSERT_EQ(RoomAt(0).GetRoomStatus(), RoomStatus::NotReady);
    EXPECT_FALSE(player.Sees("Laid"));
    player.AimAt(InRoom(0, {1, 0, 6.2f})).Wait(0.6f).Click().Wait(1.5f);
    // Put down again, the bed comes back without its sheet, so the 40 are missing until the sheet
    // is taken out and laid once more.
    EXPECT_EQ(RoomAt(0).GetRoomTotalExpense(), 1684);
    TakeOut(player, kSheet);
    player.AimAt(InRoom(0, {1, 0.6f, 6.2f})).Wait(0.6f).Click().Wait(1.5f);
    EXPECT_EQ(RoomAt(0).GetRoomTotalExpense(), 1684 + 40);

    // A collection that replaces the bed sells the sheet with it.
    player.Press("DecorButton");
    WaitForDecor(player);
    player.Press("BuyCollection").Press("DecorConfirm/Confirm").Wait(4);
    // Everything saved is now in the room. An old bed or sheet left in the inventory would make
    // the first number the larger one.
    EXPECT_EQ(ItemsSavingManager::instance->SavedItems().size(), RoomAt(0).roomItems.size());

    const int cash = Record().playerCash;
    player.WalkTo("Lobby/Catalogue").Click().Wait(1).Picture("rooms_sets").Press("BuySet");
    EXPECT_EQ(player.Toast(), "Collection Items Will Be Delivered Shortly!");
    // The set is paid for when it is ordered, while its five pieces arrive later, which is why the
    // number owned is taken after the purchase and then watched.
    EXPECT_EQ(Record().playerCash, cash - 780);
    const size_t owned = ItemsSavingManager::instance->SavedItems().size();
    player.WaitUntil(
        "the set has come", [&] { return ItemsSavingManager::instance->SavedItems().size() == owned + 5; }, 300);
}

// Asks three times at the same door: with empty hands and trash, with a sheet in hand and trash,
// and with the sheet but no trash. Only the second may bring the message.
TEST(PlayRoomsOnDesert, WalkingInWithSomethingInHandBeforeTheTrashIsClearedSaysToCleanIt) {
    PreparedSave save = PreparedSave::Named("desert_after_tutorial");
    PrepareRoom(save, 0);
    AddBox(save, kSheet);
    Player player = Begin(save);
    // Rooms come with no trash of their own; this one is made to hold some.
    RoomAt(0).roomSaveable.isDustBinTrashCleaned = false;
    EnterRoom(player, 0);
    EXPECT_FALSE(player.Reads("Clean all trash")) << "with empty hands";

    player.WalkTo(InRoom(0, {-1.5f, 0, -3}));
    TakeOut(player, kSheet);
    EnterRoom(player, 0);
    EXPECT_TRUE(player.Reads("Clean all trash"));

    // The four seconds let the earlier message go, so that the last check does not find it still
    // on the screen.
    player.WalkTo(InRoom(0, {-1.5f, 0, -3})).Wait(4);
    RoomAt(0).roomSaveable.isDustBinTrashCleaned = true;
    EnterRoom(player, 0);
    EXPECT_FALSE(player.Reads("Clean all trash")) << "once the trash is gone";
}

TEST(PlayRoomsOnDesert, ACollectionOffShowIsPassedOverThoughTheRoomMakesItsPlaces) {
    Player player = Begin(PreparedSave::Named("desert_after_tutorial"));
    std::vector<RoomDecorCollection>& collections = RoomDecorUIManager::instance->decorCollections;
    // Switched off before the panel is opened for the first time, so that the panel has to pass
    // over it when it picks the first collection to show.
    collections.at(0).canDisplay = false;
    // Counts the places for furniture under the room, before and after the preview, to see for how
    // many collections they were made.
    const auto placers = [] { return RoomAt(0).GetObject().FindAll("Placer").size(); };
    const size_t before = placers();
    EnterRoom(player, 0);
    player.Press("DecorButton");
    WaitForDecor(player);
    EXPECT_EQ(player.TextOf("DecorPanel/Name"), collections.at(1).collectionName);
    EXPECT_EQ(placers(), before + 2) << "the places of the one off show as well as of the one shown";
}

TEST(PlayRoomsOnDesert, VideosLowerACollectionsPriceAndCoverAShortfall) {
    PreparedSave save = PreparedSave::Named("desert_after_tutorial");
    // 600 is less than the collection costs both before and after the video's discount, so the
    // shortfall panel has to come up.
    save.Set("_gameData", "playerCash", 600);
    Player player = Begin(save);
    const auto preview = [&] {
        EnterRoom(player, 0);
        player.Press("DecorButton");
        WaitForDecor(player);
    };
    preview();
    // The restart follows the video at once: the lower price has to be saved and not only shown.
    player.Press("WatchForCollection").Wait(7).Restart();
    preview();
    EXPECT_TRUE(player.Reads("1000"));

    player.Press("BuyCollection").Wait(1).Picture("rooms_no_cash");
    // The price of 1500 has become 1000, and with 600 at hand 400 are missing. The video stands in
    // for those, so the purchase goes through and takes the cash down to 0.
    EXPECT_EQ(player.TextOf("DecorNoCash/Rest/Amount"), "$400");
    player.Press("DecorNoCash/Watch").Wait(10);
    EXPECT_EQ(Record().playerCash, 0);
    EXPECT_EQ(RoomAt(0).GetRoomStatus(), RoomStatus::Ready);

    // Taking the bed up after the purchase shows that the bought pieces are ordinary ones: the
    // room stops being ready and the game asks for a bed.
    player.WalkTo("Room101/Iron Bed").Hold(1.5f);
    EXPECT_EQ(RoomAt(0).GetRoomStatus(), RoomStatus::NotReady);
    EXPECT_TRUE(player.Reads("Now Place Bed"));
}

TEST(PlayRoomsOnDesert, ACollectionPricedInEventCurrencyIsPaidInIt) {
    // The configuration prices the first collection in the holiday event's currency.
    const TempFolder server;
    Value configuration = Value::Parse(Files().Read(Assets::Path("configuration.json")));
    Value decor = Value::Parse(R"({"desertClctions": [{"cId": "sunny", "cName": "Sunny Stay", "sortIndex": 0,
        "cPrice": 30, "xps": 100, "canDisplay": 1, "priceType": 2, "altPriceType": -1, "altPrice": 0}]})");
    Value kept = Value::Record();
    // Copies the configuration member by member, puts the one collection above in place of the
    // decor themes and drops the league's data. All else stays as it was, so the game still finds
    // what it needs.
    for (const Value::Member& member : configuration.Members()) {
        if (member.name != "leagueData") {
            kept.Set(member.name, member.name == "decorThemeData" ? decor : member.value);
        }
    }
    Files().Replace(server.Path() + "/configuration.json", kept.Json());
    // The lambda refers to the temporary folder, which is declared before the player and so is
    // removed only after the player is gone.
    const auto useIt = [&] {
        Services::Current().addresses.configuration = FileUrl(server.Path() + "/configuration.json");
    };
    PreparedSave save = PreparedSave::Named("desert_after_tutorial");
    save.Set("_gameData", "playerCash", 600).Set("_gameData", "specialCurrency", 50);
    Player player = Player::FromSave(save, {.onLaunch = useIt});
    const int xp = Record().mapXP;
    const auto buy = [&] {
        EnterRoom(player, 0);
        player.Press("DecorButton");
        WaitForDecor(player);
        EXPECT_TRUE(player.Picture("rooms_event_price").Reads("30"));
        player.Press("BuyCollection").Wait(0.5f);
        // The question comes up when there is furniture to be sold. The room is bare at the first
        // purchase and furnished at the second, so the helper has to manage with and without it.
        if (player.Sees("DecorConfirm")) {
            player.Press("DecorConfirm/Confirm");
        }
    };
    buy();
    player.Wait(4).Picture("rooms_event_currency");
    // 50 - 30 = 20 of the event's currency are left, the cash is untouched, and the XP grow by the
    // 100 set in the configuration.
    EXPECT_EQ(Record().specialCurrency, 20);
    EXPECT_EQ(Record().playerCash, 600);
    EXPECT_EQ(Record().mapXP, xp + 100);
    EXPECT_EQ(RoomAt(0).GetRoomStatus(), RoomStatus::Ready);

    // Short of it, the event's panel comes up and nothing is spent.
    buy();
    EXPECT_EQ(player.Toast(), "Do Not Have Enough Special Currency!");
    EXPECT_EQ(Record().specialCurrency, 20);
}

// Dirty and not ready are kept apart: taking the bed away hides the dirt behind the missing
// furniture, and putting it back must not make the room clean.
TEST(PlayRoomsOnDesert, ADirtyRoomIsNotReadyWithoutItsBedAndStillDirtyWithIt) {
    PreparedSave save = PreparedSave::Named("desert_after_tutorial");
    PrepareRoom(save, 0, RoomStatus::Dirty);
    Player player = Begin(save);
    EnterRoom(player, 0);
    const Vec3 bedSpot = InRoom(0, kBasicFurniture[0].place);
    // Aims a little above the floor, at the bed's body, and holds to take it up. Putting it back
    // aims at the floor itself, so the bed returns to the same spot.
    player.WalkTo(InRoom(0, {0.5f, 0, 3.8f})).AimAt(bedSpot + kUp * 0.3f).Hold(1.5f);
    EXPECT_EQ(RoomAt(0).GetRoomStatus(), RoomStatus::NotReady);
    player.AimAt(bedSpot).Wait(0.6f).Click().Wait(1.5f);
    EXPECT_EQ(RoomAt(0).GetRoomStatus(), RoomStatus::Dirty);
    CleanByHand(player, 0);
    EXPECT_EQ(RoomAt(0).GetRoomStatus(), RoomStatus::Ready);
    player.Press("AreaProgress").Wait(1).Picture("rooms_checklist");
    EXPECT_TRUE(player.Reads("Remove Trash From Room 3/3"));
}

TEST(PlayRoomsOnDesert, TheSixthDeclineCostsBlitz) {
    PreparedSave save = PreparedSave::Named("desert_after_tutorial");
    PrepareRoom(save, 0);
    PrepareRoom(save, 1);
    Player player = Begin(save);
    OpenMotel(player);
    StandAtDesk(player);
    const int blitz = Record().playerBlitz;
    // Five guests may be declined for nothing. The count starts at 1, so the first five rounds
    // expect the old number of blitz and the sixth expects one less.
    for (int declined = 1; declined <= 6; ++declined) {
        WaitForGuestAtDesk(player);
        player.Press("ReceptionPanel/Decline");
        EXPECT_EQ(Record().playerBlitz, declined <= 5 ? blitz : blitz - 1);
    }
    // Pressed again at once, before another guest has come up, so that the press finds nobody.
    player.Press("ReceptionPanel/Decline").Picture("rooms_decline");
    EXPECT_EQ(player.Toast(), "No customer to Decline!");
}

TEST(PlayRoomsOnDesert, TheDeskSaysThatTheGuestServedTakesTheirKeyWhileTheNextWaitsInLine) {
    Player player = GrownGame("Desert", WithoutInterstitials());
    Novice(player).Settle();
    StandAtDesk(player);
    // The motel has the same two steps as the ship but speaks of guests, and the whole list is
    // compared here too.
    EXPECT_EQ(TitlesWhileTheNextComesUp(player),
              (std::vector<std::string>{"This guest is taking their key; the next one is yours",
                                        "The next guest is on the way to the desk"}));
}

TEST(PlayRoomsOnDesert, AFullMotelSaysSoOnItsSignItsMonitorAndItsPanelUntilARoomIsReadyAgain) {
    Player player = GrownGame("Desert", WithoutInterstitials());
    // Full means that no room is ready to be given, whether guests are in the rooms or dirt is.
    const auto isFull = [] { return !RoomManager::instance->GetEmptyRoom(); };
    const auto sign = [] { return Scene::Find<VacancySign>()->lines.front()->text; };
    // The monitor on the desk shows every room in the colour of its button, in the panel's order as seen from the
    // counter.
    const auto expectMonitorAsPanel = [&] {
        const ReceptionUIManager& reception = *ReceptionUIManager::Instance;
        ASSERT_EQ(reception.monitorTiles.size(), RoomManager::instance->rooms.size());
        // The reception's camera gives the direction that the player sees as right. It is searched
        // for among inactive objects too, as it need not be in use while nobody is at the desk.
        const Vec3 right = Scene::Find<ReceptionCamera>(Search::All)->GetObject().Right();
        // The tile's place measured along that direction: the smaller the number, the further left
        // it is seen. This holds whichever way the desk faces on the map.
        const auto across = [&](int tile) { return Dot(reception.monitorTiles[tile]->GetObject().Position(), right); };
        EXPECT_LT(across(0), across(1)) << "the first room is the leftmost";
        for (const Ref<Room>& room : RoomManager::instance->rooms) {
            const Object& button = player.Find(fmt::format("Give{}", room->roomProperties.roomDisplayNumber));
            // The tiles are found by the room's index and the buttons by its displayed number;
            // comparing their colours room by room also catches two tiles that have changed
            // places.
            EXPECT_EQ(reception.monitorTiles[room->roomProperties.roomNumber]->tint,
                      button.Get<ReceptionRoomButton>()->background->color)
                << room->roomProperties.roomDisplayNumber;
        }
    };
    player.WaitUntil("every room is taken", isFull, 600).Wait(0.5f);
    EXPECT_EQ(sign(), "NO VACANCY");
    Novice(player).Settle();
    StandAtDesk(player);
    expectMonitorAsPanel();
    // With a guest at the desk the title speaks to that guest, so this text is checked only when
    // nobody is there. It ends in a time that cannot be known beforehand, hence the check of its
    // beginning.
    if (!CustomerManager::instance->IsCustomerAtCounter()) {
        const std::string title = player.TextOf("ReceptionPanel/Card/Title");
        EXPECT_TRUE(title.starts_with("Nobody waits at the reception desk. " + HeldRooms() +
                                      ": wait for the next guest to check out at "))
            << title;
    }

    const int cash = Record().playerCash;
    const Ref<CustomerMovement> guest = RoomAt(0).currentCustomer;
    // Picks a room that is taken. The press may only explain itself: neither the cash nor the
    // guest in room 101 may change.
    player.Press("ReceptionPanel/Give101");
    EXPECT_TRUE(
        player.Toast().starts_with("Room Rented Out! " + HeldRooms() + ": wait for the next guest to check out at "))
        << player.Toast();
    EXPECT_EQ(Record().playerCash, cash);
    EXPECT_EQ(RoomAt(0).currentCustomer, guest);

    // The stays end: the rooms wait for cleaning, and the panel says so rather than when the next guest leaves; the
    // one cleaner has more than it can take on, so the panel says that the player may clean one too.
    const auto isAnyDirty = [] {
        return std::ranges::any_of(RoomManager::instance->rooms,
                                   [](const Ref<Room>& room) { return room->GetRoomStatus() == RoomStatus::Dirty; });
    };
    player.WaitUntil("a stay ends", isAnyDirty, 1200).Wait(0.2f);
    // Asked again after the wait, since a cleaner may already have made a room ready or a guest
    // have come up, and either changes the title.
    if (isFull() && !CustomerManager::instance->IsCustomerAtCounter()) {
        EXPECT_EQ(player.TextOf("ReceptionPanel/Card/Title"),
                  "Nobody waits at the reception desk. " + HeldRooms("No room is ready") +
                      ": clean a room marked Dirty yourself while your cleaners are busy, or hire another cleaner in "
                      "the lobby");
        expectMonitorAsPanel();
    }
    LeaveDesk(player);

    // A cleaner readies the room, and the sign and the monitor say so.
    player
        .WaitUntil(
            "a room is ready again", [&] { return !isFull(); }, 1200)
        .Wait(0.5f);
    // The half second lets the sign and the monitor follow, but the room may be let again in that
    // time. The signs are then right to say that the motel is full, so the checks are left out.
    if (!isFull()) {
        EXPECT_EQ(sign(), "VACANCY");
        StandAtDesk(player);
        expectMonitorAsPanel();
    }
}

TEST(PlayRoomsOnDesert, AGuestAtTheDeskWhileEveryRoomIsDirtyIsToldThatTheRoomsWaitForCleaning) {
    PreparedSave save = PreparedSave::Named("desert_after_tutorial");
    // One dirty room and no staff: nothing changes unless the player acts, so the guest at the
    // desk goes on waiting while the texts are read.
    PrepareRoom(save, 0, RoomStatus::Dirty);
    Player player = Begin(save);
    OpenMotel(player);
    StandAtDesk(player);
    WaitForGuestAtDesk(player);
    player.Wait(0.2f).Picture("rooms_guest_waits_for_cleaning");
    // Room 102 is still to be furnished, so not every room is taken. A stand in the lobby offers a cleaner.
    const std::string frees = ": clean a room marked Dirty for the next guest, or hire a cleaner in the lobby";
    EXPECT_EQ(player.TextOf("ReceptionPanel/Card/Title"),
              "Your guest waits for a room. " + HeldRooms("No room is ready") + frees);
    // The refusal names the dirt, and the guest stays without a room, so the same room can be
    // offered again once it is clean.
    player.Press("ReceptionPanel/Give101");
    EXPECT_EQ(player.Toast(), "Room is Dirty");
    LeaveDesk(player);
    // Away from the desk, the lobby's line says so too and leads to the room to clean.
    player.Wait(1);
    EXPECT_EQ(Stranger::AreaLine(), HeldRooms("No room is ready") + frees);
    // The marker belongs on the door of the one dirty room, so that the line and the way it shows
    // agree.
    EXPECT_EQ(GameTutorialManager::instance->guide->PointedObject(), Ref<Object>(RoomAt(0).Door->GetObject()));

    // Cleaned, the room is the guest's to be given.
    CleanByHand(player, 0);
    StandAtDesk(player);
    EXPECT_EQ(player.TextOf("ReceptionPanel/Card/Title"), "Pick a room for your guest");
    player.Press("ReceptionPanel/Give101");
    EXPECT_TRUE(RoomAt(0).IsRoomOccupied());
}

TEST(PlayRoomsOnDesert, AGuestRefusedTillTheObjectivesFurnitureIsInARoomIsToldWhichPiece) {
    PreparedSave save = PreparedSave::Named("desert_after_tutorial");
    save.Edit<ObjectivesSavableData>("ObjectivesData", [](ObjectivesSavableData& data) {
        // Lists the first four objectives as done and makes the fifth the current one, with no
        // tasks carried over from the save. The loop runs from 1 to 4, as it stops before 5.
        data.completedObjectiveIds.clear();
        data.currentObjectiveTasks.clear();
        for (int objective = 1; objective < 5; ++objective) {
            data.completedObjectiveIds.push_back({fmt::format("Objective_{}", objective)});
        }
        data.currentObjectiveId = "Objective_5";
    });
    PrepareRoom(save, 0, RoomStatus::Ready);
    Player player = Begin(save);
    OpenMotel(player);
    StandAtDesk(player);
    WaitForGuestAtDesk(player);
    player.Press("ReceptionPanel/Give101");
    EXPECT_EQ(player.Toast(),
              "Place a piece of furniture or decor in a Room before renting it out! Put a lamp in a room.")
        << "the refusal does not say which piece the objective asks for";
    // The refusal must stop the letting itself and not only show a message: the room is ready, so
    // nothing but the objective holds it back.
    EXPECT_FALSE(RoomAt(0).IsRoomOccupied());
    player.Picture("rooms_refused_till_the_lamp");
}

TEST(PlayRoomsOnDesert, WhileEveryRoomIsTakenTheLobbyLeadsToTheDeskWhereTheGuestWaitsForTheCleanersAndPays) {
    PreparedSave save = PreparedSave::Named("desert_after_tutorial");
    PrepareRoom(save, 0, RoomStatus::Dirty);
    PrepareRoom(save, 1, RoomStatus::Dirty);
    // A cleaner for each dirty room.
    EmployForGood(save, EmployeeType::Cleaner, 0);
    // With a cleaner on each of the two rooms there is none left for the player to clean, which is
    // what sends the marker to the desk in this test.
    EmployForGood(save, EmployeeType::Cleaner, 1);
    EmployForGood(save, EmployeeType::Receptionist);
    Player player = Begin(save);
    OpenMotel(player);
    player.WalkTo("Lobby/ReceptionDesk", 3);
    WaitForGuestAtDesk(player);
    // With cleaners at work on every dirty room, the line says what holds the rooms and leads to the desk, not to a
    // room to clean.
    player.Wait(1);
    // If a cleaner had finished before the guest came, the texts about waiting could not appear,
    // so the test stops with the reason.
    ASSERT_TRUE(!RoomManager::instance->GetEmptyRoom()) << "a room was ready before the guest came";
    // The dirty rooms are not taken, so the line does not say that every room is.
    EXPECT_EQ(Stranger::AreaLine(),
              HeldRooms("No room is ready") + ": your cleaners are cleaning the rooms marked Dirty");
    const Ref<Object> marked = GameTutorialManager::instance->guide->PointedObject();
    // The marker is on the desk's computer, which opens the panel when clicked; the test then
    // follows the marker itself and not a path of its own.
    ASSERT_EQ(marked, Ref<Object>(ReceptionUIManager::Instance->receptionComputer->GetObject()))
        << (marked ? marked->Path() : "nothing");
    player.WalkTo(marked).Click().WaitToSee("ReceptionPanel", 3);
    // It says too that the receptionist, who takes the desk over when the player leaves it, turns the guest away.
    EXPECT_EQ(player.TextOf("ReceptionPanel/Card/Title"),
              "Your guest waits for a room. " + HeldRooms("No room is ready") +
                  ": your cleaners are cleaning the rooms marked Dirty. Once you leave the desk, your receptionist "
                  "turns the guest away until a room is ready");
    player.Picture("rooms_full_motel_guest_waits_for_the_cleaners");

    // The player holds the desk, so the guest waits there, and has the first room to be cleaned.
    const std::string guest = CustomerManager::instance->GetCustomerAtCounter()->customerName;
    // The guest's name was read before this wait, so the money line further down shows that it was
    // this guest who stayed and paid.
    player.WaitUntil(
        "a room is cleaned", [] { return bool(RoomManager::instance->GetEmptyRoom()); }, 600);
    player.Wait(0.2f);
    EXPECT_EQ(player.TextOf("ReceptionPanel/Card/Title"), "Pick a room for your guest");
    const Room& room = *RoomManager::instance->GetEmptyRoom();
    const int cash = Record().playerCash;
    player.Press(fmt::format("ReceptionPanel/Give{}", room.roomProperties.roomDisplayNumber));
    // The amount is taken from the change in cash and then looked for in the money line, so the
    // line has to tell what was really paid, whatever the rent comes to.
    const int paid = Record().playerCash - cash;
    ASSERT_GT(paid, 0);
    // The money line says who paid the player, how much and for which room.
    EXPECT_TRUE(
        player.Reads(fmt::format("Rent for Room {}: {} paid ${}", room.roomProperties.roomDisplayNumber, guest, paid)))
        << fmt::format("{}", fmt::join(player.ScreenTexts(), " | "));
    player.Picture("rooms_full_motel_guest_pays");
}

TEST(PlayRoomsOnDesert, WhileTheCleanerIsBusyTheDeskSaysThatThePlayerMayCleanARoomAndLeadsToIt) {
    Player player = GrownGame("Desert", WithoutInterstitials());
    Novice(player).Settle();
    // Every stay ends at once: the one cleaner has more rooms to clean than it can take on.
    for (const Ref<Room>& room : RoomManager::instance->rooms) {
        // Leaves one unit of each stay, so that the rooms fall empty almost together and the
        // single cleaner is behind from the start.
        room->roomSaveable.remOccupiedTime = 1;
    }
    const auto count = [](RoomStatus status) {
        return std::ranges::count_if(RoomManager::instance->rooms,
                                     [status](const Ref<Room>& room) { return room->GetRoomStatus() == status; });
    };
    StandAtDesk(player);
    player.WaitUntil(
        "the guests leave", [&] { return count(RoomStatus::Dirty) >= 6; }, 300);
    // A room that the cleaner readies meanwhile goes to the guest at the desk, until one waits for a room.
    for (int served = 0; served < 5; ++served) {
        // The text to be read needs a guest at the desk and no room ready. While the cleaner keeps
        // pace, that room goes to the guest and the next one is awaited, at most five times.
        WaitForGuestAtDesk(player);
        player.Wait(0.5f);
        if (count(RoomStatus::Ready) == 0) {
            break;
        }
        GiveAReadyRoom(player);
        player.Wait(1);
    }
    // The loop can also end because five guests were served, so its purpose is checked here before
    // any text is read.
    ASSERT_EQ(count(RoomStatus::Ready), 0) << "the cleaner readies rooms as fast as the guests come";
    const std::string frees =
        ": clean a room marked Dirty yourself while your cleaners are busy, or hire another cleaner in the lobby";
    EXPECT_EQ(player.TextOf("ReceptionPanel/Card/Title"),
              "Your guest waits for a room. " + HeldRooms("No room is ready") + frees +
                  ". Once you leave the desk, your receptionist turns the guest away until a room is ready")
        << "the desk says only that the cleaners are at work";
    player.Picture("rooms_desk_says_to_clean_while_the_cleaner_is_busy");

    // The player gives the next room that the cleaner readies, and leaves the desk as the cleaner takes on another.
    const auto claimed = [] {
        // Finds the first room that a cleaner has claimed, or null when none is claimed, as
        // between two rooms.
        const auto room = std::ranges::find_if(RoomManager::instance->rooms,
                                               [](const Ref<Room>& each) { return each->roomProperties.beingCleaned; });
        return room == RoomManager::instance->rooms.end() ? nullptr : *room;
    };
    const Ref<Room> cleaning = claimed();
    // A change of the claimed room means that the one before is finished and a new one just begun.
    // That gives a room to hand out now and the longest time until another is ready, during which
    // the lobby's line can be read.
    player.WaitUntil(
        "the cleaner takes on the next room", [&] { return claimed() && claimed() != cleaning; }, 120);
    player.Wait(0.2f);
    GiveAReadyRoom(player);
    WaitForGuestAtDesk(player);
    // Away from the desk the lobby's line says the same, and leads to a room that no cleaner has taken on, and goes on
    // leading to that one.
    LeaveDesk(player);
    // A room readied in the meantime would rightly change the line, so the moment is checked
    // before the marker is judged.
    ASSERT_EQ(count(RoomStatus::Ready), 0) << "the cleaner readied another room meanwhile";
    const Ref<Object> marked = GameTutorialManager::instance->guide->PointedObject();
    const auto toClean = std::ranges::find_if(RoomManager::instance->rooms, [&](const Ref<Room>& room) {
        return room->Door && Ref<Object>(room->Door->GetObject()) == marked;
    });
    ASSERT_NE(toClean, RoomManager::instance->rooms.end())
        << (marked ? marked->Path() : "nothing is marked") << ": " << Stranger::AreaLine();
    Room& room = **toClean;
    EXPECT_EQ(room.GetRoomStatus(), RoomStatus::Dirty);
    EXPECT_FALSE(room.roomProperties.beingCleaned);
    // Six looks half a second apart, about three seconds in all: the line and the marker have to
    // hold still, or the player would be sent back and forth between rooms.
    for (int look = 0; look < 6; ++look) {
        EXPECT_EQ(Stranger::AreaLine(), HeldRooms("No room is ready") + frees);
        EXPECT_EQ(GameTutorialManager::instance->guide->PointedObject(), marked) << "the way changed";
        player.Wait(0.5f);
    }
    player.Picture("rooms_lobby_leads_to_a_room_to_clean");

    // The player follows it and cleans the room, which no cleaner takes on meanwhile.
    player.WalkTo(marked);
    CleanByHand(player, room.roomProperties.roomNumber);
    // Not asked to be Ready: once clean, the room may be let again before this line is reached.
    EXPECT_NE(room.GetRoomStatus(), RoomStatus::Dirty) << "the room is still dirty";

    // Back at the desk, the player serves the next guest with the first room ready.
    StandAtDesk(player);
    WaitForGuestAtDesk(player);
    player.WaitUntil(
        "a room is ready", [&] { return count(RoomStatus::Ready) > 0; }, 600);
    player.Wait(0.5f);
    EXPECT_EQ(player.TextOf("ReceptionPanel/Card/Title"), "Pick a room for your guest");
    const int cash = Record().playerCash;
    GiveAReadyRoom(player);
    // The amount depends on which room became ready first, so only the fact of a payment is
    // checked.
    EXPECT_GT(Record().playerCash, cash);
}

TEST(PlayRoomsOnDesert, AGuestKeepsTheNameThatTheyCheckedInUnderThroughTheirStayShoppingIncluded) {
    Player player = GrownGame("Desert", WithoutInterstitials());
    // The name that each guest in a room checked in under, as the card and the money line told it.
    std::map<const CustomerMovement*, std::string> checkedInAs;
    // Holds the guests who are out shopping now. Inserting succeeds only as a trip begins, so a
    // trip is counted once however many frames it takes, and taking the guest out at its end lets
    // the next trip count.
    std::set<const CustomerMovement*> shopping;
    int shoppingTrips = 0;
    player.Eventually(
        [&] {
            for (const Ref<CustomerMovement>& guest : CustomerManager::instance->customersList) {
                // Before check-in and from departure on a guest has no name to keep, so the entry
                // is dropped. A later stay then starts with a fresh one.
                if (!guest->assignedRoom || guest->customerStatus == CustomerStatus::Leaving) {
                    checkedInAs.erase(guest.Get());
                    continue;
                }
                if (guest->isAssignedToShop && shopping.insert(guest.Get()).second) {
                    ++shoppingTrips;
                } else if (!guest->isAssignedToShop) {
                    shopping.erase(guest.Get());
                }
                // Inserts the name only when the guest is not yet known, so the map keeps the name
                // from check-in and later looks are compared with it.
                const auto [known, isNew] = checkedInAs.emplace(guest.Get(), guest->customerName);
                if (!isNew && guest->customerName != known->second) {
                    ADD_FAILURE() << known->second << " is called " << guest->customerName << " now";
                    // The new name is taken over after the failure, so one change is reported once
                    // and not in every frame that follows.
                    known->second = guest->customerName;
                }
            }
            // Never satisfied on purpose: the watch runs for its full 1800 seconds, and the checks
            // happen inside it.
            return false;
        },
        30 * 60);
    // Without a number of trips the watch would have proved nothing about shopping, which is the
    // case that matters here.
    EXPECT_GT(shoppingTrips, 5) << "the guests are to go shopping meanwhile";
}

TEST(PlayRoomsOnDesert, TheGuestCardSaysWhatTheReceptionistDidWithTheGuestBefore) {
    PreparedSave save = PreparedSave::Named("desert_after_tutorial");
    PrepareRoom(save, 0, RoomStatus::Dirty);
    PrepareRoom(save, 1, RoomStatus::Dirty);
    EmployForGood(save, EmployeeType::Receptionist);
    Player player = Begin(save);
    OpenMotel(player);
    player.WalkTo("Lobby/ReceptionDesk", 3);
    WaitForGuestAtDesk(player);
    // Holds the headline last seen on the card. nextCardSays waits until the card shows another
    // one and then stores that, so successive calls read successive cards.
    std::string shown = CustomerManager::instance->GetCustomerAtCounter()->customerName;
    player.Wait(0.3f);
    EXPECT_EQ(player.TextOf("GuestRequest/GuestName"), shown);
    // The card, as it comes up for the next guest, first says what became of the one before, then asks for the next.
    const auto nextCardSays = [&](const std::string& headline, const std::string& detail) {
        player.WaitUntil(
            "the card changes",
            [&] { return player.Sees("GuestRequest") && player.TextOf("GuestRequest/GuestName") != shown; }, 120);
        EXPECT_EQ(player.TextOf("GuestRequest/GuestName"), headline);
        EXPECT_EQ(player.TextOf("GuestRequest/Stay"), detail);
        shown = player.TextOf("GuestRequest/GuestName");
    };
    // With no room ready the receptionist turns the guest away.
    nextCardSays(shown + " was turned away", "by your receptionist: no room was ready");
    player.Picture("rooms_receptionist_turned_a_guest_away");

    // Cleaned by hand, the room is kept while the player is in it and goes to the guest at the desk once they step
    // out. Back at the desk, the player reads in turn what became of each guest meanwhile, the room's among them.
    CleanByHand(player, 0);
    player.WalkTo("Lobby/ReceptionDesk", 3);
    player.WaitUntil(
        "the room is given", [] { return RoomAt(0).IsRoomOccupied(); }, 120);
    // The name is read from the room itself, since it cannot be told beforehand which guest the
    // receptionist will put there.
    const std::string given = fmt::format("Room 101 was given to {}", RoomAt(0).currentCustomer->customerName);
    player.WaitUntil(
        "the card says to whom the room was given",
        [&] { return player.Sees("GuestRequest") && player.TextOf("GuestRequest/GuestName") == given; }, 120);
    EXPECT_EQ(player.TextOf("GuestRequest/Stay"), "by your receptionist");
    player.Picture("rooms_receptionist_gave_the_cleaned_room");

    // What the receptionist did while the player was long away, as over a voyage, is not told on coming back: the
    // room that it names may be ready for the next guest by then.
    FastTravelTo(player, "Cafe");
    player.WaitUntil(
        "the receptionist turns a guest away meanwhile",
        [] { return CustomerManager::instance->GetCustomerAtCounter() == nullptr; }, 120);
    // Closes the motel, so that nobody new is served during the long absence and the last piece of
    // news grows old. It is opened again before the player returns.
    player.Press("ComputerButton").Press("Computer/TabHome").Press("Home/MotelSwitch").Press("CloseComputer");
    player.Wait(150);
    OpenMotel(player);
    FastTravelTo(player, "Lobby");
    player.WalkTo("Lobby/ReceptionDesk", 3);
    player.WaitUntil(
        "the card comes up for a guest", [&] { return player.Sees("GuestRequest"); }, 120);
    const std::string name = player.TextOf("GuestRequest/GuestName");
    // Both kinds of news contain " was ", as in "was turned away" and "was given to". A headline
    // without it is simply the name of the guest now asking.
    EXPECT_EQ(name.find(" was "), std::string::npos) << name;
}

TEST(PlayRoomsOnDesert, ADeclinedGuestsCarBacksStraightOutToTheAisleAndLeavesTheWayItCame) {
    PreparedSave save = PreparedSave::Named("desert_after_tutorial");
    PrepareRoom(save, 0);
    Player player = Begin(save);
    OpenMotel(player);
    StandAtDesk(player);
    WaitForGuestAtDesk(player);
    // With one room ready, one guest comes.
    const std::vector<Vehicle*> cars = Scene::FindAll<Vehicle>();
    // The car is picked as the only one there; a second one would leave it open whose guest is
    // declined.
    ASSERT_EQ(cars.size(), 1u);
    Vehicle& car = *cars[0];
    // The bay comes from the car's own visit, so the reverse point belongs to the place where it
    // is parked, whichever that is.
    const VehicleParkingPoint& bay = CustomerManager::instance->parkingPoints.at(car.visit.parkingIndex);
    const Vec3 reversePoint = bay.parkingReversePoint->Position();
    // A copy of the pose from before the guest is declined, which the car's direction and its path
    // are measured against.
    const Pose parked = car.GetObject().GetPose();
    player.Press("ReceptionPanel/Decline");

    player.WaitUntil(
        "the car backs out", [&] { return car.vehicleStatus == VehicleStatus::Reversed; }, 60);
    // Checks every frame of the reversing and not only its end, as a short swerve would be gone
    // again by then.
    while (car.vehicleStatus == VehicleStatus::Reversed) {
        // Straight back along its own length, without turning.
        EXPECT_LT(Distance(car.GetObject().Rotation() * kForward, parked.rotation * kForward), 1e-4f);
        // The cross product with the direction the car was parked in leaves only the sideways part
        // of its way. Straight back gives 0 at any distance; half a metre to the side would give
        // 0.5 and fail.
        EXPECT_LT(Length(Cross(car.Position() - parked.position, parked.rotation * kForward)), 0.01f);
        player.Frames(1);
    }
    ASSERT_EQ(car.vehicleStatus, VehicleStatus::MovingOut);
    player.PictureFrom("rooms_desert_car_out", reversePoint + Vec3{6, 7, -10}, reversePoint);
    // Measured at the moment the car changes to driving out. Less than 1 shows that it got as far
    // as the aisle, and more than 0.5 that it did not first run all the way to the point.
    const float shortOfTheAisle = Distance(car.Position(), reversePoint);
    EXPECT_LT(shortOfTheAisle, 1);
    EXPECT_GT(shortOfTheAisle, 0.5f) << "it turns as soon as it is within a metre";

    // It drives off by the route's points, last first, past the mouth of the aisle where every route ends.
    const Vec3 mouth = CustomerManager::instance->vehicleRoutePoints.at(0).routePoints.back();
    // Starts far above any distance on the map, so the first look replaces it. The condition below
    // lowers it at each poll and ends when the car is switched off.
    float closest = 1e9f;
    player.WaitUntil(
        "the car has gone",
        [&] {
            closest = std::min(closest, Distance(car.Position(), mouth));
            return !car.IsActive();
        },
        60);
    // The car need not touch the point, as it turns towards the next one when it is near, but it
    // has to pass within 1.2 of it.
    EXPECT_LT(closest, 1.2f);
}

// Runs the PlayRooms tests once for each map and puts the map's name at the end of the test's
// name. The tests of the ship alone and of the motel alone are not affected.
INSTANTIATE_TEST_SUITE_P(BothMaps, PlayRooms, testing::Values("desert", "beach"),
                         [](const auto& test) { return test.param; });
