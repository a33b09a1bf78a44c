/*
 * Runs one thief from its arrival to its end, and the cash it drops. While it is free to move,
 * each arrival triggers the next step: the first one steals, later ones roam, and once it is
 * fleeing an arrival means escape. A blow from the player or a guard lands after a delay and
 * either makes the thief reel and flee or fells it. Escape and death both set isGone, which ends
 * movement and further blows, and both report to TheifManager before choosing the closing news.
 * The theft's lossNumber travels with the money, so that what comes back is noted against that
 * loss.
 */
#include "game/staff/theifcontroller.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/render/effects.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/notices.h"
#include "game/core/sound_controller.h"
#include "game/core/wallet.h"
#include "game/player/controlsmanager.h"
#include "game/player/layers.h"
#include "game/player/player_weapons_interaction.h"
#include "game/staff/theif_manager.h"

namespace {

/// By theft level.
constexpr float kSpeedFactors[] = {1, 1.25f, 1.5f};
constexpr float kGetawayHaste = 0.25f;
constexpr int kFewestRoamPoints = 2;

// Against a kMaxHealth of 3, the first broom blow leaves 1 and the second fells the thief.
constexpr float kBroomDamage = 2;
constexpr float kSecondsToLand = 0.5f;
constexpr float kSecondsBetweenHits = 1;

constexpr int kRewardXp = 50;
/// What a thief that has stolen nothing has in its pockets.
constexpr int kPocketMoney = 50;
// Kept below kSecondsToVanish, so that the sack gives way to the money while the thief's object
// still exists.
constexpr float kSecondsToDropMoney = 2;
constexpr float kSecondsToSoul = 1.8f;
constexpr float kSecondsToVanish = 3;
constexpr float kDropHeight = 0.2f;

void Tell(std::string_view news) {
    TheifManager::instance->Tell(news);
}

bool AreThievesLeft() {
    return !TheifManager::instance->totalThiefsSpawned.empty();
}

} // namespace

void StolenMoney::OnTriggerEnter(Collider& other) {
    // Money already on its way out refuses a second touch, which would otherwise pay the same
    // amount twice.
    if (other.Tag() != tags::kPlayer || GetObject().IsBeingDestroyed()) {
        return;
    }
    ChangeCash(moneytoAddBack);
    NoteCashBack(lossNumber, moneytoAddBack);
    GrantXp(kRewardXp);
    TellMoneyBack(fmt::format("${} is Added! You picked up the thief's money.", moneytoAddBack));
    SoundController::instance->PlayInGameSound("coins");
    GetObject().Destroy();
}

void Theifcontroller::OnFirstFrame() {
    agent = Get<NavAgent>();
    animator = Get<Animator>();
    // The factor changes speed itself, and the getaway adds to the result: at the second level 2 *
    // 1.25 = 2.5, then 2.75 in flight.
    speed *= kSpeedFactors[int(TheifManager::instance->theftLevel)];
    agent->speed = speed;
    remainingRoamPoints = Random::Range(kFewestRoamPoints, maxRoamPoints + 1);
    SetNewTarget(TheifManager::instance->GetRandomRobPoint());
    ShowOutline(GetObject(), true);
}

void Theifcontroller::OnUpdate() {
    const TheifManager& manager = *TheifManager::instance;
    agent->isStopped = manager.theifPaused || isHit || isGone;
    if (agent->isStopped) {
        return;
    }
    // makeExitNow lets this branch run once; without it a new exit would be picked every frame. A
    // thief fleeing from a blow has only isExiting set, so it still passes here when the time is
    // up and gains the extra speed.
    if (manager.IsRobberyTimeUp() && !makeExitNow) {
        MoveToExitPoint();
    } else if (agent->HasArrived()) {
        isExiting ? OnExitPointReached() : RoamOrExit();
    }
}

void Theifcontroller::SetNewTarget(const Object& target) {
    agent->SetDestination(target.Position());
}

// The exchange makes the first arrival the theft and no later one, even if there was no cash to
// take. With remainingRoamPoints at 2, this arrival and the next lead to rob points, and those
// after them to free room points, until the time or a blow sends the thief out.
void Theifcontroller::RoamOrExit() {
    const TheifManager& manager = *TheifManager::instance;
    if (!std::exchange(robberyPointReached, true)) {
        MoneyStolen();
    }
    SetNewTarget(remainingRoamPoints-- > 0 ? manager.GetRandomRobPoint(true) : *Random::Pick(manager.freeRoomPoints));
}

void Theifcontroller::MoneyStolen() {
    // It can only take, and later give back, what is there.
    amountStolen = std::min(TheifManager::instance->GetTheftAmount(), GameController::instance->gameData.playerCash);
    // A demand of 500 against 120 in cash takes 120. With no cash, amountStolen and lossNumber
    // stay 0, which the later steps read as nothing stolen.
    if (amountStolen > 0) {
        lossNumber = ChangeCash(-amountStolen, "A thief");
        stolenAt = Time::Now();
        loot->SetActive(true);
        TellMoneyLoss(fmt::format("${} is Stolen! You have lost money to the thief.", amountStolen));
        TheifManager::instance->TellCashOnTheRun();
    }
}

void Theifcontroller::MoveToExitPoint() {
    makeExitNow = true;
    agent->speed = speed + kGetawayHaste;
    HeadForExit();
}

void Theifcontroller::HeadForExit() {
    isExiting = true;
    SetNewTarget(*Random::Pick(TheifManager::instance->exitPoints));
}

void Theifcontroller::OnExitPointReached() {
    // Keeps OnUpdate from coming here again during the 0.3 seconds before the object goes.
    isGone = true;
    TheifManager::instance->OnThiefGone(*this, amountStolen);
    if (amountStolen > 0) {
        // How much, since the others of a gang may be stopped and give back theirs: the player reads that this went.
        TellMoneyLoss(fmt::format("Thief Escaped with your Money. It took ${} of yours.", amountStolen));
    } else if (isBeingChased) {
        // isBeingChased needs a blow that landed: a thief that leaves empty-handed only because
        // the time ran out earns no reward.
        GrantXp(kRewardXp);
        if (!AreThievesLeft() && !TheifManager::instance->IsAnyCashEscaped()) {
            Tell(IsOnBeach() ? "Congratulations! Your ship is saved from theft."
                             : "Congratulations! Your motel is saved from theft.");
        }
    }
    GetObject().Destroy(0.3f);
}

void Theifcontroller::OnHoverItems() {
    OfferInteraction(Name);
}

void Theifcontroller::OnInteract() {
    // getHit lasts from the start of a swing until a second after it lands, 1.5 seconds in all, so
    // quick presses cannot stack blows.
    if (getHit || isGone || GameController::instance->isMountedOnTrolley) {
        return;
    }
    Controlsmanager::instance->weaponsInteraction->MakeBroomHit();
    Start(ReactOnHit(kBroomDamage));
}

void Theifcontroller::OnGuardStrike(float damage) {
    hitByGuard = true;
    Start(ReactOnHit(damage));
}

Routine Theifcontroller::ReactOnHit(float damage) {
    getHit = true;
    co_await Seconds(kSecondsToLand);
    OnHit(damage);
    co_await Seconds(kSecondsBetweenHits);
    getHit = false;
}

void Theifcontroller::OnHit(float damage) {
    // Tested at the landing, since the thief may have left or been struck by another blow during
    // the half second of the swing.
    if (isGone || isHit) {
        return;
    }
    isBeingChased = true;
    voice->PlayOneShot(hitSound);
    currentHealth -= damage;
    if (currentHealth <= 0) {
        OnDeath();
        return;
    }
    isHit = true;
    animator->CrossFade(fmt::format("hit{}", Random::Range(0, hitAnimationCount)), 0.1f);
    starsVFX->Play();
    // While isHit is set no blow counts and no step is taken, so the thief can neither die nor
    // escape before this callback runs.
    After(stopDuration, [this] {
        isHit = false;
        HeadForExit();
    });
}

void Theifcontroller::OnDeath() {
    isGone = true;
    // Reported with 0, as no cash leaves with it, and before AreThievesLeft and IsAnyCashEscaped
    // are asked below.
    TheifManager::instance->OnThiefGone(*this, 0);
    Get<Collider>()->SetEnabled(false);
    ShowOutline(GetObject(), false);
    voice->PlayOneShot(deadSound);
    animator->CrossFade("Fall", 0.1f);
    Log::Info("Thief died!");

    TheifManager::instance->OnThiefFelled(hitByGuard);
    // Who stopped it, since a player busy elsewhere reads that a guard did; and what comes back stays as long as its
    // theft stood, so that the player who read what the thief carried reads that it came back.
    if (amountStolen == 0) {
        Tell(hitByGuard ? "Thief Killed. Your guard stopped it before it stole." : "Thief Killed.");
        if (!hitByGuard) {
            CreateStolenMoney(kPocketMoney, 0);
        }
    } else if (hitByGuard) {
        ChangeCash(amountStolen);
        NoteCashBack(lossNumber, amountStolen);
        TellMoneyBack(
            fmt::format("Stolen Money ${} Recovered! Your guard stopped the thief who took it.", amountStolen),
            Time::Now() - stolenAt);
    } else {
        CreateStolenMoney(amountStolen, kSecondsToDropMoney);
    }
    After(kSecondsToSoul, [this] { soulVFX->Play(); });
    // Saved only where none of the gang got away with money: the robbery's end says how much did.
    const bool isSaved = !AreThievesLeft() && !TheifManager::instance->IsAnyCashEscaped();
    // The outcome is fixed at the fall and told three seconds later, so events in between do not
    // change it.
    After(kSecondsToVanish, [this, isSaved] {
        if (isSaved) {
            if (const std::string_view who = TheifManager::instance->WhoStoppedThem(); !who.empty()) {
                Tell(who);
            }
            Tell(IsOnBeach() ? "Congratulations! You have saved your ship from theft."
                             : "Congratulations! You have saved your motel from theft.");
        }
        GetObject().Destroy();
    });
}

// The money exists at once, although unseen, so that a save in the meantime has it.
void Theifcontroller::CreateStolenMoney(int amount, float secondsToShow) {
    const Ref<Object> money = TheifManager::instance->DropMoney({amount, Position() + kUp * kDropHeight});
    money->Get<StolenMoney>()->lossNumber = lossNumber;
    After(secondsToShow, [this, money] {
        loot->SetActive(false);
        money->SetActive(true);
    });
}
