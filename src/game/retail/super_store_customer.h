#pragma once

#include "game/retail/shopper.h"

class CustomerMovement;

/// Shops at the supermarket on a guest's behalf, looking just like them.
class SuperStoreCustomer : public Shopper {
public:
    Ref<CustomerMovement> linkedCustomer;

    /// The voyage is ending: pays and hurries home. One who is being served may stay until the time is up.
    void OnLeavingAreaWithoutShop();
    void MakeCustomerLeave() override { OnLeavingAreaWithoutShop(); }
    /// The same, at once.
    void GoHome();
    void OnWrongCheckout() override;

    void OnUpdate() override;

private:
    void OnReachedCounter() override;
    PaymentMethod ChoosePayment() override;
    void SayThanks() const override;
    Routine LeaveCounterCustomerOnVoyageEnd();
};
