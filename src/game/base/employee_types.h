#pragma once

#include <fmt/core.h>

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/archive.h"
#include "game/base/saved_ranges.h"

/// A kind of worker. Every kind has one department, at the same index.
enum class EmployeeType {
    Cashier,
    Receptionist,
    Cleaner,
    CafeCashier,
    CafeWaiter,
    CafeChef,
    ApparelCashier,
    Laundryman,
    LaundryReceptionist,
    GymReceptionist,
    CinemaCashier,
    CinemahallCleaner,
    Projectionist,
    FuelAttendants,
    StoreRestocker,
    SecurityGuard,
    CarWasher,
    CarWashOperator,
    ClothingRestocker,
    CafeRestocker,
};

constexpr int kDepartmentCount = static_cast<int>(EmployeeType::CafeRestocker) + 1;

/// The kind's name as it is spelled above.
std::string_view ToString(EmployeeType type);

enum class Employeestate {
    MovingToWorkPlace = 0,
    Waiting = 1,
    Serving = 2,
    MovingToRestingPlace = 3,
    Rest = 4,
    Leaving = 5,
    SwitchingAgentSurface = 6,
    WaitingForWorkPlaceToUnlock = 7,
    WaitingForTutorial = 8,
    MovingToSuspensionPlace = 9,
    Suspend = 10,
};

/// What is saved of one hired worker.
struct EmployeeSavableData {
    EmployeeType employeeType = EmployeeType::Cashier;
    /// The position of the worker's profile in its department.
    int employeeId = 0;
    Employeestate employeeState = Employeestate::MovingToWorkPlace;
    int workPointIndex = 0;
    /// Seconds of duty left; -1 for a permanent worker.
    float remDutyTime = 0;
    int departmentID = 0;
    bool isPermanent = false;
    bool canAutoHire = false;
    /// Not saved: whether the last read found its kind and its post named, as every entry that the game writes does.
    bool namesItsPost = true;

    void Fields(Archive& archive) {
        if (archive.IsReading()) {
            namesItsPost = archive.Has("employeeType") && archive.Has("workPointIndex");
        }
        archive("employeeType", employeeType);
        archive("employeeId", employeeId, 0, kMostCount);
        archive("employeeState", employeeState);
        archive("workPointIndex", workPointIndex, 0, kMostCount);
        // A duty that has run out is renewed for a day's wage; one far below nothing would be renewed every frame.
        archive("remDutyTime", remDutyTime, -1.0f, std::numeric_limits<float>::max());
        archive("departmentID", departmentID);
        archive("isPermanent", isPermanent);
        archive("canAutoHire", canAutoHire);
    }
};

/// The record "EmployeesData": a map's workers, in hiring order.
struct EmplayeesSaveData {
    std::vector<EmployeeSavableData> savedEmployees;

    /// Far more than the posts of any map.
    static constexpr size_t kMostWorkers = 1'000;

    /// One worker stands at each post.
    void Fields(Archive& archive) {
        archive("savedEmployees", savedEmployees,
                {.most = kMostWorkers, .identity = [](const EmployeeSavableData& worker) {
                     return worker.namesItsPost ? fmt::format("{} {}", int(worker.employeeType), worker.workPointIndex)
                                                : std::string();
                 }});
    }
};
