/*
 * Builds the player's rig: a body that moves, a view with camera, hand and tools, and the touch
 * controls on the screen. Controlsmanager ties them together, and each builder stores its parts
 * there for the rest of the game to reach. BuildRig must make the body before the view, because
 * the view hands its follow camera to the input manager that the body creates. Some parts of the
 * view also go to the GameController, which has to exist in the map by then.
 */
#include "content/kit/map_site.h"
#include "content/kit/markers.h"
#include "content/kit/palette.h"
#include "content/kit/widgets.h"
#include "content/player/builders.h"
#include "content/ui/ui_content.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/effects.h"
#include "game/core/game_controller.h"
#include "game/player/camerafollow.h"
#include "game/player/controllerinputmanager.h"
#include "game/player/controlsmanager.h"
#include "game/player/env_interact.h"
#include "game/player/floating_joystick.h"
#include "game/player/player_controller.h"
#include "game/player/player_interaction.h"
#include "game/player/player_weapons_interaction.h"

namespace {

constexpr float kFieldOfView = 66;
// In the view's own space, so whatever is held there turns with the camera.
constexpr Vec3 kHandPosition{0, -0.28f, 0.85f};

Particles& Effect(Object& parent, std::string_view name, Particles::Style style) {
    return parent.AddChild(name).Add<Particles>(std::move(style));
}

// Each puff doubles in size while it lasts: a size of 0.55 starts at 0.275.
Particles::Style Cloud(std::vector<Color> colours, float size) {
    return {.colors = std::move(colours),
            .burst = 16,
            .lifetime = 0.7f,
            .startSize = size / 2,
            .endSize = size,
            .speed = 1.1f,
            .spreadDegrees = 75,
            .area = {0.4f, 0.1f, 0.4f}};
}

// The opposite of a cloud: the stars shrink from 0.16 to 0.04 while gravity pulls them down. Count
// and area are left to the caller, so that a larger event can throw more stars over a wider space.
Particles::Style Sparkle(std::vector<Color> colours, int count, Vec3 area) {
    return {.shape = Particles::Shape::Star,
            .colors = std::move(colours),
            .burst = count,
            .lifetime = 0.9f,
            .startSize = 0.16f,
            .endSize = 0.04f,
            .speed = 2.4f,
            .spreadDegrees = 40,
            .area = area,
            .gravity = {0, -2.5f, 0},
            .spin = 200};
}

void BuildEffects(Object& effects, PlayerInteraction& hands) {
    using namespace palette;
    hands.dustParticle = Effect(effects, "DustPuff", Cloud({kLinen, kSand}, 0.55f));
    hands.ratDustParticle = Effect(effects, "RatPuff", Cloud({kSilver, kLinen}, 0.4f));
    hands.ratKillParticle = Effect(effects, "RatStars", Sparkle({kYellow, kWhite}, 10, Vec3(0.2f)));
    hands.shineParticle = Effect(effects, "PlacingShine", Sparkle({kYellow, kWhite, kGold}, 26, Vec3(1)));
    hands.sellParticle = Effect(effects, "SellingShine", Sparkle({kGreen, kLime, kGold}, 30, Vec3(0.7f)));
    hands.waterParticle = Effect(effects, "Splash",
                                 {.shape = Particles::Shape::Round,
                                  .colors = {kSky, kAqua, kWhite},
                                  .burst = 24,
                                  .lifetime = 0.6f,
                                  .startSize = 0.08f,
                                  .endSize = 0.04f,
                                  .speed = 2.6f,
                                  .spreadDegrees = 45,
                                  .area = {0.6f, 0, 0.6f},
                                  .gravity = {0, -9, 0}});
}

void BuildBody(Object& body, Controlsmanager& controls) {
    body.tag = tags::kPlayer;
    auto& character = body.Add<Charactercontroller>();
    character.Motor = body.Add<CharacterMotor>();
    // The camera's target is a child of the body and so moves along with it. BuildRig starts the
    // view at this same height.
    character.CameraFollowPoint = body.AddChild("Eyes", kUp * Charactercontroller::kEyeHeight);
    controls.charactercontroller = character;

    auto& input = body.Add<Controllerinputmanager>();
    input.Character = character;
    input.audioSource = body.Add<AudioSource>();
    input.audioSource->volume = 0.7f;
    controls.inputManager = input;

    // Hangs on the body, so the stars appear wherever the player is. The manager keeps the parent
    // object and not the particles themselves.
    controls.fastTravelFx = body.AddChild("FastTravelFx", kUp * 0.8f);
    Effect(*controls.fastTravelFx, "Stars",
           Sparkle({palette::kViolet, palette::kWhite, palette::kAqua}, 70, {2.6f, 1, 2.6f}));
}

void BuildView(MapSite& map, Object& view, Controlsmanager& controls) {
    auto& game = map.Find<GameController>();
    auto& camera = view.Add<Camera>();
    camera.fieldOfView = kFieldOfView;
    // The rig is put on this same layer in BuildRig, so the two have to change together.
    camera.overlayLayers = layers::Bit(layers::kPlayer);
    game.gameMainCamera = camera;
    game.parentOFPickedObj = view.AddChild("Hand", kHandPosition);
    game.toolParent = BuildTools(view);

    // Needs the input manager from BuildBody, or there is nothing yet to give the camera to.
    controls.inputManager->CharacterCamera = view.Add<Camerafollow>();
    controls.weaponsInteraction = view.Add<PlayerWeaponsInteraction>();
    controls.weaponsInteraction->Broom = BuildBroom(view);
    view.Add<PlayerController>();
    // The effects hang on the map's root and not on the view, so a puff stays where it was set off
    // when the player looks away.
    BuildEffects(map.root.AddChild("HandEffects"), view.Add<PlayerInteraction>());
}

void BuildTouchControls(Object& dock, Controlsmanager& controls) {
    Object& pad = AddRect(dock, "Touchpad");
    // First among the dock's children, with the joystick second, so that both come before
    // everything already in the dock and the pad comes before the stick.
    pad.SetSiblingIndex(0);
    controls.touchpad = pad.Add<Touchpad>();
    pad.Add<ViewTouches>();

    Object& area = AddRect(dock, "Joystick", at::BottomLeft(0, 0, 380, 320));
    area.SetSiblingIndex(1);
    Object& base = kit::Disc(area, "Base", at::Center(-60, -40, 160, 160), theme::kGlass.WithAlpha(0.5f)).GetObject();
    AddRect(base, "Rim").Add<Image>(theme::kText.WithAlpha(0.6f), Sprite::Circle(0.04f));
    auto& stick = area.Add<Joystick>();
    // The base is what gets moved as the stick's background. Rim and handle are its children and
    // go with it.
    stick.floating = true;
    stick.background = base.Get<UiRect>();
    stick.handle = kit::Disc(base, "Handle", Place::Sized(70, 70), theme::kText).Get<UiRect>();

    constexpr float kRestingAlpha = 0.5f;
    auto& fade = base.Add<Fade>(kRestingAlpha);
    // Half transparent at rest and opaque while held. The fade sits on the base, so it covers the
    // rim and the handle too.
    stick.onHeldChanged.Connect(&fade, [&fade](bool held) { fade.alpha = held ? 1 : kRestingAlpha; });
    controls.joystick = area.Add<FloatingJoystick>();
    controls.joystick->stick = stick;
}

} // namespace

Controlsmanager& BuildRig(MapSite& map) {
    Object& rig = map.root.AddChild("PlayerRig");
    // Set before any child is added to the rig.
    rig.SetLayer(layers::kPlayer);
    auto& controls = rig.Add<Controlsmanager>();
    rig.Add<EnvInteract>();

    const Spot& start = map.plots.playerStart;
    BuildBody(kit::Point(rig, "Player", start), controls);
    // The view is a sibling of the body, not its child, so turning the body does not turn the
    // camera by itself. It starts at eye height over the same spot, which spares it a jump at the
    // beginning.
    BuildView(map, kit::Point(rig, "PlayerView", start.At(Spot{kUp * Charactercontroller::kEyeHeight})), controls);
    BuildTouchControls(Dock(map, HudDock::Controls), controls);
    return controls;
}
