/*
 * Chooses the prompt for a counter by who is working there, then offers the interaction and
 * outlines the counter.
 */
#include "game/business/counter_offer.h"

#include "game/base/interactable_objects.h"
#include "game/staff/employee.h"

namespace {
constexpr std::string_view kServe = "Tap To Serve Passengers!";
constexpr std::string_view kTakeOverFromCashier = "Tap To Take Over From The Cashier!";
constexpr std::string_view kTakeOverFromReceptionist = "Tap To Take Over From The Receptionist!";
} // namespace

bool IsAtItsCounter(const Employee* worker) {
    return worker && !worker->IsSuspended() &&
           (worker->employeestate == Employeestate::Waiting || worker->employeestate == Employeestate::Serving);
}

std::string_view CounterOffer(const Employee* worker) {
    // This also catches a null worker, so the switch below can dereference it.
    if (!IsAtItsCounter(worker)) {
        return kServe;
    }
    switch (worker->Kind()) {
        case EmployeeType::Receptionist:
        case EmployeeType::GymReceptionist:
        case EmployeeType::LaundryReceptionist:
            return kTakeOverFromReceptionist;
        // Kinds other than the three receptionists share the cashier's wording, so a new
        // receptionist type needs a case above.
        default:
            return kTakeOverFromCashier;
    }
}

void OfferCounter(Object& counter, const Employee* worker) {
    OfferInteraction(CounterOffer(worker));
    ShowOutline(counter, true);
}
