#pragma once

#include "engine/scene/component.h"
#include "engine/scene/signal.h"

class Image;
class Text;

/// Shows the house video while the ad service plays it, and stands the game still meanwhile.
class HouseVideoScreen : public Component {
public:
    Ref<Object> screen;
    Ref<Text> countdown;
    Ref<Image> progress;
    /// Shown only over a rewarded video.
    Ref<Object> rewardHint;
    /// Asks for the picture at this many seconds into the video.
    Signal<float> frameShown;

    void OnPressClose();

    void OnLateUpdate() override;

private:
    void Show(bool shown);

    float timeScaleBefore = 1;
};
