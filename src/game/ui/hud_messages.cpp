#include "game/ui/hud_messages.h"

#include <limits>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"
#include "game/core/game_controller.h"
#include "game/core/localization.h"
#include "game/player/player_interaction.h"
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

std::optional<Rect> OnScreen(const Canvas& canvas, const Camera& camera) {
    const Object& plate = canvas.GetObject();
    if (Distance(plate.Position(), camera.Position()) > canvas.cullDistance) {
        return std::nullopt;
    }
    const Vec2 half = canvas.worldSize / canvas.unitsPerMetre / 2.0f;
    Rect seen{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec2& corner : {half, -half, Vec2(half.x, -half.y), Vec2(-half.x, half.y)}) {
        const Vec3 point = camera.WorldToScreen(plate.ToWorld(Vec3(corner, 0)));
        if (point.z <= 0) {
            return std::nullopt;
        }
        seen = {glm::min(seen.min, Vec2(point)), glm::max(seen.max, Vec2(point))};
    }
    return seen;
}

void HoverLabelPlace::OnLateUpdate() {
    constexpr float kGap = 8;
    UiRect& rect = *GetObject().Get<UiRect>();
    if (!home) {
        home = rect.place.offset;
    }
    rect.place.offset = *home;
    const Ref<PlayerInteraction> aim = PlayerInteraction::instance;
    const Ref<Object> aimed = aim ? aim->interactingObj : nullptr;
    const Ref<Camera> camera = Camera::Main();
    if (!aimed || !camera) {
        return;
    }
    // All of its words, such as a board's name and its price below.
    std::optional<Rect> seen;
    for (const Canvas* words : aimed->GetAllInChildren<Canvas>()) {
        const std::optional<Rect> plate = words->inWorld ? OnScreen(*words, *camera) : std::nullopt;
        if (plate) {
            seen = seen ? Rect{glm::min(seen->min, plate->min), glm::max(seen->max, plate->max)} : *plate;
        }
    }
    if (!seen) {
        return;
    }
    // Where it stands when put, as far from the middle of the screen as its offset says; the screen's y is up.
    const float scale = Canvas::ScreenScale();
    const Vec2 half = rect.ScreenRect().Size() / 2.0f;
    const Vec2 centre = Screen::Size() / 2.0f + *home * scale;
    const bool isOver = centre.y + half.y > seen->min.y && centre.y - half.y < seen->max.y &&
                        centre.x + half.x > seen->min.x && centre.x - half.x < seen->max.x;
    if (!isOver) {
        return;
    }
    const float below = seen->min.y - kGap * scale - half.y;
    const float above = seen->max.y + kGap * scale + half.y;
    if (below - half.y >= 0) {
        rect.MoveToScreenPoint({centre.x, below});
    } else if (above + half.y <= Screen::Size().y) {
        rect.MoveToScreenPoint({centre.x, above});
    }
}
