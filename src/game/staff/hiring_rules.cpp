#include "game/staff/hiring_rules.h"

#include "game/business/business.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/cruise/cruise_manager.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/ui/ui_controller.h"

namespace {

/// What must hold before a kind of worker is hired. Kinds without a rule can always be.
struct HiringRule {
    EmployeeType kind;
    bool (*holds)();
    std::string_view refusal;
    std::string_view allowedEvent;
    std::string_view refusedEvent;
};

template <BusinessKind kKind>
bool IsReady() {
    const Ref<Business> business = Businesses::Find(kKind);
    return business && business->IsReadyForStaff();
}

/// Whether the map's business of this kind is open, by its switch or by the voyage; false where the map lacks it.
template <BusinessKind kKind>
bool IsOpen() {
    return Businesses::IsOpen(kKind);
}

bool IsMotelOpen() {
    return GameController::instance->gameData.motelOpenStatus || CruiseManager::instance;
}

bool HasLearntToClean() {
    return GameTutorialManager::instance->IsAreaTutorialComplete("Room_Cleaning", "RoomCleaning_Dust");
}

using enum EmployeeType;

constexpr HiringRule kCashRules[] = {
    {Cashier, IsReady<BusinessKind::SuperStore>, "Purchase and ready Superstore To Hire Cashier", "HireCashier",
     "HirTryBfStrOpn"},
    {Receptionist, HasLearntToClean, "Cannot Hire Receptionist right now", "HireReceptionist", "HirTryBfMotelOpn"},
    {Cleaner, [] { return true; }, "", "HireCleaner"},
    {ApparelCashier, IsReady<BusinessKind::ClothStore>, "Open Cloth Store To Hire Cashier", "", "HirTryBfClthStrOpn"},
    {StoreRestocker, IsOpen<BusinessKind::SuperStore>, "Open Super Store To Hire Restocker"},
    {ClothingRestocker, IsOpen<BusinessKind::ClothStore>, "Open Cloth Store To Hire Restocker", "",
     "ClthStckrHirTryBfStrOpn"},
    {CafeCashier, IsReady<BusinessKind::Cafe>, "Open Cafe To Hire Cafe Cashier"},
    {CafeWaiter, IsReady<BusinessKind::Cafe>, "Open Cafe To Hire Cafe Waiter"},
    {CafeChef, IsReady<BusinessKind::Cafe>, "Open Cafe To Hire Cafe Chef"},
    {Laundryman, IsReady<BusinessKind::Laundary>, "Compelte Laundry Setup To Hire Laundryman", "",
     "Emp1HirTryBfLndryOpn"},
    {LaundryReceptionist, IsReady<BusinessKind::Laundary>, "Compelte Laundry Setup To Hire Laundry Receptionist"},
    {GymReceptionist, IsReady<BusinessKind::Gym>, "Prepare Gym To Hire Gym Receptionist"},
    {FuelAttendants, IsOpen<BusinessKind::GasStation>, "Open Gas Station To Hire Fuel Attendant", "",
     "HirTryBfGsStatnOpn"},
    {CarWasher, IsOpen<BusinessKind::CarWasher>, "Open Car Wash To Hire Car Washer", "", "HirTryBfWasherOpn"},
    {CarWashOperator, IsOpen<BusinessKind::CarWasher>, "Open Auto Car Wash To Hire Car Wash Operator", "",
     "HirTryBfAutoWasherOpn"},
};

constexpr HiringRule kVideoRules[] = {
    {Cashier, IsOpen<BusinessKind::SuperStore>, "Open Super Store To Hire Cashier"},
    {Receptionist, IsMotelOpen, "Open motel To Hire Receptionist"},
    {ApparelCashier, IsOpen<BusinessKind::ClothStore>, "Open Cloth Store To Hire Cashier"},
    {StoreRestocker, IsOpen<BusinessKind::SuperStore>, "Open Super Store To Hire Restocker"},
    {ClothingRestocker, IsOpen<BusinessKind::ClothStore>, "Open Cloth Store To Hire Restocker"},
    {CafeCashier, IsReady<BusinessKind::Cafe>, "Open Cafe To Hire Cafe Cashier"},
    {CafeWaiter, IsReady<BusinessKind::Cafe>, "Open Cafe To Hire Cafe Waiter"},
    {CafeChef, IsReady<BusinessKind::Cafe>, "Open Cafe To Hire Cafe Chef"},
    {Laundryman, IsReady<BusinessKind::Laundary>, "Compelte Laundry Setup To Hire Laundryman", "",
     "Emp1HirTryBfLndryOpn"},
    {LaundryReceptionist, IsReady<BusinessKind::Laundary>, "Compelte Laundry Setup To Hire Laundry Receptionist"},
    {GymReceptionist, IsReady<BusinessKind::Gym>, "Prepare Gym To Hire Gym Receptionist"},
    {FuelAttendants, IsOpen<BusinessKind::GasStation>, "Open Gas Station To Hire Fuel Attendant"},
    {CarWasher, IsOpen<BusinessKind::CarWasher>, "Open Car Wash To Hire Car Washer"},
    {CarWashOperator, IsOpen<BusinessKind::CarWasher>, "Open Auto Car Wash To Hire Car Wash Operator"},
};

bool Allows(std::span<const HiringRule> rules, EmployeeType kind) {
    const auto rule = std::ranges::find(rules, kind, &HiringRule::kind);
    if (rule == rules.end()) {
        return true;
    }
    const bool allowed = rule->holds();
    if (!allowed) {
        UIController::instance->DisplayInstructions(rule->refusal);
    }
    if (const std::string_view event = allowed ? rule->allowedEvent : rule->refusedEvent; !event.empty()) {
        GameManager::CallGoogleAnalytic(event);
    }
    return allowed;
}

} // namespace

bool MayHireForCash(EmployeeType kind) {
    return Allows(kCashRules, kind);
}

bool MayHireForVideo(EmployeeType kind) {
    return Allows(kVideoRules, kind);
}
