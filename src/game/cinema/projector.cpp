/*
 * Starts a screen's movie for the player or for a projectionist, and lets the player hammer a
 * broken projector back into order. Both kinds of start meet in Start, which plays the movie,
 * shows the beam and sets inUse; ResetMultiMediaInUse takes back the beam and the flag. For staff,
 * the test and the start are separate calls, with isEmployeeUse keeping the player off the
 * projector meanwhile. The projector's id serves as both screen id and session id.
 */
#include "game/cinema/projector.h"

#include "engine/audio/audio_source.h"
#include "engine/data/log.h"
#include "engine/ui/graphic.h"
#include "game/cinema/cinema_counter.h"
#include "game/cinema/cinema_customer.h"
#include "game/cinema/cinema_manager.h"
#include "game/cinema/cinema_screen.h"
#include "game/cinema/sessions_manager.h"
#include "game/cinema/tickets_manager.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/notices.h"
#include "game/core/sound_controller.h"
#include "game/core/wallet.h"
#include "game/player/tool_action.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/ui/ui_controller.h"

namespace {

constexpr int kPlayerStartXp = 10;
constexpr int kRepairXp = 5;
constexpr float kHitPause = 1;

void Say(std::string_view text) {
    Toast(text);
}

/// Every projector start completes the lessons that wait for one, so that they never stall.
void CompleteProjectorLesson() {
    TickTutorialStep("Cinema", "Cinema_TicketCashCounter", "TCC_AcceptMovie");
    GameTutorialManager::instance->OnSubTaskComplete("Cinema_TicketCashCounter", "TCC_MoveToProjector", "Cinema", [] {
        CinemaCustomerManager::Instance->isTutorialPlaying = false;
        GameController::instance->SaveData(false);
    });
    CinemaManager::instance->cinemaData->projectorPlayInstructionisDisplayed = true;
    CinemaCounterManager::Instance->ClearLeftToPlayMovie();
}

} // namespace

// The result is used without a test, so projectorIdOrScreenId has to name an existing screen.
CinemaScreen& ProjectorScreen::Screen() const {
    return *CinemaManager::instance->Screen(projectorIdOrScreenId);
}

void ProjectorScreen::OnHoverItems() {
    if (inUse) {
        return;
    }
    // While a projectionist has the projector, the outline is taken away and nothing is offered,
    // matching the refusal in OnInteract.
    if (isEmployeeUse) {
        ShowOutline(GetObject(), false);
        return;
    }
    OfferInteraction(projectorType == ProjectorType::Button ? "Play Movie" : "Projector");
    ShowOutline(GetObject(), true);
}

void ProjectorScreen::TurnOffOutline() {
    ShowOutline(GetObject(), false);
}

// A negative count means that there is no seat map, and the caller chooses the answer for that
// case: OnInteract passes true, the projectionist's test false. Otherwise the minimum itself is
// enough: with 3 required, 3 sold tickets pass.
bool ProjectorScreen::HasEnoughTickets(bool failedLookUpMeets) const {
    const int sold = TicketsManager::instance->GetTotalTicketSoldAgainstSession(projectorIdOrScreenId);
    if (sold < 0) {
        Log::Warning(fmt::format("No seat map for screen {}", projectorIdOrScreenId));
        return failedLookUpMeets;
    }
    return sold >= TicketsManager::instance->totalCustomerRequiredToPlayMovie;
}

// The first condition that fails gives the one message and ends the interaction, so the order
// decides what the player is told.
void ProjectorScreen::OnInteract() {
    if (inUse) {
        Say("Movie is already playing");
        return;
    }
    if (isEmployeeUse) {
        Say("Employee assigned on it");
        return;
    }
    const Ref<Object> tool = GameController::instance->currentPickedTool;
    if (tool && tool->name == tools::kHammer) {
        Say("Already fixed!");
        return;
    }
    if (!CinemaManager::instance->isCinemaHallCleaned()) {
        Say("Clean the cinema first");
        return;
    }
    if (SessionsManager::instance->isSessionEmpty(projectorIdOrScreenId)) {
        Say("No movie available to play!");
        CinemaManager::instance->UpdateGameProgressBar(true);
        return;
    }
    if (!HasEnoughTickets(true)) {
        Say(fmt::format("Minimum {} customers required to play movie!",
                        TicketsManager::instance->totalCustomerRequiredToPlayMovie));
        return;
    }
    Start(true);
}

void ProjectorScreen::Start(bool byPlayer) {
    CinemaScreen& screen = Screen();
    screen.PlayMovie(byPlayer);
    screen.playingSessionId = projectorIdOrScreenId;
    if (rays) {
        rays->SetActive(true);
    }
    inUse = true;
    // The reservation ends here, as inUse now blocks further starts.
    isEmployeeUse = false;
    CompleteProjectorLesson();
    // Experience, the analytics event and the progress bar update below are for the player's own
    // starts.
    if (!byPlayer) {
        return;
    }
    GrantXp(kPlayerStartXp, false);
    GameManager::CallGoogleAnalytic("movieplayed");
    CinemaManager::instance->UpdateGameProgressBar(true);
}

// Beyond the player's conditions, this needs projector health above zero and the state Purchased,
// which a locked screen or one playing a movie does not have.
bool ProjectorScreen::CanEmployeeInteractWithProjector() {
    const CinemaScreen& screen = Screen();
    // A failed look-up refuses: a projectionist never starts a screening that sold no tickets.
    if (inUse || !CinemaManager::instance->isCinemaHallCleaned() ||
        SessionsManager::instance->isSessionEmpty(projectorIdOrScreenId) ||
        screen.cinemaScreenSaveable->projectorHealth <= 0 || screen.GetCinemaScreenState() != ScreenState::Purchased ||
        !HasEnoughTickets(false)) {
        return false;
    }
    // A passing test has a side effect: the projector instruction counts as displayed before any
    // movie starts.
    CinemaManager::instance->cinemaData->projectorPlayInstructionisDisplayed = true;
    return true;
}

void ProjectorScreen::ResetMultiMediaInUse() {
    inUse = false;
    if (rays) {
        rays->SetActive(false);
    }
}

// Use and state are tested again, since they can change between the first test and this call. If
// the start is no longer possible, the reservation is dropped so that the player can use the
// projector.
void ProjectorScreen::OnEmployeeInteractWithProjector() {
    CinemaScreen& screen = Screen();
    if (inUse || screen.GetCinemaScreenState() != ScreenState::Purchased) {
        isEmployeeUse = false;
        return;
    }
    Start(false);
    if (!screen.isAround) {
        screen.CheckForMovieSoundMute();
        screen.StopCheeringSound(true);
    }
}

void ProjectorScreen::OnExpireEmployee() {
    isEmployeeUse = false;
    if (const Ref<ProjectorScreenBroken> broken = Screen().screenProperties.projectorBroken) {
        broken->isEmployeeUse = false;
    }
}

void ProjectorScreenBroken::OnHoverItems() {
    OfferInteraction("Broken Projector");
    ShowOutline(GetObject(), true);
}

void ProjectorScreenBroken::TurnOffOutline() {
    ShowOutline(GetObject(), false);
}

void ProjectorScreenBroken::ResetCanvasData(int val) {
    if (healthFillImg) {
        // The cast keeps the fraction: 3 hits of 5 fill 0.6 of the bar, where integer division
        // would give 0.
        healthFillImg->fillAmount = float(val) / kHitsToRepair;
    }
}

void ProjectorScreenBroken::OnInteract() {
    // Presses during the pause after a hit do not count, so a repair takes five separate hits with
    // four pauses between them.
    if (isHitting) {
        return;
    }
    isHitting = true;
    UIController::instance->OnClickToolsButton(tools::kRepairTool);
    hitCount += 1;
    ResetCanvasData(hitCount);
    CinemaScreen& screen = *CinemaManager::instance->Screen(projectorIdOrScreenId);
    screen.UponHitMutimediaWithHammer();
    if (hitCount >= kHitsToRepair) {
        // Count and bar go back to zero so that the next breakdown again needs the full number of
        // hits.
        hitCount = 0;
        ResetCanvasData(0);
        screen.FixMultMedia();
        GrantXp(kRepairXp, false);
        GameManager::CallFireBase("projectorfixed");
        if (const Ref<AudioSource> sound = Get<AudioSource>();
            sound && SoundController::instance && SoundController::instance->isSoundOn) {
            sound->PlayOneShot(repairSound);
        }
        screen.UpdateGameProgressBar(true);
        CinemaManager::instance->UpdateGameProgressBar(true);
    }
    // Runs after the repairing hit too; otherwise isHitting would stay set and block the next
    // repair.
    After(kHitPause, [this] { ResetHit(); });
}
