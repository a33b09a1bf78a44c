/*
 * Assembles the ship's side of the game on one "Cruise" object: the opening flight, the doors and
 * spawn points, the voyage with its sounds, and the bridge's furniture. BuildCruise runs the
 * steps, and several of them find what earlier ones left on that object or in the opening's
 * fields. On the motel map it stops after adding StartCutSceneVideo.
 */
#include "content/cruise/cruise_content.h"

#include "content/cruise/cruise_parts.h"
#include "content/kit/batch.h"
#include "content/kit/building.h"
#include "content/kit/markers.h"
#include "content/player/fixtures.h"
#include "engine/audio/audio_source.h"
#include "engine/data/assets.h"
#include "engine/render/camera.h"
#include "game/cruise/cabin_comfort_manager.h"
#include "game/cruise/caption_story_manager.h"
#include "game/cruise/cruise_announcement_manager.h"
#include "game/cruise/cruise_manager.h"
#include "game/cruise/cutscene_camera.h"
#include "game/cruise/start_cut_scene_video.h"
#include "game/cruise/voyage_manager.h"
#include "game/player/door_open.h"
#include "game/player/layers.h"

namespace {

/// Just inside a cabin, looking across it.
constexpr Spot kInsideCabin{{-0.6f, 0.05f, 2.4f}, 10};
/// On the promenade, a few steps before a cabin's door and facing it: the first lessons in walking end inside.
constexpr Vec3 kBeforeCabin{kRoomSize.doorX, 0.05f, -3.2f};

Object& AddOutsideCamera(Object& parent, std::string_view name, Vec3 position, Vec3 lookAt) {
    Object& object = parent.AddChild(name, position);
    // Switched off before the Camera is added, so the new camera does not take over the view while
    // the map is being built.
    object.SetActive(false);
    object.LookAt(lookAt);
    auto& camera = object.Add<Camera>();
    camera.priority = 2;
    camera.nearPlane = 1;
    // The mask is every layer except the player's, which keeps the player out of these outside
    // views.
    camera.layers = ~layers::Bit(layers::kPlayer);
    return object;
}

/// A view of the flight: from there, looking at that, held for the flight's pause.
CutscenePoint View(Vec3 from, Vec3 at, float fieldOfView = 60, float seconds = 2) {
    // The rotation follows the direction between the two points, so they must differ. From (2, 25,
    // -42) to (2.5, 24, -15) the direction is (0.5, -1, 27): nearly level, along z and slightly
    // down.
    return {.point = from, .rotation = LookRotation(at - from), .targetFOV = fieldOfView, .waitTime = seconds};
}

/// From low before the bow, along the sea side and round the stern, down to the main door.
void BuildOpeningFlight(Object& managers, StartCutSceneVideo& opening) {
    opening.cutSceneCamera =
        AddOutsideCamera(managers, "FlightCamera", {146, 24, 46}, {60, 26, 0}).Add<CutsceneCamera>();
    // The flight's points are in order. The pause is 2 seconds at the first four and 0.6 at the
    // last, where the field of view also narrows from 60 to 50.
    opening.cutSceneCamera->points = {
        View({118, 30, 62}, {40, 26, 0}, 55),
        View({-20, 58, 85}, {0, 26, 0}),
        View({-125, 50, 0}, {-20, 26, 0}),
        View({-55, 36, -75}, {0, 26, -10}),
        View({2, 25, -42}, {2.5f, 24, -15}, 50, 0.6f),
    };
    opening.island =
        kit::Prop(managers, "sea_peak_island", {-90, 15, -190}, {.scale = 1.6f, .solid = false, .shadow = false});
    opening.island->SetActive(false);
}

void BuildCycle(MapSite& map, Object& managers) {
    auto& cruise = managers.Add<CruiseManager>();
    cruise.cruiseDoors = AddSlidingDoor(
        managers.AddChild("MainDoor"), map.plots.mainDoor,
        {.width = kMainDoorWidth, .colour = palette::kNavy, .name = "Main Door", .area = AreaType::CruiseDoor});
    cruise.cruiseOuterTriggerDoor = kit::AreaVolume(managers, "Ashore", map.plots.quay, "").Add<CruiseOutDetector>();
    // The map needs at least two rooms for these points. In the first the player stands outside
    // the door, in the second already inside, turned by 10.
    cruise.playerSpawnPointInitial = kit::Point(managers, "FirstCabin", map.plots.rooms.at(0).At(Spot{kBeforeCabin}));
    cruise.playerSpawnPointRoom102 = kit::Point(managers, "SecondCabin", map.plots.rooms.at(1).At(kInsideCabin));
    cruise.playerSpawnPointAfterTutorial = kit::Point(managers, "Start", map.plots.playerStart);
    cruise.voyageCamera = AddOutsideCamera(managers, "VoyageCamera", {128, 40, 34}, {10, 22, -22});
    cruise.voyageCamera->Add<VoyageCameraSway>();

    managers.Add<CabinComfortManager>();
    managers.Add<CaptionStoryManager>().captionStoryMessage =
        Assets::Load<std::vector<StoryMessages>>("cruise/captions.json");
    managers.Add<CruiseAnnouncementManager>().audioSource = managers.Add<AudioSource>();
}

AudioSource& AddLoop(Object& object, std::string clip, float volume = 1) {
    auto& source = object.Add<AudioSource>(std::move(clip));
    source.loop = true;
    source.volume = volume;
    return source;
}

VoyageManager& BuildVoyage(MapSite& map, Object& managers) {
    auto& voyage = managers.Add<VoyageManager>();
    voyage.WaterStill = map.stillWater;
    voyage.OuterEnv = map.harbour;

    // One object carries several AudioSources, so each is handed over directly; a lookup by type
    // could not tell them apart. Single sounds have their own source beside the three loops, which
    // can go on playing under them.
    voyage.oneShotSource = managers.Add<AudioSource>();
    voyage.ambienceSource = AddLoop(managers, "sea", 0.35f);
    voyage.engineSource = AddLoop(managers, "ship_engine");
    voyage.windSource = AddLoop(managers, "wind");
    return voyage;
}

void FurnishBridge(MapSite& map, Object& managers) {
    kit::Batch batch(kit::PlotObject(managers, map.plots.Get(PlotId::Bridge)), "Furnishing");
    batch.Prop("bridge_wheel", {0, 0, 6.2f}, {.yaw = 180});
    // The consoles mirror each other about the wheel's x = 0 and stand 1 further along z, with the
    // stretch from -2.1 to 2.1 left open in front of the wheel.
    for (const float x : {-4.4f, -2.1f, 2.1f, 4.4f}) {
        batch.Prop("bridge_console", {x, 0, 7.2f}, {.yaw = 180});
    }
    batch.Prop("bridge_chart_table", {-6, 0, 2.6f});
}

} // namespace

void BuildCruise(MapSite& map) {
    Object& managers = map.root.AddChild("Cruise");
    // Added before the test because both maps need it. On the motel the builders below do not run,
    // so they leave its camera, island and screen unset.
    auto& opening = managers.Add<StartCutSceneVideo>();
    if (!map.isBeach) {
        return;
    }
    // The flight comes before BuildCruiseScreens, which connects the Skip button to the flight's
    // camera. The VoyageManager is made while BuildSea's arguments are evaluated, so it exists
    // when the sea is built.
    BuildOpeningFlight(managers, opening);
    BuildCycle(map, managers);
    BuildSea(map, managers, BuildVoyage(map, managers));
    BuildLifeOnBoard(map, managers);
    BuildShipPanels(map, managers);
    BuildCruiseScreens(map, managers);
    FurnishBridge(map, managers);
}
