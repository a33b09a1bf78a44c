#pragma once

#include "game/base/interactable_objects.h"
#include "game/business/counter_camera.h"

class Button;
class GymCustomer;
class Text;

/// The view over the gym's reception counter.
class GymReceptionCamera : public CounterCamera {};

/// The computer on the reception counter: using it puts the player behind the counter with the reception panel.
class GymReceptionComputer : public Component, public InteractableObjects {
public:
    static inline Ref<GymReceptionComputer> instance;

    Ref<GymReceptionCamera> receptionCamScript;
    bool isAtCounter = false;

    void OnCreate() override { instance = this; }
    void PlayerEntersCounter();
    void LeaveCounterBtnClicked();

    void OnHoverItems() override;
    void OnInteract() override;
    void TurnOffOutline() override;
};

/// The reception counter itself answers as its computer does, from in front or from behind, so that the player need
/// not find the monitor on it.
class GymReceptionDesk : public Component, public InteractableObjects {
public:
    Ref<GymReceptionComputer> computer;

    void OnHoverItems() override;
    void OnInteract() override;
    void TurnOffOutline() override;
};

/// The panel behind the gym's counter: who stands there, what they pay, and whether they go in.
class GymReceptionUI : public Component {
public:
    static inline Ref<GymReceptionUI> instance;

    Ref<Object> gymReceptionPanel;
    Ref<Text> customerNameTxt;
    Ref<Text> customerSurNameTxt;
    Ref<Text> customerGymDailyFees;
    Ref<Text> customerGymMembershipFees;
    /// What the customer pays on Accept: both fees together, doubled while the gym's earnings are.
    Ref<Text> customerGymPaidFees;
    Ref<Button> issueBtn;
    Ref<Object> refuseBtn;
    /// The customer's fields, which give way to `waitingTxt` while nobody stands at the counter.
    Ref<Object> customerFields;
    Ref<Text> waitingTxt;
    /// Under the fields, once Accept has found no machine free for the customer: what they wait for, and how long.
    Ref<Text> machineWaitTxt;
    std::string btnSound = "click";
    std::string cashSound = "gym_cash";

    void OnCreate() override;
    /// While open, the panel follows whoever stands at the counter, so that it is never left blank with live buttons.
    void OnUpdate() override;
    void EnableReceptionUIPanel();
    void DisableReceptionUIPanel();
    /// Fills the panel for the customer who has just reached the counter, whether or not it is shown.
    void SetDataInGymReceptionPanel(const GymCustomer& customer);
    void ResetDataGymReceptionPanel();
    void AcceptCustomerBtnClick();
    void RejectCustomerBtnClick();
    void PlayCashSound();

private:
    void CustomerAccept(bool accept);
    void ShowWhoIsAtCounter();
    /// Says again, once a second, what the customer left waiting for a machine waits for.
    void ShowMachineWait();

    /// The customer at the counter for whom Accept found no machine free, until they go in or are sent away.
    Ref<GymCustomer> waitsForMachine;
    float nextWaitCheck = 0;
};
