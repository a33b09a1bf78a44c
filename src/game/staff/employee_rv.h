#pragma once

#include <string>

#include "engine/scene/scene.h"
#include "game/base/interactable_objects.h"
#include "game/staff/department.h"

class Text;

/// A figure at a free workplace who can be hired for some game days by watching videos. Its business shows and hides
/// it.
class EmployeeRV : public Component, public InteractableObjects {
public:
    /// For the hiring panel's title.
    std::string employeeName;
    EmployeeType deptEmployeeType = EmployeeType::Cashier;
    EmployeeData employeeData;
    int workPlaceIndex = 0;
    int requiredRVToUnlock = 1;
    /// In game days.
    float dutyTime = 1;
    Ref<Text> remaningAdsText;
    /// Says, beside the count, whether the videos hire one more of a kind that is at work already.
    Ref<Text> hireText;

    /// Counts one watched video, and hires at the last.
    void EmployeeRVSuceess();

    /// Workers come and go: each station's label says again whether one of its kind is at work.
    static void OnStaffChanged();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnHoverItems() override;
    void OnInteract() override;
    void TurnOffOutline() override;

private:
    void Hire();
    void updateUI();
    /// It stands where a worker of its kind would: beside one at work, it says that it hires another.
    void ShowWhetherOneIsAtWork();

    int totalRVWatched = 0;
};
