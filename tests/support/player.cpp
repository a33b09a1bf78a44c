// The test player's life: launching, waiting, restarting, pictures.

#include "support/player.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "content/scenes/scenes.h"
#include "engine/data/assets.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_rect.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "platform/services.h"
#include "support/player_state.h"

namespace {

/// The controls come on a moment after the loading panel goes.
constexpr float kSettleSeconds = 0.3f;

// Starts from the folder of the running program and steps up one level if that folder lies
// directly inside one called "build". A program in build/tests therefore writes to build/pictures,
// and so does one that sits in build itself.
std::string PicturePath(std::string_view name) {
    std::filesystem::path build = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    if (build.parent_path().filename() == "build") {
        build = build.parent_path();
    }
    std::filesystem::create_directories(build / "pictures");
    return build / "pictures" / fmt::format("{}.png", name);
}

} // namespace

// Turns what the game logs as a failure into a test failure. The set lets each distinct line
// through once, so a complaint repeated every frame is reported a single time. ADD_FAILURE does
// not stop the test, so play goes on.
Player::State::State()
    : failureListener([this](Log::Level level, std::string_view line) {
          if (level == Log::Level::Failure && failures.emplace(line).second) {
              ADD_FAILURE() << "The game reported: " << line;
          }
      }) {}

Player::Player(std::unique_ptr<State> state) : state(std::move(state)) {}
// Defaulted here and not in the header, where State is only declared: unique_ptr needs the full
// type to delete it.
Player::Player(Player&&) noexcept = default;
Player::~Player() = default;

Player Player::New() {
    return New(Options());
}

Player Player::New(Options options) {
    Player player(std::make_unique<State>());
    // The options must be in place before Launch, which reads the size, seed and hooks from the
    // state.
    player.state->options = std::move(options);
    player.Launch(0);
    return player;
}

Player Player::FromSave(std::string_view name) {
    return FromSave(PreparedSave::Named(name));
}

Player Player::FromSave(const PreparedSave& save) {
    return FromSave(save, Options());
}

Player Player::FromSave(const PreparedSave& save, Options options) {
    Player player(std::make_unique<State>());
    player.state->options = std::move(options);
    {
        // These services exist just while the save is written to the player's data folder. The
        // inner scope ends them before Launch creates its own on the same folder.
        const Services services(player.DataFolder());
        save.Write();
    }
    player.Launch(0);
    return player;
}

Player Player::InScene(std::function<void(Object&)> build, uint64_t seed) {
    Player player(std::make_unique<State>());
    // A scene of the test's own need not have a map, and waiting for one would end the test after
    // 60 seconds.
    player.state->options = {.seed = seed, .waitForMap = false};
    player.state->buildScene = std::move(build);
    player.Launch(0).Frames();
    return player;
}

namespace {

/// Points the configuration at a copy of the shipped one that has no league settings.
void LeaveOutTheLeague(Services& services) {
    // Copies every top-level member except leagueData into the data folder and points the services
    // at that copy, so the shipped file stays as it is. Launch calls this after creating the
    // services and before the game starts.
    Value configuration = Value::Parse(Files().Read(Assets::Path("configuration.json")));
    Value kept = Value::Record();
    for (const Value::Member& member : configuration.Members()) {
        if (member.name != "leagueData") {
            kept.Set(member.name, member.value);
        }
    }
    const std::filesystem::path copy = services.dataFolder / "configuration_without_league.json";
    Files().Replace(copy, kept.Json());
    services.addresses.configuration = FileUrl(copy);
}

} // namespace

Player& Player::Launch(double secondsAway) {
    const Options& options = state->options;
    // Close stored the game's clock here, so time away adds to it: closed at 1000, a restart after
    // 5 seconds begins at 1005.
    state->utc += secondsAway;
    state->pushed = {};
    state->stickFinger = state->lookFinger = std::nullopt;
    state->services.emplace(DataFolder());
    if (!options.league) {
        LeaveOutTheLeague(*state->services);
    }
    state->engine.emplace(EngineOptions{.width = options.width,
                                        .height = options.height,
                                        .window = options.window,
                                        .seed = options.seed,
                                        .simulatedUtc = state->utc});
    if (options.onLaunch) {
        options.onLaunch();
    }
    // The builder stays in the state, so a restart builds the same scene again.
    if (state->buildScene) {
        Scene::Register("Test", state->buildScene);
        Scene::Load(0);
    } else {
        StartGame();
    }
    Frames();
    return options.waitForMap ? WaitForMap() : *this;
}

Player& Player::Close() {
    // Read before the engine is torn down, so that the next launch carries on from the game's own
    // time. The engine then goes before the services, the reverse of the order in Launch.
    state->utc = Time::Utc();
    state->engine.reset();
    state->services.reset();
    return *this;
}

Player& Player::Restart(double secondsAway) {
    return Close().Launch(secondsAway);
}

Player& Player::Resize(int width, int height) {
    // Kept in the options too, so that a later restart opens at the new size.
    state->options.width = width;
    state->options.height = height;
    Screen::SetSize({width, height});
    return Frames(2);
}

const std::string& Player::DataFolder() const {
    return state->dataFolder.Path();
}

Engine& Player::GetEngine() {
    return *state->engine;
}

Player::Options& Player::GetOptions() {
    return state->options;
}

Player& Player::Frames(int count) {
    // Once the game has quit, further frames do nothing, and neither does the afterFrame hook.
    for (int i = 0; i < count && !state->engine->HasQuit(); ++i) {
        state->engine->Step(1.0f / state->framesPerSecond);
        if (state->options.afterFrame) {
            state->options.afterFrame();
        }
    }
    return *this;
}

Player& Player::AtFrameRate(int framesPerSecond) {
    // At least 1, as Frames divides by it.
    state->framesPerSecond = std::max(1, framesPerSecond);
    return *this;
}

Player& Player::Wait(float seconds) {
    // Game seconds, not real ones: 0.3 s is 18 frames at 60 a second and 3 at 10.
    return Frames(RoundToInt(seconds * state->framesPerSecond));
}

bool Player::Eventually(const std::function<bool()>& condition, float timeout) {
    // The condition is tested before the first frame, so one that already holds costs no time, and
    // once more after the last. The default 60 s allows 3600 frames at 60 a second. The count
    // falls even when the game has quit, so the loop ends regardless.
    for (int frames = RoundToInt(timeout * state->framesPerSecond); !condition(); --frames) {
        if (frames <= 0) {
            return false;
        }
        Frames();
    }
    return true;
}

Player& Player::WaitUntil(std::string_view what, const std::function<bool()>& condition, float timeout) {
    if (!Eventually(condition, timeout)) {
        Fail(fmt::format("waited {} s in vain for: {}", timeout, what));
    }
    return *this;
}

Player& Player::WaitToSee(const Target& target, float timeout) {
    // Searching the scene costs more than a frame does.
    int frame = 0;
    // Looks on the first call and every fourth after it, so the thing may be noticed up to three
    // frames late.
    return WaitUntil(
        "seeing " + target.Name(), [&] { return frame++ % 4 == 0 && Sees(target); }, timeout);
}

Player& Player::WaitToRead(std::string_view text, float timeout) {
    int frame = 0;
    return WaitUntil(
        fmt::format("reading \"{}\"", text), [&] { return frame++ % 4 == 0 && Reads(text); }, timeout);
}

Player& Player::WaitForMap() {
    WaitUntil("the map", [] {
        // The controller is absent until the map's scene exists, so it is tested before its data
        // is.
        return GameController::instance && GameController::instance->isDataInitialized &&
               !GameManager::instance->IsLoadingActive();
    });
    return Wait(kSettleSeconds);
}

Player& Player::Picture(std::string_view name) {
    EXPECT_TRUE(state->engine->Capture().WritePng(PicturePath(name))) << name;
    return *this;
}

Player& Player::PictureFrom(std::string_view name, Vec3 eye, Vec3 lookAt) {
    Object& tripod = Scene::Root().AddChild("Tripod", eye);
    tripod.LookAt(lookAt);
    tripod.Add<Camera>().priority = 1000;
    std::vector<Canvas*> screens = Scene::FindAll<Canvas>();
    // Leaves just the screen canvases that are enabled now. The loop after the picture turns these
    // back on, and any that the game had hidden stay hidden.
    std::erase_if(screens, [](const Canvas* canvas) { return canvas->inWorld || !canvas->IsEnabled(); });
    for (Canvas* screen : screens) {
        screen->SetEnabled(false);
    }
    Picture(name);
    for (Canvas* screen : screens) {
        screen->SetEnabled(true);
    }
    tripod.SetActive(false);
    tripod.Destroy();
    return *this;
}

void Player::WhenThwarted(std::function<void(std::string_view)> react) {
    state->onThwarted = std::move(react);
}

void Player::Fail(std::string_view why) const {
    // The hook may throw to try something else, and then neither the picture nor the error below
    // is made. If it returns, the test still ends here.
    if (state->onThwarted) {
        state->onThwarted(why);
    }
    const Ref<Object> aimed = Aimed();
    const Ref<Camera> camera = Camera::Main();
    const Vec3 eye = camera ? camera->Position() : Vec3();
    const std::string picture = PicturePath("failure");
    state->engine->Capture().WritePng(picture);
    // An exception, because this is called from deep inside walks and waits and must not return to
    // them. Each failure overwrites the same picture.
    throw std::runtime_error(fmt::format(
        "\nThe player {}\n  at {:.1f} s, eye at ({:.1f}, {:.1f}, {:.1f}), cursor {}\n  aiming at: {}\n  toast: {}\n"
        "  on screen: {}\n  picture: {}\n",
        why, Time::RealNow(), eye.x, eye.y, eye.z, Input::IsCursorCaptured() ? "captured" : "free",
        aimed ? aimed->Path() : "nothing", Toast(), fmt::join(ScreenTexts(), " | "), picture));
}
