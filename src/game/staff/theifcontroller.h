#pragma once

#include <string>

#include "engine/scene/scene.h"
#include "game/base/interactable_objects.h"

class Animator;
class AudioSource;
class NavAgent;
class Particles;

/// The cash that a felled thief drops. The player takes it back by walking over it.
class StolenMoney : public Component {
public:
    int moneytoAddBack = 0;
    /// The theft's entry in the list of money out, which says what came back of it; 0 for none.
    int lossNumber = 0;

    void OnTriggerEnter(Collider& other) override;
};

/// One thief: it takes cash at an open business, roams, and leaves when the time is up or once it has been hit.
class Theifcontroller : public Component, public InteractableObjects {
public:
    static constexpr float kMaxHealth = 3;

    /// The hover label.
    std::string Name = "Thief";
    /// At the lowest theft level.
    float speed = 2;
    /// How long a hit makes it reel.
    float stopDuration = 1.5f;
    int maxRoamPoints = 10;
    /// Its clips are "hit0" onwards.
    int hitAnimationCount = 6;
    Ref<AudioSource> voice;
    std::string hitSound = "hit";
    std::string deadSound = "thief_down";
    Ref<Particles> starsVFX;
    Ref<Particles> soulVFX;
    /// The sack that it carries once it has stolen.
    Ref<Object> loot;

    /// A guard is after it.
    bool isInFocus = false;

    int AmountStolen() const { return amountStolen; }
    /// Its theft's entry in the list of money out; 0 before it steals.
    int LossNumber() const { return lossNumber; }
    /// Felled, or out through an exit.
    bool IsGone() const { return isGone; }
    void OnGuardStrike(float damage);

    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnHoverItems() override;
    void OnInteract() override;
    void TurnOffOutline() override {}

private:
    void SetNewTarget(const Object& target);
    void RoamOrExit();
    void MoneyStolen();
    void MoveToExitPoint();
    void HeadForExit();
    void OnExitPointReached();
    Routine ReactOnHit(float damage);
    void OnHit(float damage);
    void OnDeath();
    void CreateStolenMoney(int amount, float secondsToShow);

    Ref<NavAgent> agent;
    Ref<Animator> animator;
    float currentHealth = kMaxHealth;
    int remainingRoamPoints = 0;
    int amountStolen = 0;
    int lossNumber = 0;
    /// When it stole, on the game's clock: what it carries stands on the line of money that went from then.
    float stolenAt = 0;
    bool robberyPointReached = false;
    bool isExiting = false;
    bool makeExitNow = false;
    /// A hit is on its way, or has only just landed.
    bool getHit = false;
    /// It reels, and further hits miss.
    bool isHit = false;
    bool isBeingChased = false;
    bool hitByGuard = false;
    bool isGone = false;
};
