#pragma once

#include <functional>
#include <string>

#include "engine/scene/scene.h"

class Image;
class Text;

/// The change that shows beside a counter for a second, after which the counter catches up.
class AmountPopUp : public Component {
public:
    /// While one is playing, only its text changes.
    void Play(std::string amount, Color color, std::function<void()> catchUp);

    Ref<Text> text;

private:
    bool isPlaying = false;
};

/// The top of the HUD: level and XP, the clock, cash and Blitz.
class StatusBar : public Component {
public:
    void ShowAll();
    void ShowCash();
    void ShowBlitz();
    void ShowLevel();

    Ref<Object> cashContainer;
    Ref<Object> blitzContainer;
    Ref<Text> CashText;
    Ref<Text> BlitzText;
    Ref<Image> xpBar;
    Ref<Text> XPText;
    Ref<Text> motelLevelText;
    Ref<Text> dayDisplay;
    Ref<Text> timeDisplay;
    /// What the clock shows, so that it is translated anew only when the minute or the day turns.
    int shownMinute = -1;
    int shownDay = -1;

    Ref<AmountPopUp> CashTextAnimation;
    Ref<AmountPopUp> BlitzTextAnimation;
    Ref<AmountPopUp> XPTextAnimation;
    Color gainColor;
    Color lossColor;
};

/// The game clock reads each second of the day as a minute: 750 is "12:30 PM".
std::string FormatClock(float secondsOfDay);
