/*
 * Plays queued clips one after another through a single audio source, and lets a second routine
 * add a random clip when the queue has been idle for a while.
 */
#include "game/cruise/cruise_announcement_manager.h"

#include "engine/audio/audio_source.h"
#include "game/core/sound_controller.h"

void CruiseAnnouncementManager::PlayCustomAnnouncement(const std::string& clip) {
    // Only the next clip in line is compared. The one now playing has already left the queue, so
    // it can be queued once more behind itself.
    const bool isNextAlready = !customQueue.empty() && customQueue.front() == clip;
    if (!SoundController::instance->isSoundOn || isNextAlready) {
        return;
    }
    customQueue.push_back(clip);
    if (!queueRoutine) {
        queueRoutine = Start(ProcessQueue());
    }
}

Routine CruiseAnnouncementManager::ProcessQueue() {
    while (!customQueue.empty()) {
        audioSource->clip = customQueue.front();
        customQueue.pop_front();
        audioSource->Play();
        co_await Until([this] { return !audioSource->IsPlaying(); });
    }
}

void CruiseAnnouncementManager::PlayRandomAnnoucements() {
    randomRoutine.Stop();
    randomRoutine = Start(FillSilence());
}

Routine CruiseAnnouncementManager::FillSilence() {
    while (true) {
        co_await queueRoutine;
        co_await Seconds(Random::Range(minRandomDelay, maxRandomDelay));
        // An announcement may have started during the delay; the random one is then dropped and a
        // new round begins.
        if (!queueRoutine) {
            PlayCustomAnnouncement(Random::Pick(randomAnnouncements));
        }
    }
}

void CruiseAnnouncementManager::StopAllAnnouncements() {
    queueRoutine.Stop();
    randomRoutine.Stop();
    customQueue.clear();
    audioSource->Stop();
}
