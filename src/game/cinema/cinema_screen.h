#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "game/base/saved_record.h"
#include "game/cinema/cinema_records.h"

class AnalogGlitch;
class AudioSource;
class CinemaCustomer;
class CinemahallCleaner;
class DoorOpen;
struct VideoClip;
class ProjectorScreen;
class ProjectorScreenBroken;

/// What the scene says of one screen.
struct ScreenProperties {
    /// The number that messages show.
    int screenDisplayNumber = 1;
    /// The screen's index, and the number in its record's name.
    int screenNumber = 0;
    int screenPurchasingPrice = 0;
    int reqLevel = 1;
    /// By seat index: where a customer walks to, and how it sits.
    std::vector<Ref<Object>> customersSittingPoints;
    std::vector<Ref<Object>> customersSeatPoint;
    /// Opened when the hall is bought.
    std::vector<Ref<DoorOpen>> doors;
    /// The surface that shows the movie, and carries its sound.
    Ref<Object> projectorScreen;
    /// The assigned movie's.
    std::shared_ptr<const VideoClip> videoClip;
    Ref<ProjectorScreen> projector;
    Ref<AudioSource> cheeringSound;
    /// The hall's security camera, active only while the CCTV view shows it.
    Ref<AnalogGlitch> CCTV;
    /// Its children are the hall's litter.
    Ref<Object> trashParent;
    int removableTrashCount = 0;
    Ref<Object> dirtyScreenParticleSystem;
    Ref<Object> dirtyHallTag;
    Ref<Object> cleaningHallTag;
    /// A hall cleaner has claimed it.
    bool beingCleaned = false;
    /// The hall cleaner's stops, one at each piece of litter.
    std::vector<Ref<Object>> workPoints;
    Ref<ProjectorScreenBroken> projectorBroken;
    Ref<Object> projectorSparkParticlesMinimal;
    Ref<Object> projectorSparkParticlesMax;
};

/// An indoor hall or the open-air screen: it shows its session's movie to the ticket holders, turns dirty when the
/// movie ends, and is ready again once its litter is in the bin.
class CinemaScreen : public Component {
public:
    ScreenProperties screenProperties;
    SavedRecord<CinemaScreenSaveable> cinemaScreenSaveable;
    ScreenType screenType = ScreenType::Inner;
    /// Health restored by a repair.
    int multiMediaHelathInitial = 5;

    float remaningSessionTime = 0;
    float sessionTimeInitial = 0;
    /// The ticket holders, in the order of their tickets.
    std::vector<Ref<CinemaCustomer>> customersList;
    int playingSessionId = 0;
    // The troublemakers' timer. Nothing arms it.
    float problemTime = 0;
    bool startProblemTime = false;
    std::vector<Ref<CinemaCustomer>> problematicPeopleInScreen;
    bool isAround = false;
    Ref<CinemahallCleaner> cleaningStaff;

    void InitializeCinemaScreenData();
    bool IsDataInitialized() const { return isDataInitialized; }
    ScreenState GetCinemaScreenState() const { return cinemaScreenSaveable->screenState; }
    int Index() const { return screenProperties.screenNumber; }
    bool IsOpenAir() const { return screenType == ScreenType::OpenAir; }
    /// Why no ticket for it sells while it is dirty. A hall is named, since the window sells for the others meanwhile.
    std::string CleanBeforeSelling() const;

    void AssignVideoClipToScreen(std::shared_ptr<const VideoClip> clip) {
        screenProperties.videoClip = std::move(clip);
    }
    void AssignMoviePlayTime(float seconds) { remaningSessionTime = sessionTimeInitial = seconds; }
    void AddCustomerToScreen(CinemaCustomer& customer);
    void RemoveCustomerFromScreen(const CinemaCustomer& customer);

    void PlayMovie(bool canGiveXps);
    /// A hall saved while playing shows its movie again, and its projector runs.
    void ResumeAfterLoad();
    void StopMovie();
    void ApplayDefaultMaterial();
    bool IsShowingVideo() const;

    void EnableTrashAndDirtyParticle();
    void OnRemoveScreenTrash();
    void MakeScreenReady();
    void UpdateGameProgressBar(bool isEntering);
    void AboutCleanInstruction();

    void CheckForMovieSoundUnmute();
    void CheckForMovieSoundMute();
    void StopCheeringSound(bool isPaused);
    void PauseOrPlayingMovies(bool isPaused);
    void MakeCustomersLeave();

    /// Buys a hall that is not bought, or tells the player why not. The game offers no hall for sale: every hall comes
    /// with the cinema.
    bool OnPurchaseScreen();
    void SetMultimediaHealth();
    void FixMultMedia();
    void UponHitMutimediaWithHammer();

    /// Called each frame by the manager once the start-up has ended, so that a hall saved while playing finishes its
    /// run after a load instead of ending before its movie's length is known.
    void Tick(float seconds);

private:
    void EndMovie();
    Routine MakeCUstomerLeaveWithDelay();

    bool isDataInitialized = false;
};

/// The area of one screen; it tells the screen when the player comes and goes.
class CinemaScreenTrigger : public Component {
public:
    int _screenId = 0;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};
