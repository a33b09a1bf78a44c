// The hoverboards that are lent for videos, and the drone with its money boxes.

#include "content/ads/ads_parts.h"
#include "content/kit/map_site.h"
#include "content/kit/models.h"
#include "content/kit/widgets.h"
#include "content/player/fixtures.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/effects.h"
#include "engine/render/mesh_renderer.h"
#include "game/ads/drone.h"
#include "game/ads/monetization_manager.h"
#include "game/core/rendering_helpers.h"
#include "game/player/layers.h"
#include "game/player/player_vechicle.h"
#include "game/ui/clear_of_labels.h"
#include "game/ui/small_motions.h"
#include "game/ui/toast_placement.h"

namespace {

// Each name is used twice, for the box hanging under the drone and for the one on the ground, so
// that they look the same.
constexpr std::string_view kBriefcase = "money_briefcase";
constexpr std::string_view kSafe = "money_safe";
// How far above the ground the drone's path ends, in metres.
constexpr float kDropHeight = 2.5f;

// Both effects play when enabled and their parent starts inactive, so switching it on is all it
// takes to run them. The dust is a single burst of 14, while the glow goes on at 8 stars a second.
Object& AddSparkles(Object& box) {
    Object& effects = box.AddChild("Effects", {0, 0.2f, 0});
    effects.SetActive(false);
    effects.AddChild("Dust").Add<Particles>(Particles::Style{.colors = {palette::kLinen},
                                                             .burst = 14,
                                                             .duration = 0.1f,
                                                             .lifetime = 0.7f,
                                                             .startSize = 0.3f,
                                                             .endSize = 0.8f,
                                                             .speed = 1.6f,
                                                             .spreadDegrees = 85,
                                                             .playOnEnable = true});
    effects.AddChild("Glow").Add<Particles>(Particles::Style{.shape = Particles::Shape::Star,
                                                             .colors = {palette::kGold, palette::kCream},
                                                             .rate = 8,
                                                             .lifetime = 1.3f,
                                                             .startSize = 0.16f,
                                                             .endSize = 0.04f,
                                                             .speed = 0.8f,
                                                             .area = {1, 0.2f, 1},
                                                             .playOnEnable = true});
    return effects;
}

// The lambda copies `model`, but that is only a view of the characters: pass a constant, as here,
// and not a string that may be gone when the box is built. The lid's angles come with the model,
// since each lid turns on its own axis.
Prefab MoneyBox(std::string_view model, int videos, Vec3 openLidEuler) {
    return {"MoneyBox", [=](Object& object) {
                object.SetLayer(layers::kItem);
                kit::Dress(object, model);
                // The collider and the height of the sign both come from the model's size, so
                // another model needs no new numbers.
                const Bounds bounds = kit::ModelBounds(model);
                object.Add<BoxCollider>(bounds).shapesNavigation = false;
                // The box can fall and be pushed, but does not tip over, so its lid and sign stay
                // upright.
                object.Add<Body>().freezeRotation = true;
                object.Add<Outline>();

                auto& box = object.Add<Moneyboxes>();
                box.requiredRVToUnlocked = videos;
                // A model used here needs a part called "lid".
                box.lid = object.Find("lid");
                box.openLidEuler = openLidEuler;
                box.effects = AddSparkles(object);

                // Stands 0.55 m above the top of the model: for a box 0.4 m high, at 0.95 m.
                box.canvas = object.AddChild("Sign", {0, bounds.max.y + 0.55f, 0});
                Object& sign = AddWorldCanvas(*box.canvas, "Plate", {}, {0.7f, 0.36f});
                box.canvas->Add<CanvasOptimizer>().canvasComponent = sign;
                sign.Get<Canvas>()->faceCamera = true;
                sign.Add<ClearOfHud>();
                sign.Add<ClearOfLabels>();
                Object& pill = kit::Card(sign, "Pill", Place::Fill(), theme::kVideo, 30);
                kit::Icon(pill, "Video", theme::kVideoIcon, at::Left(18, 0, 48, 48));
                box.totalAdsText = kit::Readout(pill, "Count", "", Place::Fill({66, 0, 10, 0}), {.size = 48});
            }};
}

// Lines up the top of any model 0.1 m above the drone's origin, whatever its height. With a top at
// 0.4 m the model is moved to -0.3 m.
Object& Hang(Object& drone, std::string_view model) {
    return kit::Prop(drone, model, {0, 0.1f - kit::ModelBounds(model).max.y, 0}, {.solid = false, .shadow = false});
}

// Carries both boxes at once; the component holds each, to show the one it is bringing.
Drone& AddDrone(Object& parent) {
    Object& object = parent.AddChild("Drone");
    // Set before the hum is added, which plays when enabled: the drone stays silent until it is
    // switched on.
    object.SetActive(false);
    kit::Dress(object, "delivery_drone");
    // Takes every part called "rotor", so the number of rotors is up to the model.
    for (Object* rotor : object.FindAll("rotor")) {
        rotor->Add<Rotatereward>().rotationSpeed = 1500;
    }
    auto& hum = object.Add<AudioSource>("drone");
    hum.loop = true;
    hum.playOnEnable = true;
    hum.range = 35;
    auto& drone = object.Add<Drone>();
    drone.briefcase = Hang(object, kBriefcase);
    drone.Safe = Hang(object, kSafe);
    return drone;
}

} // namespace

// Gives one manager all it lends or drops. Hoverboards and the drone are made now and kept hidden,
// but money boxes are only prefabs, to be built when needed.
void AddRoamingOffers(MapSite& map, Object& managers) {
    auto& offers = managers.Add<MonetizationManager>();
    for (const Spot& spot : map.plots.hoverboardSpots) {
        // The size before the push_back is the index this board will have, so the first is told 0.
        Object& board = AddHoverboardOffer(map.root, spot, int(offers.hoverboardlist.size()));
        board.SetActive(false);
        offers.hoverboardlist.push_back(board.Get<PlayerVechicle>());
    }
    Text& instruction = kit::Toast(map.hud, "HoverboardInstruction", at::Bottom(0, 210, 0, 44));
    instruction.text = "Ride it the way you walk. It is yours until its timer runs out.";
    // The whole toast is handed over, not only its text, so it can be shown and hidden with its
    // plate.
    offers.hoverboardInstructionPanel = instruction.GetObject().Parent();

    offers.deliveryDrone = AddDrone(map.root);
    // The briefcase costs one video and its lid swings up about x; the safe costs two and its door
    // swings about y.
    offers.briefcase = MoneyBox(kBriefcase, 1, {-105, 0, 0});
    offers.safe = MoneyBox(kSafe, 2, {0, -110, 0});
    // Each path comes in high over open ground, and straight down at the end.
    for (const Vec3& drop : map.plots.droneDrops) {
        // One path of three points for each drop. For a drop at (10, 0, 5) it runs from (40, 22,
        // -25) to (10, 10, 5), then down to (10, 2.5, 5). A map without drops gets no paths.
        offers.droneSpawnPoints.push_back(
            {{drop + Vec3(30, 22, -30), drop + Vec3(0, 10, 0), drop + kUp * kDropHeight}});
    }
}
