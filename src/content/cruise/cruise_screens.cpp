/*
 * Builds the voyage's screens: the dial on the HUD, the two boxes in which the captain speaks, and
 * the cut scene's bars, spray and Skip button. Each builder lays out the parts and stores them in
 * the component that drives them. Both caption boxes share one layout and differ in their layer,
 * their tap handler and where their component sits. The opening flight must be built first,
 * because the cut scene's screen uses its camera.
 */
#include "content/cruise/cruise_parts.h"
#include "content/kit/figures.h"
#include "content/kit/palette.h"
#include "content/kit/widgets.h"
#include "game/cruise/caption_panels.h"
#include "game/cruise/cruise_splash_ui.h"
#include "game/cruise/cutscene_camera.h"
#include "game/cruise/start_cut_scene_video.h"
#include "game/cruise/voyage_ui_manager.h"
#include "game/ui/toast_placement.h"

namespace {

constexpr float kBarHeight = 76;
constexpr float kSprayHeight = 300;

Object& HiddenRect(Object& parent, std::string_view name, Place place = Place::Fill()) {
    Object& object = AddRect(parent, name, place);
    object.SetActive(false);
    return object;
}

DialRing& Wander(Object& part, Vec2 speedRange, Vec2 holdRange, float reverseChance) {
    auto& ring = part.Add<DialRing>();
    ring.speedRange = speedRange;
    ring.holdRange = holdRange;
    ring.reverseChance = reverseChance;
    return ring;
}

/// A ship's wheel round a compass.
void BuildInstrument(VoyageUIManager& screen, Object& instrument) {
    Object& wheel = AddRect(instrument, "Ring");
    // Each spoke is 52 long, the full width of the instrument, so four of them at steps of 45
    // degrees make eight arms. The rim, a disc 52 - 12 = 40 across, then covers the middle and
    // leaves 6 of each end showing as a handle.
    for (const float angle : {0.0f, 45.0f, 90.0f, 135.0f}) {
        kit::Card(wheel, "Spoke", Place::Sized(4, 52), theme::kGold, 2).SetLocalEuler({0, 0, angle});
    }
    kit::Disc(wheel, "Rim", Place::Fill(6), theme::kGold);
    // The wheel gets higher speeds, shorter holds and an even chance of reversing; the compass
    // gets 3 to 6, longer holds and a chance of 0.05, so the two do not move in step.
    screen.outerRing = Wander(wheel, {10, 25}, {4, 8}, 0.5f);
    screen.innerRadar =
        Wander(kit::Icon(instrument, "Radar", "🧭", Place::Fill(8)).GetObject(), {3, 6}, {8, 15}, 0.05f);
}

void BuildDial(MapSite& map, Object& managers) {
    auto& screen = managers.Add<VoyageUIManager>();
    Object& dial = kit::Card(map.hud, "VoyageDial", at::Top(0, 72, 280, 60), theme::kGlass);
    // The dial starts hidden. VoyageUIManager gets its root object, so one switch shows or hides
    // the instrument, texts and bar together.
    dial.SetActive(false);
    dial.Add<KeptInSight>();
    screen.CruiseNavigatorParent = dial;

    BuildInstrument(screen, AddRect(dial, "Instrument", at::Left(6, 0, 52, 52)));
    screen.voyageNameText = kit::Label(dial, "Destination", "", at::TopLeft(68, 6, 126, 30), {.align = Anchor::kLeft});
    screen.voyageTimeText = kit::Readout(dial, "Time", "", at::TopRight(12, 6, 72, 30),
                                         {.size = 22, .color = theme::kGold, .align = Anchor::kRight});
    // 68 + 200 = 268 of the dial's 280 leaves 12 at the right, the same margin as the time above
    // it.
    screen.VoyagefillBar = kit::Bar(dial, "Left", at::BottomLeft(68, 10, 200, 10), palette::kAqua);
}

/// The captain's portrait beside his words, at the foot of a screen that is one large button.
Text& BuildCaptionBox(CaptionBox& box, Object& screen, std::function<void()> onTap) {
    box.screen = screen;
    screen.Add<FreeCursor>();
    screen.Add<Image>(theme::kBackdrop.WithAlpha(0.35f));
    Button& tap = kit::Pressable(screen);
    // The button is as large as the screen, so showing its state would change the look of the
    // whole view.
    tap.showsState = false;
    tap.keys = {Key::E, Key::Enter, Key::Escape};
    tap.onClick.Connect(&box, std::move(onTap));

    // Narrow enough to leave the interact button beside it in sight.
    Object& card = kit::FloatingCard(screen, "Card", at::Bottom(0, 40, 840, 214));
    kit::PopsIn(card);
    kit::Portrait(card, "Captain", kit::Portrait("Captain"), at::Left(18, 0, 178, 178));
    box.messageText = AddRect(card, "Message", Place::Fill({216, 60, 24, 42})).Add<Text>("", 23.0f, theme::kText);
    box.messageText->align = Anchor::kTopLeft;
    // The captain's words appear exactly as they come, with nothing in them read as formatting.
    box.messageText->markup = false;
    box.tapToContinueObject = kit::Label(card, "TapToContinue", "Tap To Continue", at::BottomRight(24, 10, 300, 30),
                                         {.size = 18, .color = theme::kMuted, .align = Anchor::kRight})
                                  .GetObject();
    // The heading is returned for a caller that wants to change it. The story keeps it; the
    // answers' box ignores it.
    return kit::Label(card, "Heading", "Captain", at::TopLeft(216, 14, 600, 40),
                      {.size = 28, .color = theme::kGold, .align = Anchor::kLeft});
}

void BuildCaptions(MapSite& map, Object& managers) {
    auto& answers = managers.Add<CaptionMascotUiManager>();
    // Has to be set before the next call, which takes the panel out of this field.
    answers.captionMessagePanel = HiddenRect(map.dialogs, "CaptainSays");
    BuildCaptionBox(answers, *answers.captionMessagePanel, [&answers] { answers.OnTapContinue(); });

    Object& panel = HiddenRect(map.tutorial, "StoryPanel");
    // This component sits on the panel itself and so is switched on and off with it, while the
    // answers' component stays on the managers' object, apart from its panel.
    auto& story = panel.Add<StoryPanelStateListner>();
    story.messageTextHeading = BuildCaptionBox(story, panel, [&story] { story.OnTapToContinueText(); });
}

void BuildCutSceneScreen(MapSite& map, StartCutSceneVideo& opening) {
    // Each of these layers gets a Fade so that the game's canvases can be dimmed together. The
    // system layer is left out because the cut scene's own screen lies on it and would fade as
    // well.
    for (Object* layer : {&map.hud, &map.panels, &map.computer, &map.dialogs, &map.tutorial}) {
        opening.mainGameCanvas.push_back(layer->Add<Fade>());
    }
    Object& screen = HiddenRect(map.system, "CutScene");
    // As the first child it lies beneath whatever else is on the system layer.
    screen.SetSiblingIndex(0);
    screen.Add<FreeCursor>();
    opening.cutSceneScreen = screen;
    Image& spray = AddRect(screen, "Spray", Place::Bottom(kSprayHeight)).Add<Image>();
    auto& splash = opening.GetObject().Add<CruiseSplashUI>();
    splash.splashImage = spray.GetObject().Add<Fade>();
    // Two transparencies work together here: the Fade keeps the whole spray invisible at first,
    // while the image's gradient runs from clear at the top to solid white at the bottom.
    splash.splashImage->alpha = 0;
    spray.color = palette::kWhite.WithAlpha(0);
    spray.bottomColor = palette::kWhite;
    // The bars are added after the spray so that they cover it, and the banner and Skip after the
    // bars. Those two end at 14 + 48 = 62, inside the bar's 76.
    AddRect(screen, "TopBar", Place::Top(kBarHeight)).Add<Image>(palette::kBlack);
    AddRect(screen, "BottomBar", Place::Bottom(kBarHeight)).Add<Image>(palette::kBlack);

    opening.voyageStatus =
        kit::Label(screen, "Banner", "Homeward bound: your ship is coming in", at::Bottom(0, 14, 760, 48), {.size = 28})
            .GetObject();
    // Switched off separately from the screen, as Skip is below, so that showing the screen does
    // not bring up either of them.
    opening.voyageStatus->SetActive(false);
    Button& skip = kit::TextButton(screen, "Skip", "Skip", at::BottomRight(24, 14, 140, 48), theme::kQuiet);
    kit::BindKey(skip, Key::Escape);
    // The camera comes from BuildOpeningFlight, which has to have stored it by now.
    skip.onClick.Connect(opening.cutSceneCamera.Get(), &CutsceneCamera::SkipCutscene);
    skip.SetActive(false);
    opening.skipButton = skip.GetObject();
}

} // namespace

void BuildCruiseScreens(MapSite& map, Object& managers) {
    BuildDial(map, managers);
    BuildCaptions(map, managers);
    // The component is used at once, so it must already be on this object; BuildCruise adds it
    // before anything else.
    BuildCutSceneScreen(map, *managers.Get<StartCutSceneVideo>());
}
