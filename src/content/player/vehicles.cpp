/*
 * Builds the hoverboard and the trolley, the signs over those on offer, and what the player's body
 * needs for riding. MakeHoverboard and MakeTrolley fit out an object that already stands in its
 * place, so the same function makes an offered vehicle and, passed on as a recipe, an owned one.
 * BuildVehicles sets up the rider, the places for owned vehicles, the trolley offers and the tilt
 * zones, while AddHoverboardOffer places a single board under an id its caller picks.
 */
#include "content/kit/map_site.h"
#include "content/kit/markers.h"
#include "content/kit/widgets.h"
#include "content/player/builders.h"
#include "content/player/fixtures.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/player/controlsmanager.h"
#include "game/player/layers.h"
#include "game/player/player_vechicle.h"
#include "game/player/playervehicle_interaction.h"
#include "game/player/playervehiclemanager.h"
#include "game/player/trigger_area.h"
#include "game/player/trolley_collision.h"
#include "game/player/trolley_manager.h"
#include "game/ui/clear_of_labels.h"
#include "game/ui/toast_placement.h"

namespace {

using Channel = Clip::Channel;

// Tied to the walking speed, so the board stays half as fast again when that changes; the
// trolley's speed is a fixed number.
constexpr float kHoverboardSpeed = 1.5f * Controlsmanager::kWalkingSpeed;
constexpr float kHoverboardDays = 0.25f;
constexpr float kTrolleySpeed = 4.5f;
/// As many as its offer card says.
constexpr int kTrolleyVideos = 2;
constexpr float kDeckHeight = 0.28f;
constexpr Vec3 kTrolleyAhead{0, 0, 1.8f};

/// Along the supermarket's front, in its plot's coordinates. Owned trolleys take the places of the offered ones.
constexpr Spot kTrolleySpots[] = {{{5, 0, -0.7f}, 90}, {{7.4f, 0, -0.7f}, 90}};

/// A floating tag with the vehicle's name and the videos it costs.
void AddOfferSign(PlayerVechicle& vehicle, float height) {
    // The sign takes the vehicle's name as it is now, so the vehicle has to be named before this
    // is called.
    Object& sign = AddWorldCanvas(vehicle.GetObject(), "OfferSign", kUp * height, {1.0f, 0.5f});
    sign.Get<Canvas>()->faceCamera = true;
    sign.Get<Canvas>()->cullDistance = 22;
    sign.Add<ClearOfHud>();
    sign.Add<ClearOfLabels>();
    Object& card = kit::Card(sign, "Card", Place::Fill(), theme::kVideo, 22);
    kit::Label(card, "Name", vehicle.vehicleName, Place::Top(44, 6, 8), {.size = 28});
    kit::Icon(card, "Video", theme::kVideoIcon, at::Bottom(-22, 10, 38, 38));
    vehicle.totalAdsText = kit::Readout(card, "Videos", "", at::Bottom(22, 8, 44, 42), {.size = 32});
    vehicle.offerSign = sign;
}

// The board rises twice, at 1 and 3, for each full sway from side to side. Both tracks end on the
// values they start with, so the loop has no jump.
AnimationGraph Bobbing() {
    return {{{.name = "Bob",
              .length = 4,
              .loop = true,
              .tracks = {{"Board", Channel::Position, {{0, {}}, {1, kUp * 0.14f}, {2, {}}, {3, kUp * 0.14f}, {4, {}}}},
                         {"Board", Channel::Euler, {{0, {0, -25, -8}}, {2, {0, 25, 8}}, {4, {0, -25, -8}}}}}}}};
}

PlayerVechicle& MakeHoverboard(Object& object) {
    object.SetLayer(layers::kItem);
    // The bobbing moves this child by its name, so the trigger box on the parent stays still.
    kit::Dress(object.AddChild("Board", kUp * 0.12f), "hoverboard");
    object.Add<BoxCollider>(Vec3(0.9f, 0.8f, 1.5f), kUp * 0.35f).SetTrigger(true);
    object.Add<Outline>();
    object.Add<Animator>(Bobbing()).cosmetic = true;

    auto& board = object.Add<PlayerVechicle>();
    board.vechicleType = VehicleType::HoverBoard;
    board.vehicleName = "Hoverboard";
    board.vehicleSpeed = kHoverboardSpeed;
    board.acquireTime = kHoverboardDays;
    board.icon = kit::Picture("hoverboard");
    return board;
}

PlayerVechicle& MakeTrolley(Object& object) {
    object.SetLayer(layers::kItem);
    object.tag = tags::kTrolley;
    // Centred at half its height, 0.14, so the box stands on the object's origin and reaches up to
    // 0.28.
    object.Add<BoxCollider>(Vec3(0.92f, kDeckHeight, 1.36f), kUp * kDeckHeight / 2.0f).shapesNavigation = false;
    object.Add<Outline>();
    auto& trolley = object.Add<PlayerVechicle>();
    trolley.vechicleType = VehicleType::Trolly;
    trolley.vehicleName = "Trolley";
    trolley.vehicleSpeed = kTrolleySpeed;
    trolley.requiredRVToUnlocked = kTrolleyVideos;
    trolley.icon = kit::Picture("trolley");

    Object& frame = object.AddChild("Frame");
    frame.tag = tags::kTrolleyTop;
    kit::Dress(frame, "trolley");
    // The deck ends at -0.68 (half of 1.36) and this box runs from -0.83 to -0.69, so it stands
    // upright just behind the deck.
    frame.Add<BoxCollider>(Vec3(0.92f, 0.85f, 0.14f), Vec3(0, 0.7f, -0.76f)).shapesNavigation = false;

    Object& watcher = kit::AreaVolume(object, "Watcher", {kUp * 0.65f, {0.84f, 0.5f, 1.3f}}, tags::kTrolleyTop);
    watcher.Add<TrolleyCollision>().vehicle = trolley;
    trolley.itemsContainer =
        AddArea(object, {kUp * 0.7f, {0.5f, 0.8f, 0.9f}}, AreaType::Trolley, ObjectRelavance::None).GetObject();
    // 0.62 ahead of the deck's front edge at 0.68, so that what leaves from here starts clear of
    // the deck's box.
    trolley.itemsThrowPoint = object.AddChild("ThrowPoint", {0, 0.5f, 1.3f});
    return trolley;
}

/// The board under the rider's feet, which slides in from ahead.
Object& BuildRiddenBoard(Object& body) {
    Object& ridden = body.AddChild("RiddenBoard", {0, 0, 0.35f});
    ridden.SetActive(false);
    kit::Dress(ridden.AddChild("Board"), "hoverboard");
    // The board comes from above and ahead, turned half round and rolled once over. Its turning is
    // done at 0.7, before it reaches its place at 1, so it arrives level.
    const Clip mount{.name = "Mount",
                     .length = 1,
                     .tracks = {{"Board", Channel::Position, {{0, {0, 1.1f, 1.8f}}, {0.6f, {0, 0.6f, 1.4f}}, {1, {}}}},
                                {"Board", Channel::Euler, {{0, {0, 180, 360}}, {0.7f, {}}}}}};
    const Clip ride{.name = "Ride",
                    .length = 2,
                    .loop = true,
                    .tracks = {{"Board", Channel::Euler, {{0, {0, 0, -3}}, {1, {0, 0, 3}}, {2, {0, 0, -3}}}}}};
    // The empty Stowed clip holds until `mount` is set, then Mount leads on to Ride by itself. No
    // transition leads out of Ride.
    const AnimationGraph graph{{{.name = "Stowed"}, mount, ride},
                               {{"Stowed", "Mount", "mount", 1, 0}, {"Mount", "Ride"}}};
    ridden.Add<Animator>(graph).cosmetic = true;
    return ridden;
}

// Everything hangs from the player's body, so the board, the trolley's point and the sound travel
// with it. The controls get the finished component last.
void BuildRider(Controlsmanager& controls) {
    Object& body = controls.Player();
    auto& rider = body.Add<PlayervehicleInteraction>();
    rider.hoverBoard = BuildRiddenBoard(body);
    rider.trollyParent = body.AddChild("TrolleyPoint", kTrolleyAhead);
    rider.audioSource = body.AddChild("RideSound").Add<AudioSource>();
    rider.audioSource->loop = true;
    rider.audioSource->volume = 0.5f;
    controls.playervehicleInteraction = rider;
}

} // namespace

Object& AddHoverboardOffer(Object& parent, const Spot& spot, int vehicleId) {
    PlayerVechicle& board = MakeHoverboard(kit::Point(parent, "Hoverboard", spot));
    board.vehicleId = vehicleId;
    AddOfferSign(board, 1.2f);
    return board.GetObject();
}

void BuildVehicles(MapSite& map, Controlsmanager& controls) {
    BuildRider(controls);
    Object& garage = map.root.AddChild("Vehicles");
    const Plot& supermarket = map.plots.Get(PlotId::Supermarket);
    Playervehiclemanager::Vehicles hoverboards{VehicleType::HoverBoard, {"OwnHoverboard", MakeHoverboard}};
    // Only the first hoverboard spot is used, and the map must have at least one, since the front
    // of an empty list can't be read.
    hoverboards.spawnPoint.push_back({kit::Point(garage, "OwnedVehiclePoint", map.plots.hoverboardSpots.front())});

    Playervehiclemanager::Vehicles trolleys{VehicleType::Trolly, {"OwnTrolley", MakeTrolley}};
    auto& offers = garage.Add<TrolleyManager>();
    for (const Spot& spot : kTrolleySpots) {
        // The owned trolley's point and the offered trolley get the same spot, so an offer has to
        // be out of sight before an owned trolley appears there.
        trolleys.spawnPoint.push_back({kit::Point(garage, "OwnedVehiclePoint", supermarket.At(spot))});
        PlayerVechicle& offered = MakeTrolley(kit::Point(garage, "Trolley", supermarket.At(spot)));
        AddOfferSign(offered, 1.55f);
        // Offers start hidden; TrolleyManager holds them in the order of kTrolleySpots.
        offered.SetActive(false);
        offers.trolleys.emplace_back(offered.GetObject());
    }
    garage.Add<Playervehiclemanager>().vehicles = {trolleys, hoverboards};

    for (const Volume& slope : map.plots.slopes) {
        kit::AreaVolume(garage, "TiltZone", slope, tags::kTiltTrolley);
    }
}
