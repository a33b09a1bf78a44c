#pragma once

#include "engine/scene/scene.h"

class Text;

/// The robbery's timer and its offers, the guard for a video and the recovery after it, kept in sight while the player
/// serves at a counter or a machine, whose panel takes the place of the first-person view that holds them on foot.
/// It follows what the HUD shows there, so that a robbery that starts or runs meanwhile is watched and answered
/// without leaving the counter.
class RobberyWatch : public Component {
public:
    Ref<Object> card;
    /// The timer's line, with the thieves left.
    Ref<Object> timerLine;
    Ref<Text> timer;
    Ref<Text> thieves;
    Ref<Object> guardButton;
    Ref<Object> recoverButton;

    void OnLateUpdate() override;

private:
    void Follow();
};
