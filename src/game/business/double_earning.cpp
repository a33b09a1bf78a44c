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
    if (doubleEarningState == DoubleEarning::CoolDown) {
        coolDownTime = remDoubleEarningTimeInitial;
    }
    remDoubleEarningTime += extraSeconds;
    doubleEarningState = DoubleEarning::Double;
}

void DoubleEarningBoost::Update(float seconds) {
    if (IsRunning() && (remDoubleEarningTime -= seconds) <= 0) {
        remDoubleEarningTime = remDoubleEarningTimeInitial;
        const bool isSpent = ++totalDoubleEarningConsumed >= kBoostsBeforeCoolDown;
        doubleEarningState = isSpent ? DoubleEarning::CoolDown : DoubleEarning::NotValid;
    } else if (doubleEarningState == DoubleEarning::CoolDown && (coolDownTime -= seconds) <= 0) {
        coolDownTime = remDoubleEarningTimeInitial;
        totalDoubleEarningConsumed = 0;
        doubleEarningState = DoubleEarning::NotValid;
    }

    for (const Ref<DoubleEarningTag>& tag : tags) {
        if (IsRunning()) {
            tag->ShowTimeLeft(remDoubleEarningTime);
        } else if (isOffered && doubleEarningState == DoubleEarning::NotValid) {
            tag->ShowOffer();
        } else {
            tag->SetActive(false);
        }
    }
}
