#pragma once

#include <vector>

#include "game/base/interactable_objects.h"

class Animator;
class AudioSource;

/// The party on deck: its guests gather and wait until the player starts the music.
class PartyManager : public Component {
public:
    static inline Ref<PartyManager> instance;

    enum class PartyState { Stopped, OnGoing };

    std::vector<Prefab> partyPeoplePrefabs;
    /// Where the guests appear, and walk between.
    std::vector<Ref<Object>> partyWalkPoints;
    int numberToSpawn = 10;
    /// Shown only while the party runs.
    Ref<Object> partySetup;
    Ref<Animator> dj;
    Ref<AudioSource> music;

    PartyState currentPartyState = PartyState::Stopped;

    void OnCreate() override { instance = this; }

    /// Guests come only when an objective asks for a party; without one the party is played to an empty floor.
    bool HasGuests() const { return !spawnedPeople.empty(); }

    void SpawnPartyPeople();
    void OnStartParty();
    void ClearParty();
    /// Somewhere near one of the walk points.
    Vec3 GetRandomWalkPoint() const;

private:
    std::vector<Ref<Object>> spawnedPeople;
};

class PartyPerson : public Component, public InteractableObjects {
public:
    void OnFirstFrame() override;

    void OnHoverItems() override;
    void OnInteract() override {}
    void TurnOffOutline() override { ShowOutline(GetObject(), false); }

private:
    Routine Celebrate();
};

class DJDesk : public Component, public InteractableObjects {
public:
    void OnHoverItems() override;
    void OnInteract() override;
    void TurnOffOutline() override { ShowOutline(GetObject(), false); }
};
