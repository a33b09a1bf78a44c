#include "game/ui/hud_messages.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <limits>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/roster.h"
#include "engine/scene/time.h"
#include "engine/ui/graphic.h"
#include "game/core/game_controller.h"
#include "game/core/localization.h"
#include "game/player/player_interaction.h"
#include "game/ui/slide.h"
#include "game/ui/toast_placement.h"
#include "game/ui/ui_controller.h"

namespace {

constexpr float kInstructionSeconds = 3;
constexpr std::string_view kHideInstruction = "HideInstruction";
/// The most pieces of money news shown at once, so that a gang's thefts never fill the screen; the rest wait.
constexpr size_t kMoneyNewsLines = 3;
/// How long money that went without a sale, as a theft, stays on its line: twice a toast's time, since the player is
/// often busy at a pump or a till when it goes, and a toast's three seconds pass unread.
constexpr float kLossSeconds = 6;
constexpr std::string_view kHideMoneyNews = "HideMoneyNews";
/// The longest that a piece of money news stays, however long what it answers stood.
constexpr float kLongestNewsSeconds = 30;

Object& BoxOf(const Ref<Text>& text) {
    return *text->GetObject().Parent();
}

/// Some prompts come with the warning hint though they ask for the player's next step, such as putting down what
/// they carry where it goes. Those show the pointing hand: the sign is kept for what is refused or wrong.
HoverInstructionType HintShown(std::string_view prompt, HoverInstructionType hint) {
    constexpr std::string_view kSteps[] = {"Stop Fueling"};
    const bool isStep = prompt.starts_with("Tap ") || std::ranges::find(kSteps, prompt) != std::end(kSteps);
    return hint == HoverInstructionType::Warning && isStep ? HoverInstructionType::General : hint;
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

void UIController::DisplayMoneyNews(std::string_view news, MoneyWay way, bool asLongAsLoss, float atLeast) {
    messages->TellMoneyNews(news, way, asLongAsLoss, atLeast);
}

void HudMessages::TellMoneyNews(std::string_view news, MoneyWay way, bool asLongAsLoss, float atLeast) {
    std::deque<News>& told = moneyNews.at(size_t(way));
    const float base = way == MoneyWay::Out || asLongAsLoss ? kLossSeconds : kInstructionSeconds;
    const float seconds = std::max(base, std::min(atLeast, kLongestNewsSeconds));
    // The same words again, as a second thief's escape, are read once: shown, they stay their full time from now. Each
    // amount is read, even the same twice, since each went from the cash.
    const bool namesAmount = news.find('$') != std::string_view::npos;
    const auto same = namesAmount ? told.end() : std::ranges::find(told, news, &News::english);
    if (same == told.end()) {
        told.push_back({std::string(news), seconds, base});
    } else if (same->until > 0) {
        same->until = Time::Now() + seconds;
    }
    ShowMoneyNews(way);
}

void HudMessages::StandMoneyNews(std::string_view news) {
    if (standing != news) {
        standing = news;
        ShowMoneyNews(MoneyWay::Out);
    }
}

void HudMessages::HideMoneyNews(bool hidden) {
    isHidden = hidden;
    for (const MoneyWay way : {MoneyWay::In, MoneyWay::Out}) {
        if (moneyNewsTexts.at(size_t(way))) {
            ShowMoneyNews(way);
        }
    }
}

void HudMessages::ShowMoneyNews(MoneyWay way) {
    std::deque<News>& told = moneyNews.at(size_t(way));
    const Ref<Text>& line = moneyNewsTexts.at(size_t(way));
    const float now = Time::Now();
    const std::string hide = fmt::format("{}{}", kHideMoneyNews, int(way));
    CancelCalls(hide);
    // News kept longer than its own time gives way to news that waits for room, which is told at once.
    if (told.size() > kMoneyNewsLines) {
        for (size_t i = 0; i < kMoneyNewsLines; ++i) {
            if (told[i].until > 0 && told[i].seconds > told[i].base) {
                told[i].until -= told[i].seconds - told[i].base;
                told[i].seconds = told[i].base;
            }
        }
    }
    std::erase_if(told, [now](const News& news) { return news.until > 0 && news.until <= now; });
    // Under the pause panel the game's clock stands still, and the news with it.
    if (isHidden) {
        BoxOf(line).SetActive(false);
        return;
    }
    // The pieces that wait for room on the line, as the fifth theft of a gang, start their time as they come up.
    const size_t shown = std::min(told.size(), kMoneyNewsLines);
    for (size_t i = 0; i < shown; ++i) {
        if (told[i].until <= 0) {
            told[i].until = now + told[i].seconds;
        }
    }
    // In the order things happened: each theft as it came, then what the thieves carry now, which follows from them.
    std::vector<std::string> lines;
    float firstToGo = std::numeric_limits<float>::max();
    for (size_t i = 0; i < shown; ++i) {
        lines.push_back(told[i].english);
        firstToGo = std::min(firstToGo, told[i].until);
    }
    if (way == MoneyWay::Out && !standing.empty()) {
        lines.push_back(standing);
    }
    BoxOf(line).SetActive(!lines.empty());
    Localize(line, fmt::format("{}", fmt::join(lines, "\n")));
    if (shown > 0) {
        After(
            firstToGo - now, [this, way] { ShowMoneyNews(way); }, hide);
    }
}

void UIController::DisplayHoverObjectName(std::string_view name, bool enableParent, HoverInstructionType type) {
    BoxOf(messages->hoverItemNameText).SetActive(enableParent && !name.empty());
    Localize(messages->hoverItemNameText, name);
    if (type == HoverInstructionType::Unknown) {
        messages->hoverIcon->SetActive(false);
        return;
    }
    // A hint with no picture of its own leaves the icon as it was.
    const auto index = std::size_t(HintShown(name, type));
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
    // Words this near, in metres, are those that the player reads.
    constexpr float kReadingDistance = 6;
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
    // The plates of what is aimed at, looked for again only when the aim changes or a rectangle comes or goes, with
    // which a plate does.
    if (aimed != aimedSeen || plateRevision != UiRect::Revision()) {
        aimedSeen = aimed;
        plateRevision = UiRect::Revision();
        aimedPlates = aimed->GetAllInChildren<Canvas>();
    }
    // Each of its words, such as a board's name and its price below, and those of whatever stands near, such as the
    // price tags along a shelf.
    std::vector<Rect> plates;
    const Vec3 eye = camera->Position();
    for (const Canvas* words : Roster<Canvas>::All()) {
        if (!words->inWorld) {
            continue;
        }
        const bool isNear = Distance(words->Position(), eye) <= kReadingDistance;
        if (!(isNear || std::ranges::count(aimedPlates, words) > 0) || !words->GetObject().GetInChildren<Text>()) {
            continue;
        }
        if (const std::optional<Rect> plate = OnScreen(*words, *camera)) {
            plates.push_back(*plate);
        }
    }
    // Where it stands when put, as far from the middle of the screen as its offset says; the screen's y is up.
    const float scale = Canvas::ScreenScale();
    if (sizeSeen.Changed()) {
        sizeSeen.Record([&] { half = rect.ScreenRect().Size() / 2.0f; });
    }
    const Vec2 centre = Screen::Size() / 2.0f + *home * scale;
    // Nor may it lie under the parts of the HUD that the player must see, such as the clock.
    const std::vector<Rect>& parts = KeptInSight::ScreenRects();
    const auto meets = [](const Rect& a, const Rect& b) {
        return a.max.y > b.min.y && a.min.y < b.max.y && a.max.x > b.min.x && a.min.x < b.max.x;
    };
    const auto isClearAt = [&](Vec2 at) {
        const Rect box{at - half, at + half};
        return box.min.y >= 0 && box.max.y <= Screen::Size().y && box.min.x >= 0 && box.max.x <= Screen::Size().x &&
               std::ranges::none_of(plates, [&](const Rect& plate) { return meets(box, plate); }) &&
               std::ranges::none_of(parts, [&](const Rect& part) { return meets(box, part); });
    };
    if (std::ranges::none_of(plates, [&](const Rect& plate) { return meets({centre - half, centre + half}, plate); })) {
        return;
    }
    // The nearest place just below, above or beside one of them, as between a board's name and its price, that lies
    // on none; seen close up, a board may leave room nowhere else.
    const float gap = kGap * scale;
    std::optional<Vec2> nearest;
    for (const Rect& plate : plates) {
        for (const Vec2& at :
             {Vec2(centre.x, plate.min.y - gap - half.y), Vec2(centre.x, plate.max.y + gap + half.y),
              Vec2(plate.min.x - gap - half.x, centre.y), Vec2(plate.max.x + gap + half.x, centre.y)}) {
            if (isClearAt(at) && (!nearest || Distance(at, centre) < Distance(*nearest, centre))) {
                nearest = at;
            }
        }
    }
    if (nearest) {
        rect.MoveToScreenPoint(*nearest);
    }
}
