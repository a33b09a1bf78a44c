/*
 * Runs three kinds of cinema worker, the stations they are hired for, and a camera the player can
 * pick up. The workers build on Employee's states: a step finds a job, MoveToWorkPlace walks to
 * it, the serving step does it, and the worker then rests, waits or takes the next job. The
 * cleaner and the projectionist hold their job as a screen pointer, and a null pointer sends them
 * to rest. The cashier instead keeps to one counter, found by its work place index, and yields it
 * to the player. Registering hides a worker's station and leaving frees its job.
 */
#include "game/cinema/cinema_staff.h"

#include "engine/physics/collider.h"
#include "game/business/counter_offer.h"
#include "game/cinema/cinema_counter.h"
#include "game/cinema/cinema_customer.h"
#include "game/cinema/cinema_manager.h"
#include "game/cinema/cinema_screen.h"
#include "game/cinema/projector.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/notices.h"
#include "game/core/wallet.h"
#include "game/progression/game_objective_manager.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/staff/employee_manager.h"
#include "game/ui/ui_controller.h"

namespace {

using enum Employeestate;

constexpr float kCleanerReach = 0.2f;
// The bound is inclusive, so a projectionist exactly 2 away from the projector has arrived.
constexpr float kProjectorReach = 2;
constexpr float kPickSeconds = 1;
constexpr int kPirateCameraXp = 4;
constexpr float kPirateCameraTurn = 50;

bool Within(const Component& worker, const Object& point, float reach) {
    return Distance(worker.Position(), point.Position()) <= reach;
}

// Takes an empty reference, so a hall that lacks one of its tags or its particle system needs no
// check at the call.
void ShowSign(const Ref<Object>& sign, bool shown) {
    if (sign) {
        sign->SetActive(shown);
    }
}

} // namespace

// The hall cleaner.

CinemahallCleaner::CinemahallCleaner() {
    employeeName = "Cinema Hall Cleaner";
}

// The state is replaced in a copy of the data, and a suspended worker keeps its own. A cleaner
// saved while Serving has no hall to go on with, because dirtyScreen is set only by a claim, so it
// starts as MovingToWorkPlace. The claim comes last and either gives that walk a goal or turns it
// into a walk to the resting place.
void CinemahallCleaner::OnSpawn(const EmployeeSavableData& data, DepartmentsWorkPlace& workPlace, float servingTime,
                                float managerCommunicationDelay) {
    EmployeeSavableData working = data;
    if (working.employeeState != Suspend && working.employeeState != MovingToSuspensionPlace) {
        working.employeeState = MovingToWorkPlace;
    }
    ReportTask("Hr_5_0");
    GameManager::CallFireBase("cinemaclnerhrd_task");
    Employee::OnSpawn(working, workPlace, servingTime, managerCommunicationDelay);
    workPlaceIndex = WorkPlaceIndex();
    ClaimDirtyHall();
}

void CinemahallCleaner::RegisterWithWorkManager() {
    CinemaHallCleanerManager& manager = *CinemaHallCleanerManager::instance;
    // Registering twice must not add the worker twice or raise totalSpawned again, since
    // EnableUponRequiredLevelReached reads that count.
    if (std::ranges::find(manager.cleaningStaff, Ref<CinemahallCleaner>(this)) == manager.cleaningStaff.end()) {
        manager.cleaningStaff.push_back(this);
        manager.totalSpawned += 1;
    }
    manager.ShowStation(WorkPlaceIndex(), false);
}

void CinemahallCleaner::UnRegisterWithWorkManager() {
    CinemaHallCleanerManager& manager = *CinemaHallCleanerManager::instance;
    std::erase(manager.cleaningStaff, Ref<CinemahallCleaner>(this));
    manager.totalSpawned = std::max(0, manager.totalSpawned - 1);
    manager.ShowStation(WorkPlaceIndex(), true);
    // A cleaner that leaves in the middle of a job gives the hall back: the claim is dropped and
    // the signs return to dirty. Without this the hall would stay marked as being cleaned with
    // nobody working on it.
    if (dirtyScreen && dirtyScreen->screenProperties.beingCleaned) {
        ScreenProperties& hall = dirtyScreen->screenProperties;
        hall.beingCleaned = false;
        ShowSign(hall.cleaningHallTag, false);
        ShowSign(hall.dirtyHallTag, true);
        ShowSign(hall.dirtyScreenParticleSystem, true);
        dirtyScreen->cleaningStaff = nullptr;
    }
    dirtyScreen = nullptr;
}

// Looks for a dirty hall, both at spawn and from LookForWork. With no hall, or before the cinema
// has started, only a cleaner that is walking to work is sent to rest, as it has no goal; one in
// another state stays as it is.
void CinemahallCleaner::ClaimDirtyHall() {
    if (IsSuspended() || !CinemaManager::instance || !CinemaManager::instance->IsStarted()) {
        if (employeestate == MovingToWorkPlace && !dirtyScreen) {
            ChangeEmployeeState(MovingToRestingPlace);
        }
        return;
    }
    if (const Ref<CinemaScreen> hall = CinemaManager::instance->GetDirtyScreen()) {
        DirtyScreenAssignment(*hall);
    } else if (employeestate == MovingToWorkPlace) {
        ChangeEmployeeState(MovingToRestingPlace);
    }
}

// Takes the hall and lists its stops. roamPoints and waitToPick start afresh, so nothing left from
// the last hall carries over.
void CinemahallCleaner::DirtyScreenAssignment(CinemaScreen& screen) {
    roamPoints = 0;
    waitToPick = kPickSeconds;
    dirtyScreen = screen;
    ScreenProperties& hall = screen.screenProperties;
    hall.beingCleaned = true;
    ShowSign(hall.cleaningHallTag, true);
    // Both tags show while the cleaner is on its way; MoveToWorkPlace takes the dirty one down on
    // arrival.
    ShowSign(hall.dirtyHallTag, true);
    CleanerworkPoints.clear();
    for (const Ref<Object>& spot : hall.workPoints) {
        // Only litter that is still active becomes a stop, so a hall that was partly cleaned
        // before is taken up from what is left.
        if (spot && spot->IsActive()) {
            CleanerworkPoints.push_back(spot);
        }
    }
    screen.cleaningStaff = this;
    // FinishHall may claim the next dirty hall through this method again, so a run of halls
    // without litter is finished in one go. The return keeps the outer call from reading an empty
    // list or changing the state that the inner call has set.
    if (CleanerworkPoints.empty()) {
        // Nothing lies there to pick up, so the hall is ready at once.
        FinishHall();
        return;
    }
    workPoint = CleanerworkPoints.front();
    ChangeEmployeeState(MovingToWorkPlace);
}

void CinemahallCleaner::MoveToWorkPlace() {
    if (!dirtyScreen) {
        ChangeEmployeeState(MovingToRestingPlace);
        return;
    }
    if (WalkTo(workPoint->Position())) {
        DisableAgent();
        ChangeEmployeeState(Serving);
        ShowSign(dirtyScreen->screenProperties.cleaningHallTag, true);
        ShowSign(dirtyScreen->screenProperties.dirtyHallTag, false);
    }
}

// Walks from stop to stop and stands one second at each before its litter vanishes. Three pieces
// therefore take three seconds plus the walks. The hall ends with the last piece, which sets
// servingTimer to zero, or when that timer runs out by itself, whichever comes first.
void CinemahallCleaner::Serve() {
    if (!dirtyScreen) {
        ChangeEmployeeState(MovingToRestingPlace);
        return;
    }
    SetWorkerToWorking();
    servingTimer -= Time::Delta();
    if (roamPoints < int(CleanerworkPoints.size())) {
        const Ref<Object> spot = CleanerworkPoints[roamPoints];
        // The wait counts down only in frames where the cleaner is at the stop. A stop whose
        // object is gone is never passed, and then the timer is what ends the hall.
        if (spot && WalkTo(spot->Position())) {
            DisableAgent();
            SetWorkerToPick();
            waitToPick -= Time::Delta();
            if (waitToPick <= 0) {
                // Each stop is a piece of litter.
                spot->SetActive(false);
                dirtyScreen->cinemaScreenSaveable->trashPickedCounter += 1;
                roamPoints += 1;
                waitToPick = kPickSeconds;
                if (roamPoints >= int(CleanerworkPoints.size())) {
                    roamPoints = 0;
                    servingTimer = 0;
                }
            }
        }
    }
    if (servingTimer <= 0) {
        // Refilled before FinishHall, which may hand over another hall at once; that hall then
        // starts with the full time.
        servingTimer = servingTime;
        FinishHall();
    }
}

void CinemahallCleaner::FinishHall() {
    if (dirtyScreen) {
        dirtyScreen->MakeScreenReady();
    }
    // Cleared before the search, so a cleaner that finds no further hall goes to rest without a
    // job.
    dirtyScreen = nullptr;
    if (const Ref<CinemaScreen> next = CinemaManager::instance->GetDirtyScreen()) {
        DirtyScreenAssignment(*next);
    } else {
        ChangeEmployeeState(MovingToRestingPlace);
    }
}

void CinemahallCleaner::AwaitWork() {
    Employee::AwaitWork();
}

void CinemahallCleaner::LookForWork() {
    ClaimDirtyHall();
}

// Resting runs the same base step as waiting.
void CinemahallCleaner::WhileResting() {
    Employee::AwaitWork();
}

// The projectionist.

Projectionist::Projectionist() {
    employeeName = "Projectionist";
}

// As with the cleaner, the saved state gives way to a fresh walk to work unless the worker is
// suspended, and the claim then decides whether there is anything to walk to.
void Projectionist::OnSpawn(const EmployeeSavableData& data, DepartmentsWorkPlace& workPlace, float servingTime,
                            float managerCommunicationDelay) {
    EmployeeSavableData working = data;
    if (working.employeeState != Suspend && working.employeeState != MovingToSuspensionPlace) {
        working.employeeState = MovingToWorkPlace;
    }
    Employee::OnSpawn(working, workPlace, servingTime, managerCommunicationDelay);
    workPlaceIndex = WorkPlaceIndex();
    ClaimProjector();
}

void Projectionist::RegisterWithWorkManager() {
    ProjectionistManager& manager = *ProjectionistManager::instance;
    if (std::ranges::find(manager.projectionistStaff, Ref<Projectionist>(this)) == manager.projectionistStaff.end()) {
        manager.projectionistStaff.push_back(this);
        manager.totalSpawned += 1;
    }
    manager.ShowStation(WorkPlaceIndex(), false);
}

void Projectionist::UnRegisterWithWorkManager() {
    ProjectionistManager& manager = *ProjectionistManager::instance;
    std::erase(manager.projectionistStaff, Ref<Projectionist>(this));
    manager.totalSpawned = std::max(0, manager.totalSpawned - 1);
    manager.ShowStation(WorkPlaceIndex(), true);
    // Set only between the claim and the serving step, so the projector hears of the departure
    // only when a job was still open.
    if (projectorScreen) {
        projectorScreen->screenProperties.projector->OnExpireEmployee();
    }
    projectorScreen = nullptr;
}

// Asks the manager for a screen whose projector an employee can turn on. When there is none, a job
// already held is kept, and only a worker walking without one is sent to rest.
void Projectionist::ClaimProjector() {
    const Ref<CinemaScreen> screen = IsSuspended() || !CinemaManager::instance || !CinemaManager::instance->IsStarted()
                                         ? nullptr
                                         : CinemaManager::instance->CanEmployeeProjectorOn();
    if (screen) {
        projectorScreen = screen;
        workPoint = screen->screenProperties.projector->GetObject();
        ChangeEmployeeState(MovingToWorkPlace);
    } else if (employeestate == MovingToWorkPlace && !projectorScreen) {
        ChangeEmployeeState(MovingToRestingPlace);
    }
}

void Projectionist::MoveToWorkPlace() {
    if (!projectorScreen) {
        ChangeEmployeeState(MovingToRestingPlace);
        return;
    }
    // Either test is enough: the walk has ended, or the projector is already near. A worker
    // stopped 1.5 away starts serving without reaching the exact point.
    if (WalkTo(workPoint->Position()) || Within(*this, *workPoint, kProjectorReach)) {
        DisableAgent();
        ChangeEmployeeState(Serving);
    }
}

void Projectionist::DoServingStep() {
    if (projectorScreen) {
        projectorScreen->screenProperties.projector->OnEmployeeInteractWithProjector();
        // Dropping the screen marks the job as done, which lets LookForWork claim another.
        projectorScreen = nullptr;
    }
    ChangeEmployeeState(MovingToRestingPlace);
}

void Projectionist::AwaitWork() {
    Employee::AwaitWork();
}

void Projectionist::LookForWork() {
    // A projectionist with an open job must not claim a second one, since the first would be
    // overwritten.
    if (!projectorScreen) {
        ClaimProjector();
    }
}

void Projectionist::WhileResting() {
    Employee::AwaitWork();
}

// The ticket cashier.

TicketcounterCashier::TicketcounterCashier() {
    employeeName = "Cashier";
    tutorialCompletionAreaId = "Cinema";
}

void TicketcounterCashier::OnSpawn(const EmployeeSavableData& data, DepartmentsWorkPlace& workPlace, float servingTime,
                                   float managerCommunicationDelay) {
    tutorialPending = !IsTutorialDone("Cinema");
    ReportTask("Hr_5_1");
    GameManager::CallFireBase("tcktCashr_task");
    Employee::OnSpawn(data, workPlace, servingTime, managerCommunicationDelay);
}

void TicketcounterCashier::RegisterWithWorkManager() {
    CinemaCounterManager::Instance->AddCashierToCounter(WorkPlaceIndex(), *this);
    CinemaCounterManager::Instance->DisableCashierRV(WorkPlaceIndex());
}

void TicketcounterCashier::UnRegisterWithWorkManager() {
    CinemaCounterManager::Instance->RemoveCashierFromCounter(WorkPlaceIndex());
    CinemaCounterManager::Instance->EnableCashierRV(WorkPlaceIndex());
}

// Only the three working states react, so a suspended cashier stays suspended. The customer is
// merely forgotten here; LookForWork asks for the one at the counter again once the cashier is
// back.
void TicketcounterCashier::UponEmployeeRest() {
    if (employeestate == Waiting || employeestate == Serving || employeestate == MovingToWorkPlace) {
        currentCustomerAtCounter = nullptr;
        ChangeEmployeeState(MovingToRestingPlace);
    }
}

void TicketcounterCashier::BackToWork() {
    if (employeestate == MovingToRestingPlace || employeestate == Rest) {
        ChangeEmployeeState(MovingToWorkPlace);
    }
}

// Gives the counter only while the cashier stands at it, and null otherwise.
InteractableObjects* TicketcounterCashier::AimedPast() const {
    return IsAtItsCounter(this) ? CinemaCounterManager::Instance->Counter(WorkPlaceIndex()) : nullptr;
}

// Turns back if the player has taken the counter during the walk. WhileResting holds the cashier
// off until the player has gone.
void TicketcounterCashier::MoveToWorkPlace() {
    const CinemaCounter* counter = CinemaCounterManager::Instance->Counter(WorkPlaceIndex());
    if (counter && counter->IsPlayerHere()) {
        ChangeEmployeeState(MovingToRestingPlace);
        return;
    }
    Employee::MoveToWorkPlace();
}

void TicketcounterCashier::LookForWork() {
    if (const Ref<CinemaCustomer> waiting = CinemaCustomerManager::Instance->GetCustomerAtCounter(WorkPlaceIndex())) {
        currentCustomerAtCounter = waiting;
        ChangeEmployeeState(Serving);
    }
}

void TicketcounterCashier::DoServingStep() {
    if (currentCustomerAtCounter) {
        // The counter number comes from the customer, not from the cashier's own work place.
        CinemaCounterManager::Instance->AcceptCustomerByCashier(currentCustomerAtCounter->availableCounter.first);
    }
    ChangeEmployeeState(Waiting);
    currentCustomerAtCounter = nullptr;
}

void TicketcounterCashier::WhileResting() {
    const CinemaCounter* counter = CinemaCounterManager::Instance->Counter(WorkPlaceIndex());
    // The player must have left and the counter must be out of use, or the cashier stays at rest.
    // It also stays there if its index has no counter.
    if (counter && !counter->IsPlayerHere() && !counter->inUse) {
        ChangeEmployeeState(MovingToWorkPlace);
    }
}

// The stations.

void CinemaStaffStations::ShowStation(int id, bool shown) {
    if (id >= 0 && id < int(stations.size()) && stations[id]) {
        stations[id]->SetActive(shown);
    }
}

// Shows every station first and then hides those with a worker, so the order matters: with three
// stations and a worker at 1, stations 0 and 2 remain. A level equal to requiredLevel is enough.
// With unlessHired, one hired worker is enough to leave all stations untouched.
void CinemaStaffStations::EnableUponRequiredLevelReached(EmployeeType kind, bool unlessHired) {
    if ((unlessHired && totalSpawned > 0) || PlayerLevel() < requiredLevel || !CinemaManager::instance->IsPurchased()) {
        return;
    }
    for (int i = 0; i < int(stations.size()); ++i) {
        ShowStation(i, true);
        EmployeeManager::Instance->SetDeptWorkPlaceLockState(kind, i, true);
    }
    for (const Ref<Employee>& worker : EmployeeManager::Instance->spawnedEmployees) {
        if (worker && worker->Kind() == kind) {
            ShowStation(worker->WorkPlaceIndex(), false);
        }
    }
}

void CinemaHallCleanerManager::EnableAllCleanersUponRequiredLevelReached() {
    EnableUponRequiredLevelReached(EmployeeType::CinemahallCleaner, true);
}

void ProjectionistManager::EnableAllProjectionistsUponRequiredLevelReached() {
    EnableUponRequiredLevelReached(EmployeeType::Projectionist, false);
}

// The pirate's camera.

void Handicam::OnUpdate() {
    // Scaled by the frame time, so the speed does not depend on the frame rate: a frame of 0.02
    // seconds turns it by 1.
    GetObject().SetRotation(Euler(0, kPirateCameraTurn * Time::Delta(), 0) * Rotation());
}

void Handicam::OnTriggerEnter(Collider& other) {
    if (isCollected || other.GetObject().tag != "Player") {
        return;
    }
    // The object lives on for 0.2 seconds after the pickup, and without this flag a second entry
    // in that time would grant the XP again.
    isCollected = true;
    GrantXp(kPirateCameraXp, false);
    Toast("Piracy prevented! camera collected.");
    GetObject().Destroy(0.2f);
}
