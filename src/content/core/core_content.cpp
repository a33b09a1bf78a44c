/*
 * Sets up the long-lived managers of a run and the controller of a single map. BuildRunManagers
 * puts the services on one object, then builds the system screens, the ads and the league on top
 * of them. BuildCore works on a map and reads GameManager::instance, so the managers have to exist
 * before it is called.
 */
#include "content/core/core_content.h"

#include "content/ads/ads_content.h"
#include "content/core/catalogue_content.h"
#include "content/core/system_screens.h"
#include "content/kit/map_site.h"
#include "content/kit/signs.h"
#include "content/kit/widgets.h"
#include "content/leagues/league_content.h"
#include "engine/audio/audio_source.h"
#include "game/core/firebase_manager.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/localization_manager.h"
#include "game/core/play_services_manager.h"
#include "game/core/player_data_manager.h"
#include "game/core/remoteconfig.h"
#include "game/core/rendering_helpers.h"
#include "game/core/restore_data_manager.h"
#include "game/core/review_request.h"
#include "game/core/service_runner.h"
#include "game/core/shader_prewarmers.h"
#include "game/core/sound_controller.h"
#include "game/core/startup/environment_initializer.h"

namespace {

constexpr int kAboveEveryScene = 100;

void AddSound(Object& managers) {
    auto& sound = managers.Add<SoundController>();
    // Each source gets a child object of its own. Only the music begins with a clip and loops, at
    // half volume on the Music channel; the other two begin without a clip.
    auto& music = managers.AddChild("Music").Add<AudioSource>("music");
    music.channel = Audio::Channel::Music;
    music.loop = true;
    music.volume = 0.5f;
    sound.bgMusicPlayer = music;
    sound.interactionSoundPlayer = managers.AddChild("InterfaceSounds").Add<AudioSource>();
    sound.inGameSoundSource = managers.AddChild("WorldSounds").Add<AudioSource>();
}

/// A banner across the closed door of a business to come.
Object& AddTeaser(MapSite& map, PlotId id, std::string_view words) {
    const Plot& plot = map.plots.Get(id);
    Object& teaser = map.root.AddChild(plot.name + "Promo");
    // The plot turns the local spot into a place on the map: 1.9 up, 0.35 out from the plot's
    // origin and turned half round. What is returned is the sign's parent, so switching it off
    // takes the banner with it.
    kit::Sign(teaser, plot.At(Spot{{0, 1.9f, -0.35f}, 180}), words, {5.5f, 1}, palette::kCoral);
    return teaser;
}

} // namespace

void BuildRunManagers(Object& managers, bool debugMode) {
    managers.Add<ServiceRunner>();
    auto& game = managers.Add<GameManager>();
    game.inDebugMode = debugMode;
    // Handed over as a callback, so GameManager can have items dressed without knowing the content
    // code.
    game.dressItem = DressItem;
    managers.Add<LocalizationManager>();
    managers.Add<PlayServicesManager>();
    managers.Add<PlayerDataManager>();
    managers.Add<RestoreDataManager>();
    managers.Add<FirebaseManager>();
    managers.Add<Remoteconfig>();
    managers.Add<ReviewRequest>();
    AddSound(managers);

    Object& canvas = AddCanvas(managers, "SystemScreen", kAboveEveryScene);
    // Settings come before notices because AddNotices reaches its panel field through
    // game.settings. It also fetches the PlayServicesManager that was added above.
    AddSettings(managers, canvas, game);
    AddLoadingScreen(managers, canvas, game);
    AddNotices(managers, canvas, game);
    BuildAdServices(managers, canvas);
    BuildLeague(managers);
}

void BuildCore(MapSite& map) {
    Object& object = map.root.AddChild("GameController");
    auto& controller = object.Add<GameController>();
    // Only the desert initialiser is given the cinema and mall banners; on the beach they are not
    // built.
    if (map.isBeach) {
        controller.envInitializer = object.Add<BeachEnvInitializer>();
    } else {
        auto& desert = object.Add<DesertEnvInitializer>();
        desert.cinemaPromoModel = AddTeaser(map, PlotId::CinemaTeaser, "A cinema is coming!");
        desert.mallPromoModel = AddTeaser(map, PlotId::MallTeaser, "A mall is coming!");
        controller.envInitializer = desert;
    }

    object.Add<ShaderAutoPrewarmer>().logProgress = GameManager::instance->inDebugMode;
    auto& adjuster = object.Add<ScreenResolutionAdjuster>();
    adjuster.ShowFpsOnly = GameManager::instance->inDebugMode;
    adjuster.frameRateText = kit::Readout(map.hud, "FrameRate", "", at::BottomLeft(6, 2, 80, 18),
                                          {.size = 13, .align = Anchor::kLeft, .outline = true});
}
