#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "game/base/employee_types.h"

/// One store's restockers, as far as hiring them for videos goes.
struct RestockerType {
    EmployeeType kind = EmployeeType::StoreRestocker;
    /// The hire station of each workplace.
    std::vector<Ref<Object>> StoreRestockerRV;
    /// Offers to keep a new restocker for the session, and to replace one who left.
    Ref<Object> sessionPanel;
    Ref<Object> expiredPanel;
    std::string sessionMessage;
    std::string rehireMessage;

    bool restockerExpiredDisplayed = false;
    int recentlyHiredWorkPlaceIndex = 0;
    int recentlyFiredWorkPlaceIndex = 0;
};

/// Shows and hides the restockers' hire stations, and makes the two offers that follow a hire and a leave. A restocker
/// names its store by its own `Kind()`.
class StoreRestockerManager : public Component {
public:
    static inline Ref<StoreRestockerManager> instance;

    std::vector<RestockerType> restockerType;

    void OnCreate() override;

    void DisableStoreRestockerAtWorkPlace(int workPlaceIndex, EmployeeType kind);
    void EnableStoreRestockerAtWorkPlace(int workPlaceIndex, EmployeeType kind);
    /// After a hire for videos: if it was a restocker, offers to keep it for the session.
    void CheckForPromotionalPanelRestocker(int workPlaceIndex, EmployeeType kind);
    /// After a restocker has left: offers another, once for each store, if the workplace stays empty.
    void CheckForStoreRestockerExpiredPanel(int workPlaceIndex, EmployeeType kind);

    // The video buttons of the two panels.
    void OnPressHireForSession(EmployeeType kind);
    void OnPressRenew(EmployeeType kind);

    /// Null for a kind of worker that is no restocker.
    RestockerType* Find(EmployeeType kind);
};
