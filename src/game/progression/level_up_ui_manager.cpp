/*
 * When a level is gained, the panel opens, the reward for the new level is looked up, shown and
 * paid at once, and confetti flies. The amounts stay in the manager, so that watching the video
 * can pay the same sums again without a new lookup. The confetti reuses a fixed set of child
 * objects: an inactive child is free, an active one is in flight, and a list holds the speed and
 * spin of those that fly.
 */
#include "game/progression/level_up_ui_manager.h"

#include "engine/ui/graphic.h"
#include "engine/ui/ui_rect.h"
#include "game/ads/rewarded_video.h"
#include "game/core/game_controller.h"
#include "game/core/localization.h"
#include "game/core/notices.h"
#include "game/core/sound_controller.h"
#include "game/core/wallet.h"
#include "game/progression/confetti.h"
#include "game/progression/level_manager.h"
#include "game/ui/ui_controller.h"

namespace {
constexpr float kCloseButtonDelay = 2;

// In canvas units and seconds.
constexpr float kScrapGravity = 620;
constexpr float kScrapDrag = 1.1f;
constexpr float kBelowScreen = -40;
} // namespace

void LevelUpUiManager::ShowLevelUpPanel() {
    levelUpPanel->SetActive(true);
    SoundController::instance->PlayInGameSound("level_up");
    SetDataOnLevelUp();
    DisplayConfetti();
    noThankxButton->SetActive(false);
    // The close button comes back after two seconds.
    AfterReal(kCloseButtonDelay, [this] { noThankxButton->SetActive(true); });
}

void LevelUpUiManager::SetDataOnLevelUp() {
    // The player's level must have been raised before this runs, as the reward is that of the
    // level just reached.
    const LevelData reward = LevelManager::Instance->RewardFor(PlayerLevel());
    currancyEarned = reward.cashReward;
    blitzEarned = reward.blitzReward;
    Localize(currentLevelupText, fmt::format("LEVEL {}", PlayerLevel()));
    CashRewardText->text = fmt::format("${}", currancyEarned);
    BlitzRewardText->text = std::to_string(blitzEarned);
    PayReward();
}

void LevelUpUiManager::PayReward() {
    ChangeCash(currancyEarned);
    ChangeBlitz(blitzEarned);
}

void LevelUpUiManager::HideLevelUpPanel() {
    levelUpPanel->SetActive(false);
    UIController::instance->UpdateMotelLevelAndXPBar();
}

void LevelUpUiManager::OnDoubleLevelUpReward() {
    const auto payAgain = [this] {
        Toast("2x Reward Has Been Added");
        PayReward();
        HideLevelUpPanel();
    };
    // The lambda pays and closes the panel, so nothing is added until the video helper calls it.
    WatchVideo(this, payAgain, {.needsConnection = false});
}

void LevelUpUiManager::DisplayConfetti() {
    levelUpVFX->Play();
}

void Confetti::OnCreate() {
    home = GetObject().Parent();
}

/// The scraps are shot up and inwards from the two lower corners.
void Confetti::Play() {
    // The last active dialog among the children wins, leaving out the confetti itself, which may
    // be one of them after an earlier shower. With no dialog open it returns to its home parent.
    Ref<Object> front = home;
    if (dialogs) {
        for (Object* dialog : dialogs->Children()) {
            if (dialog->IsActive() && dialog != &GetObject()) {
                front = dialog;
            }
        }
    }
    if (GetObject().Parent() != front) {
        GetObject().SetParent(front, Keep::Local);
    }
    // Over the dimmed screen, under the card.
    if (front != home) {
        GetObject().SetSiblingIndex(0);
    }
    const float halfWidth = Get<UiRect>()->Size().x / 2;
    // Scraps still flying from an earlier shower are kept, and the new ones come on top. If fewer
    // children are free, the shower is simply smaller.
    const size_t wanted = flying.size() + kScrapsPerShower;
    for (Object* scrap : GetObject().Children()) {
        if (scrap->IsActive() || flying.size() == wanted) {
            continue;
        }
        // Even counts start at the left corner and odd ones at the right; the opposite sign in the
        // velocity sends each scrap inwards.
        const float side = flying.size() % 2 == 0 ? -1 : 1;
        scrap->Get<UiRect>()->place.offset = {side * halfWidth, 0};
        scrap->SetActive(true);
        const Vec2 velocity{-side * random.Range(100.0f, 850.0f), random.Range(700.0f, 1550.0f)};
        flying.push_back({scrap, velocity, random.Range(-540.0f, 540.0f)});
    }
}

void Confetti::OnUpdate() {
    const float seconds = Time::RealDelta();
    for (Scrap& scrap : flying) {
        // Drag grows with speed, so a falling scrap nears 620 / 1.1, about 564 units a second, and
        // gets no faster.
        scrap.velocity -= (scrap.velocity * kScrapDrag + Vec2(0, kScrapGravity)) * seconds;
        Vec2& offset = scrap.object->Get<UiRect>()->place.offset;
        offset += scrap.velocity * seconds;
        scrap.object->Rotate({0, 0, scrap.spin * seconds});
        scrap.object->SetActive(offset.y > kBelowScreen);
    }
    // Removal waits until the loop is over, because erasing inside it would invalidate the loop's
    // references.
    std::erase_if(flying, [](const Scrap& scrap) { return !scrap.object->IsActive(); });
}

/// Its dialog closed: the scraps go with it.
void Confetti::OnDisable() {
    for (Scrap& scrap : flying) {
        scrap.object->SetActive(false);
    }
    flying.clear();
}
