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
    /// The desk that starts the party, which the deck's line points to.
    Ref<Object> djDesk;

    PartyState currentPartyState = PartyState::Stopped;

    void OnCreate() override { instance = this; }

    /// Guests come only when an objective asks for a party; without one the party is played to an empty floor.
    bool HasGuests() const { return !spawnedPeople.empty(); }

    void SpawnPartyPeople();
    void OnStartParty();
    void ClearParty();
    /// While the player is on the deck, its line says what the deck is for and what the party is doing.
    void SetPlayerOnDeck(bool onDeck);
    /// Somewhere near one of the walk points.
    Vec3 GetRandomWalkPoint() const;

private:
    void ShowDeckLine() const;

    std::vector<Ref<Object>> spawnedPeople;
    bool isPlayerOnDeck = false;
};

/// The deck's floor, which tells the party when the player walks onto it and off it.
class PartyDeckArea : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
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
