#include "game/leisure/gym_reception.h"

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
    const Ref<GymReceptionist> receptionist = GymCustomerManager::instance->receptionist;
    if (receptionist && !receptionist->IsSuspended()) {
        receptionist->ChangeEmployeeState(state);
    }
}

constexpr std::string_view kNobodyWaits = "Nobody waits at the gym counter";

/// While nobody stands at the counter to be let in, who comes next, in the queue's order: the one who was served
/// may still hold the counter as they go, while the next stands behind them.
std::string_view WhoComesNext(std::string_view onTheWay) {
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
    return next == kNobodyWaits ? Translate("No Passenger available!") + " " + Translate(next) : Translate(next);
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
    receptionCamScript->Enter([this] {
        isAtCounter = true;
        GymReceptionUI::instance->EnableReceptionUIPanel();
        UIController::instance->EnableCashContainers(true);
    });
}

void GymReceptionComputer::LeaveCounterBtnClicked() {
    if (!std::exchange(isAtCounter, false)) {
        return;
    }
    GymReceptionUI::instance->DisableReceptionUIPanel();
    UIController::instance->EnableCashContainers(false);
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
    waitingTxt->SetActive(!customer);
    issueBtn->SetActive(bool(customer));
    refuseBtn->SetActive(bool(customer));
}

void GymReceptionUI::DisableReceptionUIPanel() {
    SoundController::instance->OnPlayInteractionSound(btnSound);
    gymReceptionPanel->SetActive(false);
}

void GymReceptionUI::SetDataInGymReceptionPanel(const GymCustomer& customer) {
    const int daily = int(float(customer.gymFees) * kDailyShare);
    Localize(customerNameTxt, customer.customerName);
    customerSurNameTxt->text = customer.customerSurname;
    customerGymDailyFees->text = std::to_string(daily);
    customerGymMembershipFees->text = std::to_string(customer.gymFees - daily);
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
    const Ref<GymCustomer> customer = GymCustomerManager::instance->GetCustomerAtCounter();
    if (!customer) {
        Instruct(NobodyAtTheCounter());
    } else if (!accept) {
        customer->OnRejectGymRequest();
    } else if (const Ref<GymMachine> machine = GymMachineManager::instance->GetFreeMachine(*customer)) {
        customer->currentMachine = machine;
        customer->OnAllowCustomerFromReception();
    } else {
        Instruct("No Free Machine Available!");
    }
    issueBtn->interactable = true;
}
