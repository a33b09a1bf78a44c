// Plays a grown save of each map, with every business bought and busy, along a fixed walk and inside each business,
// and prints the worse map's figures and each business's; then the views where players felt the game slow down, and
// what the surfaces that change cost. With --views, --surfaces, --drawing, --launch or --hours, only those; --hours
// may be followed by a count of hours and a map. --pictures FOLDER takes pictures of every view of the world, and
// --compare FOLDER FOLDER compares two such folders, pixel by pixel.

#include <stb/stb_image.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <span>

#include "content/kit/plots.h"
#include "content/scenes/scenes.h"
#include "engine/engine.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/effects.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/video.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/player_data_manager.h"
#include "game/motel/customer_manager.h"
#include "game/motel/room.h"
#include "game/motel/room_manager.h"
#include "platform/services.h"
#include "support/belongings.h"
#include "support/errands.h"
#include "support/grown_game.h"
#include "support/novice.h"
#include "support/story.h"

namespace {

using Clock = std::chrono::steady_clock;

/// Long enough for shoppers to fill the stores.
constexpr float kWarmUpSeconds = 45;

struct Figures {
    double fps = 0;
    double frameP99Ms = 0;
    int drawsMax = 0;
    int trianglesMax = 0;
    double simSpeedup = 0;
    double launchSeconds = 0;
    double saveStallMs = 0;
    /// What a drawn frame costs in milliseconds of the game's own thread, and of all its threads with the renderer's:
    /// a busy machine changes how long a frame takes far more than what it costs.
    double gameMs = 0;
    double cpuMs = 0;
    /// Inside each business that is not the motel's or a store's, by its plot's name.
    struct Business {
        std::string name;
        double fps = 0;
        double cpuMs = 0;
    };
    std::vector<Business> businesses;
};

/// The businesses that came after the motel and its two stores; a map has only some of them.
constexpr PlotId kNewBusinesses[] = {PlotId::Cafe,       PlotId::Laundry, PlotId::Gym,   PlotId::Pool,
                                     PlotId::GasStation, PlotId::CarWash, PlotId::Cinema};

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// A look all round, in 45 frames.
void LookRound(Player& player) {
    for (int step = 0; step < 45; ++step) {
        player.Turn(8);
    }
}

/// Into the lobby and both stores, to a room on each floor and back, with a look all round at every stop. `looking`
/// hears when each look begins and ends.
void TakeTheWalk(
    Player& player, const MapPlots& plots, const std::function<void(bool)>& looking = [](bool) {}) {
    const std::vector<Vec3> stops = {
        plots.Get(PlotId::Lobby).At(Vec3(1, 0, 4)),      plots.Get(PlotId::Supermarket).At(Vec3(0, 0, 3.5f)),
        plots.Get(PlotId::ClothStore).At(Vec3(0, 0, 4)), plots.rooms.front().Doorstep().position,
        plots.rooms.back().Doorstep().position,          plots.Get(PlotId::Lobby).Doorstep().position};
    for (const Vec3& stop : stops) {
        player.WalkTo(stop, 1);
        looking(true);
        LookRound(player);
        looking(false);
    }
}

void MeasureRules(Player& player, const MapPlots& plots, Figures& figures) {
    const Clock::time_point start = Clock::now();
    const float before = Time::Now();
    TakeTheWalk(player.Wait(kWarmUpSeconds), plots);
    figures.simSpeedup = (Time::Now() - before) / SecondsSince(start);

    for (int save = 0; save < 5; ++save) {
        player.WaitUntil("the last save's end", [] { return !GameController::instance->IsSavingInProgress(); });
        const Clock::time_point saving = Clock::now();
        GameController::instance->SaveData(false);
        const double collecting = SecondsSince(saving);
        // The test player's next frame would wait for the disk, which the game's never does.
        FinishWorkerTasks();
        const Clock::time_point written = Clock::now();
        player.Frames();
        figures.saveStallMs = std::max(figures.saveStallMs, 1000 * (collecting + SecondsSince(written)));
    }
}

/// Ends the process once the loading panel is gone and the map has been drawn.
class ExitOnceInControl : public Component {
public:
    void OnUpdate() override {
        if (GameController::instance && GameController::instance->isDataInitialized &&
            !GameManager::instance->IsLoadingActive() && ++framesShown > 1) {
            _exit(0);
        }
    }

private:
    int framesShown = 0;
};

void LaunchAsThePlayerDoes(const char* dataFolder) {
    const Services services(dataFolder);
    Engine engine({.window = true});
    StartGame();
    Scene::Everything().AddChild("Stopwatch").Add<ExitOnceInControl>();
    engine.Run();
}

/// In a new process, which has no meshes or shaders made yet.
void MeasureLaunch(Player& player, Figures& figures) {
    const Clock::time_point launch = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execl("/proc/self/exe", "walk_benchmark", player.DataFolder().c_str(), nullptr);
        _exit(1);
    }
    int status = 1;
    if (waitpid(child, &status, 0) != child || status != 0) {
        throw std::runtime_error("the game did not launch");
    }
    figures.launchSeconds = SecondsSince(launch);
}

/// The time that a clock of the game's CPU time reads, in milliseconds.
double Milliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return 1e3 * double(now.tv_sec) + 1e-6 * double(now.tv_nsec);
}

/// The game's own thread's time: software OpenGL fills pixels on others, whose time depends on what else the machine
/// is doing.
double ThreadMilliseconds() {
    return Milliseconds(CLOCK_THREAD_CPUTIME_ID);
}

/// The time of all the game's threads.
double ProcessMilliseconds() {
    return Milliseconds(CLOCK_PROCESS_CPUTIME_ID);
}

double Mean(std::span<const double> values) {
    return std::accumulate(values.begin(), values.end(), 0.0) / double(values.size());
}

void MeasureDrawing(Player& player, const MapPlots& plots, Figures& figures) {
    player.GetOptions().window = true;
    player.Launch();
    PlayerDataManager::instance->playerData.selectedQualitySettings = 1;
    GameController::instance->SetDefaultPlayerCamSetting();
    Graphics::CurrentSettings().quality = 0;
    player.Wait(3);
    // Only the looks round are drawn in full and counted: the walks between them only take the player there, drawn as
    // seldom as under the loading panel, so that a round takes minutes on a busy machine rather than most of an hour.
    std::vector<double> frames, gameMs, cpuMs;
    Clock::time_point last = Clock::now();
    double lastGame = 0, lastCpu = 0;
    const auto looking = [&](bool looks) {
        Graphics::CurrentSettings().hurry = !looks;
        last = Clock::now();
        lastGame = ThreadMilliseconds();
        lastCpu = ProcessMilliseconds();
    };
    player.GetOptions().afterFrame = [&] {
        Graphics::CurrentSettings().renderScale = 1;
        if (Graphics::CurrentSettings().hurry) {
            return;
        }
        frames.push_back(SecondsSince(std::exchange(last, Clock::now())));
        const double game = ThreadMilliseconds();
        const double cpu = ProcessMilliseconds();
        gameMs.push_back(game - std::exchange(lastGame, game));
        cpuMs.push_back(cpu - std::exchange(lastCpu, cpu));
        figures.drawsMax = std::max(figures.drawsMax, Graphics::LastFrame().draws);
        figures.trianglesMax = std::max(figures.trianglesMax, Graphics::LastFrame().triangles);
    };
    looking(false);
    TakeTheWalk(player, plots, looking);

    for (const PlotId id : kNewBusinesses) {
        const Plot* plot = plots.Find(id);
        if (!plot) {
            continue;
        }
        const std::optional<Vec3> inside = Navigation::Sample(plot->At({plot->size.doorX, 0, 2.5f}), 2);
        if (!inside) {
            throw std::runtime_error("there is no floor inside " + plot->name);
        }
        player.WalkTo(*inside, 1);
        const size_t before = frames.size();
        looking(true);
        LookRound(player);
        looking(false);
        const double seconds = std::accumulate(frames.begin() + std::ptrdiff_t(before), frames.end(), 0.0);
        figures.businesses.push_back(
            {plot->name, double(frames.size() - before) / seconds, Mean(std::span(cpuMs).subspan(before))});
    }
    player.GetOptions().afterFrame = {};
    Graphics::CurrentSettings().hurry = false;

    figures.gameMs = Mean(gameMs);
    figures.cpuMs = Mean(cpuMs);
    std::ranges::sort(frames);
    figures.fps = double(frames.size()) / std::accumulate(frames.begin(), frames.end(), 0.0);
    figures.frameP99Ms = 1000 * frames[frames.size() * 99 / 100];
}

/// The views where players felt the game slow down, each in frames a second.
struct Views {
    double placing = 0;
    double decorPreview = 0;
    double lobby = 0;
};

constexpr ItemKey kChair{CategoryName::Furniture, 1, 0};
constexpr int kFramesAView = 150;

/// Frames a second while the player looks slowly round this view, or only watches where the view is not the player's.
double MeasureView(Player& player, bool looksRound = true) {
    player.Wait(1);
    std::vector<double> frames;
    Clock::time_point last = Clock::now();
    player.GetOptions().afterFrame = [&] {
        Graphics::CurrentSettings().renderScale = 1;
        frames.push_back(SecondsSince(std::exchange(last, Clock::now())));
    };
    for (int frame = 0; frame < kFramesAView; ++frame) {
        if (looksRound) {
            player.Turn(frame % 60 < 30 ? 0.6f : -0.6f);
        } else {
            player.Frames();
        }
    }
    player.GetOptions().afterFrame = {};
    return double(frames.size()) / std::accumulate(frames.begin(), frames.end(), 0.0);
}

Vec3 InRoom(int room, Vec3 place) {
    return RoomManager::instance->rooms.at(room)->GetObject().ToWorld(place);
}

/// A furnished room with a chair to place in it, and guests on their way to the desk.
Views MeasureViews() {
    PreparedSave save = PreparedSave::Named("desert_after_tutorial");
    save.Set("_gameData", "playerLevel", 3).Set("_gameData", "mapXP", 1000);
    save.Edit<GameData>(GameData::kRecordName, [](GameData& data) {
        data.playerCash = 50000;
        data.motelOpenStatus = true;
    });
    PrepareRoom(save, 0);
    AddItem(save, {.mainCatId = kChair.category,
                   .subCatId = kChair.subCatId,
                   .itemId = kChair.itemId,
                   .isInBox = true,
                   .itemCount = 4});
    Player::Options options = WithoutInterstitials();
    options.window = true;
    Player player = Player::FromSave(save, options);
    Graphics::CurrentSettings().quality = 0;
    Novice(player.Wait(6)).Settle();

    Views views;
    player.WalkTo(InRoom(0, {-1.2f, 0, 3}));
    TakeOut(player, kChair);
    player.AimAt(InRoom(0, {0, 0, 4.5f}));
    views.placing = MeasureView(player);
    player.Tap(Key::Q).Wait(1);

    player.Press("DecorButton");
    player.WaitUntil("the preview is complete", [&] { return !player.Sees("DecorPanel/Decorating"); }).Wait(1);
    views.decorPreview = MeasureView(player, false);
    player.Press("CloseDecor").Wait(2);

    player.WalkTo("Lobby/ReceptionDesk");
    player.WaitUntil(
        "a guest is at the desk", [] { return bool(CustomerManager::instance->GetCustomerAtCounter()); }, 120);
    player.AimAt("Lobby/ReceptionDesk");
    views.lobby = MeasureView(player);
    return views;
}

/// With `rules` false, only the drawing and the launch, after the same time for the shoppers to come in.
Figures Measure(const std::string& map, const MapPlots& plots, bool rules = true) {
    Figures figures;
    Player player = GrownGame(map, WithoutInterstitials(), true);
    // The daily reward, which would interrupt the walk.
    Novice(player.Wait(6)).Settle();
    if (rules) {
        MeasureRules(player, plots, figures);
    } else {
        player.Wait(kWarmUpSeconds);
    }
    MeasureLaunch(player.Close(), figures);
    MeasureDrawing(player, plots, figures);
    return figures;
}

/// Game seconds a second, undrawn, for each of some game hours of a busy game.
std::vector<double> MeasureHours(const std::string& map, int count) {
    constexpr float kHour = 3600;
    Player player = GrownGame(map, WithoutInterstitials(), true);
    Novice(player.Wait(6)).Settle();
    std::vector<double> hours;
    for (int hour = 0; hour < count; ++hour) {
        const Clock::time_point start = Clock::now();
        const float before = Time::Now();
        player.Wait(kHour);
        hours.push_back((Time::Now() - before) / SecondsSince(start));
    }
    return hours;
}

void Print(const std::string& map, const std::vector<double>& hours) {
    fmt::print("{}_sim_speedup_by_hour", ToLower(map));
    for (const double speedup : hours) {
        fmt::print(" {:.0f}", speedup);
    }
    fmt::print("\n{0}_sim_speedup_min {1:.1f}\n{0}_sim_speedup_mean {2:.1f}\n", ToLower(map), std::ranges::min(hours),
               std::accumulate(hours.begin(), hours.end(), 0.0) / double(hours.size()));
}

void Print(std::FILE* stream, const Figures& figures) {
    fmt::print(stream, "fps {:.1f}\nframe_p99_ms {:.1f}\ndraws_max {}\ntriangles_max {}\n", figures.fps,
               figures.frameP99Ms, figures.drawsMax, figures.trianglesMax);
    fmt::print(stream, "sim_speedup {:.1f}\nlaunch_seconds {:.2f}\nsave_stall_ms {:.1f}\n", figures.simSpeedup,
               figures.launchSeconds, figures.saveStallMs);
}

/// What the surfaces that change cost a frame, each in milliseconds.
struct Surfaces {
    double maskUpload = 0;
    double videoFrame = 0;
    double particleHits = 0;
};

constexpr int kMaskSize = 512;
constexpr int kSurfaceFrames = 120;

/// What the thing costs the game's thread a frame: the mean frame with it, less that without it, each without their
/// slowest tenth, which only tells how busy the machine was.
template <class Frame>
double MillisecondsAFrame(Engine& engine, Frame frame) {
    const auto measure = [&](bool with) {
        for (int i = 0; i < 10; ++i) {
            frame(with);
            engine.Step();
        }
        std::vector<double> frames;
        for (int i = 0; i < kSurfaceFrames; ++i) {
            frame(with);
            const double start = ThreadMilliseconds();
            engine.Step();
            frames.push_back(ThreadMilliseconds() - start);
        }
        std::ranges::sort(frames);
        frames.resize(frames.size() * 9 / 10);
        return std::accumulate(frames.begin(), frames.end(), 0.0) / double(frames.size());
    };
    const double without = measure(false);
    return std::max(measure(true) - without, 0.0);
}

/// A board under a mask that is rewritten every frame, a screen that plays a video and 500 drops in flight.
Surfaces MeasureSurfaces() {
    Engine engine({.window = true});
    Scene::Create("Camera").Add<Camera>();
    auto board = std::make_shared<Mesh>();
    board->AddBox({}, {4, 3, 0.1f});
    MeshRenderer& renderer = Scene::Root().AddChild("Board", Vec3(-2.5f, 0, 5)).Add<MeshRenderer>(board);
    Pixels pixels{kMaskSize, kMaskSize, std::vector<uint8_t>(4 * kMaskSize * kMaskSize, 255)};
    const auto mask = Texture::FromPixels(std::move(pixels));
    renderer.material = std::make_shared<Material>();
    auto dirt = std::make_shared<Material>();
    dirt->color = Color::Hex(0x7a5a3a);
    renderer.material->overlay = dirt;
    renderer.material->overlayMask = mask;

    Surfaces surfaces;
    int row = 0;
    surfaces.maskUpload = MillisecondsAFrame(engine, [&](bool with) {
        Pixels& bytes = mask->EditPixels();
        bytes.bytes[4 * size_t(row) * kMaskSize + 1] ^= 1;
        row = (row + 1) % kMaskSize;
        if (with) {
            mask->Changed();
        }
    });

    Object& screen = Scene::Root().AddChild("Screen", Vec3(2.5f, 0, 5));
    screen.Add<MeshRenderer>(board);
    auto clip = std::make_shared<VideoClip>();
    clip->length = 5;
    clip->loop = true;
    clip->width = 256;
    clip->height = 144;
    clip->paint = [](float seconds, Pixels& picture) {
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                picture.Set(x, y, (x + int(seconds * 60)) / 16 % 2 ? Color::Hex(0xf2694f) : Color::Hex(0xfff6e2));
            }
        }
    };
    VideoPlayer& video = screen.Add<VideoPlayer>();
    video.clip = clip;
    surfaces.videoFrame = MillisecondsAFrame(engine, [&](bool with) {
        if (with != video.IsPlaying()) {
            with ? video.Play() : video.Stop();
        }
    });
    screen.Destroy();

    Scene::Root().AddChild("Floor", Vec3(0, -3, 5)).Add<BoxCollider>(Vec3(40, 0.2f, 40));
    Particles& spray =
        Scene::Root()
            .AddChild("Spray", Vec3(0, 6, 5))
            .Add<Particles>(Particles::Style{
                .rate = 500, .lifetime = 1, .speed = 2, .spreadDegrees = 40, .gravity = Physics::kGravity});
    spray.Play();
    surfaces.particleHits =
        MillisecondsAFrame(engine, [&](bool with) { spray.style.hitLayers = with ? Physics::kDefaultLayers : 0; });
    return surfaces;
}

void Print(const Surfaces& surfaces) {
    fmt::print("mask_upload_ms {:.2f}\nvideo_frame_ms {:.2f}\nparticle_hits_ms {:.2f}\n", surfaces.maskUpload,
               surfaces.videoFrame, surfaces.particleHits);
}

void PrintBusinesses(const std::string& map, const Figures& figures) {
    for (const Figures::Business& business : figures.businesses) {
        fmt::print("{0}_{1}_fps {2:.1f}\n{0}_{1}_cpu_ms {3:.1f}\n", ToLower(map), ToLower(business.name), business.fps,
                   business.cpuMs);
    }
}

void Print(const Views& views) {
    fmt::print("placing_fps {:.1f}\ndecor_preview_fps {:.1f}\nlobby_fps {:.1f}\n", views.placing, views.decorPreview,
               views.lobby);
}

/// Where players look from in the world, the same as the world's story does, by map.
struct WorldView {
    const char* name;
    Vec3 eye;
    Vec3 lookAt;
};
const std::pair<const char*, std::vector<WorldView>> kWorldViews[] = {{"desert",
                                                                       {{"outside", {42, 4, -30.5f}, {0, 5, -2}},
                                                                        {"start", {3, 1.8f, -18}, {3, 4, 0}},
                                                                        {"walkway", {-47, 1.8f, -2.6f}, {0, 2, -3}},
                                                                        {"gallery", {-14, 5.8f, -2}, {20, 4, -30}},
                                                                        {"hall", {1, 1.8f, -3}, {2, 2, 8}},
                                                                        {"lobby", {16, 1.8f, 1}, {14, 1.5f, 10}}}},
                                                                      {"beach",
                                                                       {{"outside", {100, 27, 52}, {18, 26, 0}},
                                                                        {"far_corner", {68, 19.8f, -62}, {0, 24, -5}},
                                                                        {"quay", {-14, 19.8f, -46}, {8, 25, -17}},
                                                                        {"walkway", {-47, 22.8f, -15.5f}, {0, 23, -16}},
                                                                        {"sun_deck", {-4, 34.8f, 15}, {-34, 35, 2}},
                                                                        {"hall", {2.5f, 22.8f, -16}, {1, 23, 0}},
                                                                        {"lobby", {16, 22.8f, -12}, {14, 22.5f, -3}}}}};

/// Pictures of every view of the world by day and by night at each quality, into `folder`, to compare builds by.
void TakePictures(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    // Where the test player keeps its pictures, beside this program.
    const std::filesystem::path taken = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "pictures";
    for (const auto& [map, views] : kWorldViews) {
        for (const auto& [hour, time] : {std::pair{"day", 12 * 60.0f}, {"night", 18 * 60 + 1.0f}}) {
            Player player = Player::FromSave(
                PreparedSave::Named(std::string(map) + "_after_tutorial").Set("_gameData", "currentTime", time));
            player.Frames(2);
            for (const WorldView& view : views) {
                for (int quality = 0; quality <= 2; ++quality) {
                    const std::string name = fmt::format("{}_{}_{}_{}", map, view.name, hour, quality);
                    Graphics::CurrentSettings().quality = quality;
                    player.PictureFrom(name, view.eye, view.lookAt);
                    std::filesystem::rename(taken / (name + ".png"), folder / (name + ".png"));
                }
            }
        }
    }
}

/// For each picture in both folders, how many of its pixels differ and by how much at most, in any channel.
int ComparePictures(const std::filesystem::path& ours, const std::filesystem::path& theirs) {
    std::vector<std::filesystem::path> names;
    for (const auto& entry : std::filesystem::directory_iterator(ours)) {
        if (entry.is_regular_file()) {
            names.push_back(entry.path().filename());
        }
    }
    std::ranges::sort(names);
    int changed = 0;
    for (const std::filesystem::path& name : names) {
        int width[2]{}, height[2]{}, channels = 0;
        std::unique_ptr<uint8_t, void (*)(void*)> pixels[2] = {
            {stbi_load((ours / name).c_str(), &width[0], &height[0], &channels, 4), stbi_image_free},
            {stbi_load((theirs / name).c_str(), &width[1], &height[1], &channels, 4), stbi_image_free}};
        if (!pixels[0] || !pixels[1] || width[0] != width[1] || height[0] != height[1]) {
            fmt::print("{} {}\n", name.stem().string(), pixels[1] ? "differs in size" : "is missing");
            ++changed;
            continue;
        }
        int differing = 0;
        int most = 0;
        // Ours dimmed, with the pixels that differ in magenta, to find them by.
        Pixels where{width[0], height[0], std::vector<uint8_t>(4 * size_t(width[0]) * size_t(height[0]))};
        for (size_t pixel = 0; pixel < size_t(width[0]) * size_t(height[0]); ++pixel) {
            int largest = 0;
            for (size_t channel = 0; channel < 3; ++channel) {
                largest = std::max(
                    largest, std::abs(pixels[0].get()[4 * pixel + channel] - pixels[1].get()[4 * pixel + channel]));
                where.bytes[4 * pixel + channel] = pixels[0].get()[4 * pixel + channel] / 3;
            }
            if (largest > 0) {
                where.bytes[4 * pixel] = where.bytes[4 * pixel + 2] = 255;
            }
            where.bytes[4 * pixel + 3] = 255;
            differing += largest > 0;
            most = std::max(most, largest);
        }
        fmt::print("{} {} pixels differ, by at most {}\n", name.stem().string(), differing, most);
        if (differing > 0) {
            ++changed;
            std::filesystem::create_directories(ours / "changes");
            // Its rows are top first, as the file's are.
            std::vector<uint8_t> flipped(where.bytes.size());
            const size_t row = 4 * size_t(where.width);
            for (size_t y = 0; y < size_t(where.height); ++y) {
                std::copy_n(where.bytes.begin() + std::ptrdiff_t(y * row), row,
                            flipped.begin() + std::ptrdiff_t((size_t(where.height) - 1 - y) * row));
            }
            where.bytes = std::move(flipped);
            where.WritePng(ours / "changes" / name);
        }
    }
    fmt::print("{} of {} pictures differ\n", changed, names.size());
    return 0;
}

} // namespace

int main(int argc, char** argv) try {
    const std::string_view only = argc > 1 ? argv[1] : "";
    if (only == "--views") {
        Print(MeasureViews());
        return 0;
    }
    if (only == "--surfaces") {
        Print(MeasureSurfaces());
        return 0;
    }
    if (only == "--drawing") {
        for (const std::string map : {"Desert", "Beach"}) {
            const Figures figures = Measure(map, map == "Desert" ? DesertPlots() : BeachPlots(), false);
            const std::string name = ToLower(map);
            fmt::print(
                "{0}_fps {1:.1f}\n{0}_frame_p99_ms {2:.1f}\n{0}_draws_max {3}\n{0}_triangles_max {4}\n"
                "{0}_launch_seconds {5:.2f}\n{0}_game_ms {6:.2f}\n{0}_cpu_ms {7:.1f}\n",
                name, figures.fps, figures.frameP99Ms, figures.drawsMax, figures.trianglesMax, figures.launchSeconds,
                figures.gameMs, figures.cpuMs);
            PrintBusinesses(map, figures);
        }
        return 0;
    }
    if (only == "--launch") {
        for (const std::string map : {"Desert", "Beach"}) {
            Figures figures;
            Player player = GrownGame(map, WithoutInterstitials(), true);
            Novice(player.Wait(6)).Settle();
            MeasureLaunch(player.Close(), figures);
            fmt::print("{}_launch_seconds {:.2f}\n", ToLower(map), figures.launchSeconds);
        }
        return 0;
    }
    if (only == "--hours") {
        // A count of hours, and one map, may follow.
        const int count = argc > 2 ? std::stoi(argv[2]) : 10;
        for (const std::string map : {"Desert", "Beach"}) {
            if (argc <= 3 || ToLower(map) == ToLower(argv[3])) {
                Print(map, MeasureHours(map, count));
            }
        }
        return 0;
    }
    if (only == "--pictures" && argc > 2) {
        TakePictures(argv[2]);
        return 0;
    }
    if (only == "--compare" && argc > 3) {
        return ComparePictures(argv[2], argv[3]);
    }
    if (argc > 1) {
        LaunchAsThePlayerDoes(argv[1]);
        return 1;
    }
    const Figures desert = Measure("Desert", DesertPlots());
    const Figures beach = Measure("Beach", BeachPlots());
    Print(stdout, {std::min(desert.fps, beach.fps), std::max(desert.frameP99Ms, beach.frameP99Ms),
                   std::max(desert.drawsMax, beach.drawsMax), std::max(desert.trianglesMax, beach.trianglesMax),
                   std::min(desert.simSpeedup, beach.simSpeedup), std::max(desert.launchSeconds, beach.launchSeconds),
                   std::max(desert.saveStallMs, beach.saveStallMs)});
    PrintBusinesses("Desert", desert);
    PrintBusinesses("Beach", beach);
    Print(MeasureViews());
    Print(MeasureSurfaces());
    for (const std::string map : {"Desert", "Beach"}) {
        Print(map, MeasureHours(map, 10));
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    fmt::print("peak_rss_mb {}\n", usage.ru_maxrss / 1024);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
