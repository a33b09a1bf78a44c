#pragma once

#include <vector>

#include "engine/scene/component.h"

class Text;

enum class DoubleEarning { NotValid, Double, CoolDown };

/// A "2x" tag in the world: an offer, or the countdown of a running boost.
class DoubleEarningTag : public Component {
public:
    Ref<Object> offerLook;
    Ref<Object> runningLook;
    Ref<Text> doubleEarningTimer;

    void ShowOffer();
    void ShowTimeLeft(float seconds);
};

/// Doubles a business's takings for a while. Three boosts in a row are followed by a cool-down. None of it is saved.
struct DoubleEarningBoost {
    /// The length of a boost, and of every cool-down but the first.
    float remDoubleEarningTimeInitial = 180;
    float remDoubleEarningTime = 180;
    float coolDownTime = 240;
    std::vector<Ref<DoubleEarningTag>> tags;

    DoubleEarning doubleEarningState = DoubleEarning::NotValid;
    int totalDoubleEarningConsumed = 0;
    /// The tags stay hidden until the business sets this.
    bool isOffered = false;

    bool IsRunning() const { return doubleEarningState == DoubleEarning::Double; }
    /// Starts a boost with the time that is left, plus a reward's extra seconds.
    void Begin(float extraSeconds = 0);
    /// Counts down, and keeps the tags in step.
    void Update(float seconds);

    enum class TagLook { Unknown, Hidden, Offer, Running };

    /// What the tags were last told to show. Nothing else shows or hides them, so a look that holds needs no telling:
    /// a business with a standing offer would otherwise reach into each of its tags every frame.
    TagLook shownLook = TagLook::Unknown;
    size_t toldTags = 0;
};
