// What only the ship's HUD has: the confused passenger's question, and the steering.

#include "game/cruise/ship_panels.h"

#include "content/cruise/cruise_parts.h"
#include "content/ui/hud_site.h"
#include "engine/ui/controls.h"
#include "game/player/controlsmanager.h"
#include "game/ui/ui_controller.h"

namespace {

constexpr int kAnswers = 4;

void BuildQuestion(MapSite& map, ShipPanels& panels) {
    // The dialog cannot be closed, which leaves the answers below as its way out.
    const kit::DialogParts dialog = kit::Dialog(map.dialogs, "ConfusedPersonPanel", "A passenger asks", {640, 380},
                                                {.closable = false, .icon = "🤔"});
    panels.confusedPersonPanel = dialog.object;
    Object& bubble = kit::Card(dialog.body, "Bubble", Place::Top(104), theme::kPaper);
    panels.confusedPersonQuestionText =
        kit::Label(bubble, "Question", "", Place::Fill(12), {.size = 24, .color = theme::kInk});
    // The height fits two rows of 64 with a gap of 16, and two columns of 288 take 592 of the
    // dialog's 640. More than four answers would need more height.
    Object& answers = kit::Grid(dialog.body, "Answers", Place::Bottom(144), {288, 64}, 16);
    for (int i = 0; i < kAnswers; ++i) {
        Button& answer = kit::TextButton(answers, fmt::format("Answer{}", i), "", Place::Sized(288, 48), theme::kQuiet);
        // Labels are added in the order of the loop, so a label's index here is the same number
        // that its button passes to AnswerConfusedPerson.
        panels.choicesTexts.push_back(answer.GetObject().Find("Label")->Get<Text>());
        // Counts on the digit keys being consecutive in the enum: the last answer, i = 3, gets
        // Digit4.
        kit::BindKey(answer, Key(int(Key::Digit1) + i));
        answer.onClick.Connect(&panels, [&panels, i] { panels.AnswerConfusedPerson(i); });
    }
}

void BuildSteering(MapSite& map, ShipPanels& panels) {
    // H is also the key of the exit button below, so one key leads to the helm and back.
    Button& ride = kit::HudButton(Dock(map, HudDock::Actions), "RideCruiseButton", "🧭", "Steer", Key::H).button;
    ride.onClick.Connect(&panels, &ShipPanels::SwitchToCruiseControls);
    panels.rideCruiseButton = Hidden(ride);

    Object& controls = Hidden(AddRect(map.hud, "CruiseControls"));
    panels.characterControls = WalkingControls(map);
    // Kept beside the walking controls, so that the panel has both sets at hand when it switches
    // between them.
    panels.curiseControls = controls;

    Object& area = AddRect(controls, "SteeringStick", at::BottomLeft(40, 70, 220, 220));
    Object& base = kit::Disc(area, "Base", Place::Sized(170, 170), theme::kGlass).GetObject();
    auto& stick = area.Add<Joystick>();
    stick.background = base.Get<UiRect>();
    Object& knob = kit::Disc(base, "Handle", Place::Sized(84, 84), theme::kPaper).GetObject();
    kit::Icon(knob, "Icon", "⚓", Place::Fill(18));
    // The handle is a child of the base disc, so its position is measured within the disc it moves
    // over.
    stick.handle = knob.Get<UiRect>();
    stick.alwaysShown = true;
    map.Find<Controlsmanager>().cruiseControls = stick;
    kit::OnlyWithKeys(
        kit::Label(controls, "Hint", "Steer with W A S D", at::BottomLeft(40, 56, 220, 28), {.outline = true})
            .GetObject());

    Button& exit = kit::TextButton(controls, "ExitCruiseButton", "Back on deck", at::BottomRight(40, 40, 220, 56));
    kit::BindKey(exit, Key::H);
    exit.onClick.Connect(&panels, &ShipPanels::SwitchToCharacterControls);
}

} // namespace

void BuildShipPanels(MapSite& map, Object& managers) {
    // Added first, as both builders below fill in its fields and connect their buttons to it.
    auto& panels = managers.Add<ShipPanels>();
    // The ride button waits for the map's data, which says whether the tutorial has earned it.
    map.Find<UIController>().filled.Connect(&panels, &ShipPanels::Begin);
    BuildQuestion(map, panels);
    BuildSteering(map, panels);
}
