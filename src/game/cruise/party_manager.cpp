/*
 * Runs the deck party around one shared state, which the guests, the DJ desk and the deck's line
 * on screen all read. Guests are spawned first and wait in their own routines until a tap on the
 * desk sets the state to OnGoing. ClearParty undoes both steps, and SpawnPartyPeople calls it
 * first, so new guests find the party stopped. Changes to the guests, the state or the player's
 * presence on the deck end in ShowDeckLine, which chooses the text afresh.
 */
#include "game/cruise/party_manager.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "game/core/notices.h"
#include "game/core/wallet.h"
#include "game/cruise/floor_incidents.h"
#include "game/player/layers.h"
#include "game/progression/game_objective_manager.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/ui/ui_controller.h"

namespace {

constexpr float kScatter = 1.5f;
constexpr float kDanceChance = 0.6f;
constexpr float kRestChance = 0.25f;
constexpr std::array kDances = {"Dance1", "Dance2", "Dance3"};
constexpr std::string_view kNoGuests = "Party Started! Guests come when an objective asks for a party";
constexpr std::string_view kDeckBeforeParty = "Party Deck: tap the DJ desk to start a party, for XP";
constexpr std::string_view kGuestsWait =
    "Party Deck: your guests wait for the music: tap the DJ desk to start the party";
constexpr std::string_view kGuestsDance = "The party is on: your guests dance on the deck";
constexpr std::string_view kPartyForXp =
    "The party earns you XP, not pay: guests come to it only when an objective asks for a party.";

bool IsPartyOn() {
    return PartyManager::instance->currentPartyState == PartyManager::PartyState::OnGoing;
}

/// Once the party has begun or been called off, the tutorial has no more to say about it.
void EndPartyLesson() {
    GameTutorialManager& tutorial = *GameTutorialManager::instance;
    // Callers must set the party state first. From OnStartParty the party is on, so the step is
    // reported whichever tutorial is active; from ClearParty it is already stopped, so the step is
    // reported only while this lesson is the active one.
    if (IsPartyOn() || tutorial.GetActiveTutorialId() == "Turn_On_Party") {
        tutorial.OnSubTaskComplete("Party_On", "Party_On_Comp", "Turn_On_Party");
    }
}

} // namespace

void PartyManager::SpawnPartyPeople() {
    ClearParty();
    for (int count = 0; count < numberToSpawn; ++count) {
        const Pose pose{GetRandomWalkPoint(), Euler(0, Random::Range(0.0f, 360.0f), 0)};
        spawnedPeople.push_back(Random::Pick(partyPeoplePrefabs).Spawn(pose, GetObject()));
    }
    // ClearParty has already shown the line, but with no guests on the list; this second call
    // changes it to the one about waiting guests.
    ShowDeckLine();
}

void PartyManager::OnStartParty() {
    // Comes first because EndPartyLesson and ShowDeckLine below read it, and the waiting guests
    // start to move on it.
    currentPartyState = PartyState::OnGoing;
    partySetup->SetActive(true);
    dj->Play(kDances.front());
    music->Play();
    GrantXp(kIncidentXp);
    EndPartyLesson();
    GameObjectiveManager::instance->OnPerformTask("StartParty");
    ShowDeckLine();
}

void PartyManager::ClearParty() {
    // The list is emptied before its guests are destroyed, so HasGuests is false by the time the
    // deck line is chosen and no removed guest stays listed.
    for (const Ref<Object>& person : std::exchange(spawnedPeople, {})) {
        person->Destroy();
    }
    currentPartyState = PartyState::Stopped;
    partySetup->SetActive(false);
    music->Stop();
    EndPartyLesson();
    ShowDeckLine();
}

void PartyManager::SetPlayerOnDeck(bool onDeck) {
    // The line is taken down only on the change from on deck to off it. A repeated report of
    // leaving does not wipe a text that something else has put there since.
    if (std::exchange(isPlayerOnDeck, onDeck) && !onDeck) {
        UIController::instance->UpdateGameProgressText(false, "");
    }
    ShowDeckLine();
}

void PartyManager::ShowDeckLine() const {
    if (!isPlayerOnDeck) {
        return;
    }
    // The deck serves nobody and has no counter: its line says what the desk does, rather than leave the player to
    // look for a prompt on an empty floor.
    const std::string_view line = !IsPartyOn()  ? (HasGuests() ? kGuestsWait : kDeckBeforeParty)
                                  : HasGuests() ? kGuestsDance
                                                : kNoGuests;
    UIController::instance->UpdateGameProgressText(true, line, djDesk);
}

void PartyDeckArea::OnTriggerEnter(Collider& other) {
    // Other colliders crossing the edge of the deck must not change whether the player counts as
    // being on it.
    if (other.Tag() == tags::kPlayer) {
        PartyManager::instance->SetPlayerOnDeck(true);
    }
}

void PartyDeckArea::OnTriggerExit(Collider& other) {
    if (other.Tag() == tags::kPlayer) {
        PartyManager::instance->SetPlayerOnDeck(false);
    }
}

Vec3 PartyManager::GetRandomWalkPoint() const {
    return Random::Pick(partyWalkPoints)->Position() + Flat(Random::InsideSphere()) * kScatter;
}

void PartyPerson::OnFirstFrame() {
    Start(Celebrate());
}

Routine PartyPerson::Celebrate() {
    Animator& animator = *Get<Animator>();
    NavAgent& agent = *Get<NavAgent>();
    // Drawn once, so a guest keeps the same dance for as long as it exists.
    const char* dance = Random::Pick(kDances);
    // The state is not looked at again after this: a guest goes on celebrating until ClearParty
    // destroys it.
    co_await Until(IsPartyOn);
    while (true) {
        animator.CrossFade("Walk");
        agent.SetDestination(PartyManager::instance->GetRandomWalkPoint());
        co_await Until([&agent] { return agent.HasArrived(); });
        agent.ResetPath();

        const float choice = Random::Fraction();
        // Below 0.6 the guest dances and from there to 0.85 it rests; the remaining 0.15 sends it
        // straight to another point. A draw of 0.7 is a rest, 0.9 a new walk.
        if (choice < kDanceChance) {
            animator.CrossFade(dance);
            co_await Seconds(Random::Range(5.0f, 12.0f));
        } else if (choice < kDanceChance + kRestChance) {
            animator.CrossFade("Idle");
            co_await Seconds(Random::Range(2.0f, 6.0f));
        } else {
            // Even without a pause the routine gives up a frame here before it picks the next
            // destination.
            co_await NextFrame();
        }
    }
}

void PartyPerson::OnHoverItems() {
    UIController::instance->DisplayHoverObjectName("Party Guest!", true, HoverInstructionType::Unknown);
    ShowOutline(GetObject(), true);
}

void DJDesk::OnHoverItems() {
    // A party nobody asked for still earns its XP, and the desk says why the floor stays empty rather than leave the
    // player waiting for guests or pay.
    const std::string_view label = !IsPartyOn()                          ? "Tap to Start Party!"
                                   : PartyManager::instance->HasGuests() ? "Party Started!"
                                                                         : kNoGuests;
    OfferInteraction(label, HoverInstructionType::Unknown);
    ShowOutline(GetObject(), true);
}

void DJDesk::OnInteract() {
    // Taps during a running party do nothing, so one party gives its XP and reports its task once.
    if (!IsPartyOn()) {
        PartyManager::instance->OnStartParty();
        if (!PartyManager::instance->HasGuests()) {
            Toast(kPartyForXp);
        }
    }
}
