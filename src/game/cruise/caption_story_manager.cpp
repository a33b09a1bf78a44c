/*
 * Shows the captain's captions and sets off what follows once they are read. The tutorial's active
 * area picks the caption; enabling the story panel types it out through CaptionBox, and a tap
 * after the hint has appeared leads to OnMakeInitialTutorialComplete, which advances the tutorial
 * and starts that area's follow-up. The walking captain's message box shares the same typing, but
 * a tap there only closes it.
 */
#include "game/cruise/caption_story_manager.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_system.h"
#include "game/cafe/cafe_manager.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/localization.h"
#include "game/core/notices.h"
#include "game/cruise/caption_mascot_manager.h"
#include "game/cruise/caption_panels.h"
#include "game/cruise/cruise_manager.h"
#include "game/leisure/gym_manager.h"
#include "game/leisure/laundary_manager.h"
#include "game/leisure/pool_manager.h"
#include "game/player/controlsmanager.h"
#include "game/player/floating_joystick.h"
#include "game/player/inventory_ui_manager.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/progression/level_up_ui_manager.h"
#include "game/retail/super_store_manager.h"

namespace {
/// Keeps a player who is clicking at the world from tapping a caption away unread.
constexpr float kStoryPause = 1;
constexpr float kSecondConfettiDelay = 0.3f;

// A caption without an event leaves the name empty, and nothing is sent for it.
void SendEvent(const std::string& name) {
    if (!name.empty()) {
        GameManager::CallGoogleAnalytic(name);
    }
}
} // namespace

void StoryMessages::Fields(Archive& archive) {
    archive("messageId", messageId);
    archive("heading", heading);
    archive("message", message);
    archive("eventWhenShown", eventWhenShown);
    archive("eventWhenRead", eventWhenRead);
    archive("withConfetti", withConfetti);
}

// The pointer leads into captionStoryMessage, so it holds only while that list is not changed. If
// two entries share an id, the first is taken.
const StoryMessages* CaptionStoryManager::GetCurrentStoryMessage() const {
    const std::string areaId = GameTutorialManager::instance->GetActiveTutorialId();
    const auto found = std::ranges::find(captionStoryMessage, areaId, &StoryMessages::messageId);
    return found == captionStoryMessage.end() ? nullptr : &*found;
}

void CaptionStoryManager::OnMakeInitialTutorialComplete() {
    const StoryMessages* current = GetCurrentStoryMessage();
    // Outside a caption area there is nothing to read, and so nothing to have read.
    if (!current) {
        return;
    }
    GameTutorialManager& tutorial = *GameTutorialManager::instance;
    const StoryMessages& caption = *current;
    // Refers to the caption's own id, not to the tutorial's active one. The tap reported below may
    // move the tutorial on, and the branches must still go by the caption that was just read.
    const std::string& areaId = caption.messageId;
    SendEvent(caption.eventWhenRead);
    captionStorySavableData->currentStoryIndex += 1;
    tutorial.OnTutorialInstructionTapped();

    if (areaId == "Initial_Intro" || areaId == "Ready_More_Cabin") {
        CruiseManager::instance->Start(CruiseManager::instance->WaitFOrTutorialToInitilize());
    } else if (areaId == "superstore_Intro") {
        Controlsmanager::instance->joystick->ResetFirstMove();
        CruiseManager::instance->StartBoarding();
    } else if (areaId == "boost_earning_caption_telling") {
        After(0, [] { GameController::instance->ShowInGameInterstitial(); });
    } else if (areaId == "serve_Intro") {
        SuperStoreManager::instance->EnableSnackPerson(true);
    } else if (areaId == "caption_cruise_clean") {
        tutorial.SetAreaTutorialToShow("Room_Cleaning");
        // Passengers start to ask for what the ship still lacks.
        if (GymManager::instance) {
            GymManager::instance->EnableAskingGym();
        }
        if (PoolManager::instance) {
            PoolManager::instance->EnableAskingPool();
        }
        if (LaundaryManager::instance) {
            LaundaryManager::instance->PessengersAskingLaundary();
        }
    } else if (areaId == "caption_asking_open_cafe") {
        if (const Ref<CafeManager> cafe = CafeManager::instance) {
            cafe->OnAskingCaptionRead();
        }
    } else if (areaId == "caption_askingtostartparty") {
        tutorial.SetAreaTutorialToShow("Turn_On_Party");
    }
}

// The earlier routine is stopped first, or two of them would write into the same text. The English
// is translated before it is split into letters, so the typing runs over what the player reads.
// UTF-32 lets the text be cut after any code point without splitting a multi-byte character.
void CaptionBox::StartTyping(std::string_view english, float pause) {
    typing.Stop();
    typing = Start(TypeRoutine(DecodeUtf8(Translate(english)), pause));
}

void CaptionBox::StopTyping() {
    typing.Stop();
    messageText->text.clear();
    tapToContinueObject->SetActive(false);
}

// Judged by a single point: whatever is hit at the middle of the screen must be the box's screen
// or lie within it. Hitting nothing, or having no screen set, counts as covered.
bool CaptionBox::IsUncovered() const {
    const Ref<Object> top = UiSystem::HitTest(Screen::Size() / 2.0f);
    return top && screen && top->IsWithin(*screen);
}

Routine CaptionBox::TypeRoutine(std::u32string letters, float pause) {
    tapToContinueObject->SetActive(false);
    isSkipped = false;
    // Nothing is typed while a video lies over the caption: typed out unseen, it would be tapped away unread by the
    // first click after the video.
    float typed = 0;
    // The count is fractional, so the speed does not depend on the frame rate: at 0.03 seconds a
    // letter, a frame of 0.015 seconds adds half a letter, and a new one appears every second
    // frame. While covered, the count stands still and the routine keeps waiting.
    while (typed < float(letters.size()) && !isSkipped) {
        messageText->text = EncodeUtf8(letters.substr(0, size_t(typed)));
        co_await NextFrame();
        typed += IsUncovered() ? Time::RealDelta() / typingSpeed : 0;
    }
    // The loop ends before it has written the last letters: with ten letters, a count going from
    // 9.6 to 10.1 leaves nine on screen. This line completes the text, also after a skip.
    messageText->text = EncodeUtf8(letters);
    // A skip shortens the typing but not this pause, so a quick second tap cannot continue yet.
    // The wait after it holds the hint back while something covers the panel, unless the player
    // has skipped.
    co_await RealSeconds(pause);
    co_await Until([this] { return isSkipped || IsUncovered(); });
    tapToContinueObject->SetActive(true);
}

// The hint doubles as the state: it is hidden when typing starts and shown as the routine's last
// step, so no separate flag has to be kept in step with it.
bool CaptionBox::CanContinue() const {
    return tapToContinueObject->IsActive();
}

void StoryPanelStateListner::OnEnable() {
    const StoryMessages* caption = CaptionStoryManager::instance->GetCurrentStoryMessage();
    if (IsTutorialDone("Room_2")) {
        InventoryUIManager::instance->HideMiniInventory();
    }
    // An area that has no caption opens the panel empty, with nothing to tap on to.
    if (!caption) {
        // Also ends typing left from an earlier caption and hides its hint, so a tap cannot count
        // as having read something.
        StopTyping();
        Localize(messageTextHeading, "");
        return;
    }
    Localize(messageTextHeading, caption->heading);
    StartTyping(caption->message, kStoryPause);
    SendEvent(caption->eventWhenShown);
    if (caption->withConfetti) {
        LevelUpUiManager::Instance->DisplayConfetti();
        After(kSecondConfettiDelay, [] { LevelUpUiManager::Instance->DisplayConfetti(); });
    }
}

void StoryPanelStateListner::OnTapToContinueText() {
    if (CanContinue()) {
        CaptionStoryManager::instance->OnMakeInitialTutorialComplete();
    } else {
        // Taps during the pause after the last letter end up here as well, and do not continue.
        SkipTyping();
    }
}

void CaptionMascotUiManager::EnableCaptionMessagePanel(bool enable, std::string_view message) {
    captionMessagePanel->SetActive(enable);
    if (enable) {
        // Without a pause the hint follows the last letter directly, unlike in the story panel.
        StartTyping(message, 0);
    }
}

void CaptionMascotUiManager::OnTapContinue() {
    if (CanContinue()) {
        EnableCaptionMessagePanel(false);
    }
}

void CaptionMascotManager::ShowCaptionMascot() {
    if (PlayerLevel() >= levelToShow) {
        captionMascot->SetActive(true);
    }
}
