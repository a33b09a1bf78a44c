#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <regex>

#include "content/progression/progression_tables.h"
#include "engine/animation/animator.h"
#include "engine/navigation/navigation.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/graphic.h"
#include "game/business/business_table.h"
#include "game/business/double_earning.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/cruise/cruise_manager.h"
#include "game/goods/hands.h"
#include "game/leisure/dirty_cloth_counter.h"
#include "game/leisure/gym_customer.h"
#include "game/leisure/gym_customer_manager.h"
#include "game/leisure/gym_machine.h"
#include "game/leisure/gym_manager.h"
#include "game/leisure/gym_receptionist.h"
#include "game/leisure/laundary_bucket.h"
#include "game/leisure/laundary_clean_cloth_rack.h"
#include "game/leisure/laundary_customer.h"
#include "game/leisure/laundary_customer_manager.h"
#include "game/leisure/laundary_machines.h"
#include "game/leisure/laundary_manager.h"
#include "game/leisure/laundry_staff_manager.h"
#include "game/leisure/laundryman.h"
#include "game/leisure/leisure_tile.h"
#include "game/leisure/pool_customer_manager.h"
#include "game/leisure/pool_manager.h"
#include "game/player/layers.h"
#include "game/player/player_interaction.h"
#include "game/player/surroundings.h"
#include "game/progression/game_objective_manager.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/progression/level_manager.h"
#include "game/progression/tutorial_guide.h"
#include "game/progression/tutorial_types.h"
#include "game/staff/employee_manager.h"
#include "game/ui/area_progress_bar.h"
#include "game/ui/hud_messages.h"
#include "game/ui/pop_up_queue.h"
#include "game/ui/ui_controller.h"
#include "support/belongings.h"
#include "support/errands.h"
#include "support/grown_game.h"
#include "support/novice.h"
#include "support/story.h"
#include "support/stranger.h"

namespace {

constexpr ItemKey kBucketCounter{CategoryName::Laundary, 0, 0};
constexpr ItemKey kWasher{CategoryName::Laundary, 1, 0};
constexpr ItemKey kDryer{CategoryName::Laundary, 2, 0};
constexpr ItemKey kCleanRack{CategoryName::Laundary, 3, 0};
constexpr ItemKey kTreadmill{CategoryName::Gym, 1, 0};
constexpr ItemKey kBenchPress{CategoryName::Gym, 1, 1};
constexpr ItemKey kPullDown{CategoryName::Gym, 1, 2};
constexpr ItemKey kDumbbells{CategoryName::Gym, 1, 4};
constexpr ItemKey kFloorPaint{CategoryName::Gym, 0, 0};
constexpr ItemKey kLounger{CategoryName::Pool, 2, 0};

constexpr std::string_view kPoolCounterLine =
    "Swimmers pay on their own at the Pool Counter under PAY HERE, on your right as you come in";

PreparedSave WellOff(std::string_view name) {
    PreparedSave save = PreparedSave::Named(name);
    save.Edit<GameData>(GameData::kRecordName, [](GameData& data) {
        data.playerCash = 30000;
        data.playerLevel = 12;
    });
    return save;
}

/// With every objective before this one done, so that it is the one the player is on.
PreparedSave AtObjective(PreparedSave save, bool isBeach, std::string_view objectiveId) {
    save.Edit<ObjectivesSavableData>("ObjectivesData", [&](ObjectivesSavableData& data) {
        data.completedObjectiveIds.clear();
        data.currentObjectiveTasks.clear();
        for (const GameObjective& objective : LoadObjectives(isBeach)) {
            if (objective.objectiveId == objectiveId) {
                data.currentObjectiveId = objective.objectiveId;
                break;
            }
            data.completedObjectiveIds.push_back({objective.objectiveId});
        }
    });
    return save;
}

bool IsDone(std::string_view taskId) {
    return GameObjectiveManager::instance->isCurrentSubTaskObjectiveComplete(taskId);
}

/// A picture's name, told apart by the map.
std::string MapPicture(std::string_view what) {
    return fmt::format("leisure_{}_{}", IsOnBeach() ? "ship" : "desert", what);
}

/// Flips a business's switch on the computer's home page.
void SwitchOn(Player& player, std::string_view name, BusinessKind kind) {
    player.Tap(Key::Tab).Press("Computer/TabHome").Wait(0.3f).Press(std::string(name)).Wait(0.3f);
    player.Picture("leisure_switches").Press("Computer/CloseComputer");
    EXPECT_TRUE(Businesses::IsOpen(kind));
}

/// Buys the laundry and sets out its four pieces.
LaundaryManager& SetUpLaundry(Player& player) {
    Order(player, {kBucketCounter, kWasher, kDryer, kCleanRack});
    const int cash = Cash();
    player.WalkTo("Laundry/LockBoard", 4).Click();
    LaundaryManager& laundry = *LaundaryManager::instance;
    EXPECT_TRUE(laundry.IsPurchased());
    EXPECT_EQ(Cash(), cash - laundry.basePrice);
    ClearAway(player, "Laundry/Litter");
    ClearAway(player, "Laundry/DustPatches");
    player.WaitUntil(
        "the order is delivered", [] { return InInventory(kCleanRack) == 1; }, 180);
    TakeOut(player, kBucketCounter);
    PutDown(player, "Laundry", {1, 0, 6.5f});
    EXPECT_TRUE(player.Reads("Use the Store to order Washing Machine"));
    TakeOut(player, kWasher);
    PutDown(player, "Laundry", {-2.5f, 0, 10.5f});
    TakeOut(player, kDryer);
    PutDown(player, "Laundry", {-1.2f, 0, 10.5f});
    EXPECT_TRUE(player.Reads("Use the Store to order Racks To Place Clean Clothes"));
    TakeOut(player, kCleanRack);
    PutDown(player, "Laundry", {3.5f, 0, 10.6f});
    EXPECT_TRUE(laundry.IsReadyForStaff());
    return laundry;
}

LaundaryMachines& MachineOf(const LaundaryManager& laundry, bool washer) {
    for (const Ref<LaundaryMachines>& machine : laundry.laundaryMachines) {
        if (machine->IsWasher() == washer) {
            return *machine;
        }
    }
    throw std::logic_error("no such machine");
}

/// Washes, dries and racks the first bucket on the counter, and hands it to its customer once they are back.
void ServeByHand(Player& player, LaundaryManager& laundry) {
    player.WaitUntil(
        "a bucket is on the counter", [&] { return laundry.dirtyClothCounters.at(0)->IsAnyBucketPlaced(); }, 90);
    const Ref<LaundaryBucket> bucket = laundry.laundaryBuckets.at(0);
    player.WalkTo(*bucket).Click().WaitUntil(
        "the bucket is in hand", [&] { return HeldItem() == bucket->GetObject(); }, 3);

    // In hand it is drawn over the world, as the hand's tools are, so that the washer before it never shows through.
    const auto isDrawnOver = [&] {
        return std::ranges::all_of(bucket->GetObject().GetAllInChildren<MeshRenderer>(), [](const MeshRenderer* part) {
            return (Camera::Main()->overlayLayers & layers::Bit(part->GetObject().Layer())) != 0;
        });
    };
    EXPECT_TRUE(isDrawnOver());
    LaundaryMachines& washer = MachineOf(laundry, true);
    player.WalkTo(washer, 1.6f).AimAt(washer).Picture("leisure_bucket_at_the_washer").Click();
    EXPECT_FALSE(isDrawnOver());
    EXPECT_EQ(washer.currentStatus, LaundaryMachines::MachineStatus::Working);
    player.Picture("leisure_washing");
    player.WaitUntil(
        "the clothes are washed", [&] { return washer.machineDisplayText->text == "CLOTHES WASHED"; }, 30);
    player.Wait(0.3f).Click().WaitUntil(
        "the bucket is in hand", [] { return bool(HeldItem()); }, 3);
    EXPECT_EQ(bucket->currentStatus, BucketStatus::Wet);

    LaundaryMachines& dryer = MachineOf(laundry, false);
    player.WalkTo(dryer).Click();
    player.WaitUntil(
        "the clothes are dried", [&] { return dryer.machineDisplayText->text == "CLOTHES DRIED"; }, 30);
    player.Wait(0.3f).Click().WaitUntil(
        "the bucket is in hand", [] { return bool(HeldItem()); }, 3);
    EXPECT_EQ(bucket->currentStatus, BucketStatus::Ready);

    player.WalkTo(*laundry.cleanClothRacks.at(0)).Click();
    EXPECT_FALSE(HeldItem());
    const Ref<LaundaryCustomer> customer = bucket->laundaryCustomer;
    player.WaitUntil(
        "the customer is back at the desk", [&] { return customer->AvailableAtCounter(); }, 40);
    player.WalkTo(*bucket).Click().WaitUntil(
        "the bucket is in hand", [] { return bool(HeldItem()); }, 3);
    const int cash = Cash();
    const int xp = Record().mapXP;
    player.WalkTo(*customer).Click();
    EXPECT_EQ(Cash(), cash + laundry.washingProcessCost);
    EXPECT_EQ(Record().mapXP, xp + 10);
    EXPECT_FALSE(HeldItem());
}

/// The loose object of this item that stands furthest from the gym's machines: the one just put down outside.
Object* HeldOrLast(ItemKey item) {
    Object* found = nullptr;
    for (GymMachine* machine : Scene::FindAll<GymMachine>()) {
        if (machine->mainCat == item.category && machine->SubCatId == item.subCatId && machine->itemId == item.itemId &&
            !machine->IsPlacedRight()) {
            found = &machine->GetObject();
        }
    }
    return found;
}

/// Buys the gym, sets out its four machines, paints a tile and buys the first expansion.
GymManager& SetUpGym(Player& player) {
    Order(player, {kTreadmill, kTreadmill, kBenchPress, kPullDown, kDumbbells, kFloorPaint});
    player.WalkTo("Gym/LockBoard", 4).Click();
    GymManager& gym = *GymManager::instance;
    EXPECT_TRUE(gym.IsPurchased());
    ClearAway(player, "Gym/Litter");
    ClearAway(player, "Gym/DustPatches");
    player.WaitUntil(
        "the order is delivered", [] { return InInventory(kFloorPaint) == 1; }, 180);
    const Vec3 places[] = {{-3.2f, 0, 5.4f}, {-0.9f, 0, 5.4f}, {1.4f, 0, 5.6f}, {-1.2f, 0, 2.4f}};
    const ItemKey machines[] = {kTreadmill, kBenchPress, kPullDown, kDumbbells};
    for (int i = 0; i < 4; ++i) {
        TakeOut(player, machines[i]);
        PutDown(player, "Gym", places[i]);
    }
    EXPECT_TRUE(gym.IsReadyForStaff());
    EXPECT_EQ(gym.Status(), LeisureStatus::Ready);

    // A second treadmill, thrown down loose and sold there, takes nothing from the one in the gym.
    TakeOut(player, kTreadmill);
    player.Tap(Key::Q).Wait(1.5f);
    const int cash = Cash();
    player.AimAt(*HeldOrLast(kTreadmill)).Wait(0.2f).Tap(Key::X);
    player.WaitUntil(
        "the loose treadmill is sold", [&] { return Cash() != cash; }, 15);
    player.WaitUntil(
        "the sell machine is put away", [] { return !HeldTool(); }, 10);
    EXPECT_EQ(gym.AnyRemainingItemToPlace(), -1);
    EXPECT_EQ(gym.Status(), LeisureStatus::Ready);
    TakeOut(player, kFloorPaint);
    PaintTile& tile = *gym.floorTilesParent->Child(3).Get<PaintTile>();
    player.WalkTo(tile).Wait(0.3f).Picture("leisure_gym_paint").Click();
    EXPECT_EQ(gym.gymSaveableData->floorTilesTextureIds.at(3), 0);
    player.Tap(Key::Q).Wait(0.5f);
    const int beforeExpansion = Cash();
    player.WalkTo("Gym/Expansion0/ExpansionBoard", 3).Click();
    EXPECT_TRUE(gym.expansions.at(0).isActive);
    EXPECT_EQ(Cash(), beforeExpansion - gym.expansions[0].expensionCost);
    return gym;
}

/// Accepts the next gym customer at the reception, and follows it through its visit.
void ServeGymCustomer(Player& player, GymManager& gym) {
    GymCustomerManager& customers = *gym.gymCustomerManager;
    player.WaitUntil(
        "a customer is at the counter", [&] { return bool(customers.GetCustomerAtCounter()); }, 90);
    player.WalkTo("Gym/gym_computer").Click().WaitToSee("GymReceptionPanel", 3).Wait(0.5f);
    player.Picture(MapPicture("gym_reception"));
    const Ref<GymCustomer> customer = customers.GetCustomerAtCounter();
    const int cash = Cash();
    const int xp = Record().mapXP;
    // The card says what the customer pays on Accept: the daily fee and the membership are its two shares.
    EXPECT_TRUE(player.Reads("Pays in all $"));
    EXPECT_EQ(player.TextOf("GymReceptionPanel/Customer/PaidFee"), "10");
    EXPECT_EQ(player.TextOf("GymReceptionPanel/Customer/DailyFee"), "3");
    EXPECT_EQ(player.TextOf("GymReceptionPanel/Customer/MembershipFee"), "7");
    player.Press("GymReceptionPanel/Accept").Wait(2);
    EXPECT_EQ(Cash(), cash + 10);
    EXPECT_EQ(Record().mapXP, xp + 2);
    // Beside the pop-ups' bare figures, the money line says what was paid and for what.
    EXPECT_TRUE(player.Reads("A member paid $10 for the gym"));
    player.Picture(MapPicture("gym_paid"));
    // Esc leaves the counter, as at every other counter, and does not pause the game.
    player.Tap(Key::Escape).Wait(1.5f);
    EXPECT_FALSE(player.Sees("GymReceptionPanel"));
    EXPECT_FALSE(player.Sees("PausePanel"));
    player.WaitUntil(
        "the customer trains", [&] { return customer->customerStatus == GymCustomerStatus::DoingExcercise; }, 30);
    player.Wait(3).PictureFrom(MapPicture("gym"), gym.GetObject().ToWorld({5, 2.4f, 0.8f}),
                               gym.GetObject().ToWorld({-1.5f, 0.8f, 5}));
    player.WaitUntil(
        "the customer leaves", [&] { return customer->customerStatus == GymCustomerStatus::Leaving; }, 100);
}

/// Waits for a customer to train on a machine of this kind.
template <class Machine>
Ref<GymCustomer> CustomerTrainingOn(Player& player, std::string_view what) {
    Ref<GymCustomer> found;
    player.WaitUntil(
        what,
        [&] {
            for (const Ref<GymCustomer>& customer : GymCustomerManager::instance->customersList) {
                if (customer && customer->customerStatus == GymCustomerStatus::DoingExcercise &&
                    dynamic_cast<Machine*>(customer->currentMachine.Get())) {
                    found = customer;
                }
            }
            return bool(found);
        },
        600);
    player.Wait(1);
    if (!found || found->customerStatus != GymCustomerStatus::DoingExcercise) {
        player.Fail(fmt::format("{}, but not for a second", what));
    }
    return found;
}

/// Waits for a customer to run on the treadmill, and sees it run on the spot on the belt, not stand inside the machine.
void WatchTreadmillRunner(Player& player) {
    const Ref<GymCustomer> runner = CustomerTrainingOn<TreadmillMachine>(player, "a customer runs on the treadmill");
    const Object& treadmill = runner->currentMachine->GetObject();
    // The belt's top, and half of its width and length, as the model draws it.
    constexpr float kBeltTop = 0.185f;
    constexpr Vec3 kBeltHalf{0.3f, 0, 0.75f};
    const Vec3 feet = treadmill.ToLocal(runner->Position());
    EXPECT_NEAR(feet.y, kBeltTop, 0.02f) << "the runner's feet are not on the belt";
    EXPECT_LE(std::abs(feet.x), kBeltHalf.x);
    EXPECT_LE(std::abs(feet.z), kBeltHalf.z);
    // Its legs run though it goes nowhere.
    EXPECT_EQ(runner->GetObject().Find("Stride")->Get<Animator>()->State(), "Run") << "the runner stands on the belt";
    player.PictureFrom(MapPicture("gym_treadmill"), treadmill.ToWorld({1.8f, 1.9f, 1.6f}),
                       treadmill.ToWorld({0, 0.9f, 0}));
}

/// Waits for a customer on the bench press, and sees it lie on the pad with its head under the rack, pressing a bar
/// held across its hands.
void WatchBenchPresser(Player& player) {
    const Ref<GymCustomer> lifter = CustomerTrainingOn<BenchPressMachine>(player, "a customer lifts on the bench");
    const Object& bench = lifter->currentMachine->GetObject();
    const Object& figure = lifter->GetObject();
    // The pad's top and its ends along the bench, and the uprights' distance from its middle, as the model draws them;
    // and how far the crown is from the neck and the hips' joint above the back.
    constexpr float kPadTop = 0.52f;
    constexpr float kPadBack = -0.3f;
    constexpr float kPadFront = 0.9f;
    constexpr float kUprights = 0.5f;
    constexpr float kHeadHeight = 0.35f;
    constexpr float kHipsDepth = 0.12f;
    const Object& neck = *figure.Find("Head");
    const Vec3 head = bench.ToLocal(neck.Position());
    const Vec3 crown = bench.ToLocal(neck.Position() + neck.Up() * kHeadHeight);
    const Vec3 hips = bench.ToLocal(figure.Find("Hips")->Position());
    EXPECT_LT(std::abs(head.x), kUprights);
    EXPECT_GT(head.z, kPadBack) << "the neck is off the pad";
    EXPECT_GT(crown.z, kPadBack - kHeadHeight) << "the head sticks out behind the rack";
    EXPECT_LT(head.z, hips.z) << "the lifter lies the wrong way round";
    EXPECT_LT(hips.z, kPadFront) << "the hips are off the pad";
    EXPECT_NEAR(hips.y - kHipsDepth, kPadTop, 0.05f) << "the lifter does not lie on the pad";
    EXPECT_EQ(figure.Find("Stride")->Get<Animator>()->State(), "Lie");
    // The bar lies across the bench, above the chest.
    const auto bar = figure.Find("Bar");
    ASSERT_TRUE(bar);
    EXPECT_GT(std::abs(Dot(bar->Right(), bench.Right())), 0.95f) << "the bar is not held across";
    EXPECT_GT(bench.ToLocal(bar->Position()).y, hips.y);
    player.PictureFrom(MapPicture("gym_bench_press"), bench.ToWorld({0.6f, 1.6f, 2.6f}), bench.ToWorld({0, 0.6f, 0}));
}

/// Buys the pool, drains it, sets out its loungers, buys its counter and fills it.
PoolManager& SetUpPool(Player& player) {
    Order(player, {kLounger, kLounger, kLounger, kLounger});
    PoolManager& pool = *PoolManager::instance;
    player.WalkTo("Pool/LockBoard", 4).Click();
    EXPECT_TRUE(pool.IsPurchased());
    ClearAway(player, "Pool/Litter");
    ClearAway(player, "Pool/DustPatches");
    player.WalkTo("Pool/DrainValve");
    EXPECT_TRUE(player.Reads("Empty The Dirty Pool"));
    player.Click();
    EXPECT_EQ(pool.Water(), PoolWaterStatus::Empty);
    player.WaitToRead("The Pool Is Now Empty.", 5);
    player.WaitUntil(
        "the order is delivered", [] { return InInventory(kLounger) == 4; }, 180);
    const Vec3 places[] = {{-5.6f, 0, 12}, {-4.6f, 0, 12}, {4.6f, 0, 12}, {5.6f, 0, 12}};
    for (const Vec3& place : places) {
        TakeOut(player, kLounger);
        PutDown(player, "Pool", place);
    }
    EXPECT_TRUE(player.Reads("Purchase Pool Counter"));
    const int cash = Cash();
    player.WalkTo("Pool/PoolCounter").Click();
    EXPECT_EQ(Cash(), cash - pool.counterPrice);
    // Bought, the counter is the swimmers' own: it is named, and offers the player nothing to tap.
    player.Frames(2);
    EXPECT_TRUE(player.Reads("Pool Counter"));
    EXPECT_FALSE(player.Sees("InteractButton"));
    player.WalkTo("Pool/FillValve").Click();
    EXPECT_EQ(pool.Status(), LeisureStatus::Ready);
    EXPECT_EQ(player.Toast(), "Pool is Ready");
    return pool;
}

/// Follows a swimmer from the counter into the water.
void WatchSwimmer(Player& player, PoolManager& pool) {
    const int cash = Cash();
    player.WaitUntil(
        "a swimmer has paid", [&] { return Cash() > cash; }, 60);
    EXPECT_EQ(Cash(), cash + 5);
    player.Wait(12).PictureFrom(MapPicture("pool"), pool.GetObject().ToWorld({6, 3.5f, 0.4f}),
                                pool.GetObject().ToWorld({0, 0.5f, 10}));
}

void WatchVideo(Player& player) {
    player.WaitToSee("HouseVideo", 3).WaitUntil("the video ends", [&] { return !player.Sees("HouseVideo"); }).Wait(3);
}

void HireForVideos(Player& player, const std::string& station, EmployeeType kind) {
    while (!EmployeeManager::Instance->IsAnyEmployeeExist(kind)) {
        WatchVideo(player.WalkTo(station).Wait(0.5f).PressText("Watch"));
    }
}

/// With a laundryman and a receptionist hired, the next order is washed, dried, racked and handed over unaided.
void LeaveLaundryToStaff(Player& player, LaundaryManager& laundry) {
    HireForVideos(player, "Laundry/HireLaundryman", EmployeeType::Laundryman);
    HireForVideos(player, "Laundry/HireLaundryReceptionist", EmployeeType::LaundryReceptionist);
    const int served = laundry.ServedCustomerCount();
    const int cash = Cash();
    player.WalkTo(laundry.GetObject().ToWorld({0, 0, 2.5f}));
    // The line speaks only of work that is the empty-handed player's to do, never of what the laundryman has taken on.
    const auto isUnclaimed = [&](LaundaryMachines::MachineStatus status, bool washer) {
        return std::ranges::any_of(laundry.laundaryMachines, [&](const Ref<LaundaryMachines>& machine) {
            return machine->IsWasher() == washer && machine->currentStatus == status && !machine->isOccupied;
        });
    };
    int misled = 0;
    player.WaitUntil(
        "the staff have served the next order",
        [&] {
            using enum LaundaryMachines::MachineStatus;
            misled += player.Reads("Get Clean Clothes From Washer") && !isUnclaimed(TaskComplete, true);
            misled += player.Reads("Get Dry Clothes From Dryer") && !isUnclaimed(TaskComplete, false);
            return laundry.ServedCustomerCount() > served;
        },
        240);
    EXPECT_EQ(misled, 0) << "frames on which the line sent the player to a machine that the laundryman holds";
    EXPECT_GE(Cash(), cash + laundry.washingProcessCost);

    // Frozen in the middle of a job, a laundryman lets all of it go: nobody is kept from the bucket or its machines.
    const Ref<Laundryman> laundryman = Scene::FindAll<Laundryman>().at(0);
    player.WaitUntil(
        "the laundryman takes a job", [&] { return bool(laundryman->currentBucketRef); }, 240);
    const Ref<LaundaryBucket> bucket = laundryman->currentBucketRef;
    player.Press("ComputerButton").Press("Computer/TabManagement").Press("StaffTab").Press("LaundrymanDept");
    player.Press("Freeze").Wait(0.5f).Press("CloseComputer");
    EXPECT_TRUE(laundryman->IsSuspended());
    EXPECT_FALSE(laundryman->currentBucketRef);
    if (bucket) {
        EXPECT_FALSE(bucket->isOccupied);
        EXPECT_FALSE(bucket->GetObject().IsWithin(laundryman->GetObject()));
    }
    for (const Ref<LaundaryMachines>& machine : laundry.laundaryMachines) {
        EXPECT_FALSE(machine->isOccupied);
    }
}

} // namespace

TEST(PlayLeisure, TheLaundryWashesDriesAndHandsBackABucketOnTheDesert) {
    // The tutorial offers the laundry once the gas station is open, and the gym once the laundry is.
    PreparedSave save = WellOff("desert_after_tutorial");
    save.Edit<GameData>(GameData::kRecordName, [](GameData& data) { data.stationOpenStatus = true; });
    save.Edit<TutorialSavable>(TutorialSavable::kFileName, [](TutorialSavable& tutorial) {
        for (TutorialSavableArea& area : tutorial.areas) {
            area.isTutorialCompleted &= area.areaId != "Laundry" && area.areaId != "Gym";
        }
    });
    Player player = Begin(AtObjective(save, false, "Objective_Laundry_1"));
    player.WaitToRead("Travellers need clean clothes", 10).Picture("leisure_lesson");
    LaundaryManager& laundry = SetUpLaundry(player);
    SwitchOn(player, "LaundrySwitch", BusinessKind::Laundary);
    EXPECT_TRUE(IsDone("OpenLaundry"));
    player.WaitToRead("Guests want to keep fit", 10);
    ServeByHand(player, laundry);
    LeaveLaundryToStaff(player, laundry);
    player.PictureFrom("leisure_laundry", laundry.GetObject().ToWorld({4.5f, 2.6f, 1}),
                       laundry.GetObject().ToWorld({-1, 0.6f, 8}));

    // The cleared litter stays cleared, and the pieces stand where they were put.
    player.Restart();
    LaundaryManager& again = *LaundaryManager::instance;
    EXPECT_FALSE(player.Sees("Laundry/Litter/Trash"));
    EXPECT_FALSE(player.Sees("Laundry/DustPatches/Dust"));
    EXPECT_EQ(again.laundaryMachines.size(), 2u);
    EXPECT_TRUE(again.IsReadyForStaff());
    EXPECT_TRUE(again.IsBusinessOpend());
}

TEST(PlayLeisure, TheGymIsSetUpAndServesACustomerOnTheDesert) {
    Player player = Begin(AtObjective(WellOff("desert_after_tutorial"), false, "Objective_Gym_1"));
    GymManager& gym = SetUpGym(player);
    for (const char* task :
         {"OpenGym", "pulldownmachine", "tredmillmachine", "benchpressmachine", "gymmachines", "GymRdy"}) {
        EXPECT_TRUE(IsDone(task)) << task;
    }
    EXPECT_FALSE(IsDone("SrvGymCustmr"));
    player.Picture("leisure_gym_objective");
    SwitchOn(player, "GymSwitch", BusinessKind::Gym);
    ServeGymCustomer(player, gym);
    // A receptionist, offered from its own department's level, signs the next customer in alone.
    HireForVideos(player, "Gym/HireGymReceptionist", EmployeeType::GymReceptionist);
    const int served = gym.ServedCustomerCount();
    player.WaitUntil(
        "the receptionist signs a customer in", [&] { return gym.ServedCustomerCount() > served; }, 120);
    WatchTreadmillRunner(player);
    WatchBenchPresser(player);

    // A customer back for another visit is waited for like a new one.
    GymCustomerManager& customers = *gym.gymCustomerManager;
    std::vector<Ref<GymCustomer>> arrivals;
    Ref<GymCustomer> previous;
    player.WaitUntil(
        "a customer comes back to the counter",
        [&] {
            const Ref<GymCustomer> atCounter = customers.GetCustomerAtCounter();
            if (!atCounter || atCounter == previous) {
                return false;
            }
            previous = atCounter;
            const bool isBack = std::ranges::find(arrivals, atCounter) != arrivals.end();
            arrivals.push_back(atCounter);
            return isBack;
        },
        900);
    // The HUD's alert counts everybody who has reached the queue, the customer who has come back among them.
    int queued = 0;
    for (const CounterPoint& slot : customers.counterQueue.slots) {
        const Ref<GymCustomer> customer = slot.queCustomerRef.As<GymCustomer>();
        queued += customer && (customer->customerStatus == GymCustomerStatus::InQueue ||
                               customer->customerStatus == GymCustomerStatus::AtCounter);
    }
    EXPECT_EQ(customers.customersInWaiting, queued);

    player.Restart();
    GymManager& again = *GymManager::instance;
    EXPECT_TRUE(again.expansions.at(0).isActive);
    EXPECT_FALSE(player.Sees("Gym/Expansion0/ExpansionBoard"));
    EXPECT_EQ(again.floorTilesParent->Child(3).Get<PaintTile>()->itemId, 0);
    EXPECT_EQ(GymMachineManager::instance->gymMachines.size(), 4u);
    EXPECT_FALSE(player.Sees("Gym/Litter/Trash"));
    EXPECT_TRUE(again.IsBusinessOpend());
}

/// Once the player lets a customer in, that one still holds the counter for a moment as they go, while the next stands
/// in line behind them: the panel says that the next one waits, and that they are on the way only while they walk up.
TEST(PlayLeisure, TheGymCountersPanelSaysOnTheWayOnlyWhileTheNextCustomerWalksUp) {
    Player player = GrownGame("Desert", WithoutInterstitials(), true);
    Novice(player).Settle();
    const CounterQueue& queue = GymCustomerManager::instance->counterQueue;
    const auto holder = [&](size_t slot) { return queue.slots.at(slot).queCustomerRef.As<GymCustomer>(); };
    player.Tap(Key::M).Wait(0.4f).Press("FastTravelPanel/Gym").Wait(1);
    // At the counter first: a machine free as the player walks up may be taken by the time that they are there.
    player.WalkTo("Gym/gym_computer").Click().WaitToSee("GymReceptionPanel", 3);
    player.WaitUntil(
        "a customer at the counter with a machine free for them, and the next in line behind",
        [&] {
            return holder(0) && holder(0)->IsAtCounter() && GymMachineManager::instance->GetFreeMachine(*holder(0)) &&
                   holder(1) && holder(1)->customerStatus == GymCustomerStatus::InQueue &&
                   player.Sees("GymReceptionPanel/Accept");
        },
        300);
    const Ref<GymCustomer> letIn = holder(0);
    player.Press("GymReceptionPanel/Accept").Frames(1);

    // Where each of the others in line stood a frame ago; the one let in walks off meanwhile.
    std::vector<Vec3> were;
    bool toldToWait = false;
    for (const float start = Time::Now(); Time::Now() - start < 4 && !player.Sees("GymReceptionPanel/Accept");) {
        std::vector<Vec3> are;
        for (const CounterPoint& slot : queue.slots) {
            are.push_back(slot.queCustomerRef && slot.queCustomerRef != letIn ? slot.queCustomerRef->Position()
                                                                              : Vec3{});
        }
        bool isSomebodyWalking = were.size() != are.size();
        for (size_t slot = 0; slot < were.size() && !isSomebodyWalking; ++slot) {
            isSomebodyWalking = Distance(were[slot], are[slot]) > 0.001f;
        }
        if (player.Reads("The next customer is on the way to the counter")) {
            EXPECT_TRUE(isSomebodyWalking) << "on the way while the next customer stands still";
        }
        toldToWait = toldToWait || player.Reads("The next customer waits in line and steps up in a moment");
        were = std::move(are);
        player.Frames(1);
    }
    EXPECT_TRUE(toldToWait) << "the panel says that the next customer waits in line";
    player.WaitToSee("GymReceptionPanel/Accept", 10);
    player.Press("GymReceptionPanel/Leave").Wait(1.5f);
}

/// A customer who comes in just as the queue moves up, while the one let in still holds the counter, walks up to the
/// counter itself, where the panel offers them as soon as they stand there: they went to the place behind it that they
/// came for, and stood there while the next to come took it too.
TEST(PlayLeisure, TheGymCustomerWhoComesInAsTheQueueMovesWalksUpToTheCounter) {
    Player player = GrownGame("Desert", WithoutInterstitials(), true);
    Novice(player).Settle();
    GymCustomerManager& customers = *GymCustomerManager::instance;
    const CounterQueue& queue = customers.counterQueue;
    const auto holder = [&](size_t slot) { return queue.slots.at(slot).queCustomerRef.As<GymCustomer>(); };
    player.Tap(Key::M).Wait(0.4f).Press("FastTravelPanel/Gym").Wait(1);
    // Nobody else comes meanwhile, so that the next one comes at the moment that the story opens the gym's door.
    customers.startSpawning = false;
    player.WalkTo("Gym/gym_computer").Click();
    player.WaitUntil(
        "one customer alone at the counter, with a machine free for them",
        [&] {
            return holder(0) && holder(0)->IsAtCounter() && GymMachineManager::instance->GetFreeMachine(*holder(0)) &&
                   !holder(1) && player.Sees("GymReceptionPanel/Accept");
        },
        300);
    const Ref<GymCustomer> letIn = holder(0);
    player.Press("GymReceptionPanel/Accept").Wait(0.5f);
    ASSERT_EQ(holder(0), letIn) << "the one let in no longer holds the counter as they go";
    customers.OnOpenGym(true);
    player.Frames(2);
    const Ref<GymCustomer> next = holder(1);
    ASSERT_TRUE(next) << "nobody comes in behind the one let in";
    customers.startSpawning = false;
    player.WaitUntil(
        "the next customer stands at the counter", [&] { return next->IsAtCounter(); }, 30);
    EXPECT_LT(Distance(next->Position(), queue.slots.at(0).queuePoint->Position()), 0.2f)
        << "the customer at the counter stands a place back";
    player.Wait(0.3f);
    EXPECT_TRUE(player.Sees("GymReceptionPanel/Accept"));
    EXPECT_FALSE(player.Reads("The next customer is on the way to the counter"));
    player.Picture("leisure_gym_next_at_the_counter");
    customers.OnOpenGym(true);
    player.Press("GymReceptionPanel/Leave").Wait(1.5f);
}

/// The player at the counter lets members in until every machine is taken. Accept then says beside its refusal what the
/// customer waits for and how long, the customer's card stays up meanwhile, and once the machine frees within the time
/// said, the next Accept lets the customer in and they pay.
TEST(PlayLeisure, TheGymCounterSaysHowLongACustomerWaitsForAMachine) {
    Player player = GrownGame("Desert", WithoutInterstitials(), true);
    Novice(player).Settle();
    GymCustomerManager& customers = *GymCustomerManager::instance;
    FastTravelTo(player, "Gym");
    player.WalkTo("Gym/gym_computer").Click().WaitToSee("GymReceptionPanel", 3);
    // Each customer for whom a machine is free is let in, until one stands at the counter for whom none is.
    Ref<GymCustomer> waiting;
    for (const float start = Time::Now(); !waiting && Time::Now() - start < 400; player.Frames(1)) {
        const Ref<GymCustomer> atCounter = customers.GetCustomerAtCounter();
        if (!atCounter || !player.Sees("GymReceptionPanel/Accept")) {
            continue;
        }
        if (GymMachineManager::instance->GetFreeMachine(*atCounter)) {
            player.Press("GymReceptionPanel/Accept");
        } else {
            waiting = atCounter;
        }
    }
    ASSERT_TRUE(waiting) << "no customer came to the counter with every machine taken";
    player.Press("GymReceptionPanel/Accept").Frames(2);
    EXPECT_TRUE(player.Toast().starts_with("No Free Machine Available! ")) << player.Toast();
    // The panel keeps the customer's card, and says under it when the machine frees.
    EXPECT_EQ(player.TextOf("GymReceptionPanel/Customer/Name"), waiting->customerName);
    EXPECT_EQ(player.TextOf("GymReceptionPanel/Customer/PaidFee"), "10");
    // While the members on the machines have yet to start, it says how long they train; then when the first is done.
    const std::regex freesIn("the next frees in (\\d+):(\\d\\d)");
    std::string said;
    std::smatch shown;
    player.WaitUntil(
        "the panel says when the next machine frees",
        [&] {
            said = player.TextOf("GymReceptionPanel/Customer/MachineWait");
            return std::regex_search(said, shown, freesIn);
        },
        20);
    EXPECT_TRUE(said.ends_with("Another machine lets more train at once")) << said;
    player.Picture("leisure_gym_waits_for_a_machine");
    const float saidSeconds = float(std::stoi(shown[1]) * 60 + std::stoi(shown[2]));
    const float start = Time::Now();
    player.WaitToRead("A machine is free now: press Accept", saidSeconds + 3);
    EXPECT_LE(Time::Now() - start, saidSeconds + 2) << "the machine freed later than the panel said";
    EXPECT_EQ(customers.GetCustomerAtCounter(), waiting);
    EXPECT_EQ(player.TextOf("GymReceptionPanel/Customer/Name"), waiting->customerName);
    const int cash = Cash();
    player.Press("GymReceptionPanel/Accept").Wait(1);
    EXPECT_EQ(Cash(), cash + 10);
    EXPECT_NE(waiting->customerStatus, GymCustomerStatus::AtCounter);
    player.Press("GymReceptionPanel/Leave").Wait(1.5f);
}

TEST(PlayLeisure, ThePoolIsPreparedAndTakesASwimmerOnTheDesert) {
    Player player = Begin(AtObjective(WellOff("desert_after_tutorial"), false, "Objective_Pool_1"));
    PoolManager& pool = SetUpPool(player);
    EXPECT_TRUE(GameObjectiveManager::instance->IsObjectiveCompleted("Objective_Pool_1"));
    player.WaitToSee("RewardPanel", 3).Wait(2.1f).Press("RewardPanel/Next");
    // Open, the line says that the pool serves itself, and where, by the name that the counter reads walked up to.
    player.WalkTo("Pool/PoolCounter").Frames(2).Picture("pool_counter_walked_up_to");
    EXPECT_TRUE(player.Reads("Pool Counter"));
    EXPECT_EQ(Stranger::AreaLine(), kPoolCounterLine);
    // Nothing is pressed there, and nothing says so: the name bears no hand, and no button to press shows.
    EXPECT_FALSE(UIController::instance->messages->hoverIcon->IsActive());
    EXPECT_FALSE(player.Sees("InteractButton"));
    player.PictureFrom("pool_counter_by_the_gate", pool.GetObject().ToWorld({1.5f, 1.8f, -2.5f}),
                       pool.GetObject().ToWorld({4.6f, 1.4f, 2.2f}));
    WatchSwimmer(player, pool);

    player.Restart();
    PoolManager& again = *PoolManager::instance;
    EXPECT_EQ(again.Water(), PoolWaterStatus::Filled);
    EXPECT_EQ(again.Status(), LeisureStatus::Ready);
    EXPECT_FALSE(player.Sees("Pool/Litter/Trash"));
    EXPECT_TRUE(again.IsBusinessOpend());
    // Its switch closes it and opens it again: on this map there is no voyage to wait for.
    player.Tap(Key::Tab).Press("Computer/TabHome").Wait(0.3f).Press("PoolSwitch").Wait(0.3f);
    EXPECT_FALSE(again.IsBusinessOpend());
    player.Press("PoolSwitch").Wait(0.3f).Press("Computer/CloseComputer");
    EXPECT_TRUE(again.IsBusinessOpend());
}

TEST(PlayLeisure, OnTheShipTheVoyageOpensAndClosesAllThree) {
    PreparedSave save = WellOff("beach_after_tutorial");
    save.Edit<CruiseSavableData>("_CruiseData", [](CruiseSavableData& cruise) {
        cruise.cruiseState = CruiseState::Voyage;
        cruise.remainingSeconds = 1200;
    });
    Player player = Begin(AtObjective(save, true, "Objective_Leisure_1"));
    // The voyage under way opens nothing that has not been bought.
    EXPECT_FALSE(Businesses::IsOpen(BusinessKind::Laundary));
    EXPECT_FALSE(Businesses::IsOpen(BusinessKind::Gym));
    EXPECT_FALSE(Businesses::IsOpen(BusinessKind::Pool));
    // Passengers ask for what the ship lacks, say what it is when looked at, and stop asking once it has it.
    const std::pair<const char*, const char*> wishes[] = {
        {"Laundry/AskingPassenger", "I need to wash dirty clothes!"},
        {"Gym/AskingPassenger", "I want to work out, but there is no gym!"},
        {"Pool/AskingPassenger", "I want to swim, but the pool is not ready!"},
    };
    for (const auto& [asking, wish] : wishes) {
        ASSERT_TRUE(player.Sees(asking)) << asking;
        EXPECT_TRUE(player.WalkTo(asking, 3).Wait(0.5f).Reads(wish)) << asking;
    }
    player.WalkTo("Gym/AskingPassenger", 4).Wait(0.5f).Picture("leisure_ship_asking");
    SetUpLaundry(player);
    SetUpGym(player);
    EXPECT_TRUE(GameObjectiveManager::instance->IsOnlyThisSubTaskRemaining(kStartVoyageTask));
    SetUpPool(player);
    for (const char* asking : {"Laundry/AskingPassenger", "Gym/AskingPassenger", "Pool/AskingPassenger"}) {
        EXPECT_FALSE(player.Sees(asking)) << asking;
    }
    SwitchOn(player, "LaundrySwitch", BusinessKind::Laundary);
    SwitchOn(player, "GymSwitch", BusinessKind::Gym);
    ServeGymCustomer(player, *GymManager::instance);
    WatchSwimmer(player, *PoolManager::instance);
    player.WalkTo(LaundaryManager::instance->GetObject().ToWorld({0, 0, 3}))
        .AimAt(LaundaryManager::instance->GetObject().ToWorld({0, 1, 9}))
        .Wait(1);
    player.PictureFrom("leisure_ship_laundry", LaundaryManager::instance->GetObject().ToWorld({4.5f, 2.6f, 1}),
                       LaundaryManager::instance->GetObject().ToWorld({-1, 0.6f, 8}));

    player.Restart();
    for (const BusinessKind kind : {BusinessKind::Laundary, BusinessKind::Gym, BusinessKind::Pool}) {
        EXPECT_TRUE(Businesses::IsOpen(kind)) << RowOf(kind).wording.title;
    }
    player.WaitUntil(
        "the voyage ends", [] { return CruiseManager::instance->cruiseState != CruiseState::Voyage; }, 1500);
    for (const BusinessKind kind : {BusinessKind::Laundary, BusinessKind::Gym, BusinessKind::Pool}) {
        EXPECT_FALSE(Businesses::IsOpen(kind)) << RowOf(kind).wording.title;
    }
}

TEST(PlayLeisure, TheLaundrysHireStationsAppearWithTheLevelThatOpensThem) {
    constexpr ItemKey kChair{CategoryName::Furniture, 3, 0};
    PreparedSave save = WithBelongings(WellOff("desert_after_tutorial"), {{kChair}});
    save.Edit<GameData>(GameData::kRecordName, [](GameData& data) {
        data.playerLevel = 2;
        data.mapXP = LevelManager::XpToLeave(2) - 10;
    });
    Player player = Begin(save);
    EXPECT_FALSE(player.Sees("Laundry/HireLaundryman"));
    EXPECT_FALSE(player.Sees("Laundry/HireLaundryReceptionist"));

    // The XP of a chair set down in a room takes the player to the laundry staff's level, with no restart.
    player.WalkTo(player.Find("Room102").ToWorld({-1, 0, 3}));
    TakeOut(player, kChair);
    player.AimAt(player.Find("Room102").ToWorld({1, 0, 5})).Wait(0.8f).Click().Wait(1);
    player.WaitUntil(
        "the level is reached", [] { return Record().playerLevel == 3; }, 10);
    EXPECT_TRUE(player.Sees("Laundry/HireLaundryman"));
    EXPECT_TRUE(player.Sees("Laundry/HireLaundryReceptionist"));
}

namespace {

class PlayLeisureStaffed : public testing::TestWithParam<std::string> {};

/// The laundry's line while its laundrymen work and nothing of the player's is about.
constexpr std::string_view kLaundrymenAtWork =
    "Your laundrymen are at work: take a bucket from the Bucket Counter, not the Pick-Up Desk by the door, to wash one "
    "yourself";

/// Where a player stands to serve at the laundry's desk, behind its receptionist, and the height of a customer's chest.
constexpr float kBehindTheReceptionist = 1.1f;
constexpr float kChestHeight = 1.2f;

/// A bucket on the counter that nobody has claimed.
Ref<LaundaryBucket> WaitingBucket(const LaundaryManager& laundry) {
    for (const Ref<LaundaryBucket>& bucket : laundry.laundaryBuckets) {
        if (bucket->currentStatus == BucketStatus::Dirty && !bucket->isOccupied && bucket->bucketContainerRef) {
            return bucket;
        }
    }
    return nullptr;
}

/// At the laundry's only washer and dryer, which the laundryman keeps busy, what the player puts in stays theirs: he
/// leaves it, a busy machine says when it frees and keeps its next load for them, and a bucket in hand at a machine
/// whose clothes are done is put down with the key that the machine names, and the clothes taken out. Dry, it goes to
/// its customer across the receptionist, from behind the desk.
TEST_P(PlayLeisureStaffed, TheLaundrysMachinesKeepThePlayersLoadAndTheNextLoadForThem) {
    Player player = GrownGame(GetParam(), WithoutInterstitials(), true);
    LaundaryManager& laundry = *LaundaryManager::instance;
    player.WalkTo(laundry.dirtyClothCounters.at(0)->GetObject(), 3);
    player.WaitUntil(
        "a bucket waits on the counter", [&] { return bool(WaitingBucket(laundry)); }, 120);
    Ref<LaundaryBucket> load = WaitingBucket(laundry);
    player.WalkTo(*load).Click().WaitUntil(
        "the bucket is in hand", [&] { return HeldItem() == load->GetObject(); }, 3);

    const float start = Time::Now();
    while (load->currentStatus != BucketStatus::Ready) {
        ASSERT_LT(Time::Now() - start, 5 * 60) << "the load is not washed and dried within five minutes";
        LaundaryMachines& machine = MachineOf(laundry, load->currentStatus == BucketStatus::Dirty);
        player.WalkTo(machine).Wait(0.3f);
        if (player.Reads("Put your bucket down with Throw (Q)")) {
            player.Tap(Key::Q).Wait(1);
            EXPECT_FALSE(HeldItem()) << "the key that the machine names puts the bucket down";
            player.WalkTo(machine).Wait(0.3f).Click();
            ASSERT_TRUE(HeldItem<LaundaryBucket>()) << "the clothes come out into the player's hand";
            load = HeldItem<LaundaryBucket>();
            continue;
        }
        if (!player.Reads("Tap to Place Clothes In Machine")) {
            if (player.Reads("The next load is yours")) {
                EXPECT_TRUE(machine.IsNextLoadPlayers());
            }
            player.Wait(0.5f);
            continue;
        }
        // With the bucket in hand, the line says where it goes rather than where to take it from.
        EXPECT_EQ(Stranger::AreaLine(),
                  machine.IsWasher() ? "Put Your Bucket In The Washer" : "Put Your Bucket In The Dryer");
        player.Click().Wait(0.5f);
        ASSERT_EQ(machine.currentBucketRef, load);
        // The line follows the player's load, not the work that the staff see to meanwhile.
        EXPECT_EQ(Stranger::AreaLine(),
                  machine.IsWasher() ? "Wait For Your Load In The Washer" : "Wait For Your Load In The Dryer");
        // Aimed at while it runs, it tells one time, the one on its display, and a press there adds no second
        // message with a time of its own.
        player.Wait(1.2f).Click().Frames(2);
        const std::vector<std::string> texts = player.ScreenTexts();
        EXPECT_EQ(std::ranges::count_if(
                      texts, [](const std::string& text) { return text.find("Free in") != std::string::npos; }),
                  1)
            << fmt::format("{}", fmt::join(texts, " | "));
        const int left = machine.SecondsLeft();
        EXPECT_EQ(machine.machineDisplayText->text, fmt::format("{:02}:{:02}", left / 60, left % 60));
        EXPECT_TRUE(player.Reads(fmt::format("Free in {}:{:02}. Your load is in it", left / 60, left % 60)))
            << fmt::format("{}", fmt::join(texts, " | "));
        // Done, it waits for the player, who is about the laundry: the laundryman leaves it to them.
        player.WaitUntil(
            "the cycle is over", [&] { return machine.currentStatus == LaundaryMachines::MachineStatus::TaskComplete; },
            60);
        player.Wait(15);
        EXPECT_EQ(machine.currentBucketRef, load) << "the laundryman leaves the player's load in the machine";
        player.WalkTo(machine).Wait(0.3f);
        EXPECT_TRUE(player.Reads("Tap to Interact"));
        // Its price shows, as on any machine, but one that holds a customer's clothes is not sold: the first sale of a
        // game asks for a video, which gets the tool.
        player.Press("SellButton");
        if (player.Eventually([&] { return player.Sees("HouseVideo"); }, 1)) {
            player.WaitUntil("the video ends", [&] { return !player.Sees("HouseVideo"); });
        }
        player.WaitToRead("Machine Is In Use!", 2);
        ASSERT_EQ(machine.currentBucketRef, load);
        ASSERT_TRUE(machine.GetObject().IsActiveInScene());
        player.Click().WaitUntil(
            "the bucket is in hand", [&] { return HeldItem() == load->GetObject(); }, 3);
    }
    const Ref<LaundaryCustomer> customer = load->laundaryCustomer;
    // Dry in hand before its customer is back, the bucket goes on the rack to wait, where the line said to take the
    // clothes out of the dryer still; on the rack it waits for its customer, and is taken up again to hand over: the
    // line says so, and that the receptionist hands it over once the player has left, as a player who racked it
    // waited for the receptionist in vain.
    if (!customer->AvailableAtCounter()) {
        EXPECT_EQ(Stranger::AreaLine(), fmt::format("Put {}'s Bucket On The Clean Clothes Rack: They Come To The "
                                                    "Pick-Up Desk For It",
                                                    customer->customerName));
        LaundaryCleanClothRack& rack = *laundry.cleanClothRacks.at(0);
        player.WalkTo(rack, 1.5f).AimAt(rack).Wait(0.3f).Click().Wait(0.3f);
        ASSERT_EQ(load->bucketContainerRef, Ref<Object>(&rack.GetObject()));
        if (!customer->AvailableAtCounter()) {
            EXPECT_EQ(Stranger::AreaLine(),
                      fmt::format("Wait For {} To Come To The Pick-Up Desk: Their Bucket Is On The Rack",
                                  customer->customerName));
        }
        player.WaitUntil(
            "the customer is back at the desk", [&] { return customer->AvailableAtCounter(); }, 60);
        player.Wait(0.6f);
        EXPECT_EQ(
            Stranger::AreaLine(),
            fmt::format("Pick Up {}'s Bucket From The Rack: They Wait At The Pick-Up Desk. Your Receptionist Hands It "
                        "Over Once You Leave The Laundry",
                        customer->customerName));
        player.WalkTo(*load, 1.5f)
            .AimAt(*load)
            .Click()
            .WaitUntil(
                "the bucket is in hand", [&] { return HeldItem() == load->GetObject(); }, 3);
    }
    player.WaitUntil(
        "the customer is back at the desk", [&] { return customer->AvailableAtCounter(); }, 60);
    player.Wait(0.6f);
    // The line names whose bucket it is and where they wait, as the label over them does, and that the rack, which
    // has room, takes it as well.
    EXPECT_EQ(Stranger::AreaLine(), fmt::format("{} Waits At The Pick-Up Desk: Point At Them And Click To Hand Over "
                                                "Their Bucket, Or Put It On The Rack",
                                                customer->customerName));
    const int cash = Cash();
    const int served = laundry.ServedCustomerCount();
    const int order = load->orderNumber;
    // From behind the desk, where a player serves, the receptionist stands between them and the customer: the aim
    // passes on to the customer, and the bucket goes across.
    const Ref<LaundryReceptionist> receptionist = Scene::FindAll<LaundryReceptionist>().at(0);
    player.WaitUntil(
        "the receptionist is at the desk", [&] { return receptionist->employeestate == Employeestate::Waiting; }, 30);
    const Object& between = receptionist->GetObject();
    player.WalkTo(between.Position() - between.Forward() * kBehindTheReceptionist);
    player.AimAt(customer->GetObject().Position() + Vec3{0, kChestHeight, 0});
    ASSERT_TRUE(PlayerInteraction::instance->interactingObj.Get() == &between) << "the receptionist is not in the way";
    EXPECT_TRUE(player.Reads(fmt::format("Hand Over To {}", customer->customerName)))
        << "the aim does not pass on to the customer";
    player.Picture(MapPicture("handing_over_across_the_desk"));
    player.Click();
    EXPECT_TRUE(player.Reads(fmt::format("You handed order {} to its customer and earned ${}", order,
                                         laundry.Boosted(laundry.washingProcessCost))))
        << player.Toast();
    // The other businesses earn meanwhile too.
    EXPECT_GE(Cash(), cash + laundry.washingProcessCost);
    EXPECT_EQ(laundry.ServedCustomerCount(), served + 1);
    EXPECT_FALSE(HeldItem());
}

/// With the laundrymen at work and nothing of the player's about, the line stays on what the player may take on rather
/// than follow the laundrymen's steps; a bucket taken up turns it at once to that bucket, and it stays with it.
/// The counter that it sends the player to is named as its label names it, told from the desk by the door, where a
/// new player looked first.
TEST_P(PlayLeisureStaffed, TheLaundrysLineFollowsThePlayersOwnStep) {
    Player player = GrownGame(GetParam(), WithoutInterstitials(), true);
    LaundaryManager& laundry = *LaundaryManager::instance;
    player.WalkTo(laundry.dirtyClothCounters.at(0)->GetObject(), 3);
    const std::set<std::string> idle = Stranger::AreaLinesOver(player, 60);
    EXPECT_EQ(idle, std::set<std::string>{std::string(kLaundrymenAtWork)}) << fmt::format("{}", fmt::join(idle, " | "));
    player.Picture(MapPicture("laundry_line_names_the_bucket_counter"));
    player.WaitUntil(
        "a bucket waits on the counter", [&] { return bool(WaitingBucket(laundry)); }, 120);
    const Ref<LaundaryBucket> load = WaitingBucket(laundry);
    player.WalkTo(*load).Click().WaitUntil(
        "the bucket is in hand", [&] { return HeldItem() == load->GetObject(); }, 3);
    // With the bucket in hand, the line says where it goes, or when the washer that it waits for frees; one that a
    // laundryman is loading or emptying says so. The line is a look behind a washer that has just started.
    // It says too how the bucket is put down meanwhile, as the press that puts it in a machine does not.
    const std::string meanwhile = ". Meanwhile, Throw (Q) puts it down";
    const std::regex waiting(
        "Your Bucket Goes In Next, When The Washer Frees In [0-9]+:[0-9][0-9]\\. "
        "Meanwhile, Throw \\(Q\\) puts it down");
    const auto isOwnStep = [&](const std::string& line) {
        const bool isAnyWorking = std::ranges::any_of(laundry.laundaryMachines, [](const auto& machine) {
            return machine->IsWasher() && machine->currentStatus == LaundaryMachines::MachineStatus::Working &&
                   machine->SecondsToFree() < machine->machineWorkingTime - 1;
        });
        return line == "Put Your Bucket In The Washer" || std::regex_match(line, waiting) ||
               (!isAnyWorking &&
                (line == "Wait For The Washer: Your Bucket Goes In Next" + meanwhile ||
                 (line.starts_with("Wait For The Washer: Your laundryman") && line.ends_with(meanwhile))));
    };
    for (int look = 0; look < 20; ++look) {
        EXPECT_TRUE(isOwnStep(Stranger::AreaLine())) << Stranger::AreaLine();
        if (std::regex_match(Stranger::AreaLine(), waiting)) {
            player.Picture("laundry_bucket_waits_for_the_washer");
        }
        player.Wait(0.5f);
    }

    // With every washer busy, one that finishes is a laundryman's to empty: what it says at the player's look agrees
    // with the line, that the bucket in hand waits for it.
    const auto isBusy = [](const Ref<LaundaryMachines>& machine) {
        return !machine->IsWasher() || machine->currentStatus != LaundaryMachines::MachineStatus::Free;
    };
    player.WaitUntil(
        "every washer is busy", [&] { return std::ranges::all_of(laundry.laundaryMachines, isBusy); }, 120);
    const auto washer = std::ranges::find_if(laundry.laundaryMachines, [](const Ref<LaundaryMachines>& machine) {
        return machine->IsWasher() && machine->currentStatus == LaundaryMachines::MachineStatus::Working;
    });
    ASSERT_NE(washer, laundry.laundaryMachines.end());
    player.WalkTo(**washer, 2);
    // Pressed, it says no more than its label does, which counts down with its display: a message of the press,
    // with a time of its own, stood over the label.
    player.Click().Frames(2);
    const std::string toast = player.Toast();
    EXPECT_TRUE(toast.find("Free in") == std::string::npos && toast.find("Your laundryman") == std::string::npos)
        << toast;
    (*washer)->machineWorkingTime = 0;
    for (int look = 0; look < 8 && !(*washer)->isOccupied; ++look) {
        player.Wait(0.25f);
        if (Stranger::AreaLine().starts_with("Wait For The Washer")) {
            EXPECT_FALSE(player.Reads("Put your bucket down")) << "the washer asks for the bucket that the line keeps";
        }
    }
}

/// The line beside the laundrymen leads to the counter that it names, as its label does: to a bucket that waits on it,
/// or to the counter itself. There, a bucket that a laundryman has claimed, while he comes for it, offers nothing to
/// take: its label says that it is his, where the one from a moment before, when it was free, stayed on, so that E at
/// it only said so; a free one beside it is picked up with E.
TEST_P(PlayLeisureStaffed, ABucketThatALaundrymanClaimedOffersNothingAndAFreeOneIsTakenWithE) {
    Player player = GrownGame(GetParam(), WithoutInterstitials(), true);
    LaundaryManager& laundry = *LaundaryManager::instance;
    Object& counter = laundry.dirtyClothCounters.at(0)->GetObject();
    player.WalkTo(counter, 3).AimAt(counter).Frames(2);
    EXPECT_TRUE(player.Reads("Bucket Counter")) << "the counter's own label names it otherwise";
    for (int look = 0; look < 10; ++look) {
        const Ref<Object> place = UIController::instance->areaProgress->Place();
        const Ref<LaundaryBucket> bucket = place ? place->Get<LaundaryBucket>() : nullptr;
        EXPECT_EQ(Stranger::AreaLine(), kLaundrymenAtWork);
        EXPECT_TRUE(place.Get() == &counter || (bucket && bucket->bucketContainerRef.Get() == &counter))
            << "the marker leads to " << (place ? place->Path() : "nothing");
        player.Wait(0.5f);
    }
    player.WaitUntil(
        "a bucket waits on the counter", [&] { return bool(WaitingBucket(laundry)); }, 120);
    const Ref<LaundaryBucket> claimed = WaitingBucket(laundry);
    player.WalkTo(*claimed).Frames(2);
    ASSERT_TRUE(player.Reads("Tap to Pick Laundry Bucket!"));
    player.WaitUntil(
        "a laundryman claims it", [&] { return claimed->isOccupied; }, 90);
    player.AimAt(*claimed).Frames(2);
    ASSERT_TRUE(claimed->isOccupied && claimed->bucketContainerRef) << "he took it up before the look";
    EXPECT_FALSE(player.Reads("Tap to Pick Laundry Bucket!"))
        << fmt::format("{}", fmt::join(player.ScreenTexts(), " | "));
    EXPECT_TRUE(player.Reads("Bucket Is Already Occupied By Employee!"));
    EXPECT_FALSE(player.Sees("InteractButton")) << "the button offers to take the laundryman's bucket";
    player.Picture(MapPicture("laundry_claimed_bucket"));

    player.WaitUntil(
        "a free bucket waits on the counter", [&] { return bool(WaitingBucket(laundry)); }, 120);
    const Ref<LaundaryBucket> free = WaitingBucket(laundry);
    player.WalkTo(*free).Frames(2);
    ASSERT_TRUE(player.Reads("Tap to Pick Laundry Bucket!"));
    ASSERT_TRUE(player.Sees("InteractButton"));
    player.Tap(Key::E).WaitUntil(
        "the bucket is in hand", [&] { return HeldItem() == free->GetObject(); }, 1);
}

/// Takes the bucket in hand through the machine of its kind, and out again into the hand: one that finishes with
/// nobody to empty it is emptied first, with the bucket in hand put down, and the clothes that come out go on.
Ref<LaundaryBucket> RunThroughMachine(Player& player, LaundaryManager& laundry, Ref<LaundaryBucket> load) {
    const BucketStatus before = load->currentStatus;
    const auto isThrough = [&] {
        return load->currentStatus != before && load->currentStatus != BucketStatus::BetweenTask;
    };
    for (const float start = Time::Now(); !isThrough();) {
        EXPECT_LT(Time::Now() - start, 3 * 60) << "the machine takes no load of the player's within three minutes";
        if (Time::Now() - start >= 3 * 60) {
            return load;
        }
        LaundaryMachines& machine = MachineOf(laundry, before == BucketStatus::Dirty);
        if (machine.currentBucketRef == load) {
            if (machine.currentStatus == LaundaryMachines::MachineStatus::TaskComplete) {
                player.WalkTo(machine).Wait(0.3f).Click().Wait(0.3f);
            } else {
                player.Wait(0.5f);
            }
            continue;
        }
        player.WalkTo(machine).Wait(0.3f);
        if (player.Reads("Put your bucket down with Throw (Q)")) {
            player.Tap(Key::Q).Wait(1);
            player.WalkTo(machine).Wait(0.3f).Click().Wait(0.3f);
            load = HeldItem<LaundaryBucket>();
            EXPECT_TRUE(load) << "the clothes come out into the player's hand";
            if (!load) {
                return load;
            }
            continue;
        }
        if (player.Reads("Tap to Place Clothes In Machine")) {
            player.Click().Wait(0.5f);
        } else {
            player.Wait(0.5f);
        }
    }
    return load;
}

/// A laundryman somewhere about his job with this bucket.
Ref<Laundryman> CarrierOf(const Ref<LaundaryBucket>& bucket) {
    for (Laundryman* worker : Scene::FindAll<Laundryman>()) {
        if (worker->currentBucketRef == bucket) {
            return worker;
        }
    }
    return nullptr;
}

/// A new player serves one customer by hand while the laundrymen work: the dryer that a laundryman takes while they
/// hold the washed clothes says when it frees, as a running one does, and its next load is theirs; their dry bucket
/// on the rack, whose frame stands round it, is taken up by aiming at it or at the rack, also while a laundryman
/// holds the rack for his own bucket; on the ship, after the laundry has shut in port too.
TEST_P(PlayLeisureStaffed, ANewPlayerServesALaundryCustomerByHandBesideTheLaundrymen) {
    Player player = GrownGame(GetParam(), WithoutInterstitials(), true);
    LaundaryManager& laundry = *LaundaryManager::instance;
    player.WalkTo(laundry.dirtyClothCounters.at(0)->GetObject(), 3);
    player.WaitUntil(
        "a bucket waits on the counter", [&] { return bool(WaitingBucket(laundry)); }, 120);
    Ref<LaundaryBucket> load = WaitingBucket(laundry);
    player.WalkTo(*load).Click().WaitUntil(
        "the bucket is in hand", [&] { return HeldItem() == load->GetObject(); }, 3);
    load = RunThroughMachine(player, laundry, load);
    ASSERT_TRUE(load && HeldItem() == load->GetObject() && load->currentStatus == BucketStatus::Wet);

    // At the free dryer with the washed clothes, the player sees a laundryman take it for a wet load that lay about.
    LaundaryMachines& dryer = MachineOf(laundry, false);
    player.WaitUntil(
        "the dryer is free",
        [&] { return dryer.currentStatus == LaundaryMachines::MachineStatus::Free && !dryer.isOccupied; }, 90);
    player.WalkTo(dryer, 1.6f).AimAt(dryer);
    ASSERT_TRUE(player.Reads("Tap to Place Clothes In Machine"));
    player.WaitUntil(
        "a customer's bucket waits on the counter", [&] { return bool(WaitingBucket(laundry)); }, 60);
    // The dryer stands free as for clothes just taken out, kept for nobody yet, as the line says to put them in.
    dryer.isPromisedToPlayer = false;
    const Ref<LaundaryBucket> wet = WaitingBucket(laundry);
    wet->RemoveRackRefrence();
    wet->ChangeBucketCurrentStatus(BucketStatus::Wet);
    wet->GetObject().SetPosition(laundry.cleanClothRacks.at(0)->rackPickPoint->Position() + Vec3{0, 0.1f, 0});
    wet->DropWhereItIs();
    player.WaitUntil(
        "a laundryman carries it to the dryer",
        [&] {
            const Ref<Laundryman> carrier = CarrierOf(wet);
            return carrier && carrier->laundryState == LaundryEmployeeState::MovingToDropBucket &&
                   carrier->currentDryerMachineRef.Get() == &dryer;
        },
        30);
    player.AimAt(dryer).Frames(2);
    const std::regex onItsWay(
        "Your laundryman is bringing a load to it\\. Free in ([0-9]+):([0-9][0-9])\\. The next "
        "load is yours");
    const std::vector<std::string> texts = player.ScreenTexts();
    const auto label =
        std::ranges::find_if(texts, [&](const std::string& text) { return std::regex_match(text, onItsWay); });
    ASSERT_NE(label, texts.end()) << fmt::format("{}", fmt::join(texts, " | "));
    std::smatch told;
    std::regex_match(*label, told, onItsWay);
    const int toldSeconds = std::stoi(told[1]) * 60 + std::stoi(told[2]);
    EXPECT_TRUE(std::regex_match(Stranger::AreaLine(),
                                 std::regex("Your Bucket Goes In Next, When The Dryer Frees In [0-9]+:[0-9][0-9]\\. "
                                            "Meanwhile, Throw \\(Q\\) puts it down")))
        << Stranger::AreaLine();
    player.Picture(MapPicture("laundry_dryer_taken_says_when_it_frees"));
    const float toldAt = Time::Now();
    player.WaitUntil(
        "the laundryman's load is dried",
        [&] { return dryer.currentStatus == LaundaryMachines::MachineStatus::TaskComplete; }, 90);
    EXPECT_NEAR(Time::Now() - toldAt, toldSeconds, 2.5f) << "the dryer frees when it said";
    player.WaitUntil(
        "the laundryman empties the dryer",
        [&] { return dryer.currentStatus == LaundaryMachines::MachineStatus::Free && !dryer.isOccupied; }, 30);
    player.Wait(1);
    EXPECT_TRUE(dryer.currentStatus == LaundaryMachines::MachineStatus::Free && !dryer.currentBucketRef)
        << "a laundryman loaded the dryer that was the player's next";
    load = RunThroughMachine(player, laundry, load);
    ASSERT_TRUE(load && HeldItem() == load->GetObject() && load->IsDry());

    // Dry, it goes on the rack; aimed at, the rack's frame offers the bucket on it rather than to move the rack.
    LaundaryCleanClothRack& rack = *laundry.cleanClothRacks.at(0);
    player.WalkTo(rack, 1.5f).AimAt(rack).Wait(0.3f);
    ASSERT_TRUE(rack.HasFreePlace());
    player.Click().Wait(0.3f);
    ASSERT_EQ(load->bucketContainerRef, Ref<Object>(&rack.GetObject()));
    const Ref<LaundaryCustomer> customer = load->laundaryCustomer;
    const Object& frame = rack.GetObject();
    player.AimAt(frame.Position() + Vec3{0, 1.5f, 0}).Frames(2);
    EXPECT_TRUE(PlayerInteraction::instance->interactingObj.Get() == &frame);
    EXPECT_TRUE(player.Reads("Tap to Pick Laundry Bucket!"))
        << fmt::format("{}", fmt::join(player.ScreenTexts(), " | "));
    if (IsOnBeach()) {
        // The ship comes into port meanwhile, and the laundry shuts: the customer still comes for the bucket.
        Novice novice(player);
        CruiseManager::instance->OnVoyageEnds();
        player.WaitUntil(
            "the ship is in port", [] { return CruiseManager::instance->cruiseState == CruiseState::Maintenance; }, 60);
        novice.DismissPopUp();
        EXPECT_FALSE(Businesses::IsOpen(BusinessKind::Laundary));
    }
    player.WaitUntil(
        "the customer is back at the desk", [&] { return customer->AvailableAtCounter(); }, 90);
    player.Wait(0.6f);
    EXPECT_EQ(
        Stranger::AreaLine(),
        fmt::format("Pick Up {}'s Bucket From The Rack: They Wait At The Pick-Up Desk. Your Receptionist Hands It "
                    "Over Once You Leave The Laundry",
                    customer->customerName));

    // A laundryman comes to the rack with his own bucket: the player's is taken up all the same, aimed at where it
    // stands on the rack.
    player.WalkTo(rack, 1.5f);
    player.WaitUntil(
        "a laundryman holds the rack",
        [&] {
            return rack.isRackOccupied && std::ranges::any_of(Scene::FindAll<Laundryman>(), [&](Laundryman* worker) {
                       return worker->currentCleanRackRef.Get() == &rack;
                   });
        },
        150);
    player.AimAt(load->GetObject().Position() + Vec3{0, 0.17f, 0}).Frames(2);
    EXPECT_TRUE(player.Reads("Tap to Pick Laundry Bucket!"))
        << fmt::format("{}", fmt::join(player.ScreenTexts(), " | "));
    player.Picture(MapPicture("laundry_bucket_taken_from_the_held_rack"));
    player.Click().WaitUntil(
        "the bucket is in hand", [&] { return HeldItem() == load->GetObject(); }, 3);
    EXPECT_FALSE(player.Reads("Rack Is Already Occupied By Employee!"));

    const int order = load->orderNumber;
    const int served = laundry.ServedCustomerCount();
    player.WalkTo(*customer).Click();
    EXPECT_TRUE(player.Reads(fmt::format("You handed order {} to its customer and earned ${}", order,
                                         laundry.Boosted(laundry.washingProcessCost))))
        << player.Toast();
    EXPECT_EQ(laundry.ServedCustomerCount(), served + 1);
    EXPECT_FALSE(HeldItem());
}

/// A customer who walks in past the pick-up desk, or waits their turn, and stands between the player and the customer
/// at the desk lets the aim pass: the bucket goes to the one it is for, where a player who held it out met only the
/// name of the one in front, and E did nothing.
TEST_P(PlayLeisureStaffed, ACustomerBeforeTheOneAtThePickUpDeskLetsTheAimPassToThem) {
    Player player = GrownGame(GetParam(), WithoutInterstitials(), true);
    LaundaryManager& laundry = *LaundaryManager::instance;
    player.WalkTo(laundry.dirtyClothCounters.at(0)->GetObject(), 3);
    player.WaitUntil(
        "a bucket waits on the counter", [&] { return bool(WaitingBucket(laundry)); }, 120);
    Ref<LaundaryBucket> load = WaitingBucket(laundry);
    player.WalkTo(*load).Click().WaitUntil(
        "the bucket is in hand", [&] { return HeldItem() == load->GetObject(); }, 3);
    load = RunThroughMachine(player, laundry, RunThroughMachine(player, laundry, load));
    ASSERT_TRUE(load && HeldItem() == load->GetObject() && load->IsDry());
    const Ref<LaundaryCustomer> customer = load->laundaryCustomer;
    player.WaitUntil(
        "the customer is at the desk", [&] { return customer->AvailableAtCounter(); }, 90);
    const Ref<LaundryReceptionist> receptionist = Scene::FindAll<LaundryReceptionist>().at(0);
    player.WaitUntil(
        "the receptionist is at the desk", [&] { return receptionist->employeestate == Employeestate::Waiting; }, 30);
    // Behind the desk, beside the receptionist.
    const Object& desk = receptionist->GetObject();
    player.WalkTo(desk.Position() - desk.Forward() * kBehindTheReceptionist + desk.Right() * 0.8f, 0.2f);

    // Another customer, whose clothes are still in the wash, stands just before the one at the desk.
    const std::vector<LaundaryCustomer*> all = Scene::FindAll<LaundaryCustomer>(Search::All);
    const auto other = std::ranges::find_if(all, [&](const LaundaryCustomer* one) {
        return one != customer.Get() &&
               one->customerStatus == LaundaryCustomer::CustomerStatus::WaitingForOrderComplete;
    });
    ASSERT_NE(other, all.end()) << "no other customer waits for their clothes";
    LaundaryCustomer& before = **other;
    const Vec3 at = customer->GetObject().Position();
    before.customerStatus = LaundaryCustomer::CustomerStatus::Idle;
    before.GetObject().SetActive(true);
    before.GetObject().SetPosition(at + 0.5f * Normalized(Flat(player.Position() - at)));
    player.AimAt(at + Vec3{0, kChestHeight, 0}).Frames(2);
    const Camera& eye = *Camera::Main();
    const std::optional<RayHit> nearest =
        Physics::Raycast({eye.Position(), eye.GetObject().Forward()}, 4, layers::kAimMask);
    ASSERT_TRUE(nearest && nearest->object->IsWithin(before.GetObject()))
        << "the other customer stands in the way, not " << (nearest ? nearest->object->Path() : "nothing");
    EXPECT_EQ(UIController::instance->messages->hoverItemNameText->text, customer->customerName)
        << "the label names the customer at the desk, not " << before.customerName;
    player.Picture(MapPicture("laundry_hand_over_past_a_customer"));
    const int order = load->orderNumber;
    player.Click();
    EXPECT_TRUE(player.Reads(fmt::format("You handed order {} to its customer and earned ${}", order,
                                         laundry.Boosted(laundry.washingProcessCost))))
        << player.Toast();
    EXPECT_FALSE(HeldItem());
}

/// A gym customer at a machine, aimed at, stays what is aimed at: the aim does not pass them to the machine behind,
/// whose only offer to the player is to pick it up and move it, as a new player met on their way to the counter.
TEST_P(PlayLeisureStaffed, AGymCustomerBeforeAMachineIsNotAimedPastToMoveIt) {
    Player player = GrownGame(GetParam(), WithoutInterstitials(), true);
    Novice(player).Settle();
    FastTravelTo(player, "Gym");
    // From the side of a customer away from the machine they stand at, or a little round, wherever nothing else stands
    // before them.
    const Camera& eye = *Camera::Main();
    const auto customerFirst = [&] {
        const std::optional<RayHit> nearest =
            Physics::Raycast({eye.Position(), eye.GetObject().Forward()}, 4, layers::kAimMask);
        return nearest && nearest->object->GetInParent<GymCustomer>();
    };
    const auto aimAtOneByAMachine = [&] {
        for (GymCustomer* customer : Scene::FindAll<GymCustomer>()) {
            for (GymMachine* machine : Scene::FindAll<GymMachine>()) {
                const Vec3 at = customer->GetObject().Position();
                if (Distance(Flat(at), Flat(machine->GetObject().Position())) >= 1.2f) {
                    continue;
                }
                const Vec3 away = Normalized(Flat(at - machine->GetObject().Position()));
                for (const float turn : {0.0f, 40.0f, -40.0f, 80.0f, -80.0f}) {
                    if (player.TryWalkTo(at + AngleAxis(turn, kUp) * away * 1.4f, 0.3f)) {
                        player.AimAt(customer->GetObject().Position() + Vec3{0, kChestHeight, 0}).Frames(2);
                        if (customerFirst()) {
                            return true;
                        }
                    }
                }
            }
        }
        return false;
    };
    bool aimed = false;
    for (int look = 0; look < 20 && !(aimed = aimAtOneByAMachine()); ++look) {
        player.Wait(5);
    }
    ASSERT_TRUE(aimed) << "no customer at a machine is in clear sight";
    const std::string& label = UIController::instance->messages->hoverItemNameText->text;
    EXPECT_EQ(label.find("To Pick"), std::string::npos) << label;
    player.Picture(MapPicture("gym_customer_before_a_machine"));
}

/// A card that nobody asked for waits while a load of the player's runs in a laundry machine beside them, as it waits
/// for work in hand, where new players had the daily reward and the league's card come up each time their bucket went
/// into the washer or the dryer; it comes once they leave the laundry.
TEST_P(PlayLeisureStaffed, ACardThatNobodyAskedForWaitsWhileThePlayersLoadRuns) {
    Player player = GrownGame(GetParam(), WithoutInterstitials(), true);
    Novice novice(player);
    novice.Settle();
    LaundaryManager& laundry = *LaundaryManager::instance;
    player.WalkTo(laundry.dirtyClothCounters.at(0)->GetObject(), 3);
    player.WaitUntil(
        "a bucket waits on the counter", [&] { return bool(WaitingBucket(laundry)); }, 120);
    const Ref<LaundaryBucket> load = WaitingBucket(laundry);
    player.WalkTo(*load).Click().WaitUntil(
        "the bucket is in hand", [&] { return HeldItem() == load->GetObject(); }, 3);
    // What came up on the way in is closed; with the bucket in hand, no card comes.
    while (novice.DismissPopUp()) {
    }
    ASSERT_FALSE(PopUpQueue::IsCardUp());
    Object& panel = Scene::Root().AddChild("UnaskedCard");
    panel.Add<UnrequestedCard>();
    panel.SetActive(false);
    bool shown = false;
    OfferCard(panel, [&] { shown = true; });
    LaundaryMachines& washer = MachineOf(laundry, true);
    player.WaitUntil(
        "the washer is free",
        [&] { return washer.currentStatus == LaundaryMachines::MachineStatus::Free && !washer.isOccupied; }, 90);
    player.WalkTo(washer, 1.6f).AimAt(washer).Click().Wait(0.5f);
    ASSERT_EQ(washer.currentBucketRef, load) << "the load is in the washer";
    ASSERT_FALSE(HeldItem());
    // Cards that the game had waiting already come first, once they may.
    const auto cardComes = [&] { return shown || PopUpQueue::IsCardUp(); };
    EXPECT_FALSE(player.Eventually(cardComes, 6)) << "a card came as the load ran";
    FastTravelTo(player, IsOnBeach() ? "Lobby" : "Gas Station");
    EXPECT_TRUE(player.Eventually(cardComes, 90)) << "the cards wait after the player has left";
    panel.Destroy();
}

/// The player who takes over the gym's counter has its receptionist make way along the back of the desk, never
/// stepping out in front of it, where the customers and the player stand, and come back the same way once the player
/// leaves.
TEST_P(PlayLeisureStaffed, TheGymReceptionistMakesWayBehindTheDeskForThePlayer) {
    Player player = GrownGame(GetParam(), WithoutInterstitials(), true);
    Novice(player).Settle();
    player.Tap(Key::M).Wait(0.4f).Press("FastTravelPanel/Gym").Wait(1);
    const Ref<GymReceptionist> receptionist = GymCustomerManager::instance->receptionist;
    ASSERT_TRUE(receptionist);
    const auto isAtCounter = [&] {
        return receptionist->employeestate == Employeestate::Waiting ||
               receptionist->employeestate == Employeestate::Serving;
    };
    player.WaitUntil("the receptionist at the counter", isAtCounter, 60);
    // The desk's front faces the customers; the furthest that the receptionist comes towards them on the way.
    const Object& desk = player.Find("Gym/ReceptionDesk");
    float furthest = -1;
    const auto watch = [&] { furthest = std::max(furthest, desk.ToLocal(receptionist->Position()).z); };
    player.WalkTo("Gym/gym_computer").Click().WaitToSee("GymReceptionPanel", 3);
    player.WaitUntil(
        "the receptionist has made way",
        [&] {
            watch();
            return receptionist->employeestate == Employeestate::Rest;
        },
        20);
    EXPECT_LT(furthest, 0) << "the receptionist walks out in front of the desk";
    const CounterQueue& queue = GymCustomerManager::instance->counterQueue;
    EXPECT_GT(Distance(queue.slots.at(0).queuePoint->Position(), receptionist->Position()), 1.5f)
        << "the receptionist stands by the customer at the counter";
    player.Picture(MapPicture("gym_receptionist_makes_way"));
    player.Press("GymReceptionPanel/Leave");
    player.WaitUntil(
        "the receptionist is back at the counter",
        [&] {
            watch();
            return isAtCounter();
        },
        20);
    EXPECT_LT(furthest, 0) << "the receptionist walks back round the front of the desk";
}

/// Coming in at the pool's entrance, where the valves that they meet first stand on the left, the player reads where
/// swimmers pay and finds it there: the counter stands on their right, and aimed at, it reads the name that the line
/// gives it. The line said only "by the gate", where the player found the valves.
TEST_P(PlayLeisureStaffed, ThePoolsLineSendsThePlayerComingInToTheCounterOnTheirRight) {
    Player player = GrownGame(GetParam(), WithoutInterstitials(), true);
    Novice(player).Settle();
    ASSERT_TRUE(Businesses::IsOpen(BusinessKind::Pool));
    FastTravelTo(player, "Pool");
    player.KeyDown(Key::W).WaitUntil(
        "the pool's line shows", [] { return !Stranger::AreaLine().empty(); }, 5);
    player.KeyUp(Key::W).Wait(0.5f);
    EXPECT_EQ(Stranger::AreaLine(), kPoolCounterLine);
    const Object& view = Camera::Main()->GetObject();
    const PoolManager& pool = *PoolManager::instance;
    const auto side = [&](const Object& thing) {
        return Dot(Normalized(Flat(thing.Position() - view.Position())), Normalized(Flat(view.Right())));
    };
    EXPECT_GT(side(player.Find("Pool/PoolCounter")), 0.3f) << "the counter is not on the right";
    EXPECT_LT(side(pool.waterFillPump->GetObject()), 0) << "the valves are not on the left";
    player.Picture(MapPicture("pool_coming_in"));
    player.AimAt(player.Find("Pool/PoolCounter").Position() + Vec3{0, 0.8f, 0}).Wait(0.3f);
    EXPECT_TRUE(player.Reads("Pool Counter"));
    EXPECT_TRUE(player.Reads("PAY HERE"));
    player.Picture(MapPicture("pool_counter_on_the_right"));
}

/// The distance from a point to the stretch of a way between two corners, along the ground.
float FromLeg(Vec3 point, Vec3 from, Vec3 to) {
    const Vec3 leg = Flat(to - from);
    const float along = std::clamp(Dot(Flat(point - from), leg) / std::max(Dot(leg, leg), 1e-6f), 0.0f, 1.0f);
    return Length(Flat(point - from) - leg * along);
}

/// From the gym's door, the line's marker leads to the counter's front before its computer, on the customers' side,
/// by a way that passes clear of the places of the queue; there the counter offers the take-over, and the marker
/// stood still all the way.
TEST_P(PlayLeisureStaffed, TheGymsMarkerLeadsFromTheDoorToTheCountersFrontClearOfTheQueue) {
    Player player = GrownGame(GetParam(), WithoutInterstitials(), true);
    Novice(player).Settle();
    FastTravelTo(player, "Gym");
    const Vec3 door = player.Position();
    player.HoldKey(Key::W, 0.5f).Wait(0.6f);
    ASSERT_EQ(Stranger::AreaLine(), "Serve Customers At The Counter");
    const GymManager& gym = *GymManager::instance;
    const TutorialGuide& guide = *GameTutorialManager::instance->guide;
    const Ref<Object> pointed = guide.PointedObject();
    ASSERT_TRUE(pointed);
    const Vec3 pointer = guide.targetPointer->Position();
    const std::optional<Vec3> feet = Navigation::Sample(door, 2);
    ASSERT_TRUE(feet);
    const std::vector<Vec3> way = Navigation::FindPath(*feet, pointer).corners;
    ASSERT_GE(way.size(), 2u);

    const Object& desk = player.Find("Gym/ReceptionDesk");
    const Vec3 computer = gym.receptionComputer->Position();
    EXPECT_GT(Dot(way.back() - desk.Position(), desk.Forward()), 0.4f) << "the way ends beside or behind the counter";
    EXPECT_LT(std::abs(Dot(way.back() - computer, desk.Right())), 0.6f) << "the way ends off the computer";
    for (const CounterPoint& slot : gym.gymCustomerManager->counterQueue.slots) {
        const Vec3 place = slot.queuePoint->Position();
        for (size_t leg = 1; leg < way.size(); ++leg) {
            EXPECT_GT(FromLeg(place, way[leg - 1], way[leg]), 0.5f) << "the way runs through the queue at " << leg;
        }
    }
    for (size_t corner = 1; corner < way.size(); ++corner) {
        player.WalkTo(way[corner], 0.3f);
        EXPECT_EQ(guide.PointedObject(), pointed);
        EXPECT_LT(Distance(guide.targetPointer->Position(), pointer), 0.01f);
    }
    player.AimAt(computer + Vec3{0, 0.2f, 0}).Wait(0.3f);
    player.Picture(MapPicture("gym_counter_from_its_front"));
    EXPECT_TRUE(player.Reads("Tap To Take Over From The Receptionist!") || player.Reads("Gym Counter"))
        << fmt::format("{}", fmt::join(player.ScreenTexts(), " | "));
    player.Click().WaitToSee("GymReceptionPanel", 3);
    player.Press("GymReceptionPanel/Leave").Wait(1.5f);
}

/// In port the ship's gym and pool are shut: coming in, each says so and when it opens, and not that it is ready. The
/// laundry, shut as the computer's home page says, says so too and where it opens, and that its laundrymen still finish
/// the buckets left, which they do.
TEST(PlayLeisure, InPortTheShipsGymPoolAndLaundrySayThatTheyAreShut) {
    Player player = GrownGame("Beach", WithoutInterstitials(), true);
    Novice novice(player);
    novice.Settle();
    CruiseManager::instance->OnVoyageEnds();
    player.WaitUntil(
        "the ship is in port", [] { return CruiseManager::instance->cruiseState == CruiseState::Maintenance; }, 60);
    novice.DismissPopUp();
    const std::tuple<const char*, const char*, const char*> places[] = {
        {"Gym", "Gym is Ready", "Gym is Closed. It opens at sea, on the next voyage."},
        {"Pool", "Pool is Ready", "Pool is Closed. It opens at sea, on the next voyage."},
    };
    for (const auto& [place, ready, shut] : places) {
        FastTravelTo(player, place);
        player.HoldKey(Key::W, 1.5f);
        bool isSaidReady = false;
        for (const float start = Time::Now(); Time::Now() - start < 3;) {
            isSaidReady = isSaidReady || player.Reads(ready);
            player.Frames(1);
        }
        EXPECT_FALSE(isSaidReady) << place << ": ready, as if open";
        EXPECT_EQ(Stranger::AreaLine(), shut) << place;
        player.Picture(fmt::format("leisure_in_port_{}", place));
    }

    LaundaryManager& laundry = *LaundaryManager::instance;
    EXPECT_FALSE(Businesses::IsOpen(BusinessKind::Laundary));
    ASSERT_FALSE(laundry.laundaryBuckets.empty()) << "no bucket was left in the laundry as the voyage ended";
    FastTravelTo(player, "Laundry");
    player.HoldKey(Key::W, 1.5f).Wait(1);
    EXPECT_EQ(Stranger::AreaLine(),
              "Laundry is Closed. Open the laundry on the computer's home page. Your laundrymen "
              "still finish the buckets that customers left");
    player.Picture("leisure_in_port_Laundry");
    int saidAtWork = 0;
    player.WaitUntil(
        "the laundrymen have handed back every bucket left",
        [&] {
            saidAtWork += Stranger::AreaLine().starts_with("Your laundrymen are at work");
            return laundry.laundaryBuckets.empty();
        },
        400);
    EXPECT_EQ(saidAtWork, 0) << "frames on which the shut laundry said that it took buckets";
    player.Wait(1);
    EXPECT_EQ(Stranger::AreaLine(), "Laundry is Closed. Open the laundry on the computer's home page.");
}

/// What a thing shows on the floor, its shadow left out: where it stands in the way of a figure.
Bounds SolidBounds(const Object& object) {
    Bounds bounds;
    if (!object.IsActiveInScene() || object.name == "Shadow") {
        return bounds;
    }
    if (const Ref<MeshRenderer> mesh = object.Get<MeshRenderer>(); mesh && mesh->IsEnabled()) {
        bounds.Include(mesh->WorldBounds());
    }
    for (const Object* child : object.Children()) {
        if (const Bounds part = SolidBounds(*child); !part.IsEmpty()) {
            bounds.Include(part);
        }
    }
    return bounds;
}

/// The stands that the laundry sets on its floor: the cameras' offer, the double earnings', the unlocking one and the
/// hire stations.
std::vector<Ref<Object>> LaundryStands(const LaundaryManager& laundry) {
    std::vector<Ref<Object>> stands{laundry.cctvRV};
    for (const Ref<DoubleEarningTag>& tag : laundry.doubleEarning.tags) {
        stands.push_back(&tag->GetObject());
    }
    stands.insert(stands.end(), laundry.unlockByAdsColliders.begin(), laundry.unlockByAdsColliders.end());
    for (const Ref<LaundryStaffManager>& staff : {laundry.laundrymanManager, laundry.receptionistManager}) {
        stands.insert(stands.end(), staff->stations.begin(), staff->stations.end());
    }
    return stands;
}

/// A laundryman waits at his post with nothing else there: the cameras' offer stood on the first post, and showed
/// round him as a board on his back. No post of the laundry's staff lies under a stand that may show later.
TEST_P(PlayLeisureStaffed, TheLaundrymenWaitAtTheirPostsClearOfTheLaundrysStands) {
    constexpr float kClearance = 0.8f;
    Player player = GrownGame(GetParam(), WithoutInterstitials(), true);
    const LaundaryManager& laundry = *LaundaryManager::instance;
    const std::vector<Ref<Object>> stands = LaundryStands(laundry);
    for (const EmployeeType kind : {EmployeeType::Laundryman, EmployeeType::LaundryReceptionist}) {
        for (const DepartmentsWorkPlace& place : EmployeeManager::Instance->Department(kind).departmentsWorkPlaces) {
            for (const Ref<Object>& post : {place.workPoint, place.restPoint}) {
                for (const Ref<Object>& stand : stands) {
                    const Vec3 apart = post->Position() - stand->Position();
                    EXPECT_GE(glm::length(Vec2(apart.x, apart.z)), kClearance)
                        << post->Path() << " at " << stand->Path();
                }
            }
        }
    }

    const Ref<Laundryman> laundryman = Scene::FindAll<Laundryman>().at(0);
    const Object& figure = laundryman->GetObject();
    const Object& post = *EmployeeManager::Instance->Department(EmployeeType::Laundryman)
                              .departmentsWorkPlaces.at(laundryman->WorkPlaceIndex())
                              .restPoint;
    // Seen from the way in, clear of the counter that stands before the posts.
    player.WalkTo(laundry.GetObject().ToWorld({3.4f, 0, 4.4f})).AimAt(post.Position() + Vec3(0, 1.1f, 0));
    player.WaitUntil(
        "the laundryman waits at his post",
        [&] {
            return laundryman->employeestate == Employeestate::Waiting &&
                   Distance(figure.Position(), post.Position()) < 0.3f;
        },
        120);
    const Bounds body = figure.Get<MeshRenderer>()->WorldBounds();
    for (const Ref<Object>& stand : stands) {
        const Bounds shown = SolidBounds(*stand);
        EXPECT_TRUE(shown.IsEmpty() || !shown.Intersects(body)) << stand->Path() << " stands where he waits";
    }
    player.Picture(MapPicture("laundryman_at_his_post"));
    // The offer itself stands nearer the door, in reach.
    player.WalkTo(*laundry.cctvRV).Wait(0.3f).Picture(MapPicture("laundry_cameras_offer"));
}

INSTANTIATE_TEST_SUITE_P(Maps, PlayLeisureStaffed, testing::Values("Desert", "Beach"),
                         [](const auto& test) { return test.param; });

} // namespace
