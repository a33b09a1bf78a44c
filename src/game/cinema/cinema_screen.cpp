/*
 * Runs one cinema screen through its cycle: ready, playing, dirty and ready again, with the state
 * kept in a saved record. PlayMovie starts a run, Tick counts it down, and EndMovie turns the hall
 * dirty, sends the customers out and frees the seats. The hall becomes ready again either piece by
 * piece through OnRemoveScreenTrash or all at once through MakeScreenReady. Litter, signs and
 * projector models are set from the record, so a load brings back the same scene. The triggers at
 * the end set isAround, which decides whether the hall is heard and whether it writes its guidance
 * to the HUD.
 */
#include "game/cinema/cinema_screen.h"

#include "engine/audio/audio_source.h"
#include "engine/data/log.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "game/cinema/cinema_cctv.h"
#include "game/cinema/cinema_counter.h"
#include "game/cinema/cinema_customer.h"
#include "game/cinema/cinema_manager.h"
#include "game/cinema/movies_manager.h"
#include "game/cinema/projector.h"
#include "game/cinema/sessions_manager.h"
#include "game/cinema/tickets_manager.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/localization.h"
#include "game/core/notices.h"
#include "game/core/sound_controller.h"
#include "game/core/wallet.h"
#include "game/player/controlsmanager.h"
#include "game/player/door_open.h"
#include "game/progression/game_objective_manager.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/ui/ui_controller.h"

namespace {

constexpr int kMovieStartXp = 5;
constexpr int kCleanedXp = 4;
// The volume while the player is inside. Outside, the video runs on at 0.
constexpr float kMovieVolume = 0.3f;
constexpr float kCleanReminderSeconds = 3;
constexpr const char* kTutorialArea = "Cinema";
constexpr const char* kHallPurchaseTask = "Cinema_HallPurchase";
constexpr const char* kHallPurchaseStep = "CC_HallPurchase";
/// The objective tasks of buying the first halls, by screen, with their events.
constexpr std::pair<const char*, const char*> kHallTasks[] = {{"unlock_hall1", "hall1_task"},
                                                              {"unlock_hall2", "hall2_task"}};

void Say(std::string_view text) {
    Toast(text);
}

/// News of a hall that the player learns only in the cinema, where the hall can be seen to.
void SayInCinema(std::string_view text) {
    if (CinemaManager::instance && CinemaManager::instance->IsPlayerAround()) {
        Toast(text);
    }
}

// A missing sound controller counts as sound switched off.
bool IsSoundOn() {
    return SoundController::instance && SoundController::instance->isSoundOn;
}

} // namespace

// Has to run before the screen is used, as the state that nearly every other method reads comes
// from the record loaded here.
void CinemaScreen::InitializeCinemaScreenData() {
    cinemaScreenSaveable =
        SavedRecord<CinemaScreenSaveable>(CinemaScreenSaveable::FileName(screenProperties.screenNumber));
    cinemaScreenSaveable.Load(this);
    // Every hall comes with the cinema, and nothing sells one. A hall saved as not bought was roped off by an earlier
    // build that sold halls 2 to 7 at their doors; it opens, so that no player loses a hall.
    if (cinemaScreenSaveable->screenState == ScreenState::NotPurchased) {
        cinemaScreenSaveable->screenState = ScreenState::Purchased;
    }
    // The record holds no customers, so a hall starts empty after a load even when its movie goes
    // on.
    customersList.clear();
    // A hall saved while playing ends its run as its own session after a load.
    playingSessionId = screenProperties.screenNumber;
    // The number of pieces to pick up is the number of children under trashParent, so adding
    // litter to the scene raises it without a change here.
    screenProperties.removableTrashCount =
        screenProperties.trashParent ? screenProperties.trashParent->ChildCount() : 0;
    // Needs the loaded state and litter count, and brings the scene into line with them.
    EnableTrashAndDirtyParticle();
    SetMultimediaHealth();
    isDataInitialized = true;
}

void CinemaScreen::AddCustomerToScreen(CinemaCustomer& customer) {
    customersList.push_back(customer);
}

void CinemaScreen::RemoveCustomerFromScreen(const CinemaCustomer& customer) {
    // References that have gone empty are dropped too, because the length of this list decides
    // whether a hall counts as having customers waiting.
    std::erase_if(customersList, [&](const Ref<CinemaCustomer>& held) { return !held || held.Get() == &customer; });
}

bool CinemaScreen::IsShowingVideo() const {
    return screenProperties.projectorScreen && MovieController::HasVideo(*screenProperties.projectorScreen);
}

void CinemaScreen::PlayMovie(bool canGiveXps) {
    // A failed video is only logged. The run goes on without pictures, so the countdown, the seats
    // and the customers still reach EndMovie.
    if (!MovieController::PlayVideoOn3DObject(screenProperties.projectorScreen.Get(), screenProperties.videoClip)) {
        Log::Warning(fmt::format("The movie of screen {} shows no pictures", screenProperties.screenNumber));
    }
    // Must come before the sound calls below: muting, unmuting and StopCheeringSound all return
    // early unless the state is PlayingMovie.
    cinemaScreenSaveable->screenState = ScreenState::PlayingMovie;
    CinemaCustomerManager::Instance->MakeCUstomersCheersOnInnerMoviePlay(customersList);
    if (IsSoundOn() && screenProperties.cheeringSound) {
        screenProperties.cheeringSound->Play();
    }
    // With the player elsewhere, the cheer that has just started is stopped again and the movie
    // runs silently. Inside, the cheer goes on and the movie gets its volume.
    if (!isAround) {
        CheckForMovieSoundMute();
        StopCheeringSound(true);
    } else {
        CheckForMovieSoundUnmute();
    }
    if (canGiveXps) {
        GrantXp(kMovieStartXp, false);
    }
    if (VfxManager::instance) {
        VfxManager::instance->SpawnMovieReactionVFX(customersList);
    }
    GameManager::CallFireBase(IsOpenAir() ? "openairmovieplay" : "innermovieplay");
}

// Picks up a run that was saved while playing. It skips the cheers, the experience and the event
// of PlayMovie, since those belong to the start of a movie. The sound stays muted until the player
// walks in.
void CinemaScreen::ResumeAfterLoad() {
    if (GetCinemaScreenState() != ScreenState::PlayingMovie) {
        return;
    }
    MovieController::PlayVideoOn3DObject(screenProperties.projectorScreen.Get(), screenProperties.videoClip);
    CheckForMovieSoundMute();
    // The projector is marked as busy, as the run continues; EndMovie resets it through
    // ResetMultiMediaInUse.
    screenProperties.projector->inUse = true;
    if (screenProperties.projector->rays) {
        screenProperties.projector->rays->SetActive(true);
    }
}

void CinemaScreen::Tick(float seconds) {
    if (GetCinemaScreenState() != ScreenState::PlayingMovie) {
        return;
    }
    remaningSessionTime -= seconds;
    if (startProblemTime) {
        problemTime -= seconds;
        if (problemTime <= 0) {
            // Cleared as soon as the timer runs out, so one timer brings trouble once and not on
            // every following frame.
            startProblemTime = false;
            for (const Ref<CinemaCustomer>& customer : problematicPeopleInScreen) {
                if (!customer) {
                    continue;
                }
                // Drawn for each customer separately: 0 films the movie, 1 smokes, and another
                // result leaves the customer quiet. A timer that runs out may therefore bring no
                // trouble at all.
                switch (Random::Range(0, 3)) {
                    case 0:
                        CinemaCustomerManager::Instance->MakeCustomerRecordFilm(*customer);
                        Say("Thief detected check CCTV!");
                        break;
                    case 1:
                        CinemaCustomerManager::Instance->MakeCustomerSmoke(*customer);
                        Say("Someone is smoking during movie check CCTV!");
                        break;
                    default:
                        break;
                }
            }
        }
    }
    // Checked after the trouble, so if both times run out in the same frame, the trouble starts
    // first and EndMovie calms it.
    if (remaningSessionTime <= 0) {
        EndMovie();
    }
}

void CinemaScreen::EndMovie() {
    // The state changes first because EnableTrashAndDirtyParticle below reads it. With the picked
    // count at 0, every piece of litter comes out.
    cinemaScreenSaveable->screenState = ScreenState::Dirty;
    cinemaScreenSaveable->trashPickedCounter = 0;
    if (screenProperties.dirtyHallTag) {
        screenProperties.dirtyHallTag->SetActive(true);
    }
    StopMovie();
    EnableTrashAndDirtyParticle();
    UpdateGameProgressBar(false);
    // Runs on over the following seconds while the rest of this method finishes at once, so
    // customers are still walking out when the hall is already dirty.
    Start(MakeCUstomerLeaveWithDelay());
    ApplayDefaultMaterial();
    // Frees the seats of the session that has just played, so that they can be sold for its next
    // screening.
    TicketsManager::instance->ResetSessionSeats(playingSessionId);
    screenProperties.projector->ResetMultiMediaInUse();
    // PlayMovie does not set the time, so the full length is put back here for the next run.
    remaningSessionTime = sessionTimeInitial;
    SayInCinema(IsOpenAir() ? "Movie Completed in Open-Air Parking"
                            : fmt::format("Movie Completed in Hall {}", screenProperties.screenDisplayNumber));
    After(kCleanReminderSeconds, [this] { AboutCleanInstruction(); });
    if (screenProperties.cheeringSound) {
        screenProperties.cheeringSound->Stop();
    }
    problemTime = 0;
    for (const Ref<CinemaCustomer>& customer : problematicPeopleInScreen) {
        if (customer) {
            // The link to a guard is dropped together with the misbehaviour, as there is nothing
            // left to catch once the movie is over.
            customer->guardRef = nullptr;
            CinemaCustomerManager::Instance->CalmDown(*customer);
        }
    }
    // The hall's own line was refreshed above, when the player is in it. This refresh covers a
    // player elsewhere in the cinema, whose advice may have changed too.
    CinemaManager::instance->UpdateGameProgressBar(true);
}

Routine CinemaScreen::MakeCUstomerLeaveWithDelay() {
    co_await Seconds(0.5f);
    // The open-air screen's customers are not sent away from here; for them the routine ends after
    // its first pause.
    if (IsOpenAir()) {
        co_return;
    }
    while (!customersList.empty()) {
        // A reference of its own, because the customer may leave the list during the call below.
        const Ref<CinemaCustomer> customer = customersList.back();
        if (customer) {
            // The customer takes itself off the list.
            customer->MakeCustomerLeave(screenProperties.screenNumber);
        }
        // Takes the customer out even if it has not done so itself, along with any empty
        // references. The list thus loses at least one entry per turn, on which the end of the
        // loop depends.
        std::erase_if(customersList, [&](const Ref<CinemaCustomer>& held) { return !held || held == customer; });
        // A random gap, so that the hall empties one by one and not in a block.
        co_await Seconds(Random::Range(0.3f, 1.0f));
    }
}

void CinemaScreen::MakeCustomersLeave() {
    Start(MakeCUstomerLeaveWithDelay());
}

void CinemaScreen::StopMovie() {
    if (screenProperties.projectorScreen) {
        MovieController::StopVideo(*screenProperties.projectorScreen);
    }
}

void CinemaScreen::ApplayDefaultMaterial() {
    // Removing the video puts the surface's own look back.
}

// Affects picture and cheering only; the remaining session time is not touched here. Without a
// video on the surface it does nothing.
void CinemaScreen::PauseOrPlayingMovies(bool isPaused) {
    if (!IsShowingVideo()) {
        return;
    }
    MovieController::PauseVideo(*screenProperties.projectorScreen, isPaused);
    if (screenProperties.cheeringSound) {
        isPaused ? screenProperties.cheeringSound->Stop() : screenProperties.cheeringSound->Play();
    }
}

void CinemaScreen::CheckForMovieSoundUnmute() {
    if (GetCinemaScreenState() == ScreenState::PlayingMovie && IsShowingVideo()) {
        MovieController::SetVideoVolume(*screenProperties.projectorScreen, kMovieVolume);
    }
}

// Silences the movie without stopping it, so the picture keeps running and has moved on when the
// player comes back.
void CinemaScreen::CheckForMovieSoundMute() {
    if (GetCinemaScreenState() == ScreenState::PlayingMovie && IsShowingVideo()) {
        MovieController::SetVideoVolume(*screenProperties.projectorScreen, 0);
    }
}

// Works both ways in spite of its name: true stops the cheering and false starts it, as when the
// player enters. Outside a running movie neither does anything.
void CinemaScreen::StopCheeringSound(bool isPaused) {
    if (GetCinemaScreenState() != ScreenState::PlayingMovie || !screenProperties.cheeringSound) {
        return;
    }
    if (isPaused) {
        screenProperties.cheeringSound->Stop();
    } else if (IsSoundOn()) {
        screenProperties.cheeringSound->Play();
    }
}

void CinemaScreen::EnableTrashAndDirtyParticle() {
    const bool dirty = GetCinemaScreenState() == ScreenState::Dirty;
    // Only ever switches the tag on. Switching it off is left to OnRemoveScreenTrash and
    // MakeScreenReady.
    if (dirty && screenProperties.dirtyHallTag) {
        screenProperties.dirtyHallTag->SetActive(true);
    }
    if (screenProperties.trashParent) {
        const std::vector<Object*> litter = screenProperties.trashParent->Children();
        for (int i = 0; i < int(litter.size()); ++i) {
            // The record keeps a count and not which pieces were taken. With 5 pieces and a count
            // of 2, pieces 0 and 1 are hidden and 2, 3 and 4 are shown, whichever two the player
            // really picked up.
            litter[i]->SetActive(dirty && i >= cinemaScreenSaveable->trashPickedCounter);
        }
    }
    if (screenProperties.dirtyScreenParticleSystem) {
        screenProperties.dirtyScreenParticleSystem->SetActive(dirty);
    }
}

void CinemaScreen::OnRemoveScreenTrash() {
    cinemaScreenSaveable->trashPickedCounter += 1;
    // With 5 pieces, picks one to four only raise the count and refresh the guidance; the fifth
    // makes the hall ready. The experience is granted in that step alone.
    if (cinemaScreenSaveable->trashPickedCounter == screenProperties.removableTrashCount) {
        cinemaScreenSaveable->screenState = ScreenState::Purchased;
        if (screenProperties.dirtyHallTag) {
            screenProperties.dirtyHallTag->SetActive(false);
        }
        // The state is no longer Dirty, so this call now hides the litter and the particles.
        EnableTrashAndDirtyParticle();
        GameManager::CallFireBase("halltrashremoved");
        Say("Hall is clean and ready for customers!");
        GrantXp(kCleanedXp, false);
    }
    UpdateGameProgressBar(false);
}

// Cleans the whole hall in one step, without the experience that the player earns for picking up
// the litter.
void CinemaScreen::MakeScreenReady() {
    cinemaScreenSaveable->screenState = ScreenState::Purchased;
    for (const Ref<Object>& sign : {screenProperties.dirtyHallTag, screenProperties.cleaningHallTag,
                                    screenProperties.dirtyScreenParticleSystem}) {
        if (sign) {
            sign->SetActive(false);
        }
    }
    // Releases the claim made by GetDirtyScreen. Left set, it would keep the hall from being
    // handed to a cleaner the next time it is dirty.
    screenProperties.beingCleaned = false;
    // Set to the full count, so that the record agrees with the hidden litter.
    cinemaScreenSaveable->trashPickedCounter = screenProperties.removableTrashCount;
    if (screenProperties.trashParent) {
        for (Object* piece : screenProperties.trashParent->Children()) {
            piece->SetActive(false);
        }
    }
    // Cleared before the guidance is refreshed, which would otherwise return early for a cleaner
    // still at work and leave the old text standing.
    cleaningStaff = nullptr;
    UpdateGameProgressBar(false);
    // A player at the window whose customer asks for this hall was told that it must be clean first: the news says
    // that it is, and which hall, so that the sale that follows is no surprise.
    const CinemaCounter* counter =
        CinemaCounterManager::Instance ? CinemaCounterManager::Instance->PlayerCounter() : nullptr;
    const CinemaCustomer* waiting = counter ? counter->CustomerToServe() : nullptr;
    // A session's id is the index of its screen, so the two can be compared directly.
    if (waiting && waiting->sessionId == Index() && !IsOpenAir()) {
        SayInCinema(Translate("Hall is clean and ready for guests!") + " " +
                    fmt::format(fmt::runtime(Translate("Hall {} sells again: sell the ticket.")),
                                screenProperties.screenDisplayNumber));
        return;
    }
    SayInCinema("Hall is clean and ready for guests!");
}

// The refusal names the dirty hall and says who cleans it: the hall cleaner at work there, or the player, whose tap
// picks up each piece of its trash.
std::string CinemaScreen::CleanBeforeSelling() const {
    if (IsOpenAir()) {
        return Translate("Clean the Open-Air parking before selling tickets.");
    }
    // With a cleaner at it, the player has only to wait: the hall sells again once it is clean, which the window says.
    const char* whoCleans = cleaningStaff ? "Your hall cleaner is cleaning Hall {}: wait, it sells again once clean."
                                          : "Hall {} is dirty: tap its trash to pick it up.";
    // The sentence is translated first and filled in afterwards. Its format is thus known only at
    // run time, which is why fmt::runtime is needed, and a translation must keep the {} or the
    // hall's number is lost.
    return Translate("Clean the hall before selling tickets.") + " " +
           fmt::format(fmt::runtime(Translate(whoCleans)), screenProperties.screenDisplayNumber);
}

void CinemaScreen::AboutCleanInstruction() {
    // Tested when the reminder fires and not when it is set: a hall that was cleaned in those
    // seconds, or has a cleaner by then, needs no reminder.
    if (!cleaningStaff && GetCinemaScreenState() == ScreenState::Dirty) {
        SayInCinema(IsOpenAir() ? "Open-Air parking Needs to be cleaned!"
                                : fmt::format("Hall {} Needs to be cleaned!", screenProperties.screenDisplayNumber));
    }
}

// The argument is not used, so true and false do the same. Only the hall the player stands in
// writes to the HUD, and the first matching case wins: a broken projector comes before a missing
// movie, a missing session, customers at the counter and finally the litter.
void CinemaScreen::UpdateGameProgressBar(bool) {
    if (!isAround) {
        return;
    }
    UIController& hud = *UIController::instance;
    if (cinemaScreenSaveable->projectorHealth <= 0) {
        hud.UpdateGameProgressText(true, "Pick up the hammer from the tools to fix the projector");
    } else if (!MoviesManager::instance->isAnyMoviePurchased()) {
        hud.UpdateGameProgressText(true, "Purchase Movies From Your Computer!");
    } else if (!SessionsManager::instance->IsSessionAssignedToScreen(screenProperties.screenNumber)) {
        hud.UpdateGameProgressText(
            true, IsOpenAir() ? "No Session is Assigned to Open Air parking." : "No Session is Assigned to this Hall.");
    } else if (!IsOpenAir() && CinemaCustomerManager::Instance->AnyCustomerForTheCounters()) {
        hud.UpdateGameProgressText(true, "Serve customers at the counter.",
                                   CinemaCounterManager::Instance->CounterWithACustomer());
    } else if (cleaningStaff) {
        // Leaves the current text as it is, neither replaced nor hidden, while a cleaner works
        // here.
        return;
    } else if (cinemaScreenSaveable->trashPickedCounter >= screenProperties.removableTrashCount ||
               GetCinemaScreenState() != ScreenState::Dirty) {
        hud.UpdateGameProgressText(false, "");
    } else {
        // With 2 of 5 pieces binned in an indoor hall, the text reads "Put the hall trash in the
        // trashbin (2/5)".
        hud.UpdateGameProgressText(
            true, fmt::format("Put the {} trash in the trashbin ({}/{})", IsOpenAir() ? "Outer parking area" : "hall",
                              cinemaScreenSaveable->trashPickedCounter, screenProperties.removableTrashCount));
    }
}

// All refusals come before the first change, so a false result means that no cash was taken and
// the state is as before.
bool CinemaScreen::OnPurchaseScreen() {
    if (GetCinemaScreenState() != ScreenState::NotPurchased) {
        return false;
    }
    UIController& hud = *UIController::instance;
    if (PlayerLevel() < screenProperties.reqLevel) {
        GameManager::CallFireBase("ScrnPurUnlkBfLev");
        hud.EnablePopupNotification(fmt::format("This Hall Will Unlock At Level {}", screenProperties.reqLevel), 2);
        return false;
    }
    // Cash equal to the price is enough: with 500 in hand and a price of 500, the purchase goes
    // through and leaves 0.
    if (GameController::instance->gameData.playerCash < screenProperties.screenPurchasingPrice) {
        GameManager::CallFireBase(fmt::format("NoCshScreenPurc_{}", screenProperties.screenNumber));
        hud.EnableNoCashPanel();
        return false;
    }
    // Number 0 is exempt, as otherwise the first hall could never be bought.
    if (screenProperties.screenNumber != 0 && !CinemaManager::instance->isFirstScreenUnlocked()) {
        hud.EnablePopupNotification("First Unlock The Hall 1", 2);
        return false;
    }
    // The tutorial's step is reported only while it is still open; later purchases do not halt the
    // player.
    if (!GameTutorialManager::instance->IsAreaTutorialComplete(kTutorialArea, kHallPurchaseTask, kHallPurchaseStep)) {
        GameTutorialManager::instance->OnSubTaskComplete(kHallPurchaseTask, kHallPurchaseStep, kTutorialArea);
        Controlsmanager::instance->StopMovementAndRotation();
    }
    cinemaScreenSaveable->screenState = ScreenState::Purchased;
    GameManager::CallFireBase(fmt::format("screenpurchased{}", screenProperties.screenNumber));
    ChangeCash(-screenProperties.screenPurchasingPrice);
    for (const Ref<DoorOpen>& door : screenProperties.doors) {
        door->InteractWithDoor(true);
    }
    // Only screens 0 and 1 have an entry. The test keeps the lookup inside the table, and from
    // screen 2 on no objective is reported.
    if (screenProperties.screenNumber < int(std::size(kHallTasks))) {
        const auto& [task, event] = kHallTasks[screenProperties.screenNumber];
        GameObjectiveManager::instance->OnPerformTask(task);
        GameManager::CallFireBase(event);
    }
    return true;
}

void CinemaScreen::SetMultimediaHealth() {
    const int health = cinemaScreenSaveable->projectorHealth;
    // At full health the scene is left as it was built. Below that, a health of 0 swaps in the
    // broken model with its sparks, while a worn but positive health shows the working projector.
    if (health == multiMediaHelathInitial) {
        return;
    }
    const bool broken = health <= 0;
    if (screenProperties.projectorBroken) {
        screenProperties.projectorBroken->GetObject().SetActive(broken);
        if (broken) {
            screenProperties.projectorBroken->ResetCanvasData(0);
        }
    }
    screenProperties.projector->GetObject().SetActive(!broken);
    if (screenProperties.projectorSparkParticlesMax) {
        screenProperties.projectorSparkParticlesMax->SetActive(broken);
    }
}

// Undoes by hand what SetMultimediaHealth set up for a broken projector. Calling that method again
// would not do, as it returns at full health before touching the scene.
void CinemaScreen::FixMultMedia() {
    cinemaScreenSaveable->projectorHealth = multiMediaHelathInitial;
    screenProperties.projector->GetObject().SetActive(true);
    for (const Ref<Object>& broken :
         {screenProperties.projectorBroken ? Ref<Object>(screenProperties.projectorBroken->GetObject()) : Ref<Object>(),
          screenProperties.projectorSparkParticlesMax, screenProperties.projectorSparkParticlesMinimal}) {
        if (broken) {
            broken->SetActive(false);
        }
    }
}

void CinemaScreen::UponHitMutimediaWithHammer() {
    // The sparks come on 0.2 seconds after the blow and go off at 1 second, so they show for about
    // 0.8 seconds. Each timer holds its own copy of the reference.
    if (const Ref<Object> sparks = screenProperties.projectorSparkParticlesMinimal) {
        After(0.2f, [sparks] { sparks->SetActive(true); });
        After(1.0f, [sparks] {
            if (sparks) {
                sparks->SetActive(false);
            }
        });
    }
}

namespace {

// Only an object tagged as the player counts, so customers or staff who cross a trigger change
// neither the sound nor the guidance.
bool IsPlayer(const Collider& other) {
    return other.GetObject().tag == "Player";
}

} // namespace

void CinemaScreenTrigger::OnTriggerEnter(Collider& other) {
    if (!IsPlayer(other) || !CinemaManager::instance) {
        return;
    }
    if (CinemaScreen* screen = CinemaManager::instance->Screen(_screenId)) {
        screen->CheckForMovieSoundUnmute();
        screen->isAround = true;
        // Needs isAround to be set already, because the hall writes no text while the player is
        // not marked as inside.
        screen->UpdateGameProgressBar(false);
        screen->StopCheeringSound(false);
    }
}

void CinemaScreenTrigger::OnTriggerExit(Collider& other) {
    if (!IsPlayer(other) || !CinemaManager::instance) {
        return;
    }
    if (CinemaScreen* screen = CinemaManager::instance->Screen(_screenId)) {
        screen->CheckForMovieSoundMute();
        // From here GetScreenIdWherePlayerIs no longer finds this hall, so the cinema's general
        // guidance applies again at its next refresh.
        screen->isAround = false;
        screen->UpdateGameProgressBar(false);
        screen->StopCheeringSound(true);
    }
}
