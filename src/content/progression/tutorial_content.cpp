// What the tutorial shows its steps with, and the places that its steps point at.

#include "content/kit/markers.h"
#include "content/kit/models.h"
#include "content/kit/widgets.h"
#include "content/progression/progression_parts.h"
#include "content/progression/progression_tables.h"
#include "content/ui/ui_content.h"
#include "engine/animation/animator.h"
#include "game/progression/env_specific_tutorial.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/progression/tutorial_guide.h"
#include "game/ui/toast_placement.h"

namespace {

struct NamedPlace {
    const char* name;
    Vec3 position;
};

/// Where the second room's furniture is suggested to go, in the room's coordinates.
constexpr NamedPlace kFurniturePlaces[] = {
    {"BedPlace", {1.6f, 0, 6.1f}},
    {"SideTablePlace", {-0.2f, 0, 7}},
    {"WardrobePlace", {-2, 0, 6.8f}},
    {"ChairPlace", {2.3f, 0, 2.8f}},
};
constexpr Vec3 kRackPlace{3, 0, 7.5f};

/// Makes the object sway along one channel for ever.
void Bobs(Object& object, Clip::Channel channel, Vec3 amount) {
    const Clip::Track track{"", channel, {{0, {}}, {0.45f, amount}, {0.9f, {}}}};
    object.Add<Animator>(AnimationGraph{{{"Bob", 0.9f, true, {track}}}}).unscaledTime = true;
}

Object& BuildPointer(Object& parent, std::string_view name) {
    Object& pointer = parent.AddChild(name);
    pointer.SetActive(false);
    Object& arrow = kit::Prop(pointer, "guide_arrow", {0, 0.08f, 0}, {.solid = false, .shadow = false});
    Bobs(arrow, Clip::Channel::Position, {0, 0.25f, 0});
    return pointer;
}

/// An arrow that points to the right: its shaft, and its head at the right.
Sprite RightArrow() {
    return Sprite::Polygon(
        {{0, 0.36f}, {0.5f, 0.36f}, {0.5f, 0.06f}, {1, 0.5f}, {0.5f, 0.94f}, {0.5f, 0.64f}, {0, 0.64f}});
}

void BuildScreenMarker(TutorialGuide& guide, Object& screen) {
    // A dial with a number would read as a clock: the disc holds an arrow or a pin, and the metres stand on a tag over
    // its foot.
    Object& marker = AddRect(screen, "Marker", Place::Sized(54, 54));
    marker.SetActive(false);
    guide.screenMarker = marker.Get<UiRect>();
    marker.Add<KeptInSight>();
    Object& pointed = AddRect(screen, "PointedPlace", Place::Sized(0, 0));
    pointed.Add<KeptInSight>();
    pointed.SetActive(false);
    guide.pointedPlace = pointed.Get<UiRect>();
    kit::Disc(marker, "Rim", at::Top(0, 0, 44, 44), theme::kGold);
    Object& face = kit::Disc(marker, "Face", at::Top(0, 4, 36, 36), theme::kWell).GetObject();
    // It turns about the middle of the disc; at no turn the arrow points to the right.
    guide.screenMarkerArrow = AddRect(face, "Turn");
    AddRect(*guide.screenMarkerArrow, "Arrow", at::Center(0, 0, 28, 24)).Add<Image>(theme::kGold, RightArrow());
    guide.screenMarkerPin = kit::Icon(face, "Pin", "📍", Place::Fill(6)).GetObject();
    Object& tag = kit::Card(marker, "Metres", at::Bottom(0, 0, 54, 20), theme::kGold, 10);
    guide.screenMarkerDistance = kit::Readout(tag, "Distance", "", Place::Fill(), {.size = 15, .color = theme::kInk});
}

void BuildHand(TutorialGuide& guide, Object& screen) {
    Object& frame = AddRect(screen, "Frame", Place::Sized(10, 10));
    frame.Add<Image>(theme::kGold, Sprite::Rounded(theme::kRadius, 4));
    // The toasts keep clear of the button, of the hand and of the words.
    frame.Add<DialogCard>();
    guide.cutOutObject = frame.Get<UiRect>();

    // The fingertip is the pivot, and at no turn the finger points to the right.
    Object& hand = AddRect(screen, "Hand", {.pivot = Anchor::kRight, .size = {68, 68}});
    Object& finger = kit::Icon(hand, "Finger", "👆", Place::Fill()).GetObject();
    finger.SetLocalEuler({0, 0, -90});
    // A tap pokes at the button; a point only nudges towards it.
    const auto poke = [](std::string name, float seconds, float reach) {
        const Clip::Track track{"", Clip::Channel::UiOffset, {{0, {}}, {seconds / 2, {-reach, 0, 0}}, {seconds, {}}}};
        return Clip{std::move(name), seconds, true, {track}};
    };
    guide.handAnimator = finger.Add<Animator>(AnimationGraph{{poke("Point", 1.4f, 8), poke("Tap", 0.7f, 14)}});
    guide.handAnimator->unscaledTime = true;
    hand.Add<DialogCard>();
    guide.animHandObj = hand.Get<UiRect>();
}

void BuildInstructionBox(TutorialGuide& guide, Object& screen) {
    Object& box = kit::Card(screen, "Instruction", Place::Sized(450, 80), theme::kPaper);
    box.Add<Layout>(Layout::Kind::Column, 6.0f, Margins{20, 12, 20, 12}).fitHeight = true;
    // Paper alone is lost against a pale wall.
    Object& rim = AddRect(box, "Rim");
    rim.Get<UiRect>()->ignoreLayout = true;
    rim.Add<Image>(theme::kAccent, Sprite::Rounded(theme::kRadius, 3));
    box.Add<DialogCard>();
    guide.overlayInstructionCntnr = box.Get<UiRect>();
    guide.overlayInstructionTxt = kit::Label(box, "Words", "", Place::Sized(0, 0), {.size = 21, .color = theme::kInk});
    guide.overlayInstructionTapPress =
        kit::Label(box, "TapToContinue", "", Place::Sized(0, 0), {.size = 18, .color = theme::kAccent});
}

TutorialGuide& BuildGuide(MapSite& map, Object& managers, GameTutorialManager& tutorial) {
    auto& guide = managers.Add<TutorialGuide>();
    Object& screen = AddRect(map.tutorial, "Guide");
    // The captain's captions lie on the same layer, and must stay above the guide.
    screen.SetSiblingIndex(0);
    guide.offers = Dock(map, HudDock::Offers);
    guide.targetPointer = BuildPointer(managers, "Pointer");
    BuildScreenMarker(guide, screen);

    guide.tutorialOverlayPanel = AddRect(screen, "Overlay").Add<Image>();
    // Its hole is the frame round the button, which has its own margin.
    guide.tutorialOverlayPanel->cutOutMargin = 0;
    guide.tutorialOverlayPanel->SetActive(false);

    guide.overlayTapPanel = AddRect(screen, "TapPanel");
    guide.overlayTapPanel->SetActive(false);
    guide.overlayTapPanel->Add<Image>(theme::kBackdrop);
    Button& tap = kit::Pressable(*guide.overlayTapPanel);
    tap.showsState = false;
    tap.keys = {Key::E, Key::Enter};
    tap.onClick.Connect(&tutorial, &GameTutorialManager::OnTutorialInstructionTapped);

    BuildHand(guide, screen);
    BuildInstructionBox(guide, screen);
    return guide;
}

void BuildPlaces(MapSite& map, Object& managers) {
    Object& places = managers.AddChild("Places");
    for (const NamedPlace& place : kFurniturePlaces) {
        places.AddChild(place.name, map.plots.rooms.at(1).At(place.position));
    }
    places.AddChild("RackPlace", map.plots.Get(PlotId::Supermarket).At(kRackPlace));

    const Vec3 firstRoom = map.plots.rooms.front().At(Vec3{0, 1.5f, 4.5f});
    auto& trigger = kit::AreaVolume(places, "FirstRoom", {firstRoom, {6, 3, 6}}).Add<TutorialTriggerDetecter>();
    trigger.areaId = "Room_1_Decor";
    trigger.taskId = "R1_Decor";
    trigger.subTaskId = "R1_Enter";
}

void BuildShipHints(MapSite& map, Object& managers) {
    auto& hints = managers.Add<EnvSpecificTutorial>();
    hints.targetPointer = BuildPointer(managers, "HintPointer");
    const auto addHint = [&](Vec3 position, std::string message) {
        Object& ring = kit::Prop(managers, "guide_ring", position, {.solid = false, .shadow = false});
        ring.SetActive(false);
        const int index = int(hints.tutorialObjects.size());
        kit::AreaVolume(ring, "Reach", {kUp, {3, 2, 3}}).Add<EnvSpecificTutorialTrigger>().envSpecificTutorialIndex =
            index;
        hints.tutorialObjects.push_back({ring, std::move(message)});
    };
    addHint(map.plots.Get(PlotId::Lobby).At(lobby::kComputer.At(Vec3{0, 0, 1.5f})),
            "The computer in the lobby runs your ship. Go and have a look.");
    addHint(map.plots.Get(PlotId::Supermarket).At(Vec3{0, 0, 3}),
            "Deliveries land in your inventory. Bring store goods to the supermarket.");
}

} // namespace

void BuildTutorial(MapSite& map, Object& managers) {
    auto& tutorial = managers.Add<GameTutorialManager>();
    tutorial.tutorialAreas = LoadTutorial(map.isBeach);
    tutorial.guide = BuildGuide(map, managers, tutorial);
    BuildPlaces(map, managers);
    if (map.isBeach) {
        BuildShipHints(map, managers);
    }
}
