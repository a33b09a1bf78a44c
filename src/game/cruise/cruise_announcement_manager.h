/*
 * Declares a loudspeaker whose requests go through one queue, with one routine that empties it and
 * another that feeds it random clips between events.
 */
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/scene/scene.h"

class AudioSource;

/// The ship's loudspeaker. Announcements of events wait their turn; background ones fill the silence at sea.
class CruiseAnnouncementManager : public Component {
public:
    static inline Ref<CruiseAnnouncementManager> Instance;

    Ref<AudioSource> audioSource;
    std::vector<std::string> randomAnnouncements = {"announce_deck", "announce_weather", "announce_dining"};
    std::string guestArrivingAnnouncement = "announce_boarding";
    std::string VoyageStartedAnnouncement = "announce_departure";
    std::string VoyageFinishedAnnouncement = "announce_arrival";
    std::string SuperStoreOpenAnnouncement = "announce_store_open";
    std::string ServeSuperStoreAnnouncement = "announce_store_counter";
    // Bounds, in seconds, of the silence before a random clip; it is counted from the end of the
    // queue's run.
    float minRandomDelay = 20;
    float maxRandomDelay = 40;

    void OnCreate() override { Instance = this; }

    void PlayCustomAnnouncement(const std::string& clip);
    void PlayRandomAnnoucements();
    void StopAllAnnouncements();

private:
    Routine ProcessQueue();
    Routine FillSilence();

    // Clips still waiting; the one being played has been taken out. The handle below tells whether
    // the queue is being worked through.
    std::deque<std::string> customQueue;
    RoutineHandle queueRoutine;
    RoutineHandle randomRoutine;
};
