#include "game/ui/hud_messages.h"

#include "engine/ui/graphic.h"
#include "game/core/game_controller.h"
#include "game/core/localization.h"
#include "game/ui/slide.h"
#include "game/ui/ui_controller.h"

namespace {

constexpr float kInstructionSeconds = 3;
constexpr std::string_view kHideInstruction = "HideInstruction";

Object& BoxOf(const Ref<Text>& text) {
    return *text->GetObject().Parent();
}

} // namespace

void UIController::DisplayInstructions(std::string_view instruction, int maxLevelToShow) {
    if (maxLevelToShow > 0 && PlayerLevel() > maxLevelToShow) {
        return;
    }
    BoxOf(messages->instructionsText).SetActive(true);
    Localize(messages->instructionsText, instruction);
    // Each message gets its full time: the hide of an earlier one would cut a newer one short.
    CancelCalls(kHideInstruction);
    After(
        kInstructionSeconds, [this] { messages->TurnOffInstruction(); }, kHideInstruction);
}

void UIController::WithdrawInstruction(std::string_view instruction) {
    if (BoxOf(messages->instructionsText).IsActive() && messages->instructionsText->text == Translate(instruction)) {
        CancelCalls(kHideInstruction);
        messages->TurnOffInstruction();
    }
}

void HudMessages::TurnOffInstruction() {
    Localize(instructionsText, "");
    BoxOf(instructionsText).SetActive(false);
}

void UIController::DisplayHoverObjectName(std::string_view name, bool enableParent, HoverInstructionType type) {
    BoxOf(messages->hoverItemNameText).SetActive(enableParent && !name.empty());
    Localize(messages->hoverItemNameText, name);
    if (type == HoverInstructionType::Unknown) {
        messages->hoverIcon->SetActive(false);
        return;
    }
    // A hint with no picture of its own leaves the icon as it was.
    const auto index = std::size_t(type);
    if (index < messages->hoverInsImgs.size()) {
        messages->hoverIcon->SetActive(true);
        messages->hoverIcon->sprite = messages->hoverInsImgs[index];
    }
}

void UIController::EnablePopupNotification(std::string_view msg, float waitTime) {
    Object& notificationPopupPanel = BoxOf(messages->notificationText);
    if (notificationPopupPanel.IsActive()) {
        return;
    }
    notificationPopupPanel.SetActive(true);
    Localize(messages->notificationText, msg);
    After(waitTime, [this] { BoxOf(messages->notificationText).SetActive(false); });
}

void UIController::UpdateAdsTimer(int time) {
    BoxOf(messages->adsTimerDisplay).SetActive(time > 0);
    if (time > 0) {
        Localize(messages->adsTimerDisplay, fmt::format("Displaying Ad In: {} Seconds", time));
    }
}

void UIController::EnableSavingProgressNotification(bool enable) {
    Slide& notice = *messages->savingNotification;
    if (!enable) {
        notice.SlideOut();
    } else if (!notice.IsIn()) {
        notice.SlideIn();
    }
}

void UIController::UpdateSavingProgressText(std::string_view msg, SavingMsgType typeIndex) {
    Localize(messages->savingNotificationText, msg);
    messages->savingNotificationImg->sprite = messages->savingNotificationImgs.at(int(typeIndex));
    messages->savingProgressMark->SetActive(typeIndex == SavingMsgType::InProgress);
}

void UIController::DisplayQuestInstruction(std::string_view instruction, std::string_view heading, bool playAnim,
                                           bool displayOnTop, bool instantDisplay) {
    QuestCard& quest = *messages->quest;
    Localize(quest.questInstructionTxt, instruction);
    Localize(quest.questHeadingTxt, heading);
    quest.questDisplayed = true;
    quest.Prepare(playAnim ? QuestCard::Motion::ComingIn : QuestCard::Motion::OnScreen);
    if (instantDisplay) {
        quest.PlaySoon();
    }
    quest.questInstructionCntnr->GetObject().SetParent(displayOnTop ? quest.placeOnTop : quest.usualPlace, Keep::Local);
}

void UIController::DisplayQuest() {
    QuestCard& quest = *messages->quest;
    if (quest.questDisplayed && !quest.IsAboutToPlay()) {
        quest.Prepare(QuestCard::Motion::ComingIn);
        quest.PlaySoon();
    }
}

void UIController::RemoveQuestInstruction(bool updateDisplayFlag) {
    QuestCard& quest = *messages->quest;
    if (updateDisplayFlag) {
        quest.questDisplayed = false;
    }
    quest.Prepare(QuestCard::Motion::GoingOut);
    quest.PlaySoon();
}

void QuestCard::PlaySoon() {
    if (!routine) {
        routine = Start(Play());
    }
}

Routine QuestCard::Play() {
    co_await NextFrame();
    co_await NextFrame();
    switch (questAnimation) {
        case Motion::ComingIn:
            questInstructionCntnr->SlideIn();
            break;
        case Motion::OnScreen:
            questInstructionCntnr->Show();
            break;
        case Motion::GoingOut:
            questInstructionCntnr->SlideOut();
            break;
    }
}
