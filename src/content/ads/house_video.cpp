// The house video: a trip from the motel to the ship.

#include "content/ads/ads_parts.h"
#include "content/core/postcards.h"
#include "content/kit/widgets.h"
#include "game/ads/house_video_screen.h"
#include "platform/house_ads.h"

namespace {

constexpr float kCutAt = HouseVideo::kSeconds / 2;
constexpr float kCrossFadeSeconds = 0.4f;
constexpr float kZoomASecond = 0.06f;

/// One half of the video: a picture that slowly comes closer, and a line that springs up over it.
struct Shot {
    Object& object;
    Object& picture;
    Object& slogan;

    void Show(float seconds) const {
        picture.SetLocalScale(1 + kZoomASecond * std::max(seconds, 0.0f));
        slogan.SetLocalScale(std::max(Eased(Ease::OutBack, Clamp01(seconds * 2)), 0.01f));
    }
};

Shot AddShot(Object& screen, Object& (*addPostcard)(Object&, const Daylight&), const Daylight& hour,
             std::string_view slogan) {
    Object& shot = AddRect(screen, "Shot");
    Object& picture = addPostcard(shot, hour);
    Text& line = kit::Label(shot, "Slogan", slogan, at::Top(0, 90, 1000, 90), {.size = 60, .outline = true});
    line.outlineWidth = 4;
    return {shot, picture, line.GetObject()};
}

} // namespace

void AddHouseVideo(Object& managers, Object& canvas) {
    auto& video = managers.Add<HouseVideoScreen>();
    Object& screen = AddRect(canvas, "HouseVideo");
    screen.SetActive(false);
    screen.Add<Image>(theme::kWell).blocksPresses = true;
    screen.Add<FreeCursor>();
    video.screen = screen;

    const Shot motel = AddShot(screen, AddDesertPostcard, kSunset, "Start with one dusty room...");
    const Shot ship = AddShot(screen, AddBeachPostcard, kNoon, "...end up with a cruise ship!");
    Fade& cut = ship.object.Add<Fade>();
    video.frameShown.Connect(&screen, [motel, ship, &cut](float seconds) {
        cut.alpha = Clamp01((seconds - kCutAt) / kCrossFadeSeconds);
        motel.object.SetActive(cut.alpha < 1);
        motel.Show(seconds);
        ship.Show(seconds - kCutAt);
    });

    Object& mark = kit::Card(screen, "Mark", at::TopLeft(theme::kEdge, theme::kEdge, 180, 44), theme::kGlass, 22);
    kit::Label(mark, "Label", "Advertisement", Place::Fill(8), {.size = 18});
    Image& dial = kit::Disc(screen, "Dial", at::TopRight(72, theme::kEdge, 44, 44), theme::kGlass);
    video.countdown = kit::Readout(dial.GetObject(), "Countdown", "", Place::Fill(), {.size = 24});
    kit::CloseButton(screen, at::TopRight(theme::kEdge, theme::kEdge, 44, 44))
        .onClick.Connect(&video, &HouseVideoScreen::OnPressClose);
    Text& hint = kit::Toast(screen, "RewardHint", at::Bottom(0, 52, 0, 44));
    hint.text = "Watch to the end to get your reward";
    video.rewardHint = hint.GetObject().Parent();
    video.progress = kit::Bar(screen, "Progress", Place::Bottom(16, 20, 40));
}
