#pragma once

#include <string>

#include "engine/scene/scene.h"
#include "game/base/interactable_objects.h"
#include "game/staff/department.h"

class Animator;
class NavAgent;
class Text;

/// "1D : 3H : 7M", where a second is a minute and a day has this many hours.
std::string FormatDutyTime(float seconds, int dayCycleMinutes);

/// What every worker shares: its workplace and record, its walks between posts, duty time, freezing and leaving.
///
/// A kind of worker adds its own work. Most only announce themselves to their business (`RegisterWithWorkManager`),
/// ask it for a job (`LookForWork`) and do the job a step at a time (`DoServingStep`).
class Employee : public Component, public InteractableObjects {
public:
    /// The hover label.
    std::string employeeName;
    std::string tutorialCompletionAreaId = "SuperStore";
    /// The label above a temporary worker, and its text.
    Ref<Object> timerCanvas;
    Ref<Text> remaningutyTimeText;

    Employeestate employeestate = Employeestate::MovingToWorkPlace;
    /// The manager saves this as it stands.
    EmployeeSavableData savableData;
    /// Kept until the map is left, but saved as a temporary worker.
    bool isHiredForSession = false;

    EmployeeType Kind() const { return savableData.employeeType; }
    int WorkPlaceIndex() const { return savableData.workPointIndex; }
    bool IsPermanent() const { return savableData.isPermanent; }
    /// Neither permanent nor hired for the session, so its duty time runs.
    bool IsTimeBased() const { return !IsPermanent() && !isHiredForSession; }
    /// Frozen from the staff tab, or on its way to be.
    bool IsSuspended() const;
    const EmployeeData& Profile() const;
    std::string RemainingDutyText() const;

    /// Binds the worker to its record and workplace, puts it on the point that fits its state and registers it. An
    /// override sets `tutorialPending` before calling this, and does the rest of its own setting up afterwards.
    virtual void OnSpawn(const EmployeeSavableData& data, DepartmentsWorkPlace& workPlace, float servingTime,
                         float managerCommunicationDelay);
    /// Announces the worker to its business, which hides the workplace's hire station.
    virtual void RegisterWithWorkManager() {}
    virtual void UnRegisterWithWorkManager() {}
    /// Freezing, unfreezing and dismissal. The first and the last stop the worker's routines and delayed calls.
    virtual void OnSuspension();
    virtual void OnSuspensionEnd();
    virtual void OnEndDuty();

    /// Also sets the walking or idle animation that goes with the state.
    void ChangeEmployeeState(Employeestate state);
    void UpdateWorkingTime(float seconds);
    void OnHireForSession();

    /// Runs the current state, through the hooks below, and then the duty time.
    void OnUpdate() override;
    void OnHoverItems() override;
    void OnInteract() override;
    void TurnOffOutline() override;
    /// A worker at work passes a tap on only where it stands for something behind it, which it shows itself.
    bool LetsTheAimPass() const override { return !AimedPast(); }

protected:
    /// What the worker stands before at their post, which the player who aims at them there means, and which takes the
    /// aim in their place; null while there is none.
    virtual InteractableObjects* AimedPast() const { return nullptr; }

    /// Each frame in MovingToWorkPlace: walks to the work point, takes it and starts Waiting.
    virtual void MoveToWorkPlace();
    /// Each frame in Waiting: calls `LookForWork` once every `managerCommunicationDelay`.
    virtual void AwaitWork();
    virtual void LookForWork() {}
    /// Each frame in Serving: plays the working animation and calls `DoServingStep` once every `servingTime`.
    virtual void Serve();
    virtual void DoServingStep() {}
    /// Each frame in MovingToRestingPlace: walks to the rest point and starts to Rest.
    virtual void MoveToRestingPlace();
    /// Each frame in Rest.
    virtual void WhileResting() {}
    virtual void SetPosition();

    /// Call each frame: heads for the point, and is true once the worker stands there.
    bool WalkTo(Vec3 point);
    /// Stops walking, and takes the post's position and rotation.
    void TakePost(const Object& post);
    /// Changes the state, and has the worker come back in it after a restart.
    void ChangeSavedState(Employeestate state);

    void EnableAgent();
    void DisableAgent();
    void SetWorkerToIdle();
    void SetWorkerToWalking();
    void SetWorkerToWorking();
    void SetWorkerToPick();

    Ref<Animator> anim;
    Ref<NavAgent> agent;
    Ref<Object> spawnPoint;
    /// A worker may point this elsewhere, as the cleaner does at the room it cleans.
    Ref<Object> workPoint;
    Ref<Object> restPoint;
    Ref<Object> leavePoint;
    float servingTime = 0;
    float servingTimer = 0;
    float managerCommunicationDelay = 0;
    float managerCommunicationDelayTimer = 0;
    /// What the worker was doing when it was frozen.
    Employeestate lastActiveState = Employeestate::Rest;
    /// Starts the worker in WaitingForTutorial.
    bool tutorialPending = false;

private:
    static constexpr float kRecheckSeconds = 3;

    Departments& Department() const;
    bool IsWorkPlaceUnlocked() const;
    void SetAnimation(int animation);
    void StopPendingSteps();
    void RunState();
    void WalkToPost(const Object& post, Employeestate stateThere);
    /// Walks to the rest point and stands there; true each time that a recheck is due.
    bool WaitAtRestPoint();
    void WorkPlaceIsLocked();
    void WaitingForTutorialComplete();
    void WalkOut();
    void CountDutyDown();
    void HandleEndDuty();
    int GetEmployeePrice() const;

    float recheckTimer = kRecheckSeconds;
};
