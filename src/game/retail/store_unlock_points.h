#pragma once

// Where the two stores, their counters and their expansions are bought.

#include "game/business/unlock_points.h"

/// The supermarket's board, which ignores the player until the story has introduced the store.
class StoreUnlockCollider : public PremisesUnlockCollider {
public:
    StoreUnlockCollider() : PremisesUnlockCollider("Unlock Super Store!") {}

    void OnHoverItems() override;
    void OnInteract() override;
};

/// The supermarket's boarded-up entrance: walking into it does what its board does.
class SuperstoreunlockTrigger : public Component {
public:
    Ref<StoreUnlockCollider> board;

    void OnTriggerEnter(Collider& other) override;
};

class ClothStoreUnlockCollider : public PremisesUnlockCollider {
public:
    ClothStoreUnlockCollider() : PremisesUnlockCollider("Unlock Cloth Store!") {}
};

/// The clothing store's board on the ship, where the first voyage has to be over first.
class BusinessUnlockCollider : public ClothStoreUnlockCollider {
public:
    void OnInteract() override;
};

class CashCounterUnlockCollider : public PartUnlockCollider {
public:
    explicit CashCounterUnlockCollider(std::string_view label = "Unlock Super Store Cash Counter!")
        : PartUnlockCollider(label) {}

private:
    Terms PriceOfPart() const override;
    bool Buy() override;
};

class ClothStoreCashCounterUnlockCollider : public CashCounterUnlockCollider {
public:
    ClothStoreCashCounterUnlockCollider() : CashCounterUnlockCollider("Unlock Cloth Store Cash Counter!") {}
};

class SuperMarketExpensionUnlockCollider : public ExpansionUnlockCollider {
public:
    SuperMarketExpensionUnlockCollider() : ExpansionUnlockCollider("Unlock Supermarket Expansion!") {}
};

class ClothStoreExpensionUnlockCollider : public ExpansionUnlockCollider {
public:
    ClothStoreExpensionUnlockCollider() : ExpansionUnlockCollider("Unlock Clothing Store Expansion!") {}
};
