#include "game/business/business.h"

#include "engine/ui/graphic.h"
#include "game/business/culling.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/player/door_open.h"
#include "game/ui/ui_controller.h"

namespace {
// The groups of the unlock-price test. Any group at all drops the level gates.
constexpr int kNoTest = 0;
constexpr int kGroupWithoutVideos = 2;
constexpr int kGroupDoublePrices = 3;
constexpr int kGroupHalfPrices = 4;

constexpr int kShoppersBeforeCameras = 5;

int TestGroup() {
    return GameManager::instance->purchaseFlowABTestGroup;
}
} // namespace

void Business::OnCreate() {
    Businesses::byKind[int(kind)] = this;
}

void Business::OnFirstFrame() {
    GameController::instance->changeGameStatus.Connect(this, [this](bool started) {
        gameStarted = started;
        RestoreCameras();
    });
    GameController::instance->purchaseFlowActions.Connect(this, [this](bool) { ApplyPurchaseFlowABTest(); });
}

void Business::OnUpdate() {
    if (gameStarted) {
        doubleEarning.Update(Time::Delta());
    }
}

Routine Business::Initialize() {
    co_await Load();
    for (const int index : BoughtExpansions()) {
        if (index >= 0 && index < int(expansions.size())) {
            expansions[index].isActive = true;
        }
    }
    for (const Ref<DoorOpen>& door : doors) {
        door->isLock = !IsPurchased();
        door->InteractWithDoor(IsPurchased());
    }
    isDataInitialized = true;
    RefreshLocks();
    Every(0, Culling::kPeriod, [this] { CullInterior(); });
}

int Business::Price() {
    const int listed = isPriceTestApplied ? TestedPrice(basePrice) : basePrice;
    return AreVideosOffered() ? std::max(0, listed - listed / RequiredVideos() * *UnlockVideosWatched()) : listed;
}

bool Business::Purchase() {
    if (!MayPurchase() || IsPurchased()) {
        return false;
    }
    const PurchaseTerms terms{requiredLevel, Price(), wording.levelRefusal, std::string(wording.tooEarlyEvent),
                              std::string(wording.noCashEvent)};
    if (!TryToPay(terms)) {
        return false;
    }
    Unlock(true);
    return true;
}

int Business::RequiredVideos() const {
    return GameController::CalculateAdsRequired(basePrice);
}

void Business::OnUnlockVideoWatched() {
    if (!AreVideosOffered()) {
        return;
    }
    if (++*UnlockVideosWatched() >= RequiredVideos()) {
        Unlock(false);
    } else {
        RefreshLocks();
    }
}

bool Business::AreVideosOffered() {
    const bool isHiddenByTest = isPriceTestApplied && TestGroup() == kGroupWithoutVideos;
    return UnlockVideosWatched() && !isHiddenByTest && !IsPurchased() && PlayerLevel() >= requiredLevel;
}

void Business::Unlock(bool paidCash) {
    UIController::instance->DisplayInstructions(wording.unlocked);
    OnUnlocked(paidCash);
    for (const Ref<DoorOpen>& door : doors) {
        door->isLock = false;
        door->InteractWithDoor(true);
    }
    RefreshLocks();
}

bool Business::UnlockExpansion(int index) {
    if (!IsPurchased()) {
        UIController::instance->DisplayInstructions(wording.unlockFirst);
        return false;
    }
    if (index < 0 || index >= int(expansions.size()) || expansions[index].isActive) {
        return false;
    }
    Supermarketexpension& expansion = expansions[index];
    if (!TryToPay({expansion.levelRequired, expansion.expensionCost, wording.expansion.levelRefusal,
                   fmt::format("{}{}", wording.expansion.tooEarlyEvent, index),
                   fmt::format("{}{}", wording.expansion.noCashEvent, index)})) {
        return false;
    }
    expansion.isActive = true;
    BoughtExpansions().push_back(index);
    RefreshLocks();
    UIController::instance->DisplayInstructions(wording.expansion.unlocked);
    GameManager::CallFireBase(fmt::format("{}{}_prchsd", wording.expansion.boughtEvent, index));
    OnExpansionUnlocked();
    return true;
}

bool Business::IsAllExpansionsPurchased() const {
    return std::ranges::all_of(expansions, &Supermarketexpension::isActive);
}

void Business::RefreshLocks() {
    lockBoard.Show(IsPurchased(), requiredLevel, Price());
    for (const Supermarketexpension& expansion : expansions) {
        expansion.Show(expansion.isActive, expansion.levelRequired, expansion.expensionCost);
    }
    const bool offered = AreVideosOffered();
    for (const Ref<Object>& offer : unlockByAdsColliders) {
        offer->SetActive(offered);
    }
    for (const Ref<Text>& count : totalAdsWatchedToUnlockStoreText) {
        count->text = offered ? std::to_string(std::max(1, RequiredVideos() - *UnlockVideosWatched())) : "";
    }
}

int Business::TestedPrice(int price) {
    switch (TestGroup()) {
        case kGroupDoublePrices:
            return price * 2;
        case kGroupHalfPrices:
            return price / 2;
        default:
            return price;
    }
}

void Business::ApplyPurchaseFlowABTest() {
    if (TestGroup() == kNoTest || std::exchange(isPriceTestApplied, true)) {
        return;
    }
    requiredLevel = 1;
    lockBoard.HideLockIcons();
    ApplyPriceTestToParts();
    if (isDataInitialized) {
        RefreshLocks();
    }
}

void Business::ApplyPriceTestToParts() {
    for (Supermarketexpension& expansion : expansions) {
        expansion.levelRequired = 1;
        expansion.expensionCost = TestedPrice(expansion.expensionCost);
        expansion.HideLockIcons();
    }
}

void Business::ActiveCctvCams(bool installed) {
    if (camerasObject) {
        camerasObject->SetActive(installed);
        cctvRV->SetActive(!installed);
    }
}

void Business::RestoreCameras() {
    const bool installed = Cctv().cctvInstalledCount > 0;
    if (installed || Businesses::AreCamerasOffered()) {
        ActiveCctvCams(installed);
    }
}

void Business::CullInterior() {
    lockBoard.Cull(true);
    for (const Supermarketexpension& expansion : expansions) {
        expansion.Cull(false);
    }
}

void Business::SetPlayerAround(bool around, int) {
    isPlayerAround = around;
}

void HideFirstChildren(const Object& container, int count) {
    for (int i = 0; i < std::min(count, container.ChildCount()); ++i) {
        container.Child(i).SetActive(false);
    }
}

Ref<Business> Businesses::Find(BusinessKind kind) {
    return byKind.at(int(kind));
}

Ref<Business> Businesses::Find(ObjectRelavance relation) {
    constexpr std::pair<ObjectRelavance, BusinessKind> kKinds[] = {
        {ObjectRelavance::SuperStore, BusinessKind::SuperStore},
        {ObjectRelavance::Pool, BusinessKind::Pool},
        {ObjectRelavance::StorageRoom, BusinessKind::StorageRoom},
        {ObjectRelavance::Gym, BusinessKind::Gym},
        {ObjectRelavance::Laundary, BusinessKind::Laundary},
        {ObjectRelavance::CarWasher, BusinessKind::CarWasher},
        {ObjectRelavance::Cafe, BusinessKind::Cafe},
        {ObjectRelavance::ClothStore, BusinessKind::ClothStore},
        {ObjectRelavance::Cinema, BusinessKind::Cinema},
    };
    for (const auto& [known, kind] : kKinds) {
        if (known == relation) {
            return Find(kind);
        }
    }
    return nullptr;
}

std::vector<Business*> Businesses::All() {
    std::vector<Business*> all;
    for (const Ref<Business>& business : byKind) {
        if (business) {
            all.push_back(business.Get());
        }
    }
    return all;
}

void Businesses::OnLevelUp() {
    for (Business* business : All()) {
        business->RefreshLocks();
    }
}

void Businesses::OnVoyageStarts() {
    for (Business* business : All()) {
        business->Open(true);
    }
}

void Businesses::OnVoyageEnds() {
    for (Business* business : All()) {
        business->OnVoyageEnds();
    }
}

void Businesses::CullInteriors() {
    for (Business* business : All()) {
        business->CullInterior();
    }
}

bool Businesses::AreCamerasOffered() {
    const Ref<Business> supermarket = Find(BusinessKind::SuperStore);
    return supermarket && supermarket->ServedCustomerCount() > kShoppersBeforeCameras;
}
