#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "game/business/customer.h"
#include "game/leisure/gym_machine.h"

class Mesh;
class MeshRenderer;

enum class GymCustomerStatus {
    Idle,
    MovingToCounter,
    InQueue,
    AtCounter,
    MoveToChangingRoom,
    MoveToMachine,
    DoingExcercise,
    WaitingForExercise,
    DoneExercise,
    Leaving,
};

/// Somebody who queues at the gym's reception, pays, changes, trains on one or two machines, changes back and goes.
class GymCustomer : public Customer {
public:
    /// Told apart by its surname, which each look carries, and not by a letter after its name.
    GymCustomer() { isNamedApart = false; }

    std::string customerSurname = "Customer";
    int gymFees = 10;
    int checkInXP = 2;
    GymCustomerStatus customerStatus = GymCustomerStatus::Idle;
    /// The looks in street and in gym clothes.
    std::shared_ptr<const Mesh> customerNormalCloth;
    std::shared_ptr<const Mesh> customerGymCloth;
    Ref<MeshRenderer> meshRenderer;
    Ref<Object> leftHandDumbellPos;
    Ref<Object> rightHandDumbellPos;
    Ref<Object> benchPressBarParent;
    GymObjectCategory gymCustomerMembership = GymObjectCategory::Standard;

    /// The machine it uses or waits for, and its point there: at most one of the two is not -1.
    Ref<GymMachine> currentMachine;
    int exercisePoint = -1;
    int waitingPoint = -1;
    int currentlyExerciseType = 0;
    /// On the game's clock, when the exercise under way is over and its machine lets the customer go.
    float exerciseEndsAt = 0;

    void SetValuesForCustomerOnSpawn(GymObjectCategory membership, int slot, Object& target);
    void UpdateEnqueueCustomerTarget(int slot, Object& target) override;
    void MakeCustomerLeave() override { OnLeavingArea(); }
    /// Accepted at the reception, with the machine already chosen: by the player, who earns XP, or the receptionist.
    void OnAllowCustomerFromReception();
    void OnAllowCustomerReceptionist();
    void OnRejectGymRequest();
    /// Its machine has freed the exercise point that it waited for.
    void OnExercisePointFree(Object& point);
    /// Its exercise is over.
    void OnAnimationComplete();
    void AddMachineExerciseRecord(const GymMachine& machine, ExerciseType type);
    int GetTotalExerciseCount() const;
    bool IsExerciseDone(const GymMachine& machine) const;
    void BenchBarPicking();
    void BenchBarPlacing();
    bool IsAtCounter() const { return customerStatus == GymCustomerStatus::AtCounter; }
    void SetAnimation(std::string_view state);

    /// The animator's names for an exercise: the state that "ExcerciseType" leads from, the parameters, and how long
    /// the closing move that "ExcerciceEnd" starts lasts.
    static constexpr const char* kExerciseState = "Exercise";
    static constexpr const char* kExerciseParameter = "ExcerciseType";
    static constexpr const char* kExerciseEndParameter = "ExcerciceEnd";
    static constexpr float kEndMoveSeconds = 1.2f;
    /// Plays the exercise of the animation's own number; with `standStill` the walking stops too.
    void PlayExercise(int animationNumber, bool standStill);
    /// Starts the closing move of the exercise.
    void FinishExercise();

    void OnHoverItems() override;
    void OnUpdate() override;

private:
    Routine OnGymAssigned(bool grantXp);
    Routine ChangeClothes(bool intoGymClothes);
    void OnFindExerciseMachineIndex();
    void MoveToMachine();
    void StopExercise();
    void OnLeavingArea();
    void Go(GymCustomerStatus status, const Object& target);
    void GoToChangingRoom(GymCustomerStatus status);

    std::vector<std::pair<Ref<GymMachine>, std::vector<ExerciseType>>> doneMachineExercises;
    Ref<Object> targetPoint;
    Ref<Object> tempBenchPressBar;
    bool customerReachedToQueue = false;
};
