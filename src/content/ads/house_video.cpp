// The house video: a trip from the motel to the ship.

#include "content/ads/ads_parts.h"
#include "content/core/postcards.h"
#include "content/kit/models.h"
#include "content/kit/surfaces.h"
#include "content/kit/widgets.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/video.h"
#include "game/ads/house_video_screen.h"
#include "platform/house_ads.h"

namespace {

// The first half belongs to the motel and the second to the ship. Both the film lengths and the
// fade are reckoned from this moment.
constexpr float kCutAt = HouseVideo::kSeconds / 2;
constexpr float kCrossFadeSeconds = 0.4f;

constexpr int kFilmWidth = 640;
constexpr int kFilmHeight = 360;

/// A guest's car drives past the motel, which the camera slowly closes in on.
std::shared_ptr<const VideoClip> MotelFilm() {
    // A clip is a recipe: buildSet puts the props in place, and act sets positions from the
    // elapsed seconds alone. As act adds nothing up from frame to frame, a skipped frame does not
    // change where things end.
    auto clip = std::make_shared<VideoClip>();
    clip->name = "Motel film";
    // Runs on past the cut for as long as the fade lasts, so the motel still moves while the ship
    // is fading in over it.
    clip->length = kCutAt + kCrossFadeSeconds;
    clip->width = kFilmWidth;
    clip->height = kFilmHeight;
    clip->camera = {{2, 7, 27}, Euler(12, 180, 0)};
    clip->fieldOfView = 38;
    clip->buildSet = [](Object& set) {
        kit::Prop(set, "miniature_motel", {}, {.solid = false, .shadow = false});
        for (const Vec3& place : {Vec3(-11, 0.8f, 9), Vec3(9, 0.8f, 10), Vec3(13, 0.8f, 3)}) {
            kit::Prop(set, "barrel_cactus", place, {.solid = false, .shadow = false});
        }
        // The same place that act gives for second 0, so the car does not jump on the first frame.
        kit::Prop(set, "guest_car_convertible", {-14, 0.84f, 5.6f},
                  {.yaw = 90, .solid = false, .shadow = false, .recolour = {{"coral", palette::kPink}}});
    };
    clip->act = [](Object& set, float seconds) {
        // Finds the car by its model name, so the two must change together. After 2 s the car is
        // at x = -14 + 11 = -3.
        set.Find("guest_car_convertible")->SetLocalPosition({-14 + 5.5f * seconds, 0.84f, 5.6f});
        // The set is not given a camera by buildSet; the name "Camera" has to be there when act
        // runs. At second 0 this equals the clip's own camera position, and after 2 s it is {0.8,
        // 6.2, 22.6}.
        set.Find("Camera")->SetLocalPosition({2 - 0.6f * seconds, 7 - 0.4f * seconds, 27 - 2.2f * seconds});
    };
    return clip;
}

/// The ship sails past an island, and the camera follows it.
std::shared_ptr<const VideoClip> ShipFilm() {
    auto clip = std::make_shared<VideoClip>();
    clip->name = "Ship film";
    // A little longer than its half of the video, which ends it.
    clip->length = HouseVideo::kSeconds - kCutAt + 1;
    clip->width = kFilmWidth;
    clip->height = kFilmHeight;
    // Must match the position act gives at second 0, or the view would jump as the film starts.
    clip->camera = {{70, 16, 10}, Euler(10, 250, 0)};
    clip->fieldOfView = 40;
    clip->buildSet = [](Object& set) {
        set.AddChild("Sea").Add<MeshRenderer>(kit::SeaMesh(600), kit::NewWaterMaterial(palette::kAqua));
        kit::Prop(set, "sea_island", {-60, 0, -90}, {.scale = 1.5f, .solid = false, .shadow = false});
        kit::Prop(set, "steered_ship", {}, {.solid = false, .shadow = false});
    };
    clip->act = [](Object& set, float seconds) {
        // The ship gains 2 m a second on the camera along z: after 2 s it has gone from -12 to 2,
        // and the camera from 10 to 20. Meanwhile the camera closes in from x = 70 to 64.
        set.Find("steered_ship")->SetLocalPosition({0, 0, -12 + 7 * seconds});
        set.Find("Camera")->SetLocalPosition({70 - 3 * seconds, 16, 10 + 5 * seconds});
    };
    return clip;
}

/// One half of the video: a filmed moving picture over the map's postcard, and a line that springs up over it.
struct Shot {
    // All four are references into the scene, so a Shot can be copied into a callback; the objects
    // must outlive that callback.
    Object& object;
    VideoPlayer& film;
    Image& screen;
    Object& slogan;

    // Takes the seconds since this shot's own start, which are negative before its turn. The film
    // is started once: when it is not playing, still stands at 0 and its object is active. A film
    // that has stopped at a later time is therefore left alone.
    void Show(float seconds) const {
        if (seconds >= 0 && !film.IsPlaying() && film.Time() == 0 && object.IsActiveInScene()) {
            film.Play();
            // The picture is set only once the film has been started; until then the image is
            // fully transparent and the postcard behind it shows.
            screen.sprite = Sprite(film.Picture());
            screen.color = Color();
        }
        // The line has sprung up fully after half a second, since the time is doubled before it is
        // clamped; at 0.25 s it is halfway through the easing. Before the shot's turn the clamp
        // gives 0, and the floor of 0.01 keeps the scale from becoming zero.
        slogan.SetLocalScale(std::max(Eased(Ease::OutBack, Clamp01(seconds * 2)), 0.01f));
    }
};

// The postcard comes in as a function, as each shot has its own scene. The film is a child of the
// postcard and the slogan is added after both, so they stack in that order.
Shot AddShot(Object& screen, Object& (*addPostcard)(Object&, const Daylight&), const Daylight& hour,
             std::shared_ptr<const VideoClip> clip, std::string_view slogan) {
    Object& shot = AddRect(screen, "Shot");
    Object& picture = addPostcard(shot, hour);
    // The postcard shows until the film's first picture is taken.
    Image& film = AddRect(picture, "Film").Add<Image>(Color{0, 0, 0, 0});
    VideoPlayer& player = shot.Add<VideoPlayer>();
    player.clip = std::move(clip);
    player.realTime = true;
    player.maxFrameRate = 24;
    Text& line = kit::Label(shot, "Slogan", slogan, at::Top(0, 90, 1000, 90), {.size = 60, .outline = true});
    line.outlineWidth = 4;
    return {shot, player, film, line.GetObject()};
}

} // namespace

void AddHouseVideo(Object& managers, Object& canvas) {
    auto& video = managers.Add<HouseVideoScreen>();
    Object& screen = AddRect(canvas, "HouseVideo");
    // Starts hidden. The component that runs the video sits on `managers` instead, so hiding the
    // screen does not switch it off.
    screen.SetActive(false);
    // Fills the screen behind the shots and takes the presses that would otherwise reach what lies
    // beneath.
    screen.Add<Image>(theme::kWell).blocksPresses = true;
    screen.Add<FreeCursor>();
    video.screen = screen;

    // The motel has to be added before the ship: the ship is drawn over it, and the cut is made by
    // fading in the ship alone.
    const Shot motel = AddShot(screen, AddDesertPostcard, kSunset, MotelFilm(), "Start with one dusty room...");
    const Shot ship = AddShot(screen, AddBeachPostcard, kNoon, ShipFilm(), "...end up with a cruise ship!");
    Fade& cut = ship.object.Add<Fade>();
    // Each frame is set from the time it is given. At kCutAt the ship's alpha is 0, 0.1 s later
    // 0.25, and 0.4 s later 1. The shots are captured by value because they are locals; the fade
    // is a component in the scene, so a reference will do.
    video.frameShown.Connect(&screen, [motel, ship, &cut](float seconds) {
        cut.alpha = Clamp01((seconds - kCutAt) / kCrossFadeSeconds);
        // Once the ship covers it fully, the motel is switched off. This comes before Show, which
        // starts a film only on an active object, so a motel switched on again can start in the
        // same frame.
        motel.object.SetActive(cut.alpha < 1);
        motel.Show(seconds);
        // Negative until the cut, which keeps the ship's film from starting and its slogan tiny.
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
    // Toast returns its text, so the parent is taken to show or hide the whole plate and not just
    // the words.
    video.rewardHint = hint.GetObject().Parent();
    video.progress = kit::Bar(screen, "Progress", Place::Bottom(16, 20, 40));
}
