#pragma once

#include <string>
#include <vector>

#include "game/staff/department.h"
#include "game/staff/department_tabs.h"

class Image;
class Text;
class Toggle;

/// The card of somebody who can be hired.
class EmployeeDisplayButton : public Component {
public:
    Ref<Text> empTypeTxt;
    Ref<Text> empDescTxt;
    Ref<Text> responseTimeTxt;
    Ref<Text> tagTxt;
    Ref<Text> lockLevTxt;
    Ref<Text> priceTxt;
    Ref<Image> tagImg;
    Ref<Image> displayImg;
    Ref<Image> cashIconImg;
    Ref<Object> lockImg;
    Ref<Object> employeeHireBtn;
    Sprite cashIcon;
    Sprite rvIcon;
    Color rvColor;

    void SetItemUI(const EmployeeData& emp, int reqLevel);
    /// Refreshes the lock, and marks the one who is hired for good.
    void UpdateItemUI();
    bool IsHiredForGood() const;
    void OnActionPressed();

private:
    int empIndex = 0;
    int reqLevel = 0;
    EmployeeType department{};
    /// The price as shown before any mark.
    std::string price;
};

/// The computer's hiring tab: a card for each profile, hired for cash by the day or for a video.
class HiringStaffUIManager : public DepartmentTabs {
public:
    static inline Ref<HiringStaffUIManager> instance;

    Ref<Object> responsePanel;
    Ref<Text> responseText;
    Ref<Object> hiringConfirmPanel;
    Ref<Toggle> autoHiringCheck;
    Ref<Text> workerTypeHeading;
    Ref<Text> hiringPeriodText;
    Ref<Text> hiringPriceText;
    Ref<Text> renewalTermsText;

    void InitializeTab() override;
    void SetMangementTabBtns() override;
    void OnSelectBtn(int index) override;
    void OnSetPanelBtns() override;
    void ResetPopUpPanels() override;

    void OnpurchaseEmployee(int index);
    void OnChangeHiringPeriod(float val);
    void OnConfirmPurchase();
    void OnCloseConfirmPanel();
    void CloseResponsePanel();

    /// For the tutorial's pointer: the button of {department index}, or the hire button of {department index, card}.
    Ref<Object> FetchEmployeeDynamicBtn(const std::vector<std::string>& ids) const;

private:
    void OnSelectDept(int index) override;
    EmployeeType CurrentKind() const { return EmployeeType(curDeptId); }
    const EmployeeData& ChosenProfile() const;
    float TotalPrice() const;
    void ShowPeriodAndPrice();
    void PurchaseEmployeeOnRV();
    /// The workplace for the chosen profile; -1, with the reason shown, when it cannot be hired.
    int FindWorkPlace(std::string_view noneFree);
    void Respond(std::string_view text);

    int purchasingEmployeeId = 0;
    float hiringPeriod = 1;
};
