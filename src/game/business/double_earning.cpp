/*
 * Runs a business's boost as a small state machine and shows its state on the tags. Begin starts
 * or extends a boost, and Update, called with the time passed, ends it, runs the cool-down and
 * then tells the tags what to show. The count of finished boosts decides whether a cool-down
 * follows.
 */
#include "game/business/double_earning.h"

#include "engine/ui/graphic.h"

namespace {
constexpr int kBoostsBeforeCoolDown = 3;
}

void DoubleEarningTag::ShowOffer() {
    SetActive(true);
    offerLook->SetActive(true);
    runningLook->SetActive(false);
}

void DoubleEarningTag::ShowTimeLeft(float seconds) {
    SetActive(true);
    offerLook->SetActive(false);
    runningLook->SetActive(true);
    doubleEarningTimer->text = FormatMinutesSeconds(seconds);
}

void DoubleEarningBoost::Begin(float extraSeconds) {
    // A boost may cut a cool-down short; the next cool-down then starts from its full length. The
    // count of boosts stays as it was.
    if (doubleEarningState == DoubleEarning::CoolDown) {
        coolDownTime = remDoubleEarningTimeInitial;
    }
    // The time left is full between boosts, so 60 extra seconds give 240. In a running boost with
    // 50 left they give 110.
    remDoubleEarningTime += extraSeconds;
    doubleEarningState = DoubleEarning::Double;
}

void DoubleEarningBoost::Update(float seconds) {
    if (IsRunning() && (remDoubleEarningTime -= seconds) <= 0) {
        // Refilled at the end, because Begin only adds to what is there.
        remDoubleEarningTime = remDoubleEarningTimeInitial;
        const bool isSpent = ++totalDoubleEarningConsumed >= kBoostsBeforeCoolDown;
        doubleEarningState = isSpent ? DoubleEarning::CoolDown : DoubleEarning::NotValid;
    } else if (doubleEarningState == DoubleEarning::CoolDown && (coolDownTime -= seconds) <= 0) {
        coolDownTime = remDoubleEarningTimeInitial;
        totalDoubleEarningConsumed = 0;
        doubleEarningState = DoubleEarning::NotValid;
    }

    const TagLook look = IsRunning()                                                  ? TagLook::Running
                         : isOffered && doubleEarningState == DoubleEarning::NotValid ? TagLook::Offer
                                                                                      : TagLook::Hidden;
    // A running boost's countdown changes every frame.
    if (look == shownLook && look != TagLook::Running && tags.size() == toldTags) {
        return;
    }
    shownLook = look;
    // Remembering the number of tags makes a tag added later get told, even when the look has not
    // changed.
    toldTags = tags.size();
    for (const Ref<DoubleEarningTag>& tag : tags) {
        switch (look) {
            case TagLook::Running:
                tag->ShowTimeLeft(remDoubleEarningTime);
                break;
            case TagLook::Offer:
                tag->ShowOffer();
                break;
            default:
                tag->SetActive(false);
                break;
        }
    }
}
