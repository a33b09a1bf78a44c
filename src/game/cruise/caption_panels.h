#pragma once

#include <string>

#include "engine/scene/scene.h"

class Text;

/// A box in which the captain's words are typed out letter by letter.
class CaptionBox : public Component {
public:
    /// The screen that holds the box, and takes the taps.
    Ref<Object> screen;
    Ref<Text> messageText;
    Ref<Object> tapToContinueObject;
    /// Seconds for a letter.
    float typingSpeed = 0.03f;

protected:
    /// The hint to continue shows `pause` seconds after the last letter.
    void StartTyping(std::string_view english, float pause);
    void SkipTyping() { isSkipped = true; }
    /// Empties the box, with no hint to continue.
    void StopTyping();
    bool CanContinue() const;
    /// Nothing lies over the panel.
    bool IsUncovered() const;

private:
    Routine TypeRoutine(std::u32string letters, float pause);

    bool isSkipped = false;
    RoutineHandle typing;
};

/// The panel of the story's captions. The tutorial shows it; it types the caption of the current area.
class StoryPanelStateListner : public CaptionBox {
public:
    Ref<Text> messageTextHeading;

    void OnEnable() override;
    /// The first tap finishes the typing, the next goes on.
    void OnTapToContinueText();
};

/// The box in which the walking captain answers.
class CaptionMascotUiManager : public CaptionBox {
public:
    static inline Ref<CaptionMascotUiManager> Instance;

    Ref<Object> captionMessagePanel;

    void OnCreate() override { Instance = this; }

    void EnableCaptionMessagePanel(bool enable, std::string_view message = {});
    void OnTapContinue();
};
