/*
 * Lets the player take over the gym counter and accept or refuse the customer standing there.
 * Using the desk or the computer sends the receptionist aside and hands the camera over; the panel
 * then opens, and reads the counter anew in each update while it is shown. Accepting asks the
 * machine registry for a place, and without one the panel remembers the customer and shows how
 * long the wait will be. Leaving closes the panel and brings back the controls and the
 * receptionist.
 */
#include "game/leisure/gym_reception.h"

#include "engine/scene/time.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "game/business/counter_offer.h"
#include "game/core/game_controller.h"
#include "game/core/localization.h"
#include "game/core/sound_controller.h"
#include "game/leisure/gym_customer.h"
#include "game/leisure/gym_customer_manager.h"
#include "game/leisure/gym_manager.h"
#include "game/leisure/gym_receptionist.h"
#include "game/player/controlsmanager.h"
#include "game/player/surroundings.h"
#include "game/ui/ui_controller.h"

namespace {

/// The receptionist makes way for the player, and comes back afterwards; a frozen one is left alone.
void SendReceptionist(Employeestate state) {
    // With no receptionist there is nobody to send, and the player can still enter and leave the
    // counter.
    const Ref<GymReceptionist> receptionist = GymCustomerManager::instance->receptionist;
    if (receptionist && !receptionist->IsSuspended()) {
        receptionist->ChangeEmployeeState(state);
    }
}

// Both a text for the player and the mark that NobodyAtTheCounter compares with to recognise that
// nobody is coming.
constexpr std::string_view kNobodyWaits = "Nobody waits at the gym counter";

/// While nobody stands at the counter to be let in, who comes next, in the queue's order: the one who was served
/// may still hold the counter as they go, while the next stands behind them.
std::string_view WhoComesNext(std::string_view onTheWay) {
    // Empty slots and customers in another state are passed over, and the first match decides:
    // someone served in slot 0 and someone InQueue in slot 1 gives the line about waiting.
    for (const CounterPoint& slot : GymCustomerManager::instance->counterQueue.slots) {
        const Ref<GymCustomer> customer = slot.queCustomerRef.As<GymCustomer>();
        if (customer && customer->customerStatus == GymCustomerStatus::MovingToCounter) {
            return onTheWay;
        }
        if (customer && customer->customerStatus == GymCustomerStatus::InQueue) {
            return "The next customer waits in line and steps up in a moment";
        }
    }
    return kNobodyWaits;
}

/// Why nobody can be let in now.
std::string NobodyAtTheCounter() {
    const std::string_view next = WhoComesNext("The next customer is on the way to the gym counter");
    // "No Passenger available!" goes in front only when nobody is coming; otherwise the sentence
    // about the next customer stands alone.
    return next == kNobodyWaits ? Translate("No Passenger available!") + " " + Translate(next) : Translate(next);
}

// The wait is shown in whole seconds, so rebuilding its text once a second is enough.
constexpr float kWaitCheckSeconds = 1;

/// What a customer for whom no machine is free waits for: the soonest of the members on their machines to finish, who
/// then leaves a place, or a machine more.
std::string MachineWait(GymCustomer& customer) {
    const GymMachineManager& machines = *GymMachineManager::instance;
    // A place may have come free since the refusal. It is not reserved, so the player is asked to
    // press Accept, which searches again.
    if (machines.GetFreeMachine(customer)) {
        return Translate("A machine is free now: press Accept");
    }
    const std::optional<float> freesAt = machines.NextFreeAt(customer);
    if (!freesAt) {
        return Translate(
            "Every machine is taken by members about to train: one frees once they have trained, 20 to "
            "39 seconds each. Another machine lets more train at once");
    }
    // Rounded up, so 0:00 does not appear while time is left, and held at 0 once the moment has
    // passed. With 75.2 seconds to go this gives 76, shown as 1:16.
    const int seconds = std::max(0, int(std::ceil(*freesAt - Time::Now())));
    // The format is a translated text known only at run time, hence fmt::runtime. A translation
    // may hold no more than the one placeholder, or formatting fails.
    return fmt::format(fmt::runtime(Translate("Every machine is taken: the next frees in {}, when its member has "
                                              "trained. Another machine lets more train at once")),
                       fmt::format("{}:{:02}", seconds / 60, seconds % 60));
}

/// Of a fee, what a day costs and what the membership does; both are whole dollars.
constexpr float kDailyShare = 0.3f;

} // namespace

void GymReceptionComputer::OnHoverItems() {
    OfferInteraction(CounterOffer(GymCustomerManager::instance->receptionist.Get()));
    ShowOutline(GetObject(), true);
}

void GymReceptionComputer::TurnOffOutline() {
    ShowOutline(GetObject(), false);
}

void GymReceptionComputer::OnInteract() {
    // A player on a trolley is turned away before anything changes, so the receptionist stays at
    // work.
    if (GameController::instance->isMountedOnTrolley) {
        UIController::instance->DisplayHoverObjectName("Cannot use computer with trolly", true,
                                                       HoverInstructionType::General);
        return;
    }
    PlayerEntersCounter();
    UIController::instance->DisplayHoverObjectName("Gym Counter", false, HoverInstructionType::Unknown);
    TurnOffOutline();
}

void GymReceptionComputer::PlayerEntersCounter() {
    SendReceptionist(Employeestate::MovingToRestingPlace);
    Controlsmanager::instance->ActivateControls(false, 0);
    UIController::instance->EnableFPSPanel(false, true);
    // The rest is left to the camera script's callback. Until it has run, isAtCounter is false and
    // the leave button does nothing. The callback holds this computer by pointer, so the computer
    // must still exist when it runs.
    receptionCamScript->Enter([this] {
        isAtCounter = true;
        GymReceptionUI::instance->EnableReceptionUIPanel();
        UIController::instance->EnableCashContainers(true);
    });
}

void GymReceptionComputer::LeaveCounterBtnClicked() {
    // Clearing the flag while testing it makes a second click harmless: the camera is sent back
    // once for each entry.
    if (!std::exchange(isAtCounter, false)) {
        return;
    }
    GymReceptionUI::instance->DisableReceptionUIPanel();
    UIController::instance->EnableCashContainers(false);
    // Controls, walking panel and receptionist come back in the exit callback, not at the click.
    receptionCamScript->Exit([] {
        Controlsmanager::instance->ActivateControls(true, Controlsmanager::kWalkingSpeed);
        UIController::instance->EnableFPSPanel(true, true);
        SendReceptionist(Employeestate::MovingToWorkPlace);
    });
}

void GymReceptionDesk::OnHoverItems() {
    OfferInteraction(CounterOffer(GymCustomerManager::instance->receptionist.Get()));
    ShowOutline(GetObject(), true);
}

void GymReceptionDesk::OnInteract() {
    // The computer does all the work, so the trolley rule and the way into the counter are the
    // same from the desk.
    computer->OnInteract();
    TurnOffOutline();
}

void GymReceptionDesk::TurnOffOutline() {
    ShowOutline(GetObject(), false);
}

void GymReceptionUI::OnCreate() {
    instance = this;
}

void GymReceptionUI::OnUpdate() {
    if (gymReceptionPanel->IsActive()) {
        ShowWhoIsAtCounter();
    }
}

void GymReceptionUI::EnableReceptionUIPanel() {
    gymReceptionPanel->SetActive(true);
    // Fills the panel at once, so it does not show the previous customer until the next update.
    ShowWhoIsAtCounter();
}

void GymReceptionUI::ShowWhoIsAtCounter() {
    const GymCustomerManager& customers = *GymCustomerManager::instance;
    const Ref<GymCustomer> customer = customers.GetCustomerAtCounter();
    if (customer) {
        SetDataInGymReceptionPanel(*customer);
    } else {
        ResetDataGymReceptionPanel();
        Localize(waitingTxt, WhoComesNext("The next customer is on the way to the counter"));
    }
    customerFields->SetActive(bool(customer));
    // A wait belongs to one customer. When someone else or nobody stands at the counter it is
    // dropped, and its text is hidden just below.
    if (customer != waitsForMachine) {
        waitsForMachine.Reset();
    }
    machineWaitTxt->SetActive(bool(waitsForMachine));
    // Must come after the reset above, since ShowMachineWait needs a customer to ask for.
    if (waitsForMachine && Time::Now() >= nextWaitCheck) {
        ShowMachineWait();
    }
    waitingTxt->SetActive(!customer);
    issueBtn->SetActive(bool(customer));
    refuseBtn->SetActive(bool(customer));
}

void GymReceptionUI::DisableReceptionUIPanel() {
    SoundController::instance->OnPlayInteractionSound(btnSound);
    gymReceptionPanel->SetActive(false);
}

void GymReceptionUI::SetDataInGymReceptionPanel(const GymCustomer& customer) {
    // The day's share is cut to whole dollars and the membership gets the remainder, so the two
    // add up to the fee: 55 gives 16 and 39.
    const int daily = int(float(customer.gymFees) * kDailyShare);
    Localize(customerNameTxt, customer.customerName);
    customerSurNameTxt->text = customer.customerSurname;
    customerGymDailyFees->text = std::to_string(daily);
    customerGymMembershipFees->text = std::to_string(customer.gymFees - daily);
    // The mark appears only when the boost raises the fee: 55 boosted to 110 shows as "110 (2x)".
    const int paid = GymManager::instance->Boosted(customer.gymFees);
    customerGymPaidFees->text = paid > customer.gymFees ? fmt::format("{} (2x)", paid) : std::to_string(paid);
}

void GymReceptionUI::ResetDataGymReceptionPanel() {
    for (const Ref<Text>& text :
         {customerNameTxt, customerSurNameTxt, customerGymDailyFees, customerGymMembershipFees, customerGymPaidFees}) {
        text->text.clear();
    }
}

void GymReceptionUI::AcceptCustomerBtnClick() {
    // CustomerAccept turns the button on again as its last step, so each path through it has to
    // reach the end; an early return there would leave the button dead.
    issueBtn->interactable = false;
    CustomerAccept(true);
}

void GymReceptionUI::RejectCustomerBtnClick() {
    CustomerAccept(false);
}

void GymReceptionUI::PlayCashSound() {
    SoundController::instance->OnPlayInteractionSound(cashSound);
}

void GymReceptionUI::CustomerAccept(bool accept) {
    SoundController::instance->OnPlayInteractionSound(btnSound);
    ResetDataGymReceptionPanel();
    // Asked anew at the click, as the customer may have left the counter since the panel was last
    // filled.
    const Ref<GymCustomer> customer = GymCustomerManager::instance->GetCustomerAtCounter();
    if (!customer) {
        Instruct(NobodyAtTheCounter());
    } else if (!accept) {
        waitsForMachine.Reset();
        customer->OnRejectGymRequest();
    } else if (const Ref<GymMachine> machine = GymMachineManager::instance->GetFreeMachine(*customer)) {
        waitsForMachine.Reset();
        // The machine is set before the customer is let in, so it is known by the time they leave
        // the counter. GetFreeMachine has already noted the point on the customer.
        customer->currentMachine = machine;
        customer->OnAllowCustomerFromReception();
    } else {
        // Refused alone, the player would not know how long to wait: they are told what the customer waits for, and
        // the customer's card stays on the panel meanwhile.
        SetDataInGymReceptionPanel(*customer);
        // Has to be set before ShowMachineWait, which reads it; the message below then reuses the
        // text written there.
        waitsForMachine = customer;
        ShowMachineWait();
        Instruct(Translate("No Free Machine Available!") + " " + machineWaitTxt->text);
    }
    issueBtn->interactable = true;
}

// Needs waitsForMachine to be set. Each call also sets the time of the next refresh, so the text
// shown right after a refusal stands for a full second.
void GymReceptionUI::ShowMachineWait() {
    machineWaitTxt->text = MachineWait(*waitsForMachine);
    machineWaitTxt->SetActive(true);
    nextWaitCheck = Time::Now() + kWaitCheckSeconds;
}
