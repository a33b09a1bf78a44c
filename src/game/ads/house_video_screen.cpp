/*
 * Polls the house video once a frame, opens or closes the screen when its playing state changes,
 * and updates countdown and bar while it runs.
 */
#include "game/ads/house_video_screen.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphic.h"
#include "platform/services.h"

void HouseVideoScreen::OnPressClose() {
    Services::Current().houseVideo.Close();
}

void HouseVideoScreen::OnLateUpdate() {
    const HouseVideo& video = Services::Current().houseVideo;
    if (video.IsPlaying() != screen->IsActive()) {
        Show(video.IsPlaying());
    }
    if (video.IsPlaying()) {
        rewardHint->SetActive(video.Format() == AdFormat::Rewarded);
        // Rounded up: 4.2 seconds left reads 5.
        countdown->text = std::to_string(CeilToInt(HouseVideo::kSeconds - video.Elapsed()));
        progress->fillAmount = video.Elapsed() / HouseVideo::kSeconds;
        frameShown.Emit(video.Elapsed());
    }
}

void HouseVideoScreen::Show(bool shown) {
    // Saved on opening, before the scale becomes 0, so that closing can restore it.
    if (shown) {
        timeScaleBefore = Time::Scale();
    }
    Time::SetScale(shown ? 0 : timeScaleBefore);
    Audio::SetPaused(shown);
    screen->SetActive(shown);
}
