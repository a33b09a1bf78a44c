/*
 * Brings up a map's businesses and staff in a fixed sequence, then whatever the map adds of its
 * own. Both maps share one routine for businesses and staff: the desert puts its teasers after it,
 * while the beach puts its story, cruise and voyage before it and its tutorial after. What was
 * open when the map was saved is opened by a separate call, which needs the businesses to be
 * initialized.
 */
#include "game/core/startup/environment_initializer.h"

#include "game/business/business.h"
#include "game/business/business_table.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/cruise/caption_story_manager.h"
#include "game/cruise/cruise_manager.h"
#include "game/cruise/voyage_manager.h"
#include "game/motel/cleaner_manager.h"
#include "game/progression/env_specific_tutorial.h"
#include "game/staff/employee_manager.h"

namespace {

/// The ship has no loading texts of its own.
void Announce(std::string_view loadingText) {
    if (!IsOnBeach()) {
        GameManager::instance->EnableLoadingScreen(true, loadingText);
    }
}

Routine StartBusinessesAndStaff() {
    // In the table's starting order; a map skips those that it lacks.
    for (const BusinessKind kind : StartOrder(GameManager::instance->GetSelectedEnvEnum())) {
        if (const Ref<Business> business = Businesses::Find(kind)) {
            Announce(RowOf(kind).loadingText);
            // Awaited one at a time, so a business can count on those before it in the order being
            // ready.
            co_await business->Initialize();
            co_await NextFrame();
        }
    }
    Announce("Loading Employees Data");
    if (CleanerManager::instance) {
        CleanerManager::instance->EnableAllCleanersUponRequiredLevelReached();
        CleanerManager::instance->EnableClanersRV();
    }
    if (EmployeeManager::Instance) {
        co_await EmployeeManager::Instance->InitializeEmployeeData();
    }
    Announce("Setting Up Game");
    co_await NextFrame();
}

void ShowTeaser(Object& teaser, int fromLevel) {
    // A level of -1 keeps the teaser hidden for good; with 5 it is hidden at level 4 and shown
    // from level 5.
    teaser.SetActive(fromLevel != -1 && PlayerLevel() >= fromLevel);
}

} // namespace

void EnvironmentInitializer::SetActiveBusiness() {
    // The map's record holds the switches that it has a flag for; the others are in the business's own record.
    GameController& game = *GameController::instance;
    for (const BusinessRow& row : BusinessRows()) {
        // A row without a flag has a null member pointer, which must not be applied to the record,
        // so the business is asked instead. Nothing is closed here: a business that was not open
        // is left as it is.
        if (row.openFlag ? game.gameData.*row.openFlag : Businesses::IsOpen(row.kind)) {
            game.SetOpen(row.kind, true);
        }
    }
}

Routine DesertEnvInitializer::InitializeEnvironment() {
    co_await StartBusinessesAndStaff();
    ShowTeaser(*cinemaPromoModel, GameManager::instance->showCinemaPromo);
    ShowTeaser(*mallPromoModel, GameManager::instance->showMallPromo);
}

Routine BeachEnvInitializer::InitializeEnvironment() {
    if (CaptionStoryManager::instance) {
        CaptionStoryManager::instance->InitializeCaptionStoryData();
    }
    if (CruiseManager::instance) {
        co_await CruiseManager::instance->InitializeCruiseData();
    }
    if (VoyageManager::instance) {
        co_await VoyageManager::instance->InitializeVoyageData();
    }
    co_await StartBusinessesAndStaff();
    if (EnvSpecificTutorial::instance) {
        EnvSpecificTutorial::instance->InitializeEnvTutorial();
    }
}
