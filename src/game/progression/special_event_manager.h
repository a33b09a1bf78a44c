#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/data/archive.h"
#include "engine/scene/scene.h"
#include "game/base/saved_record.h"

/// The holiday event as the remote configuration describes it.
struct EventRemoteData {
    std::string activeEvent;
    /// Hours between two daily rewards.
    int rewardDeliverTime = 0;
    /// Hours away that send the streak back to day 1.
    int streakBreakTime = 0;
    /// In days.
    int eventDuration = 0;
    int firstReward = 0;
    int themePrice = 0;
    int rvReward = 0;

    int RewardDays() const;
    int RewardOfDay(int day) const;
    /// Throws DataError for a value past what the event's screens can show.
    void Check() const;

    void Fields(Archive& archive);
};

struct EventSavebleData {
    /// Ticks of 100 ns since the year 1, marked in the top two bits as a local time.
    std::string lastRewardTime;
    int earnedCurrency = 0;
    /// The day whose reward is collected next.
    int rewardStreakCounter = 1;
    bool eventThemePurchased = false;
    bool demoThemeApplied = false;
    /// How long the event's theme is lent after the first reward.
    static constexpr float kDemoThemeSeconds = 120;
    float demoThemeRemTime = kDemoThemeSeconds;

    void Fields(Archive& archive);
};

/// The holiday event: a currency of its own, earned by a daily reward that grows with the streak.
class SpecialEventManager : public Component {
public:
    static inline Ref<SpecialEventManager> instance;

    std::optional<EventRemoteData> eventRemoteData;
    SavedRecord<EventSavebleData> savedData{"SpecialEvent"};
    bool isDataInitialized = false;
    bool rewardReadyToCollect = false;

    void OnCreate() override { instance = this; }
    void OnUpdate() override;

    /// Runs before the HUD's own start-up. Without a usable description the event stays off.
    Routine InitializeEvent();
    bool IsEventActive() const;
    /// The event's theme is lent to the motel and its time is not up.
    bool IsDemoThemeRunning() const;

    /// Shows the event's theme, as a demo or as bought, or takes it off: through the downloaded themes once they are
    /// ready, else as the season's own look.
    void ApplyEventTheme(bool apply, bool isDemoTheme);

    int GetEarnedCurrency() const;
    void UpdateEventCurrency(int val);
    void OnRewardEarned();
    void OnDoubleRewardEarned();

private:
    void UpdateRemoteData(std::string_view data);
    void ResumeTimer();
    void UpdateRewardTime();
    /// The theme lent at the first reward goes back when its time is up, and the shop offers it.
    void UpdateDemoThemeTime();

    /// The device's clock stands before the last reward, so the timer waits for the next start.
    bool isFaultyTime = false;
    double remainingTime = 0;
    int lastCollected = 0;
};
