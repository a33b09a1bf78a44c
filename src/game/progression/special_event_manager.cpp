/*
 * A seasonal event is set up from a remote document, or from the last good copy of it kept in the
 * preferences. Saved progress is loaded only if the event is active, and the frame updates do
 * nothing until that has finished. From then on two clocks run: the wait for the next reward,
 * which is worked out from a saved time stamp and so goes on while the game is closed, and the
 * theme's trial, which shrinks by frame time. Collecting a reward pays season currency, moves the
 * streak on, restarts the wait and, the first time, starts the trial.
 */
#include "game/progression/special_event_manager.h"

#include "engine/ui/controls.h"
#include "game/base/saved_ranges.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/time_stamp.h"
#include "game/environment/environment_manager.h"
#include "game/progression/special_event_ui_manager.h"
#include "game/themes/external_theme_manager.h"
#include "platform/preferences.h"

namespace {
constexpr const char* kCacheKey = "EventRemoteData";
constexpr const char* kHoliday = "Holiday";
constexpr double kSecondsPerHour = 3600;
constexpr int kHoursPerDay = 24;
constexpr int kRewardStep = 10;
/// What the event's calendar and counters can show; a document past these is a bad one.
constexpr int kLongestEventDays = 366;
constexpr int kLongestWaitHours = kLongestEventDays * kHoursPerDay;
constexpr int kLargestReward = 1'000'000;
constexpr int kLargestPrice = 100'000'000;
// The season's look, as the environment counts it.
constexpr int kNoTheme = 0;
constexpr int kDemoTheme = 1;
constexpr int kBoughtTheme = 2;
constexpr int kShopTab = 1;
constexpr float kDemoEndedSeconds = 3;

// Throws DataError, which UpdateRemoteData catches, so one bad field rejects the whole document.
void Require(bool sound, std::string_view field) {
    if (!sound) {
        throw DataError(fmt::format("{} is out of range", field));
    }
}
} // namespace

int EventRemoteData::RewardDays() const {
    // Counts rewards rather than calendar days: 7 days with a reward every 48 hours give 168 / 48
    // = 3, rounded down. A zero wait gives 0 instead of dividing by it.
    return rewardDeliverTime > 0 ? eventDuration * kHoursPerDay / rewardDeliverTime : 0;
}

int EventRemoteData::RewardOfDay(int day) const {
    // Days count from 1: with a first reward of 50, day 1 pays 50 and day 3 pays 70. At the
    // limits, day 8784 pays 1,000,000 + 87,830.
    return firstReward + kRewardStep * (day - 1);
}

void EventRemoteData::Check() const {
    Require(eventDuration >= 0 && eventDuration <= kLongestEventDays, "eventDuration");
    Require(rewardDeliverTime >= 0 && rewardDeliverTime <= kLongestWaitHours, "rewardDeliverTime");
    Require(streakBreakTime >= 0 && streakBreakTime <= kLongestWaitHours, "streakBreakTime");
    // With at most one reward an hour, the last day's reward stays far from overflowing too.
    Require(firstReward >= 0 && firstReward <= kLargestReward, "firstReward");
    Require(themePrice >= 0 && themePrice <= kLargestPrice, "themePrice");
    Require(rvReward >= 0 && rvReward <= kLargestReward, "rvReward");
}

void EventRemoteData::Fields(Archive& archive) {
    archive("activeEvent", activeEvent);
    archive("rewardDeliverTime", rewardDeliverTime);
    archive("streakBreakTime", streakBreakTime);
    archive("eventDuration", eventDuration);
    archive("firstReward", firstReward);
    archive("themePrice", themePrice);
    archive("rvReward", rvReward);
}

void EventSavebleData::Fields(Archive& archive) {
    archive("lastRewardTime", lastRewardTime);
    archive("earnedCurrency", earnedCurrency, 0, kMostCount);
    // The streak starts at 1, as it names the day whose reward comes next.
    archive("rewardStreakCounter", rewardStreakCounter, 1, kMostCount);
    archive("eventThemePurchased", eventThemePurchased);
    archive("demoThemeApplied", demoThemeApplied);
    archive("demoThemeRemTime", demoThemeRemTime, 0.0f, kDemoThemeSeconds);
}

Routine SpecialEventManager::InitializeEvent() {
    const std::string& remote = GameManager::instance->eventRemoteData;
    // The cached document stands in when no remote one has arrived.
    UpdateRemoteData(remote.empty() ? Preferences::Current().GetString(kCacheKey) : remote);
    co_await NextFrame();
    if (!IsEventActive()) {
        co_return;
    }
    savedData.Load(this);
    if (savedData.IsNew()) {
        // A new player's last reward is set 24 hours back, so with a wait of up to 24 hours the
        // first reward is ready at once.
        savedData->lastRewardTime = TimeStamp(Time::Utc() - kHoursPerDay * kSecondsPerHour);
    }
    // The timer must be set before the flag goes up, because OnUpdate starts counting as soon as
    // it sees the flag.
    ResumeTimer();
    isDataInitialized = true;
    // A bought theme takes precedence over a trial that still has time left.
    if (savedData->eventThemePurchased) {
        ApplyEventTheme(true, false);
    } else if (savedData->demoThemeApplied && savedData->demoThemeRemTime > 0) {
        ApplyEventTheme(true, true);
    }
}

void SpecialEventManager::ApplyEventTheme(bool apply, bool isDemoTheme) {
    const Ref<ExternalThemeManager> themes = ExternalThemeManager::instance;
    const bool themesReady = themes && themes->isDataInitialized;
    // Once the theme manager is ready it puts the event's theme on by its own routine, the same
    // for trial and purchase. Otherwise the environment is set directly, which is also the way a
    // theme is taken off.
    if (themesReady && apply) {
        themes->Start(themes->HandleThemeSpecialTheme());
        return;
    }
    EnvironmentManager::instance->ApplyTheme(!apply ? kNoTheme : isDemoTheme ? kDemoTheme : kBoughtTheme, true);
    // The event's theme painted the motel's front; the theme that the player owns goes back on.
    if (themesReady) {
        themes->Start(themes->SetAppliedTheme());
    }
}

void SpecialEventManager::UpdateRemoteData(std::string_view data) {
    if (data.empty()) {
        Log::Info("Remote Link Is Empty");
        return;
    }
    try {
        // The document is parsed and checked in a local copy, so a bad one leaves both the current
        // data and the cache as they were.
        EventRemoteData read = FromJson<EventRemoteData>(data);
        read.Check();
        eventRemoteData = read;
        Preferences::Current().SetString(kCacheKey, data);
    } catch (const DataError& error) {
        Log::Warning(fmt::format("Some Error Occured While Parsing Special Event Data=={}", error.what()));
    }
}

/// An event without reward days would have a reward fall due in every frame, so it counts as off.
bool SpecialEventManager::IsEventActive() const {
    // The first test guards the others, as there may be no event data at all.
    return eventRemoteData && eventRemoteData->activeEvent == kHoliday && eventRemoteData->RewardDays() > 0;
}

bool SpecialEventManager::IsDemoThemeRunning() const {
    return isDataInitialized && savedData->demoThemeApplied && savedData->demoThemeRemTime > 0 &&
           !savedData->eventThemePurchased;
}

void SpecialEventManager::ResumeTimer() {
    // A time stamp that yields no value counts as no time passed, so the full wait applies.
    const double elapsed = SecondsSince(savedData->lastRewardTime).value_or(0);
    // A negative value means that the clock now stands before the last reward. The reward
    // countdown then stands still until the timer is set anew.
    isFaultyTime = elapsed < 0;
    // With a wait of 24 hours and 10 hours gone, 14 hours or 50,400 seconds remain.
    remainingTime = eventRemoteData->rewardDeliverTime * kSecondsPerHour - std::max(elapsed, 0.0);
    rewardReadyToCollect = remainingTime <= 0;

    const bool isStreakBroken = elapsed >= eventRemoteData->streakBreakTime * kSecondsPerHour;
    int& streak = savedData->rewardStreakCounter;
    if (isStreakBroken) {
        // The event carries the streak that was lost, so it is sent before the reset.
        GameManager::CallFireBase(fmt::format("StreakReset_{}", streak));
        streak = 1;
    }
    // A document with fewer reward days pulls a longer streak back: 9 becomes 7 when there are 7.
    // The upper bound must be at least 1, which the IsEventActive test before this call ensures.
    streak = std::clamp(streak, 1, eventRemoteData->RewardDays());
}

void SpecialEventManager::OnUpdate() {
    if (!isDataInitialized) {
        return;
    }
    UpdateDemoThemeTime();
    UpdateRewardTime();
}

void SpecialEventManager::UpdateRewardTime() {
    // Once a reward is ready the countdown rests until OnRewardEarned clears the flag.
    if (isFaultyTime || rewardReadyToCollect) {
        return;
    }
    remainingTime -= Time::Delta();
    rewardReadyToCollect = remainingTime <= 0;
    SpecialEventUIManager& ui = *SpecialEventUIManager::instance;
    // The time is rounded up, so the label does not reach zero while part of a second is left.
    ui.UpdateRewardTimer(rewardReadyToCollect ? kHoliday : FormatHoursMinutesSeconds(std::ceil(remainingTime)));
    ui.CheckToDeliverDailyReward();
}

int SpecialEventManager::GetEarnedCurrency() const {
    return GameController::instance->GetSpecialCurrency();
}

void SpecialEventManager::UpdateEventCurrency(int val) {
    GameController::instance->UpdateSpecialCurrency(val);
    SpecialEventUIManager::instance->UpdateCurrency(val);
}

/// After the last day, that day's reward repeats.
void SpecialEventManager::OnRewardEarned() {
    int& streak = savedData->rewardStreakCounter;
    // The amount is kept because the streak moves on below, and the doubled reward must repeat
    // this day's sum, not the next one's.
    lastCollected = eventRemoteData->RewardOfDay(streak);
    UpdateEventCurrency(lastCollected);
    GameManager::CallFireBase(fmt::format("EvntRwd_{}_earned", streak));
    // With 7 reward days, day 6 leads to 7, and 7 stays at 7.
    streak = std::min(streak + 1, eventRemoteData->RewardDays());
    savedData->lastRewardTime = TimeStampNow();
    rewardReadyToCollect = false;
    remainingTime = eventRemoteData->rewardDeliverTime * kSecondsPerHour;
    // The first reward lends the event's theme for a while; a player who owns it already has nothing to try.
    if (!savedData->demoThemeApplied && !savedData->eventThemePurchased) {
        savedData->demoThemeApplied = true;
        ApplyEventTheme(true, true);
        GameManager::CallFireBase("EvntDmoThmApl");
    }
}

void SpecialEventManager::UpdateDemoThemeTime() {
    float& left = savedData->demoThemeRemTime;
    if (!savedData->demoThemeApplied || left <= 0) {
        return;
    }
    if (left > Time::Delta()) {
        left -= Time::Delta();
        return;
    }
    // The last moment waits for the event's screen to be built and for the player to be back on foot, out of any
    // screen or preview of the themes, so that the shop it opens is seen.
    SpecialEventUIManager& ui = *SpecialEventUIManager::instance;
    const Ref<ExternalThemeManager> themes = ExternalThemeManager::instance;
    const bool busy = !ui.IsUIInitialized() || Scene::Find<FreeCursor>() ||
                      (themes && (themes->isInThemePreviewMode || themes->isRoutineRunning));
    // While the player is busy the little time left stays unspent, and the test is repeated in the
    // next frame. A purchase ends the wait at once.
    if (busy && !savedData->eventThemePurchased) {
        return;
    }
    // Zero marks the trial as over, so later frames return at the top and the closing steps run
    // once.
    left = 0;
    // The theme now belongs to the player, so it stays on and no shop is opened.
    if (savedData->eventThemePurchased) {
        return;
    }
    ApplyEventTheme(false, false);
    ui.OnDisplayEventPanel();
    ui.OnPressTab(kShopTab);
    ui.DisplayResponse("Special Theme Demo Time Ended! Get Theme For Complete Event using Season Currency!",
                       kDemoEndedSeconds);
    GameManager::CallFireBase("EventThemeExprd");
}

void SpecialEventManager::OnDoubleRewardEarned() {
    // Pays the last collected sum once more: a reward of 70 comes to 140 in all. The streak and
    // the timer are left alone.
    UpdateEventCurrency(lastCollected);
}
