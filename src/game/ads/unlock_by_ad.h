#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "game/base/business_types.h"
#include "game/base/interactable_objects.h"

/// An offer at a lock: each video watched counts toward opening it.
class UnlockByAd : public Component, public InteractableObjects {
public:
    void OnHoverItems() override;
    void OnInteract() override;
    void TurnOffOutline() override {}

protected:
    explicit UnlockByAd(std::string_view hoverText) : hoverText(hoverText) {}

    /// Why the player may not watch yet; empty when they may.
    virtual std::string_view Refusal() const { return {}; }
    virtual void CountVideo() = 0;

private:
    std::string_view hoverText;
};

class UnlockRoomByAd : public UnlockByAd {
public:
    int roomIndex = 0;

    UnlockRoomByAd() : UnlockByAd("Unlock Room By Ad!") {}

private:
    std::string_view Refusal() const override;
    void CountVideo() override;
};

/// The offer at a business's lock board. The two stores' wait until the motel has served its first guests.
class UnlockStoreByAd : public UnlockByAd {
protected:
    UnlockStoreByAd(BusinessKind kind, std::string_view hoverText) : UnlockByAd(hoverText), kind(kind) {}

private:
    std::string_view Refusal() const override;
    void CountVideo() override;

    BusinessKind kind;
};

class UnlockSuperStoreByAd : public UnlockStoreByAd {
public:
    UnlockSuperStoreByAd() : UnlockStoreByAd(BusinessKind::SuperStore, "Unlock SuperStore By Ad!") {}
};

class UnlockClothStoreByAd : public UnlockStoreByAd {
public:
    UnlockClothStoreByAd() : UnlockStoreByAd(BusinessKind::ClothStore, "Unlock Cloth Store By Ad!") {}
};

class UnlockLaundryByAd : public UnlockStoreByAd {
public:
    UnlockLaundryByAd() : UnlockStoreByAd(BusinessKind::Laundary, "Unlock Laundry By Ad!") {}
};

class UnlockGymByAd : public UnlockStoreByAd {
public:
    UnlockGymByAd() : UnlockStoreByAd(BusinessKind::Gym, "Unlock Gym By Ad!") {}
};

class UnlockPoolByAd : public UnlockStoreByAd {
public:
    UnlockPoolByAd() : UnlockStoreByAd(BusinessKind::Pool, "Unlock Pool By Ad!") {}
};
