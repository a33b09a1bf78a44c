/*
 * Writes the HUD's counters and clock. A change of cash, Blitz or XP first plays as a pop-up, and
 * the counter is redrawn from the current game state when that pop-up ends.
 */
#include "game/ui/status_bar.h"

#include "engine/ui/graphic.h"
#include "game/core/game_controller.h"
#include "game/core/localization.h"
#include "game/progression/game_boosters_manager.h"
#include "game/progression/level_manager.h"
#include "game/ui/ui_controller.h"

namespace {

constexpr float kPopUpSeconds = 1;
constexpr int kNoon = 720;
constexpr const char* daysOfWeek[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

} // namespace

// A call during a pop-up replaces the text and colour but neither restarts the timer nor keeps its
// own catchUp. A second change at 0.7 seconds is thus gone at 1 second, and the first call's
// catchUp must serve for both, which it does by reading the current value.
void AmountPopUp::Play(std::string amount, Color color, std::function<void()> catchUp) {
    text->text = std::move(amount);
    text->color = color;
    if (isPlaying) {
        return;
    }
    isPlaying = true;
    text->SetActive(true);
    After(kPopUpSeconds, [this, catchUp] {
        // Cleared before catchUp runs, so that catchUp may start the next pop-up.
        isPlaying = false;
        text->SetActive(false);
        catchUp();
    });
}

void StatusBar::ShowAll() {
    ShowCash();
    ShowBlitz();
    ShowLevel();
}

void StatusBar::ShowCash() {
    CashText->text = fmt::format("${}", GameController::instance->gameData.playerCash);
}

void StatusBar::ShowBlitz() {
    BlitzText->text = std::to_string(GameController::instance->gameData.playerBlitz);
}

void StatusBar::ShowLevel() {
    xpBar->fillAmount = Clamp01(LevelManager::Instance->GetLevelBarFillValue());
    motelLevelText->text = std::to_string(PlayerLevel());
    XPText->text = LevelManager::Instance->GetCurrentAndNextLevelRequiredXPS();
}

void UIController::SetPlayerCurrency() {
    statusBar->ShowCash();
}

void UIController::UpdateMotelLevelAndXPBar() {
    statusBar->ShowLevel();
}

void UIController::UpdateCurrency(int amount) {
    // Widened before std::abs, since the lowest int has no positive counterpart in an int. The
    // sign goes before the dollar: -50 shows as "-$50".
    statusBar->CashTextAnimation->Play(fmt::format("{}{}", amount < 0 ? "-$" : "+$", std::abs(int64_t(amount))),
                                       amount < 0 ? statusBar->lossColor : statusBar->gainColor,
                                       [this] { statusBar->ShowCash(); });
}

void UIController::UpdateBlitz(int amount) {
    statusBar->BlitzTextAnimation->Play(fmt::format("{:+}", amount),
                                        amount < 0 ? statusBar->lossColor : statusBar->gainColor,
                                        [this] { statusBar->ShowBlitz(); });
}

void UIController::UpdateXP(int amount, bool useXPBooster) {
    // The doubling here affects only the number shown.
    const bool isDoubled = useXPBooster && GameBoostersManager::Instance->XpBoosterActivated;
    statusBar->XPTextAnimation->Play(fmt::format("+{}", isDoubled ? 2 * amount : amount), statusBar->gainColor, [this] {
        statusBar->ShowLevel();
        LevelManager::Instance->CheckForLevelUp();
    });
}

void UIController::EnableCashContainers(bool enable) {
    statusBar->cashContainer->SetActive(enable);
    statusBar->blitzContainer->SetActive(enable);
}

void UIController::UpdateGameTime(float time, int day) {
    // Called in every frame; a change of language translates the shown words anew by itself.
    if (const int minute = FloorToInt(time); std::exchange(statusBar->shownMinute, minute) != minute) {
        // The exchange stores the new minute and returns the old one, so this runs only when they
        // differ. The initial -1 makes the first call draw.
        Localize(statusBar->timeDisplay, FormatClock(time));
    }
    if (std::exchange(statusBar->shownDay, day) != day) {
        // Day 0 is Monday, and day 7 is Monday again.
        Localize(statusBar->dayDisplay, daysOfWeek[size_t(day) % std::size(daysOfWeek)]);
    }
}

// Expects less than 1440, a full day. At 725 the hour comes out as 0 and is written as 12, giving
// "12:05 PM"; 0 gives "12:00 AM".
std::string FormatClock(float secondsOfDay) {
    const int minutes = FloorToInt(secondsOfDay);
    const int hour = minutes / 60 % 12;
    return fmt::format("{:02}:{:02} {}", hour == 0 ? 12 : hour, minutes % 60, minutes >= kNoon ? "PM" : "AM");
}
