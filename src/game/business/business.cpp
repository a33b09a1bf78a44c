/*
 * Runs the life of a business, from loading its record through buying it, its parts and its
 * expansions to opening and closing it, and keeps the table by which other code finds the
 * businesses of the map. Initialize() has the derived class load its record first, then brings
 * doors, expansions and boards in line with it. A cash purchase goes through TryToPay() while a
 * video adds to a count in the record, and both ways end in the same unlocking step. After such a
 * change RefreshLocks() redraws the boards from the current state. Businesses built on the common
 * record inherit the defaults here; others override the accessors that need it.
 */
#include "game/business/business.h"

#include "engine/ui/graphic.h"
#include "game/business/business_table.h"
#include "game/business/culling.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/notices.h"
#include "game/player/door_open.h"

namespace {
// The groups of the unlock-price test. Any group at all drops the level gates.
constexpr int kNoTest = 0;
constexpr int kGroupWithoutVideos = 2;
constexpr int kGroupDoublePrices = 3;
constexpr int kGroupHalfPrices = 4;

constexpr int kShoppersBeforeCameras = 5;
constexpr float kGuidanceSeconds = 0.5f;

int TestGroup() {
    return GameManager::instance->purchaseFlowABTestGroup;
}
} // namespace

// The kind serves directly as the index, so it must lie below kBusinessKindCount, and a second
// business of the same kind would take the first one's place.
void Business::OnCreate() {
    Businesses::byKind[int(kind)] = this;
    // A map is built in port; a voyage that was under way when it was saved gets under way again later.
    Businesses::isVoyageUnderWay = false;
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
        for (DoubleEarningBoost& boost : boosters) {
            boost.Update(Time::Delta());
        }
    }
    // The timer runs only while the player is around, because the subtraction comes last in the
    // condition. It starts at zero, so the first visit refreshes at once.
    if (gameStarted && isPlayerAround && (guidanceTimer -= Time::Delta()) <= 0) {
        guidanceTimer = kGuidanceSeconds;
        RefreshGuidance();
    }
}

const BusinessRow& Business::Row() const {
    return RowOf(kind);
}

// Without a premises board the answer is true whatever the record says. With a board but no common
// record it is false, so a business that keeps its own record has to override this.
bool Business::IsPurchased() const {
    const BusinessRecord* record = CommonRecord();
    return !hasPremisesBoard || (record && record->isPurchased);
}

bool Business::IsBusinessOpend() const {
    const BusinessRecord* record = CommonRecord();
    return record && record->openStatus;
}

bool Business::SetOpen(bool open) {
    bool GameData::*flag = Row().openFlag;
    if (flag) {
        // The flag and the record take the requested state before Open() runs, so code called from
        // there already reads the new one. By default IsOpen() reads the record's status, so a
        // business that refuses has to put that status back in Open() or override IsOpen().
        GameController::instance->gameData.*flag = open;
    }
    if (BusinessRecord* record = CommonRecord()) {
        record->openStatus = open;
    }
    Open(open);
    // A business may refuse to open, as one not yet bought does; the map's flag says what it made of it.
    const bool isOpen = IsOpen();
    if (flag) {
        GameController::instance->gameData.*flag = isOpen;
    }
    return isOpen;
}

void Business::OnVoyageStarts() {
    if (IsPurchased()) {
        SetOpen(true);
    }
}

CctvRecord& Business::Cctv() {
    return RequireRecord();
}

int* Business::UnlockVideosWatched() {
    BusinessRecord* record = CommonRecord();
    return record && hasPremisesBoard ? &record->totalAdsWatchedToUnlock : nullptr;
}

std::vector<int>& Business::BoughtExpansions() {
    return RequireRecord().activeExpensionIndex;
}

void Business::OnUnlocked(bool) {
    RequireRecord().isPurchased = true;
}

// Throws instead of returning null, so a business that answers null from CommonRecord() must
// override Cctv(), BoughtExpansions() and OnUnlocked() before they are used.
BusinessRecord& Business::RequireRecord() {
    BusinessRecord* record = CommonRecord();
    if (!record) {
        throw std::logic_error(fmt::format("{} keeps no common record", Row().wording.title));
    }
    return *record;
}

void Business::ReportServed(int cash) {
    // A negative amount counts as zero in the total, while listeners of the signal get the amount
    // as it was passed.
    earnedCash = AddClamped(earnedCash, std::max(0, cash));
    served.Emit(cash);
}

int Business::Boosted(int amount, int booster) const {
    // Boosters count from 1 here, as in Boost(), so 0 and the default -1 name none of them. Two
    // running boosts do not add up: 50 becomes 100 whether one or both run.
    const bool own = booster > 0 && booster <= int(boosters.size()) && boosters[booster - 1].IsRunning();
    return doubleEarning.IsRunning() || own ? amount * 2 : amount;
}

bool Business::IsPartBought(int index) const {
    const BusinessRecord* record = CommonRecord();
    return record && record->HasPart(index);
}

int Business::PartPrice(int index) {
    const BusinessPart& part = parts.at(index);
    // The test is applied at each reading and basePrice stays as it was, so asking repeatedly
    // cannot double a price twice.
    const int listed = isPriceTestApplied ? TestedPrice(part.basePrice) : part.basePrice;
    if (!part.HasVideoOffers() || IsPartBought(index)) {
        return listed;
    }
    return PriceAfterVideos(listed, part.RequiredVideos(), RequireRecord().PartVideos(index));
}

bool Business::BuyPart(int index) {
    if (!IsPurchased()) {
        Toast(wording.unlockFirst);
        return false;
    }
    // These checks come before the payment, so a part already bought or an index out of range
    // costs the player nothing.
    if (index < 0 || index >= int(parts.size()) || IsPartBought(index)) {
        return false;
    }
    const BusinessPart& part = parts[index];
    if (!TryToPay({part.requiredLevel, PartPrice(index), wording.part.levelRefusal,
                   fmt::format("{}{}", wording.part.tooEarlyEvent, index),
                   fmt::format("{}{}", wording.part.noCashEvent, index)})) {
        return false;
    }
    BuyPartOutright(index);
    return true;
}

void Business::OnPartVideoWatched(int index) {
    if (!IsPurchased() || index < 0 || index >= int(parts.size()) || IsPartBought(index)) {
        return;
    }
    // The count is raised in the record before it is compared. With three videos required, the
    // first two only refresh the boards and the third buys the part without cash.
    if (++RequireRecord().PartVideos(index) >= parts[index].RequiredVideos()) {
        BuyPartOutright(index);
    } else {
        RefreshLocks();
    }
}

void Business::BuyPartOutright(int index) {
    // The record comes first, since RefreshLocks() asks it what is bought. The signal comes last,
    // so its listeners find the part recorded and OnPartBought() done.
    RequireRecord().purchasedParts.push_back(index);
    RefreshLocks();
    if (!wording.part.unlocked.empty()) {
        Toast(wording.part.unlocked);
    }
    if (!wording.part.boughtEvent.empty()) {
        GameManager::CallFireBase(fmt::format("{}{}_prchsd", wording.part.boughtEvent, index));
    }
    OnPartBought(index);
    partBought.Emit(index);
}

Routine Business::Initialize() {
    // The lines below read the record, so they must wait until Load() has finished.
    co_await Load();
    for (const int index : BoughtExpansions()) {
        // A saved index that this business has no expansion for is passed over but stays in the
        // record.
        if (index >= 0 && index < int(expansions.size())) {
            expansions[index].isActive = true;
        }
    }
    for (const Ref<DoorOpen>& door : doors) {
        door->isLock = !IsPurchased();
        door->InteractWithDoor(IsPurchased());
    }
    // Set before the boards are drawn: a price test that came earlier left the redrawing to the
    // call below.
    isDataInitialized = true;
    RefreshLocks();
    Every(0, Culling::kPeriod, [this] { CullInterior(); });
}

int Business::Price() {
    const int listed = isPriceTestApplied ? TestedPrice(basePrice) : basePrice;
    // The count can be dereferenced because AreVideosOffered() is true only when it is not null.
    // While no videos are offered the full listed price holds, even if some were watched.
    return AreVideosOffered() ? PriceAfterVideos(listed, RequiredVideos(), *UnlockVideosWatched()) : listed;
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
    // Reckoned from the base price, not the tested one, so the price test leaves the number of
    // videos unchanged.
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
    Toast(wording.unlocked);
    // Must come before RefreshLocks(), which would otherwise still show the business as locked and
    // its videos on offer.
    OnUnlocked(paidCash);
    for (const Ref<DoorOpen>& door : doors) {
        door->isLock = false;
        door->InteractWithDoor(true);
    }
    RefreshLocks();
    unlocked.Emit(paidCash);
}

bool Business::UnlockExpansion(int index) {
    if (!IsPurchased()) {
        Toast(wording.unlockFirst);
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
    // The flag serves this session and the list below is what Initialize() restores it from, so
    // both have to change together.
    expansion.isActive = true;
    BoughtExpansions().push_back(index);
    RefreshLocks();
    Toast(wording.expansion.unlocked);
    GameManager::CallFireBase(fmt::format("{}{}_prchsd", wording.expansion.boughtEvent, index));
    OnExpansionUnlocked();
    return true;
}

bool Business::IsAllExpansionsPurchased() const {
    // True as well for a business that has no expansions.
    return std::ranges::all_of(expansions, &Supermarketexpension::isActive);
}

void Business::RefreshLocks() {
    if (hasPremisesBoard && lockBoard.lockImage) {
        lockBoard.Show(IsPurchased(), requiredLevel, Price());
    }
    for (int i = 0; i < int(parts.size()); ++i) {
        const bool bought = IsPartBought(i);
        const BusinessRecord* record = CommonRecord();
        parts[i].Show(bought, PartPrice(i), record ? record->PartVideos(i) : 0);
    }
    for (const Supermarketexpension& expansion : expansions) {
        expansion.Show(expansion.isActive, expansion.levelRequired, expansion.expensionCost);
    }
    const bool offered = AreVideosOffered();
    for (const Ref<Object>& offer : unlockByAdsColliders) {
        offer->SetActive(offered);
    }
    for (const Ref<Text>& count : totalAdsWatchedToUnlockStoreText) {
        // Never shows less than one while the offer stands, since the unlocking happens only when
        // a further video is counted. With 5 required and 3 watched it reads 2.
        count->text = offered ? std::to_string(std::max(1, RequiredVideos() - *UnlockVideosWatched())) : "";
    }
}

int Business::TestedPrice(int price) {
    switch (TestGroup()) {
        case kGroupDoublePrices:
            return price * 2;
        case kGroupHalfPrices:
            // Whole-number division drops the remainder: 75 becomes 37.
            return price / 2;
        default:
            return price;
    }
}

void Business::ApplyPurchaseFlowABTest() {
    // Group 0 returns before the flag is set, so a later signal can still apply a test. Otherwise
    // the test runs once, because expansion costs are overwritten: a second run would turn 1000,
    // already doubled to 2000, into 4000.
    if (TestGroup() == kNoTest || std::exchange(isPriceTestApplied, true)) {
        return;
    }
    requiredLevel = 1;
    lockBoard.HideLockIcons();
    ApplyPriceTestToParts();
    for (BusinessPart& part : parts) {
        part.requiredLevel = 1;
        part.HideLockIcons();
    }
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
    // The two objects swap places, so a business that has a camerasObject needs its cctvRV too.
    if (camerasObject) {
        camerasObject->SetActive(installed);
        cctvRV->SetActive(!installed);
    }
}

void Business::RestoreCameras() {
    const bool installed = Cctv().cctvInstalledCount > 0;
    // With cameras neither installed nor offered yet, both objects keep the state they had.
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

Ref<Business> Businesses::Find(BusinessKind kind) {
    const int index = int(kind);
    // A kind outside the table gives an empty reference, just as one the map lacks does.
    return index >= 0 && index < kBusinessKindCount ? byKind[index] : nullptr;
}

Ref<Business> Businesses::Find(ObjectRelavance relation) {
    const BusinessRow* row = RowOf(relation);
    return row ? Find(row->kind) : nullptr;
}

void Businesses::SetOpen(BusinessKind kind, bool open) {
    if (const Ref<Business> business = Find(kind)) {
        business->SetOpen(open);
    }
}

bool Businesses::IsOpen(BusinessKind kind) {
    const Ref<Business> business = Find(kind);
    return business && business->IsOpen();
}

// The pointers own nothing, so the list is meant for use at once and not for keeping.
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
    // Set before the businesses are told, so that one asking IsVoyageUnderWay() in its handler
    // already gets the new answer.
    isVoyageUnderWay = true;
    for (Business* business : All()) {
        business->OnVoyageStarts();
    }
}

void Businesses::OnVoyageEnds() {
    isVoyageUnderWay = false;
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
    // The comparison is strict, so the offer begins with the sixth customer served, and a map
    // without a supermarket makes none.
    return supermarket && supermarket->ServedCustomerCount() > kShoppersBeforeCameras;
}
