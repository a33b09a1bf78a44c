#include "game/staff/hiring_rules.h"

#include "game/business/business.h"
#include "game/business/business_table.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/notices.h"
#include "game/cruise/cruise_manager.h"
#include "game/progression/game_tutorial_manager.h"

namespace {

/// What must hold before a kind of worker is hired. Kinds without a rule can always be.
struct HiringRule {
    EmployeeType kind;
    bool (*holds)();
    std::string_view refusal;
    std::string_view allowedEvent;
    std::string_view refusedEvent;
};

bool IsMotelOpen() {
    return GameController::instance->gameData.motelOpenStatus || CruiseManager::instance;
}

bool HasLearntToClean() {
    return IsTutorialDone("Room_Cleaning", "RoomCleaning_Dust");
}

using enum EmployeeType;

// The motel's own workers; every business's others are in its row of the business table.
constexpr HiringRule kCashRules[] = {
    {Receptionist, HasLearntToClean, "Cannot Hire Receptionist right now", "HireReceptionist", "HirTryBfMotelOpn"},
    {Cleaner, [] { return true; }, "", "HireCleaner"},
};

constexpr HiringRule kVideoRules[] = {
    {Receptionist, IsMotelOpen, "Open motel To Hire Receptionist"},
};

/// Whether the gate is open for the map's business of that row; a business the map lacks hires nobody.
bool Holds(const BusinessRow& row, HireWhen when) {
    const Ref<Business> business = Businesses::Find(row.kind);
    switch (when) {
        case HireWhen::Ready:
            return business && business->IsReadyForStaff();
        case HireWhen::Open:
            return business && business->IsOpen();
        case HireWhen::Always:
            return true;
    }
    return false;
}

bool Decide(bool allowed, std::string_view refusal, std::string_view allowedEvent, std::string_view refusedEvent) {
    if (!allowed) {
        Toast(refusal);
    }
    if (const std::string_view event = allowed ? allowedEvent : refusedEvent; !event.empty()) {
        GameManager::CallGoogleAnalytic(event);
    }
    return allowed;
}

bool Allows(std::span<const HiringRule> rules, EmployeeType kind, bool forCash) {
    if (const auto rule = std::ranges::find(rules, kind, &HiringRule::kind); rule != rules.end()) {
        return Decide(rule->holds(), rule->refusal, rule->allowedEvent, rule->refusedEvent);
    }
    const auto [row, staff] = EmployerOf(kind);
    if (!row) {
        return true;
    }
    const HireGate& gate = forCash ? staff->forCash : staff->forVideo;
    return Decide(Holds(*row, gate.when), gate.refusal, gate.allowedEvent, gate.refusedEvent);
}

} // namespace

bool MayHireForCash(EmployeeType kind) {
    return Allows(kCashRules, kind, true);
}

bool MayHireForVideo(EmployeeType kind) {
    return Allows(kVideoRules, kind, false);
}
