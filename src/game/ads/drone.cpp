/*
 * Flies a money box to a spot, then lets the player open it by watching videos. `Deliver` starts a
 * single routine that flies the path, has the box spawned at its end and flies the same path back.
 * A box falls until it first meets the ground, where it freezes and spins. Its panel reports to
 * `OnSuccessRV`, and the last video needed starts the routine that opens the box, pays the cash
 * and destroys the object.
 */
#include "game/ads/drone.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"
#include "game/ads/iap_ui_manager.h"
#include "game/ads/monetization_manager.h"
#include "game/core/notices.h"
#include "game/core/sound_controller.h"
#include "game/core/wallet.h"
#include "game/player/controlsmanager.h"
#include "game/player/item_pickand_place.h"
#include "game/player/layers.h"
#include "game/ui/small_motions.h"
#include "game/ui/ui_controller.h"

namespace {
constexpr float kOpeningSeconds = 1;
}

void Drone::Deliver(std::vector<Vec3> path, bool carriesSafe) {
    GetObject().SetPosition(path.front());
    Safe->SetActive(carriesSafe);
    briefcase->SetActive(!carriesSafe);
    SetActive(true);
    Start(Fly(std::move(path)));
}

// Takes the path by value because the routine outlives the call to `Deliver`; a reference would be
// left dangling. The path needs at least one point.
Routine Drone::Fly(std::vector<Vec3> path) {
    for (const Vec3& point : path) {
        co_await FlyTo(point);
    }
    // Must come before the path is reversed, since `back()` would then be the starting point.
    MonetizationManager::instance->SpawnMoneyBox(path.back());
    Safe->SetActive(false);
    briefcase->SetActive(false);
    std::ranges::reverse(path);
    for (const Vec3& point : path) {
        co_await FlyTo(point);
    }
    MonetizationManager::instance->OnDroneReturned();
    SetActive(false);
}

Routine Drone::FlyTo(Vec3 point) {
    constexpr float kNearEnough = 0.1f;
    while (Distance(Position(), point) > kNearEnough) {
        GetObject().SetPosition(MoveTowards(Position(), point, speed * Time::Delta()));
        co_await NextFrame();
    }
}

void Moneyboxes::OnFirstFrame() {
    updateUI();
    ShowOutline(GetObject(), true);
    Controlsmanager::instance->AddToIgnoreCollision(*Get<Collider>());
}

void Moneyboxes::OnCollisionEnter(Collider& other) {
    const Object& touched = other.GetObject();
    const bool isGround =
        touched.tag != tags::kPlayer && touched.Layer() != layers::kFigure && !touched.GetInParent<ItemPickandPlace>();
    // The ground test comes first, so touching the player or an item leaves `hasLanded` false and
    // the real landing still counts.
    if (!isGround || std::exchange(hasLanded, true)) {
        return;
    }
    Get<Body>()->SetKinematic(true);
    GetObject().SetRotation({});
    GetObject().Add<Rotatereward>();
    effects->SetActive(true);
}

void Moneyboxes::OnHoverItems() {
    const Ref<Moneyboxes> self = this;
    const auto count = [self] {
        if (self) {
            self->OnSuccessRV();
        }
    };
    UIController::instance->EnableMoneyBoxPanel(cashReward, requiredRVToUnlocked, count, [] {});
}

void Moneyboxes::TurnOffOutline() {
    UIController::instance->ShowMoneyBoxRVPanel(false);
}

void Moneyboxes::OnSuccessRV() {
    // Equality lets the opening start once: with 3 needed the sign goes to 2, then 1, and the
    // third video opens the box.
    if (++totalRVWatched == requiredRVToUnlocked) {
        Start(openRewardBox());
    }
    updateUI();
}

void Moneyboxes::updateUI() {
    totalAdsText->text = std::to_string(requiredRVToUnlocked - totalRVWatched);
}

Routine Moneyboxes::openRewardBox() {
    canvas->SetActive(false);
    Get<Body>()->SetKinematic(true);
    Get<Collider>()->SetEnabled(false);
    // The spin is added on landing, so a box opened in mid-air has none.
    if (const Ref<Rotatereward> spin = Get<Rotatereward>()) {
        spin->SetEnabled(false);
    }
    GetObject().SetRotation(LookRotation(Flat(Controlsmanager::instance->View().Position() - Position())));
    Tween::RotateLocal(*lid, Euler(openLidEuler), kOpeningSeconds / 2).With(Ease::OutBack);
    UIController::instance->ShowMoneyBoxRVPanel(false);
    MonetizationManager::instance->OnMoneyBoxOpened();
    IAPUiManager::Instance->UpdateRvCurrency();
    // The lid swings during the first half of this wait; the cash follows at its end.
    co_await Seconds(kOpeningSeconds);

    ChangeCash(cashReward);
    SoundController::instance->PlayInGameSound("coins");
    Toast(fmt::format("${} Reward collected!", cashReward));
    GetObject().Destroy();
}
