#include <gtest/gtest.h>

#include <set>

#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/navigation/navigation.h"
#include "game/leisure/gym_customer.h"
#include "game/leisure/gym_machine.h"
#include "game/leisure/placed_slots.h"
#include "support/player.h"

namespace {

constexpr CategoryName kGym = CategoryName::Gym;

PlacedSlots FourMachineSlots() {
    PlacedSlots slots;
    slots.mustPlacedItemsCount = 4;
    slots.items.assign(4, {kGym, 1, -1});
    return slots;
}

/// A machine with this many exercise and waiting points.
GymMachine& AddMachine(Object& root, GymMachineManager& manager, int exercise, int waiting,
                       GymObjectCategory category = GymObjectCategory::Standard) {
    Object& object = root.AddChild("Machine");
    auto& machine = object.Add<LargeMatMachine>();
    machine.gymMachineCategory = category;
    machine.exerciseType = {ExerciseType::Squat};
    for (int i = 0; i < exercise; ++i) {
        machine.exercisePoints.push_back({.pointTransform = object.AddChild("Exercise")});
    }
    for (int i = 0; i < waiting; ++i) {
        machine.waitingPoints.push_back({.pointTransform = object.AddChild("Waiting")});
    }
    manager.gymMachines.push_back(machine);
    return machine;
}

GymCustomer& AddCustomer(Object& root) {
    Object& person = root.AddChild("Customer");
    person.Add<NavAgent>().SetEnabled(false);
    person.Add<Animator>(std::make_shared<const AnimationGraph>(AnimationGraph{{{"Idle", 1, true, {}}}}));
    return person.Add<GymCustomer>();
}

/// Machines stand switched off: the search and the hand-over need none of their placing.
struct GymScene {
    Ref<GymMachineManager> manager;
    std::vector<Ref<GymMachine>> machines;
    std::vector<Ref<GymCustomer>> customers;
};

Player BuildGymScene(GymScene& scene, int customers, const std::vector<std::pair<int, int>>& points,
                     const std::vector<GymObjectCategory>& categories = {}) {
    return Player::InScene([&, customers](Object& root) {
        Object& stand = root.AddChild("Machines");
        stand.SetActive(false);
        scene.manager = stand.Add<GymMachineManager>();
        for (size_t i = 0; i < points.size(); ++i) {
            const GymObjectCategory category = i < categories.size() ? categories[i] : GymObjectCategory::Standard;
            scene.machines.push_back(AddMachine(stand, *scene.manager, points[i].first, points[i].second, category));
        }
        for (int i = 0; i < customers; ++i) {
            scene.customers.push_back(AddCustomer(root));
        }
    });
}

} // namespace

TEST(PlacedSlots, MachinesFillTheSlotsFirstAndLeaveThemEmpty) {
    PlacedSlots slots = FourMachineSlots();
    slots.Place(kGym, 1, 2);
    slots.Place(kGym, 1, 2);
    EXPECT_EQ(slots.FirstMissing(), 2);
    for (const int id : {0, 1, 3}) {
        slots.Place(kGym, 1, id);
    }
    ASSERT_EQ(slots.items.size(), 5u) << "a fifth machine is listed after the slots";
    EXPECT_EQ(slots.FirstMissing(), -1);

    // Taking the last of a kind away empties a slot, or drops an extra entry; nothing else changes.
    EXPECT_TRUE(slots.Remove(kGym, 1, 3));
    EXPECT_EQ(slots.items.size(), 4u);
    EXPECT_EQ(slots.FirstMissing(), -1);
    EXPECT_TRUE(slots.Remove(kGym, 1, 2));
    EXPECT_EQ(slots.FirstMissing(), 1);
    EXPECT_FALSE(slots.Remove(kGym, 1, 4)) << "a machine that was never placed takes no slot with it";
    EXPECT_FALSE(slots.Remove(CategoryName::Pool, 1, 0));
    EXPECT_EQ(slots.FirstMissing(), 1);
}

TEST(GymMachines, CustomersAreSentToAFreePointAndHeldToTheirMachine) {
    GymScene gym;
    Player player =
        BuildGymScene(gym, 3, {{1, 2}, {1, 1}, {1, 1}}, {GymObjectCategory::Standard, GymObjectCategory::Premium});
    GymMachineManager& manager = *gym.manager;
    GymMachine& busy = *gym.machines[0];
    GymMachine& premium = *gym.machines[1];
    GymMachine& free = *gym.machines[2];
    GymCustomer& first = *gym.customers[0];
    GymCustomer& second = *gym.customers[1];
    GymCustomer& third = *gym.customers[2];

    // A free exercise point further on beats a free waiting point nearer the front; a machine of another kind
    // is never offered.
    busy.exercisePoints[0].state = PointState::Occupied;
    EXPECT_EQ(manager.GetFreeMachine(first).Get(), &free);
    EXPECT_EQ(first.exercisePoint, 0);
    EXPECT_EQ(first.waitingPoint, -1);
    first.currentMachine = free;
    free.SetExercisePosOccupy(first);

    // Nothing of its kind has a free exercise point: it waits at the first machine, in turn.
    EXPECT_EQ(manager.GetFreeMachine(second).Get(), &busy);
    EXPECT_EQ(second.waitingPoint, 0);
    second.currentMachine = busy;
    busy.SetWaitingPosOccupy(second);
    EXPECT_EQ(manager.GetFreeMachine(third).Get(), &busy);
    EXPECT_EQ(third.waitingPoint, 1);
    third.currentMachine = busy;
    busy.SetWaitingPosOccupy(third);

    // A machine used in this visit is not offered again.
    first.AddMachineExerciseRecord(free, ExerciseType::Squat);
    free.ResetExercisePoint(0);
    EXPECT_EQ(manager.GetFreeMachine(first), nullptr);

    // An idle machine in front of them leaves: they keep their own.
    manager.RemoveMachine(premium);
    EXPECT_EQ(second.currentMachine.Get(), &busy);
    EXPECT_EQ(busy.waitingPoints[0].customerReference.Get(), &second);

    // The exercise point goes to the customer at the lowest waiting point.
    busy.exercisePoints[0].customerReference.Reset();
    busy.CheckAnyCustomerInQueue(0);
    EXPECT_EQ(busy.exercisePoints[0].customerReference.Get(), &second);
    EXPECT_EQ(second.exercisePoint, 0);
    EXPECT_EQ(second.waitingPoint, -1);
    EXPECT_EQ(busy.waitingPoints[0].state, PointState::Unoccupied);
    EXPECT_EQ(busy.waitingPoints[1].customerReference.Get(), &third);
}

TEST(GymMachines, AnExerciseLastsTwentyToThirtyNineWholeSeconds) {
    GymScene gym;
    Player player = BuildGymScene(gym, 0, {{1, 0}});
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) {
        gym.machines[0]->SetExcerciseLoopTime();
        seen.insert(gym.machines[0]->excerciseLoopTime);
    }
    EXPECT_EQ(*seen.begin(), 20);
    EXPECT_EQ(*seen.rbegin(), 39);
}
