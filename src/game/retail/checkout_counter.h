#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/business/counter_point.h"
#include "game/retail/shopper.h"

class Cashier;
class CartItem;
class CounterCamera;
class CounterStand;
class Text;

enum class CashCounter { CollectingItem, PaymentMode, CashBilling, CardBilling };

/// How one of Till::kDenominations looks, and where it comes from.
struct ExchangeCurrency {
    Ref<Object> spawnPosition;
    Prefab spawnNote;
    std::string currencySound;
};

/// A store's checkout: its queue, the scanning of a cart, and payment in cash or by card.
class CheckoutCounter : public Component {
public:
    CounterQueue queue;
    Ref<CounterCamera> counterCamScript;
    std::vector<ExchangeCurrency> exchangedCurrencies;
    /// Where a cart is laid out, and at what scale: one point for each item of the longest wish list.
    std::vector<Ref<Object>> customerObjectsSpawnPoints;
    /// Where scanned items glide to.
    Ref<Object> CustomerCartItemsDestructionPoint;
    Ref<Object> moneyTreyPos;
    /// A tag with a Text, which removes itself.
    Prefab itemPricePrefab;
    std::string itemBarcodeSound;
    std::string cardCollectSound;
    std::string cashMachineSound;

    Ref<Object> totalBillAmountScreen;
    Ref<Text> totalBillAmountText;
    /// Under the running bill: what to do next.
    Ref<Text> promptText;
    Ref<Object> cashBillingScreen;
    Ref<Text> cashBillingTotalBillText;
    Ref<Text> amountGivenByCustomer;
    Ref<Text> totalChangeRequiredByCustomer;
    Ref<Text> totalChangeGiventoCustomer;
    /// The cashier's hire-by-ads station.
    Ref<Object> rvCashier;
    Ref<Object> twoxTag;

    // Set by the store as it loads.
    Ref<Store> store;
    int counterId = 0;

    Ref<Cashier> cashier;

    /// The body of the counter, which the player aims at to use it; none for a counter that has no stand of its own.
    Ref<CounterStand> Stand() const;

    // The player.

    /// Glides into the counter's view; false when refused.
    virtual bool PlayerEntersCounter();
    /// Whether a player who steps up now is let in.
    virtual bool LetsPlayerIn() const { return true; }
    virtual void LeaveCashCounter();
    /// From the start of the glide in to the end of the glide back.
    bool IsPlayerAtCounter() const;
    /// Why nobody stands at the counter: somebody is on the way, waits at another, the store is shut, or nobody comes.
    std::string_view WhyNobodyIsHere() const;
    /// The store is shut and nobody is left to pay here, so that nobody at all comes to this till.
    bool IsShutAndEmpty() const;
    /// Says so on the till while the player stands at it with nobody to serve.
    void SayWhyNobodyIsHere();

    // Scanning.

    virtual void AcceptWishList(Shopper& shopper);
    Ref<Shopper> CustomerAtCounter() const { return customer; }
    /// What the till has billed this shopper, in cents, once every item is scanned; 0 otherwise.
    int BilledCents(const Shopper& shopper) const {
        return customer.Get() == &shopper && cashCounterState != CashCounter::CollectingItem ? totalBill : 0;
    }
    /// Empty once everything has been scanned.
    Ref<CartItem> NextItemToScan() const;
    /// The items laid out on the counter, scanned or not.
    const std::vector<Ref<CartItem>>& CartItems() const { return customerItemsList; }
    /// Adds a scanned item's price, in cents.
    void AddTotalBill(int add);
    /// A scanned item has reached the end of the counter.
    virtual void OnRemoveItem() {}
    /// The player has scanned an item of the cart, or taken the payment.
    void NoteServedByHand() { isBegunByPlayer = true; }
    /// Whether this is the shopper at the counter and the player has begun to serve them.
    bool IsBegunByPlayer(const Shopper& shopper) const { return customer.Get() == &shopper && isBegunByPlayer; }

    // Paying. The buttons of the counter panel call these.

    void OnInteractionWithCashOrCard(PaymentMethod method);
    /// Hands out the note or coin of this change button.
    void CreateCash(int index);
    void RollBackCurrancy();
    void OnResetExchangeCurrency();
    void OnConfirmChange();
    /// A keypad key: a digit, ".", "Remove", "Clear" or "OK".
    void OnInteractionWithCardSwipeMachine(std::string_view input);
    /// The button that brings the payment nearer to its end; empty while none is under way.
    Ref<Object> GetExpectedButtonToInteract() const;
    void OnCashierCheckOut();
    /// Forgets all about this shopper, who is leaving: queue slot, cart, bill and change.
    void Release(Shopper& shopper);

    /// Whether the counter is in use at all: a store's counter is once it has been bought.
    virtual bool IsBought() const;
    /// Shows the hire station, if the counter is bought and has no cashier.
    void CheckForCashierSpawnRV();
    void DisableCashierRV();
    void PlayCashCounterSound(const std::string& clip) const;

    void OnUpdate() override;

protected:
    virtual bool MayOfferCashier() const { return true; }
    virtual CartItem& MakeCartItem(Object& model) const = 0;
    virtual void OnPaymentTaken() {}
    /// The player has changed the amount handed out or typed.
    virtual void OnAmountChanged() {}
    virtual void OnServedByPlayer() = 0;
    virtual void ClearCounter();

private:
    struct Changegiven {
        int index = 0;
        Ref<Object> model;
    };

    void OnCompleteEnterToCounter();
    void OnCompleteLeaveToCounter();
    void CheckBillingComplete();
    void UponAllItemsScanned();
    void DestroyCustomerCartItems();
    void EnableCashBillingScreen(bool enable) const;
    int ChangeGiven() const;
    void ShowChangeGiven() const;
    void ConfirmCardAmount();
    void CheckOut();
    void Refuse(int centsOff, std::string_view nearMiss, std::string_view farMiss) const;
    void ShowPaymentPanel() const;

    CashCounter cashCounterState = CashCounter::CollectingItem;
    Ref<Shopper> customer;
    std::vector<Ref<CartItem>> customerItemsList;
    std::vector<Changegiven> ChangeList;
    // In cents.
    int totalBill = 0;
    int changeRequired = 0;
    std::string cardPaymentAmount = "0";
    bool isBegunByPlayer = false;
};
