#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "game/goods/rack.h"

class Animator;
class GymCustomer;

enum class GymObjectCategory { Standard, Normal, Premium };
enum class ExerciseType { PullDown, BenchPress, BicyleCrunch, BicepCurl, Treadmill, Squat, Burpee };
enum class PointState { Unoccupied, Occupied };

/// A place at a machine where a customer exercises, or waits to.
struct GymMachinePoint {
    Ref<Object> pointTransform;
    PointState state = PointState::Unoccupied;
    Ref<GymCustomer> customerReference;
};

/// A bought exercise machine. Placed in the gym it joins the registry that customers are sent from, and it leaves it
/// when it is picked up or sold.
/// The objective task each kind of machine counts for, besides "gymmachines", by the machine's name.
inline constexpr std::pair<std::string_view, std::string_view> kGymMachineTasks[] = {
    {"pulldownmachine", "Pull Down Machine"},
    {"tredmillmachine", "Treadmill Machine"},
    {"benchpressmachine", "Bench Press Machine"},
};

class GymMachine : public Rack {
public:
    std::vector<GymMachinePoint> exercisePoints;
    std::vector<GymMachinePoint> waitingPoints;
    std::vector<ExerciseType> exerciseType;
    GymObjectCategory gymMachineCategory = GymObjectCategory::Standard;
    /// Only the pull-down machine moves by itself.
    Ref<Animator> animator;
    /// Seconds of the exercise going on.
    int excerciseLoopTime = 20;

    /// The lowest free point, or -1; it is noted on the customer, but not reserved.
    int GetFreeExercisePoint(GymCustomer* customer);
    int GetFreeWaitingPoint(GymCustomer* customer);
    void SetExercisePosOccupy(GymCustomer& customer);
    void SetWaitingPosOccupy(GymCustomer& customer);
    void ResetExercisePoint(int index);
    void ResetWaitingPoint(int index);
    bool IsCurrentlyInUse() const;
    /// A freed exercise point goes to the customer at the lowest waiting point.
    void CheckAnyCustomerInQueue(int index);
    void SetExcerciseLoopTime();

    void StartExercise(GymCustomer& customer);
    virtual void StopExercise(GymCustomer& customer);

    int PlacedItemsCount() const override { return 0; }
    bool CanPickItem() override { return !IsCurrentlyInUse(); }
    void OnPickItem() override;
    void OnHoverItems() override;
    /// Its customers use it; the player only moves or sells it.
    bool TakesTheAimPastAPerson() const override { return false; }
    void OnInteract() override;
    void SellItem() override;

protected:
    /// Sets the customer going and returns how its exercise ends: at once when the time is up, or by an end move.
    virtual bool BeginExercise(GymCustomer& customer) = 0;
    /// The time is up.
    virtual void EndExercise(GymCustomer& customer);

private:
    bool IsInItsArea() const override;
    void ReportPlacedInArea() const override;
    int RegisterNew() override;
    void RegisterSaved() override;
    void Unregister() override;
    std::string HoverHint() const override { return {}; }
    Routine RunExercise(Ref<GymCustomer> customer, bool endsWithMove);
};

class LargeMatMachine : public GymMachine {
public:
    int currentExercise = -1;

protected:
    bool BeginExercise(GymCustomer& customer) override;
};

class PullDownMachine : public GymMachine {
public:
    /// The end of the machine's own clip.
    void OnAnimationComplete();

protected:
    bool BeginExercise(GymCustomer& customer) override;
    void EndExercise(GymCustomer& customer) override;
};

class TreadmillMachine : public GymMachine {
public:
    /// Where the customer runs.
    Ref<Object> machinePos;
    void StopExercise(GymCustomer& customer) override;

protected:
    bool BeginExercise(GymCustomer& customer) override;
};

class BenchPressMachine : public GymMachine {
public:
    /// The bar that rests on the machine.
    Ref<Object> benchPressObj;
    /// Where the customer lies.
    Ref<Object> machinePos;
    void BenchBarPicking();
    void OnBenchBarPlacing();
    void StopExercise(GymCustomer& customer) override;

protected:
    bool BeginExercise(GymCustomer& customer) override;
};

class DumbellMachine : public GymMachine {
protected:
    bool BeginExercise(GymCustomer& customer) override;
    void EndExercise(GymCustomer& customer) override;
};

/// The placed machines, in the order they joined. Customers are sent to them from here.
class GymMachineManager : public Component {
public:
    static inline Ref<GymMachineManager> instance;

    std::vector<Ref<GymMachine>> gymMachines;
    /// What a customer holds on the dumbbell rack and on the bench.
    Prefab dumbelPrefab;
    Prefab benchPressBar;

    void OnCreate() override;
    void AddMachine(GymMachine& machine);
    void RemoveMachine(GymMachine& machine);
    /// A machine of the customer's kind that it has not used this visit: one with a free exercise point first, else
    /// one with a free waiting point. The point is noted on the customer; nothing is reserved. Null when none.
    Ref<GymMachine> GetFreeMachine(GymCustomer& customer) const;
    /// With none free for the customer, when the soonest of their machines lets its member go, on the game's clock:
    /// that frees a place, as the member cannot move on to another machine that is taken. None while no member has
    /// begun to train on them.
    std::optional<float> NextFreeAt(const GymCustomer& customer) const;

private:
    static bool IsFor(const GymMachine& machine, const GymCustomer& customer);
};
