// What a player drops, throws, puts back or leaves half done at the cafe, the laundry, the gym and the pool is picked
// up again or returned by the business, and each serves again soon after, with its staff at work and without them.

#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "game/business/business.h"
#include "game/cafe/burger_machine.h"
#include "game/cafe/cafe_counters.h"
#include "game/cafe/cafe_customer.h"
#include "game/cafe/cafe_manager.h"
#include "game/cafe/cafe_pack.h"
#include "game/cafe/cafe_tray.h"
#include "game/cafe/grill_machine.h"
#include "game/core/localization_manager.h"
#include "game/cruise/cruise_manager.h"
#include "game/goods/hands.h"
#include "game/leisure/dirty_cloth_counter.h"
#include "game/leisure/gym_manager.h"
#include "game/leisure/gym_reception.h"
#include "game/leisure/laundary_bucket.h"
#include "game/leisure/laundary_clean_cloth_rack.h"
#include "game/leisure/laundary_customer.h"
#include "game/leisure/laundary_machines.h"
#include "game/leisure/laundary_manager.h"
#include "game/leisure/laundry_staff_manager.h"
#include "game/leisure/laundry_worker.h"
#include "game/leisure/pool_lounger.h"
#include "game/leisure/pool_manager.h"
#include "game/player/player_interaction.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/progression/tutorial_guide.h"
#include "support/errands.h"
#include "support/grown_game.h"
#include "support/story.h"
#include "support/stranger.h"

namespace {

constexpr float kMinute = 60;
/// Every business serves again within this much game time of what the player left.
constexpr float kServesAgainWithin = 2 * kMinute;
/// Where nobody works, a player who reads only the screen walks in and serves within this.
constexpr float kServedByHandWithin = 5 * kMinute;
constexpr ItemKey kBuns{CategoryName::Cafe, 4, 0};

struct Way {
    const char* map;
    Staffing staffing;
};

std::string Named(const testing::TestParamInfo<Way>& way) {
    return std::string(way.param.map) + (way.param.staffing == Staffing::Nobody ? "Alone" : "Staffed");
}

class PlayLeftHalfDone : public testing::TestWithParam<Way> {
protected:
    bool IsStaffed() const { return GetParam().staffing == Staffing::AtEveryPost; }

    Player Grown() const {
        return GrownGame(GetParam().map, WithoutInterstitials(), true, OrderedStock::Held, GetParam().staffing);
    }

    /// The business counts one more customer served soon: served by its staff, or by a player who goes there by fast
    /// travel and does what the screen says.
    void ServesAgain(Player& player, const std::string& place, const Business& business) const {
        const int served = business.ServedCustomerCount();
        const auto isServed = [&] { return business.ServedCustomerCount() > served; };
        if (IsStaffed()) {
            player.WaitUntil("the " + place + " serves again", isServed, kServesAgainWithin);
        } else {
            Stranger stranger(player);
            ComeBackAndServe(player, stranger, place, isServed);
        }
    }

    /// From elsewhere, as somebody comes back to it, does what the screen says until the business has served.
    static void ComeBackAndServe(Player& player, Stranger& stranger, const std::string& place,
                                 const std::function<bool()>& isServed) {
        player.Tap(Key::M).Wait(0.4f).Press("FastTravelPanel/Lobby").Wait(1);
        stranger.ServeByHand(place, isServed, kServedByHandWithin);
    }
};

CafeManager& Cafe() {
    return *CafeManager::instance;
}

BurgerMachine& TheBurgerMachine() {
    for (const Ref<CafeMachine>& machine : Cafe().cafeMachines) {
        if (const Ref<BurgerMachine> burgers = machine.As<BurgerMachine>()) {
            return *burgers;
        }
    }
    throw std::runtime_error("The cafe has no burger machine");
}

GrillMachine& TheGrill() {
    for (const Ref<CafeMachine>& machine : Cafe().cafeMachines) {
        if (const Ref<GrillMachine> grill = machine.As<GrillMachine>()) {
            return *grill;
        }
    }
    throw std::runtime_error("The cafe has no grill");
}

LaundaryManager& Laundry() {
    return *LaundaryManager::instance;
}

/// A bucket that waits on the laundry's counter, that nobody has claimed.
Ref<LaundaryBucket> WaitingBucket() {
    for (const Ref<LaundaryBucket>& bucket : Laundry().laundaryBuckets) {
        if (bucket->currentStatus == BucketStatus::Dirty && !bucket->isOccupied && bucket->bucketContainerRef) {
            return bucket;
        }
    }
    return nullptr;
}

LaundaryMachines& MachineOf(bool washer) {
    for (const Ref<LaundaryMachines>& machine : Laundry().laundaryMachines) {
        if (machine->IsWasher() == washer) {
            return *machine;
        }
    }
    throw std::logic_error("no such machine");
}

void TakeUp(Player& player, LaundaryBucket& bucket) {
    player.WalkTo(bucket).Click().WaitUntil(
        "the bucket is in hand", [&] { return HeldItem() == bucket.GetObject(); }, 3);
}

/// Walks to the laundry's counter and takes up a bucket that waits there.
Ref<LaundaryBucket> TakeUpAWaitingBucket(Player& player) {
    player.WalkTo(Laundry().dirtyClothCounters.at(0)->GetObject(), 3);
    player.WaitUntil(
        "a bucket waits on the counter", [] { return bool(WaitingBucket()); }, 2 * kMinute);
    const Ref<LaundaryBucket> bucket = WaitingBucket();
    TakeUp(player, *bucket);
    return bucket;
}

/// Takes the bucket in hand through a machine, and out of it again.
void ThroughMachine(Player& player, bool washer) {
    LaundaryMachines& machine = MachineOf(washer);
    player.WaitUntil(
        "the machine is free", [&] { return machine.currentStatus == LaundaryMachines::MachineStatus::Free; }, 30);
    player.WalkTo(machine).Click();
    player.WaitUntil(
        "the machine is done", [&] { return machine.currentStatus == LaundaryMachines::MachineStatus::TaskComplete; },
        30);
    player.Wait(0.3f).Click().WaitUntil(
        "the bucket is in hand", [] { return bool(HeldItem()); }, 3);
}

/// Takes the bucket in hand through the machines that it has still to go through and onto the rack, and hands it to
/// its customer.
void WashByHand(Player& player, LaundaryBucket& bucket) {
    if (bucket.currentStatus == BucketStatus::Dirty) {
        ThroughMachine(player, true);
    }
    if (bucket.currentStatus == BucketStatus::Wet) {
        ThroughMachine(player, false);
    }
    player.WalkTo(*Laundry().cleanClothRacks.at(0)).Click();
    const Ref<LaundaryCustomer> customer = bucket.laundaryCustomer;
    player.WaitUntil(
        "the customer is back at the desk", [&] { return customer->AvailableAtCounter(); }, 40);
    TakeUp(player, bucket);
    const int order = bucket.orderNumber;
    player.WalkTo(*customer).Click();
    EXPECT_TRUE(player.Reads(fmt::format("You handed order {} to its customer", order)))
        << "the hand-over says nothing of whose it was: " << player.Toast();
}

/// The player's bucket, put down in the laundry, waits there for them while they are about: nobody takes it up, and
/// the line leads back to it. Then they walk out of the laundry, as to the lobby's desk.
void LeftToThePlayerUntilTheyLeave(Player& player, LaundaryBucket& bucket) {
    player.Wait(20);
    EXPECT_FALSE(bucket.isOccupied || bucket.bucketContainerRef || bucket.currentStatus == BucketStatus::BetweenTask)
        << "the staff take up the player's bucket while they are about the laundry";
    EXPECT_EQ(GameTutorialManager::instance->guide->PointedObject(), Ref<Object>(bucket.GetObject()))
        << "the line leads elsewhere: " << Stranger::AreaLine();
    // Aimed at, it is told from the customers' buckets on the counter, which would take a new one.
    player.WalkTo(bucket).Wait(0.3f);
    EXPECT_TRUE(player.Reads("Tap to Pick Up Your Laundry Bucket Again!"));
    if (const Ref<LaundaryBucket> another = WaitingBucket()) {
        player.WalkTo(*another).Wait(0.3f);
        EXPECT_TRUE(player.Reads("Tap to Pick A New Laundry Bucket! Yours waits where you put it down"));
    }
    player.WalkTo("Lobby/ReceptionDesk");
    ASSERT_FALSE(Laundry().IsPlayerAround());
}

/// Whether this bucket has gone to its customer.
bool IsHandedOver(const Ref<LaundaryBucket>& bucket) {
    return std::ranges::find(Laundry().laundaryBuckets, bucket) == Laundry().laundaryBuckets.end();
}

/// From elsewhere, the player comes back by fast travel and walks in up to the laundry's counter.
void ComeIntoTheLaundry(Player& player) {
    FastTravelTo(player, "Laundry");
    player.WalkTo(Laundry().dirtyClothCounters.at(0)->GetObject(), 3);
    ASSERT_TRUE(Laundry().IsPlayerAround());
}

/// What the laundry says of a bucket of the player's that a worker took up, while it is on its way and once its
/// customer has it.
std::string TakenOnNote(int order, bool byReceptionist, bool isHandedBack) {
    const char* note = nullptr;
    if (byReceptionist) {
        note = isHandedBack ? "Your receptionist took up bucket {} that you left, and handed it to its customer"
                            : "Your receptionist took up bucket {} that you left, and hands it to its customer";
    } else {
        note = isHandedBack
                   ? "Your laundryman took up bucket {} that you left, and finished it: its customer has it back"
                   : "Your laundryman took up bucket {} that you left, and finishes it for its customer";
    }
    return fmt::format(fmt::runtime(note), order);
}

/// Walks where the marker leads, as a player who follows only it: towards the pointer, or the next corner of the way
/// that the marker shows. Each step is watched. False when the time runs out or the walk is stuck.
bool FollowTheMarker(Player& player, const std::function<bool()>& isThere, float seconds,
                     const std::function<void()>& onStep) {
    const TutorialGuide& guide = *GameTutorialManager::instance->guide;
    Vec3 last = player.Position();
    float stuckSince = -1;
    for (const float start = Time::Now(); Time::Now() - start < seconds;) {
        onStep();
        if (isThere()) {
            return true;
        }
        if (guide.targetPointer->IsActiveInScene() || UiSystem::IsShown(guide.screenMarker->GetObject())) {
            const Vec3 at = guide.LedTo();
            player.AimAt(Vec3{at.x, Camera::Main()->Position().y - 0.3f, at.z});
        }
        player.HoldKey(Key::W, 0.4f);
        if (Distance(Flat(player.Position()), Flat(last)) > 0.15f) {
            stuckSince = -1;
        } else if (stuckSince < 0) {
            stuckSince = Time::Now();
        } else if (Time::Now() - stuckSince > 4) {
            return false;
        }
        last = player.Position();
    }
    return false;
}

/// Told once: a while later the line is the laundry's usual again, and it does not tell it on the next visit.
void ToldOnlyOnce(Player& player) {
    player.Wait(16);
    EXPECT_THAT(Stranger::AreaLine(), testing::Not(testing::HasSubstr("that you left")));
    player.WalkTo("Lobby/ReceptionDesk");
    ComeIntoTheLaundry(player);
    EXPECT_FALSE(player.Reads("that you left")) << fmt::format("{}", fmt::join(player.ScreenTexts(), " | "));
}

} // namespace

TEST_P(PlayLeftHalfDone, AThrownBucketIsTakenUpAgainAndTheLaundryServes) {
    Player player = Grown();
    const Ref<LaundaryBucket> bucket = TakeUpAWaitingBucket(player);
    player.Tap(Key::Q).Wait(2);
    ASSERT_FALSE(HeldItem());
    LeftToThePlayerUntilTheyLeave(player, *bucket);
    if (IsStaffed()) {
        // Where it fell, the laundryman takes it on once the player has gone, and its customer has it.
        player.WaitUntil(
            "the thrown bucket is handed over", [&] { return IsHandedOver(bucket); }, kServesAgainWithin);
        return;
    }
    // With nobody at work, the player who comes back is led to it, and washes and hands it over.
    Stranger stranger(player);
    ComeBackAndServe(player, stranger, "Laundry", [&] { return IsHandedOver(bucket); });
}

TEST_P(PlayLeftHalfDone, ABucketThrownOnItsWayBetweenMachinesIsTakenUpAgainAndServed) {
    // Washed, and then dried: each is thrown down on its way to the next step.
    for (const bool dried : {false, true}) {
        SCOPED_TRACE(dried ? "dried" : "washed");
        Player player = Grown();
        const Ref<LaundaryBucket> bucket = TakeUpAWaitingBucket(player);
        ThroughMachine(player, true);
        if (dried) {
            ThroughMachine(player, false);
        }
        player.Tap(Key::Q).Wait(2);
        ASSERT_FALSE(HeldItem());
        const int served = Laundry().ServedCustomerCount();
        if (IsStaffed()) {
            // Once the player has gone, the staff take it on from where it fell, to its customer: a laundryman the
            // washed one, the receptionist the dry one. The player who comes back reads what became of it.
            const int order = bucket->orderNumber;
            LeftToThePlayerUntilTheyLeave(player, *bucket);
            if (!dried) {
                player.WaitUntil(
                    "a laundryman takes the thrown bucket up", [&] { return !bucket->isPlayersLoad; },
                    kServesAgainWithin);
                ComeIntoTheLaundry(player);
                EXPECT_EQ(Stranger::AreaLine(), TakenOnNote(order, false, IsHandedOver(bucket)));
                player.Picture(fmt::format("laundry_{}_back_to_a_bucket_taken_on", GetParam().map));
            }
            player.WaitUntil(
                "the thrown bucket is handed over", [&] { return IsHandedOver(bucket); }, kServesAgainWithin);
            if (dried) {
                ComeIntoTheLaundry(player);
                EXPECT_EQ(Stranger::AreaLine(), TakenOnNote(order, true, true));
                player.Picture(fmt::format("laundry_{}_back_to_a_bucket_handed_back", GetParam().map));
                ToldOnlyOnce(player);
            }
            continue;
        }
        TakeUp(player, *bucket);
        WashByHand(player, *bucket);
        EXPECT_GT(Laundry().ServedCustomerCount(), served);
    }
}

TEST_P(PlayLeftHalfDone, AtAWasherThatTheLaundrymanHoldsOnlyWhatIsAcceptedIsOffered) {
    Player player = Grown();
    const Ref<LaundaryBucket> bucket = TakeUpAWaitingBucket(player);
    LaundaryMachines& washer = MachineOf(true);
    player.WalkTo(washer);
    // Until it is offered, the machine says why not; what it offers it takes. Its cycle lasts seconds.
    const float start = Time::Now();
    while (!player.Reads("Tap to Place Clothes In Machine")) {
        ASSERT_LT(Time::Now() - start, kMinute) << "the washer is never offered";
        EXPECT_TRUE(player.Reads("Free in") || player.Reads("Your laundryman") || player.Reads("Put your bucket down"))
            << "the washer says nothing of why it takes no bucket: "
            << fmt::format("{}", fmt::join(player.ScreenTexts(), " | "));
        // A laundryman at work may stand in the way: the player steps round him.
        player.Wait(0.5f).WalkTo(washer);
    }
    player.Click().Wait(0.5f);
    EXPECT_FALSE(HeldItem());
    EXPECT_EQ(washer.currentBucketRef, bucket);
}

TEST_P(PlayLeftHalfDone, AHalfMadeBurgerLeftOnTheMachineStopsNoCafe) {
    // By the machine's containers: a bottom bun alone; a bun and cheese; all of a deluxe burger but its top bun; a
    // whole veggie burger, made and left on the machine.
    const std::vector<std::vector<int>> stacks = {{0}, {0, 1}, {0, 4, 1, 2}, {0, 3, 2, 0}};
    for (const std::vector<int>& stack : stacks) {
        SCOPED_TRACE(fmt::format("a stack of {}", fmt::join(stack, ", ")));
        Player player = Grown();
        BurgerMachine& machine = TheBurgerMachine();
        player.Tap(Key::M).Wait(0.4f).PressText("Cafe").Wait(2);
        player.WaitUntil(
            "the machine is free", [&] { return !machine.IsOccupiedByEmployee(); }, kMinute);
        player.WalkTo(machine).Wait(0.3f).Press("CookButton").WaitToSee("LeaveMachine", 3);
        for (const int container : stack) {
            player.ClickOn(machine.machineContainers[container].containerParent->Parent()->Find("Tap"));
            player.WaitUntil(
                "the piece lands", [&] { return !machine.isPlacingItem; }, 2);
        }
        const bool isMade = stack.size() > 1 && stack.back() == 0;
        EXPECT_EQ(machine.stackedIngredients.size(), isMade ? 0 : stack.size());
        EXPECT_EQ(machine.IsMachineEmpty(), !isMade);
        // Off to the order counter, the stack left as it is.
        player.Press("LeaveMachine").Wait(1.2f);
        player.WalkTo("Cafe/OrderCounter").Click().Wait(2);
        if (player.CanPress("LeaveCafeCounter")) {
            player.Press("LeaveCafeCounter").Wait(1.2f);
        }
        ServesAgain(player, "Cafe", Cafe());
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, PlayLeftHalfDone,
                         testing::Values(Way{"Desert", Staffing::AtEveryPost}, Way{"Desert", Staffing::Nobody},
                                         Way{"Beach", Staffing::AtEveryPost}, Way{"Beach", Staffing::Nobody}),
                         Named);

TEST_P(PlayLeftHalfDone, AThrownTrayIsTakenUpAgainOrFetchedAndItsCustomerServed) {
    Player player = Grown();
    Stranger stranger(player);
    // As the cafe leads, up to a made order in hand.
    stranger.ServeByHand(
        "Cafe", [] { return bool(HeldItem<CafeTray>()); }, kServedByHandWithin);
    const Ref<CafeTray> tray = HeldItem<CafeTray>();
    const int served = Cafe().ServedCustomerCount();
    player.Tap(Key::Q).Wait(2);
    ASSERT_FALSE(HeldItem());
    // The waiter fetches it from where it fell, or the line leads the player back to it.
    const Object* floor = Cafe().cafeProperties.placedItemParent.Get();
    const auto isServed = [&] {
        const bool isLoose = tray && tray->GetObject().Parent().Get() == floor && !tray->IsOnCounter() &&
                             HeldItem() != tray->GetObject();
        return Cafe().ServedCustomerCount() > served && !isLoose;
    };
    if (IsStaffed()) {
        player.WaitUntil("the thrown tray is served", isServed, kServesAgainWithin);
    } else {
        ComeBackAndServe(player, stranger, "Cafe", isServed);
    }
}

TEST_P(PlayLeftHalfDone, AThrownBoxOfCafeGoodsIsTakenUpAgainAndTheCafeServes) {
    Player player = Grown();
    player.Tap(Key::M).Wait(0.4f).Press("FastTravelPanel/Cafe").Wait(1);
    TakeOut(player, kBuns);
    const Ref<Object> box = HeldItem();
    player.Tap(Key::Q).Wait(2);
    ASSERT_FALSE(HeldItem());
    player.WalkTo(*box).Click().WaitUntil(
        "the box is in hand again", [&] { return HeldItem() == box; }, 3);
    player.Tap(Key::Q).Wait(2);
    ServesAgain(player, "Cafe", Cafe());
}

TEST_P(PlayLeftHalfDone, AThrownTrayOfGrilledPattiesIsTakenUpAgainAndTheCafeServes) {
    Player player = Grown();
    FastTravelTo(player, "Cafe");
    GrillMachine& grill = TheGrill();
    player.WaitUntil(
        "the grill is free", [&] { return !grill.IsOccupiedByEmployee(); }, kMinute);
    player.WalkTo(*grill.controlSwitch).Click();
    player.WaitUntil(
        "the patties are cooked", [&] { return grill.AvailablePatties() >= GrillMachine::kPattiesToATray; }, kMinute);
    player.WalkTo(grill.GetObject().GetInChildren<FinalProductInteraction>()->GetObject(), 1.5f).Click();
    player.WaitUntil(
        "the tray is in hand", [] { return bool(HeldItem<CafeMachineItemDeliveryRack>()); }, 3);
    const Ref<Object> tray = HeldItem();
    player.Tap(Key::Q).Wait(2);
    ASSERT_FALSE(HeldItem());
    // Alone, the player takes it up again where it fell; a restocker may be on the way to it.
    if (!IsStaffed()) {
        ASSERT_TRUE(tray);
        player.WalkTo(*tray).Click().WaitUntil(
            "the tray is in hand again", [&] { return HeldItem() == tray; }, 3);
        player.Tap(Key::Q).Wait(2);
    }
    ServesAgain(player, "Cafe", Cafe());
}

TEST_P(PlayLeftHalfDone, AGymCounterLeftAsSoonAsEnteredServesAgain) {
    Player player = Grown();
    player.Tap(Key::M).Wait(0.4f).Press("FastTravelPanel/Gym").Wait(1);
    const Ref<GymReceptionComputer> counter = Scene::Find<GymReceptionComputer>();
    player.WalkTo(*counter).Click().WaitUntil(
        "the player is behind the counter", [&] { return counter->isAtCounter; }, 5);
    player.Press("GymReceptionPanel/Leave")
        .WaitUntil(
            "the player has left the counter", [&] { return !counter->isAtCounter; }, 5);
    player.Wait(1.5f);
    ServesAgain(player, "Gym", *GymManager::instance);
}

TEST_P(PlayLeftHalfDone, AThrownLoungerIsTakenUpAgainAndThePoolServes) {
    Player player = Grown();
    PoolManager& pool = *PoolManager::instance;
    FastTravelTo(player, "Pool");
    const Ref<PoolLounger> lounger = Scene::FindAll<PoolLounger>().at(0);
    const Vec3 place = pool.GetObject().ToLocal(lounger->Position());
    player.WalkTo(*lounger).Hold(1.15f).WaitUntil(
        "the lounger is in hand", [&] { return HeldItem() == lounger->GetObject(); }, 3);
    player.Tap(Key::Q).Wait(2);
    ASSERT_FALSE(HeldItem());
    // Short of a lounger, the pool says what it lacks; where it fell, the lounger is taken up again.
    EXPECT_TRUE(player.Reads("Now Place"));
    player.WalkTo(*lounger).Hold(1.15f).WaitUntil(
        "the lounger is in hand again", [&] { return HeldItem() == lounger->GetObject(); }, 3);
    PutDown(player, "Pool", place);
    const int earned = pool.EarnedCash();
    player.WaitUntil(
        "the pool serves again", [&] { return pool.EarnedCash() > earned; }, kServesAgainWithin);
}

TEST_P(PlayLeftHalfDone, TheGymCounterAnswersFromBehindAndItsCameraCardGivesWayToAScreen) {
    Player player = Grown();
    player.Tap(Key::M).Wait(0.4f).Press("FastTravelPanel/Gym").Wait(1).HoldKey(Key::W, 1.5f).Wait(1);
    GymManager& gym = *GymManager::instance;
    Object& building = gym.GetObject();
    // From the way behind the counter, past its end, the counter itself takes the player behind it.
    player.WalkTo(building.ToWorld({6.4f, 0, 5.4f}));
    player.AimAt(building.ToWorld({5.6f, 0.8f, 3.2f})).Wait(0.3f);
    // Passengers on the ship, customers at the motel; with the receptionist at the desk, a take-over.
    EXPECT_TRUE(player.Reads("Tap To Serve") || player.Reads("Tap To Take Over From The Receptionist!"));
    player.Click().WaitUntil(
        "the player is behind the counter", [] { return Scene::Find<GymReceptionComputer>()->isAtCounter; }, 5);
    player.Press("GymReceptionPanel/Leave").Wait(1.5f);

    // The camera station's card is up while it is aimed at, and gives way to the fast-travel panel.
    player.WalkTo(*gym.cctvRV).Wait(0.3f);
    EXPECT_TRUE(player.Sees("CctvOffer"));
    player.Tap(Key::M).Wait(0.5f);
    EXPECT_TRUE(player.Sees("FastTravelPanel"));
    EXPECT_FALSE(player.Sees("CctvOffer")) << "the card lies over the panel";
    player.Tap(Key::Escape).Wait(0.5f);
    EXPECT_TRUE(player.Sees("CctvOffer"));
    // Nor over a screen of the ship's own, as its list of voyages.
    if (std::string_view(GetParam().map) == "Beach") {
        player.Tap(Key::N).Wait(0.5f);
        EXPECT_TRUE(player.Sees("VoyageList"));
        EXPECT_FALSE(player.Sees("CctvOffer")) << "the card lies over the voyages";
        player.Press("VoyageList/Close").Wait(0.5f);
    }
    player.Turn(180).Wait(0.3f);
    EXPECT_FALSE(player.Sees("CctvOffer")) << "the card stays when the aim has left";
}

/// A bucket carried out of the laundry stays in hand, and the line says where it goes back in, in the player's
/// language; put down out there, it is found again by a player who comes back, and its customer served.
TEST(PlayLeftHalfDoneAlone, ABucketCarriedOutOfTheLaundryIsLedBackIn) {
    for (const char* map : {"Desert", "Beach"}) {
        SCOPED_TRACE(map);
        Player player = GrownGame(map, WithoutInterstitials(), true, OrderedStock::Held, Staffing::Nobody);
        const Ref<LaundaryBucket> bucket = TakeUpAWaitingBucket(player);
        const Vec3 outside = Laundry().GetObject().ToWorld({0, 0, -3.5f});
        const Vec3 inside = Laundry().GetObject().ToWorld({0, 0, 5});
        player.WalkTo(outside);
        ASSERT_FALSE(Laundry().IsPlayerAround());
        EXPECT_TRUE(HeldItem() == bucket->GetObject()) << "leaving the laundry takes the bucket from the player";
        EXPECT_EQ(Stranger::AreaLine(), "Take The Bucket Back Into The Laundry. Put Your Bucket In The Washer");
        EXPECT_EQ(GameTutorialManager::instance->guide->PointedObject(), Ref<Object>(MachineOf(true).GetObject()))
            << "the marker does not lead to the washer";
        player.Picture(fmt::format("laundry_{}_bucket_carried_out", map));
        // Back in, the line is the laundry's own again.
        player.WalkTo(inside);
        EXPECT_EQ(Stranger::AreaLine(), "Put Your Bucket In The Washer");
        LocalizationManager::instance->OnUpdateLocalization(1);
        player.WalkTo(outside);
        EXPECT_EQ(Stranger::AreaLine(), "Vuelve a llevar el cubo a la lavandería. Pon tu cubo en la lavadora");
        LocalizationManager::instance->OnUpdateLocalization(0);
        player.Tap(Key::Q).Wait(2);
        ASSERT_FALSE(HeldItem());
        EXPECT_FALSE(Stranger::AreaLine().starts_with("Take The Bucket Back")) << "the line still asks for the bucket";
        player.Tap(Key::M).Wait(0.4f).Press("FastTravelPanel/Lobby").Wait(1);
        Stranger(player).ServeByHand(
            "Laundry", [&] { return IsHandedOver(bucket); }, kServedByHandWithin);
    }
}

TEST(PlayLeftHalfDoneStaffed, ABucketThrownBesideTheLaundrymenIsTheirsAfterAWhile) {
    for (const char* map : {"Desert", "Beach"}) {
        SCOPED_TRACE(map);
        Player player = GrownGame(map, WithoutInterstitials(), true, OrderedStock::Held, Staffing::AtEveryPost);
        const Ref<LaundaryBucket> bucket = TakeUpAWaitingBucket(player);
        const int order = bucket->orderNumber;
        player.WalkTo(MachineOf(true), 2.5f);
        // The press that puts a bucket in a machine puts it nowhere on the floor: it says how a bucket is put down.
        player.Turn(0, -50).Wait(0.3f).Click().Frames(2);
        EXPECT_TRUE(player.Reads("Put your bucket down with Throw (Q)")) << player.Toast();
        player.Picture(fmt::format("laundry_{}_bucket_pressed_at_the_floor", map));
        ASSERT_TRUE(HeldItem() == bucket->GetObject());
        player.Turn(0, 50).Tap(Key::Q).Wait(2);
        ASSERT_FALSE(HeldItem());
        // The player stays about the laundry; after a short while a laundryman takes the bucket on, to its customer,
        // and they read so at once, on a toast and on the line.
        player.WaitUntil(
            "a laundryman takes the thrown bucket on", [&] { return !bucket->isPlayersLoad; }, kServesAgainWithin);
        EXPECT_TRUE(Laundry().IsPlayerAround());
        player.Frames(2);
        EXPECT_EQ(player.Toast(), TakenOnNote(order, false, false));
        EXPECT_EQ(Stranger::AreaLine(), TakenOnNote(order, false, false));
        player.Picture(fmt::format("laundry_{}_thrown_bucket_taken_on", map));
        player.WaitUntil(
            "the thrown bucket is handed over", [&] { return IsHandedOver(bucket); }, kServesAgainWithin);
    }
}

TEST(PlayLeftHalfDoneStaffed, AWetBucketThrownWhileTheWasherRunsIsDriedBeforeItsNextLoad) {
    for (const char* map : {"Desert", "Beach"}) {
        SCOPED_TRACE(map);
        Player player = GrownGame(map, WithoutInterstitials(), true, OrderedStock::Held, Staffing::AtEveryPost);
        const Ref<LaundaryBucket> bucket = TakeUpAWaitingBucket(player);
        ThroughMachine(player, true);
        // The laundryman loads the washer again meanwhile, and its load has finished as the dryer frees.
        LaundaryMachines& washer = MachineOf(true);
        LaundaryMachines& dryer = MachineOf(false);
        player.WaitUntil(
            "the laundryman loads the washer",
            [&] { return washer.currentStatus != LaundaryMachines::MachineStatus::Free; }, kMinute);
        player.WalkTo(dryer, 2.5f);
        player.WaitUntil(
            "the washer has finished and the dryer is free",
            [&] {
                return washer.currentStatus == LaundaryMachines::MachineStatus::TaskComplete &&
                       dryer.currentStatus == LaundaryMachines::MachineStatus::Free && !dryer.isOccupied;
            },
            kMinute);
        player.Tap(Key::Q).Wait(2);
        ASSERT_FALSE(HeldItem());
        const int order = bucket->orderNumber;
        player.WalkTo("Lobby/ReceptionDesk");
        player.WaitUntil(
            "the thrown bucket is handed over", [&] { return IsHandedOver(bucket); }, kServesAgainWithin);
        // Back in the laundry, the player reads what became of it, once.
        ComeIntoTheLaundry(player);
        EXPECT_EQ(Stranger::AreaLine(), TakenOnNote(order, false, true));
        player.Picture(fmt::format("laundry_{}_back_to_a_bucket_finished", map));
        ToldOnlyOnce(player);
    }
}

TEST(PlayLeftHalfDoneStaffed, AWasherWhoseLoadHasNowhereToGoIsThePlayersToEmpty) {
    for (const char* map : {"Desert", "Beach"}) {
        SCOPED_TRACE(map);
        Player player = GrownGame(map, WithoutInterstitials(), true, OrderedStock::Held, Staffing::AtEveryPost);
        LaundaryMachines& washer = MachineOf(true);
        LaundaryMachines& dryer = MachineOf(false);
        TakeUpAWaitingBucket(player);
        ThroughMachine(player, true);
        // The player's load dries and stays in the dryer, theirs to take out: no laundryman can empty the washer into
        // it.
        player.WaitUntil(
            "the dryer is free", [&] { return dryer.currentStatus == LaundaryMachines::MachineStatus::Free; }, kMinute);
        player.WalkTo(dryer).Click().Wait(0.5f);
        ASSERT_FALSE(HeldItem());
        TakeUpAWaitingBucket(player);
        player.WaitUntil(
            "the laundryman's load in the washer has finished",
            [&] {
                return washer.currentStatus == LaundaryMachines::MachineStatus::TaskComplete &&
                       dryer.currentStatus == LaundaryMachines::MachineStatus::TaskComplete;
            },
            kMinute);
        // With a bucket in hand, the washer says that its clothes are the player's to take out, not the laundryman's.
        player.WalkTo(washer).Wait(0.5f);
        EXPECT_TRUE(player.Reads("Put your bucket down")) << fmt::format("{}", fmt::join(player.ScreenTexts(), " | "));
        EXPECT_FALSE(player.Reads("Your laundryman takes the clothes out"));
        player.Tap(Key::Q).Wait(2).WalkTo(washer).Click().WaitUntil(
            "the washed clothes are in hand", [] { return bool(HeldItem()); }, 3);
    }
}

/// With a customer's bucket washed and dried by hand, the player who holds it as its customer comes to the pick-up
/// desk reads that they may hand it over there or put it on the rack. Following the marker with it, they are led to
/// the desk's staff side, inside the laundry, and not round to the customer's side by the door, which a bucket may
/// not pass; from there the customer is in reach across the desk and takes it.
TEST(PlayLeftHalfDoneStaffed, ADryBucketInHandIsLedBehindThePickUpDeskAndHandedAcross) {
    for (const char* map : {"Desert", "Beach"}) {
        SCOPED_TRACE(map);
        Player player = GrownGame(map, WithoutInterstitials(), true, OrderedStock::Held, Staffing::AtEveryPost);
        const Ref<LaundaryBucket> bucket = TakeUpAWaitingBucket(player);
        ThroughMachine(player, true);
        ThroughMachine(player, false);
        ASSERT_TRUE(HeldItem() == bucket->GetObject());
        ASSERT_EQ(bucket->currentStatus, BucketStatus::Ready);
        // Along the front, by the door, as a player who looks about for the desk.
        player.WalkTo(Laundry().GetObject().ToWorld({4, 0, 2.2f}), 0.3f);
        const Ref<LaundaryCustomer> customer = bucket->laundaryCustomer;
        player.WaitUntil(
            "the customer is back at the desk", [&] { return customer->AvailableAtCounter(); }, 40);
        player.Wait(0.6f);
        ASSERT_TRUE(HeldItem() == bucket->GetObject());
        EXPECT_EQ(Stranger::AreaLine(),
                  fmt::format("{} Waits At The Pick-Up Desk: Point At Them And Click To Hand Over "
                              "Their Bucket, Or Put It On The Rack",
                              customer->customerName));
        player.Picture(fmt::format("laundry_{}_dry_bucket_in_hand", map));
        // The customer faces the desk: its staff side lies beyond it, straight ahead of them.
        const Object& waiting = customer->GetObject();
        // Pointed at from their own side, as a player who has walked up to them does, the customer takes the bucket
        // there as well: the marker does not lead on round the desk meanwhile.
        const Vec3 door = player.Position();
        player.WalkTo(waiting.Position() - Flat(waiting.Forward()) * 1.2f + Flat(waiting.Right()) * 0.5f, 0.3f);
        player.AimAt(waiting.Position() + Vec3{0, 1.2f, 0}).Wait(0.5f);
        const TutorialGuide& guide = *GameTutorialManager::instance->guide;
        const Ref<Object> aimed = PlayerInteraction::instance->interactingObj;
        ASSERT_TRUE(aimed && aimed->IsWithin(waiting)) << "the customer is not aimed at from their side";
        player.Picture(fmt::format("laundry_{}_customer_aimed_at_from_their_side", map));
        EXPECT_FALSE(guide.targetPointer->IsActiveInScene() || UiSystem::IsShown(guide.screenMarker->GetObject()))
            << "the marker leads on round the desk while the customer is aimed at";
        player.WalkTo(door, 0.3f);
        const auto isBehindTheDesk = [&] {
            const Vec3 from = Flat(player.Position() - waiting.Position());
            return Dot(from, Flat(waiting.Forward())) > 1.3f && std::abs(Dot(from, Flat(waiting.Right()))) < 1.0f;
        };
        bool isLedOut = false;
        bool isBesideTheCustomer = false;
        const auto watch = [&] {
            isLedOut = isLedOut || !Laundry().IsPlayerAround();
            const Vec3 from = Flat(player.Position() - waiting.Position());
            isBesideTheCustomer =
                isBesideTheCustomer || (Dot(from, Flat(waiting.Forward())) < 0.5f && Length(from) < 1.5f);
        };
        const bool isThere = FollowTheMarker(player, isBehindTheDesk, 40, watch);
        player.Picture(fmt::format("laundry_{}_led_to_hand_over", map));
        EXPECT_FALSE(isLedOut) << "the marker led the bucket out of the laundry";
        EXPECT_FALSE(isBesideTheCustomer) << "the marker led round the desk to the customer's side, by the door";
        const Vec3 at = Laundry().GetObject().ToLocal(player.Position());
        ASSERT_TRUE(isThere) << "the marker does not lead behind the pick-up desk, at " << at.x << ", " << at.z;
        ASSERT_TRUE(HeldItem() == bucket->GetObject());
        const int order = bucket->orderNumber;
        player.AimAt(waiting.Position() + Vec3{0, 1.2f, 0}).Wait(0.3f).Click();
        EXPECT_TRUE(player.Reads(fmt::format("You handed order {} to its customer", order))) << player.Toast();
        EXPECT_TRUE(IsHandedOver(bucket));
    }
}
