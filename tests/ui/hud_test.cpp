// What holds across the whole HUD, and the panels that no story opens.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "content/kit/widgets.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_rect.h"
#include "game/retail/counter_panel.h"
#include "game/ui/cctv_view_panel.h"
#include "game/ui/clear_of_labels.h"
#include "game/ui/hud_messages.h"
#include "game/ui/status_bar.h"
#include "game/ui/tabbed_page.h"
#include "game/ui/toast_placement.h"
#include "game/ui/ui_controller.h"
#include "support/player.h"
#include "support/screen_watch.h"

namespace {

/// The controls that have keys and can be on the screen while the player walks about. Esc is left out: it goes to
/// whatever is on top.
std::multimap<Key, const Object*> KeysWhileWalking() {
    const Object& firstPerson = *UIController::instance->fpsModePanel;
    const Object& panels = *CounterPanel::instance->counterModePanel->Parent();
    std::multimap<Key, const Object*> keys;
    for (const Object* layer : {&firstPerson, &panels}) {
        for (const Control* control : layer->GetAllInChildren<Control>(Search::All)) {
            for (const Key key : control->keys) {
                if (key != Key::Escape && key != Key::MouseLeft && !control->GetObject().GetInParent<FreeCursor>()) {
                    keys.emplace(key, &control->GetObject());
                }
            }
        }
    }
    return keys;
}

class Keys : public testing::TestWithParam<std::string> {};

TEST_P(Keys, AreSharedOnlyByButtonsThatTakeTurnsAndThePausePanelListsThem) {
    // The rules show one of each set at a time; every offer's button is "Watch", and only one thing is aimed at. The
    // decor button shows in a room and the cook button at the cafe's burger machine, never both.
    const std::set<std::set<std::string>> takingTurns = {
        {"ThrowButton", "PutAwayButton"},
        {"DecorButton", "CookButton"},
        {"ComputerButton", "ComputerButtonTutorial"},
        {"InventoryButton", "InventoryButtonTutorial", "OpenInventory"},
        {"Watch"}};
    Player player = Player::FromSave(GetParam());
    player.Tap(Key::Escape).WaitToSee("PausePanel");
    std::string listed = " 2 3 4 5 ";
    const Rect list = player.Find("PausePanel/Keys").Get<UiRect>()->ScreenRect();
    for (const Object* cap : player.Find("PausePanel").FindAll("Names")) {
        listed += cap->Get<Text>()->text + " ";
        // Every line within the list, however many the map has.
        const Rect line = cap->Parent()->Parent()->Get<UiRect>()->ScreenRect();
        EXPECT_TRUE(list.Contains(line.min) && list.Contains(line.max)) << cap->Get<Text>()->text;
    }

    const auto keys = KeysWhileWalking();
    ASSERT_GT(keys.size(), 20u);
    for (const auto& [key, button] : keys) {
        SCOPED_TRACE(button->Path());
        std::set<std::string> sharers;
        for (auto [other, end] = keys.equal_range(key); other != end; ++other) {
            sharers.insert(other->second->name);
        }
        EXPECT_TRUE(keys.count(key) == 1 || takingTurns.contains(sharers));
        if (button->IsWithin(*UIController::instance->fpsModePanel)) {
            EXPECT_TRUE(Contains(listed, " " + Input::KeyName(key) + " "));
        }
    }
}

TEST(MiniInventory, EscClosesTheBarBeforeItPauses) {
    Player player = Player::FromSave("desert_after_tutorial");
    player.Tap(Key::I).WaitToSee("MiniInventory", 2);
    player.Tap(Key::Escape).Wait(1);
    EXPECT_FALSE(player.Sees("MiniInventory"));
    EXPECT_FALSE(player.Sees("PausePanel"));
    player.Tap(Key::Escape).WaitToSee("PausePanel");
}

INSTANTIATE_TEST_SUITE_P(OnBothMaps, Keys, testing::Values("desert_after_tutorial", "beach_after_tutorial"),
                         [](const auto& test) { return test.param; });

class TwoHalls : public Component, public IScreenCameras {
public:
    bool isFirstScreenUnlocked() const override { return true; }
    void OnCCTVViewOpened() override {}
    bool ShowCCTVView(int screenId) override {
        shown = screenId < 2 ? screenId : shown;
        return shown == screenId;
    }
    void CloseCCTVView() override { shown = -1; }

    int shown = -1;
};

TEST(CctvView, NeedsAHallAndMarksOnlyTheScreenThatIsShown) {
    Player player = Player::FromSave("beach_after_tutorial");
    CctvViewPanel& view = *UIController::instance->cctvView;
    view.OpenCCTVCameraView();
    EXPECT_EQ(player.Toast(), "Unlock Your Cinema Hall First!");
    EXPECT_TRUE(player.Sees("FirstPerson"));

    TwoHalls& halls = view.GetObject().Add<TwoHalls>();
    view.cameras = view.Get<IScreenCameras>();
    view.EnableCCTVTutorialPanel(true);
    player.Press("CctvTutorialPanel/Next");
    EXPECT_EQ(halls.shown, 0);
    EXPECT_FALSE(player.Sees("FirstPerson"));
    player.Press("Screen1").Press("Screen5").Picture("hud_cctv_view");
    const TabLook& second = *view.cctvswitchButtons[1];
    EXPECT_EQ(second.background->color, second.backgroundColors[true]);
    EXPECT_FALSE(player.Wait(3).Sees("Recording"));

    player.Tap(Key::Escape);
    EXPECT_EQ(halls.shown, -1);
    EXPECT_TRUE(player.Sees("FirstPerson"));
}

// The HUD's notices make way for the tutorial's hand beside the buttons, and for nothing once it is gone; a dialog's
// card, whose backdrop shades them, moves them not at all.
TEST(Notices, MakeWayForTheTutorialsHandButNotForADialogsCard) {
    Object* screen = nullptr;
    Player player = Player::InScene([&](Object& root) { screen = &AddCanvas(root, "Screen"); });
    Object& column = kit::Column(*screen, "Notices", at::TopRight(100, 84, 290, 420), 8, Anchor::kTopRight);
    column.Add<ClearOfDialogs>().amongToasts = false;
    const Rect home = kit::Card(column, "Plate", Place::Sized(290, 60)).Get<UiRect>()->ScreenRect();
    Object& hand = kit::Card(*screen, "Hand", at::TopRight(80, 90, 68, 68));
    DialogCard& card = hand.Add<DialogCard>();
    const auto plate = [&] { return player.Frames(2).Find("Notices/Plate").Get<UiRect>()->ScreenRect(); };

    const Rect moved = plate();
    const Rect over = hand.Get<UiRect>()->ScreenRect();
    EXPECT_TRUE(moved.max.y <= over.min.y || over.max.y <= moved.min.y) << "the plate lies under the hand";
    EXPECT_EQ(moved.min.x, home.min.x) << "only up or down";
    card.shadesWhatIsUnder = true;
    EXPECT_EQ(plate().min, home.min);
    card.shadesWhatIsUnder = false;
    ASSERT_NE(plate().min, home.min);
    hand.SetActive(false);
    EXPECT_EQ(plate().min, home.min);
}

TEST(Toast, ANewerMessageKeepsItsFullTime) {
    Player player = Player::FromSave("desert_after_tutorial");
    UIController::instance->DisplayInstructions("Drop Item");
    player.Wait(2.5f);
    UIController::instance->DisplayInstructions("Tool In Hand Already!");
    EXPECT_EQ(player.Wait(1).Toast(), "Tool In Hand Already!");
    EXPECT_EQ(player.Wait(2.2f).Toast(), "");
}

// A long message goes on two lines between the objectives and the notices, and one that a card pushes aside leaves the
// clock in sight.
TEST(Toast, KeepsBetweenThePanelsAtTheSidesAndClearOfTheClock) {
    Player player = Player::FromSave("desert_after_tutorial");
    UIController::instance->DisplayInstructions("Congratulations! You have saved your motel from theft.");
    // Where the amount that the cash changed by shows.
    UIController::instance->statusBar->CashTextAnimation->text->GetObject().SetActive(true);
    player.Frames(2);
    const auto rectOf = [&](const char* name) { return player.Find(name).Get<UiRect>()->ScreenRect(); };
    const Rect toast = rectOf("ToastBox");
    EXPECT_GT(toast.Size().y, 60) << "on two lines";
    for (const char* side : {"Objectives/Panel", "Notices", "CashChange", "Clock"}) {
        EXPECT_FALSE(toast.Overlaps(rectOf(side))) << side;
    }

    Object& card = kit::Card(*UIController::instance->fpsModePanel, "Card", at::Top(0, 150, 600, 200));
    card.Add<DialogCard>();
    player.Frames(2);
    EXPECT_FALSE(rectOf("ToastBox").Overlaps(rectOf("Card")));
    EXPECT_FALSE(rectOf("ToastBox").Overlaps(rectOf("Clock")));
}

// Over a dialog that dims the screen, such as a reward, a message too long for one line wraps within the window rather
// than running off both sides.
TEST(Toast, OverADimmingDialogALongOneWrapsWithinTheWindow) {
    Player player = Player::FromSave("desert_after_tutorial");
    Object& card = kit::Card(*UIController::instance->fpsModePanel, "Card", at::Center(0, 0, 560, 560));
    card.Add<DialogCard>().shadesWhatIsUnder = true;
    UIController::instance->DisplayInstructions(
        "In port the businesses on board close. The next voyage opens them, and the computer's home page opens the "
        "stores, the laundry and the cafe now");
    for (const auto& [width, height] : {std::pair{1280, 720}, {960, 540}}) {
        player.Resize(width, height).Frames(3);
        const Rect words = player.Find("ToastBox/Toast").Get<UiRect>()->ScreenRect();
        EXPECT_TRUE(words.min.x >= 0 && words.max.x <= Screen::Size().x && words.min.y >= 0 &&
                    words.max.y <= Screen::Size().y)
            << width << "x" << height << ": from " << words.min.x << "," << words.min.y << " to " << words.max.x << ","
            << words.max.y;
    }
}

// Over the computer a message shows in its header, clear of the page's headings and prices.
TEST(Toast, ShowsInTheComputersHeader) {
    Player player = Player::FromSave("desert_after_tutorial");
    player.Tap(Key::Tab).Press("TabUpgrades");
    UIController::instance->DisplayInstructions("Congratulations! You have saved your motel from theft.");
    player.Frames(2);
    const Rect toast = player.Find("ToastBox").Get<UiRect>()->ScreenRect();
    EXPECT_FALSE(toast.Overlaps(player.Find("Computer/Pages").Get<UiRect>()->ScreenRect()));
    for (const char* header : {"Computer/Header/BusinessName", "Computer/Header/FundsBox"}) {
        EXPECT_FALSE(toast.Overlaps(player.Find(header).Get<UiRect>()->ScreenRect())) << header;
    }
}

// The watch fails a story on a toast over words, and on nothing once the toast is clear.
TEST(ScreenWatch, SeesAToastOverWords) {
    Player player = Player::FromSave("desert_after_tutorial");
    ScreenWatch watch(player);
    const auto faultsSeen = [&watch] {
        testing::TestPartResultArray failures;
        {
            const testing::ScopedFakeTestPartResultReporter reporter(
                testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
            watch.Check();
        }
        return failures.size() > 0 ? std::string(failures.GetTestPartResult(0).message()) : "";
    };
    UIController::instance->DisplayInstructions("Drop Item");
    player.Frames(2);
    EXPECT_EQ(faultsSeen(), "");
    // Put by hand over words of the HUD that nothing keeps it clear of.
    const Text& words =
        kit::Label(*UIController::instance->fpsModePanel, "Words", "Reception", at::Center(0, 0, 200, 40));
    player.Find("ToastBox").Get<UiRect>()->MoveToScreenPoint(words.Get<UiRect>()->ScreenRect().Center());
    player.Frames(2);
    const std::string seen = faultsSeen();
    EXPECT_NE(seen.find("ToastBox lies over the words"), std::string::npos) << seen;
    EXPECT_NE(seen.find("FirstPerson/Words"), std::string::npos) << seen;
}

// A bubble over something far off steps from under a part of the HUD that the player must see, by little, and goes
// back once the part has gone.
TEST(Bubble, StepsOutFromUnderThePartsOfTheHudKeptInSight) {
    Player player = Player::FromSave("desert_after_tutorial");
    const Camera& camera = *Camera::Main();
    const Object& eye = camera.GetObject();
    Object& bubble = AddWorldCanvas(Scene::Create("Far"), "Bubble",
                                    eye.Position() + eye.Forward() * 20.0f + eye.Right() * 4.0f, {0.8f, 0.8f});
    bubble.Get<Canvas>()->faceCamera = true;
    bubble.Add<ClearOfHud>();
    const Vec2 home(camera.WorldToScreen(bubble.Position()));
    Object& part = kit::Card(*UIController::instance->fpsModePanel, "Part", at::Center(0, 0, 120, 120));
    part.Get<UiRect>()->MoveToScreenPoint(home);
    part.Add<KeptInSight>();
    const auto seen = [&] {
        const Vec2 at(camera.WorldToScreen(player.Frames(2).Find("Far/Bubble").Position()));
        const float half =
            0.4f * bubble.WorldScale().x * (camera.WorldToScreen(bubble.Position() + eye.Right()).x - at.x);
        return Rect{at - half, at + half};
    };
    const Rect moved = seen();
    const Rect covered = part.Get<UiRect>()->ScreenRect();
    EXPECT_FALSE(moved.Overlaps(covered));
    EXPECT_LT(Length(moved.Center() - home), covered.Size().x) << "to the nearest side";
    part.SetActive(false);
    EXPECT_LT(Length(seen().Center() - home), 1);
    // Stepped aside again, it goes back to its place once what it hangs over moves it from under the part, although
    // the camera and the HUD stand still.
    part.SetActive(true);
    ASSERT_GT(Length(seen().Center() - home), 1);
    // Put out while stepped aside, it comes out at home when next shown, however often that is.
    for (int time = 0; time < 2; ++time) {
        bubble.SetActive(false);
        part.SetActive(false);
        bubble.SetActive(true);
        EXPECT_LT(Length(seen().Center() - home), 1) << "shown again, time " << time;
        part.SetActive(true);
        ASSERT_GT(Length(seen().Center() - home), 1);
    }
    Object& far = player.Find("Far");
    far.SetPosition(far.Position() - eye.Right() * 4.0f);
    const Rect shown = seen();
    EXPECT_LT(Length(shown.Center() - Vec2(camera.WorldToScreen(bubble.Get<ClearOfHud>()->HomePosition()))), 1);
}

// Stepped from under a part of the HUD, a bubble comes nearer the eye along the line to where it shows, drawn as much
// smaller, so that it shows just as it would at its own depth, beside the part, but in front of what stands by its own
// place, as the head of the one it hangs over or the end of a wall: at its own depth, they were drawn over it.
TEST(Bubble, SteppedAsideComesNearerTheEyeAndShowsTheSame) {
    Player player = Player::FromSave("desert_after_tutorial");
    const Camera& camera = *Camera::Main();
    const Object& eye = camera.GetObject();
    constexpr Vec2 kSize{0.6f, 0.25f};
    Object& part = kit::Card(*UIController::instance->fpsModePanel, "Part", at::Center(0, 0, 120, 120));
    part.Add<KeptInSight>();
    // Where the window shows a plate of this size standing there, drawn at this scale.
    const auto shownAt = [&](Vec3 at, float scale) {
        const Vec2 middle(camera.WorldToScreen(at));
        const Vec2 perMetre(Length(Vec2(camera.WorldToScreen(at + eye.Right())) - middle),
                            Length(Vec2(camera.WorldToScreen(at + eye.Up())) - middle));
        const Vec2 half = kSize / 2.0f * scale * perMetre;
        return Rect{middle - half, middle + half};
    };
    const struct {
        float ahead;
        float nearer; // How much nearer the eye it stands, stepped aside: at most half the way.
    } cases[] = {{20, 1.5f}, {2.5f, 1.25f}};
    for (const auto& [ahead, nearer] : cases) {
        SCOPED_TRACE(testing::Message() << ahead << " m ahead");
        Object& holder = Scene::Create("Far");
        Object& bubble =
            AddWorldCanvas(holder, "Bubble", eye.Position() + eye.Forward() * ahead + eye.Right() * (ahead / 5), kSize);
        bubble.Get<Canvas>()->faceCamera = true;
        bubble.Add<ClearOfHud>();
        const Vec3 home = bubble.Position();
        const Rect atHome = shownAt(home, 1);
        part.Get<UiRect>()->MoveToScreenPoint(atHome.Center());
        player.Frames(3);
        const Rect window{{}, Screen::Size()};
        const std::optional<Vec2> step =
            LeastStepClear(atHome, KeptInSight::DrawnRects(), window, 6 * Canvas::ScreenScale());
        ASSERT_TRUE(step && *step != Vec2(0)) << "it has room to step aside";
        ASSERT_TRUE(bubble.Get<Canvas>()->IsEnabled());
        const Rect shown = shownAt(bubble.Position(), bubble.WorldScale().x);
        EXPECT_LT(Length(shown.min - (atHome.min + *step)), 0.5f) << "where it shows";
        EXPECT_LT(Length(shown.max - (atHome.max + *step)), 0.5f) << "where it shows";
        EXPECT_NEAR(camera.WorldToScreen(bubble.Position()).z, camera.WorldToScreen(home).z - nearer, 0.01f);
        // Back from under the part, it stands in its place again, as large as it was.
        part.SetActive(false);
        player.Frames(2);
        EXPECT_LT(Distance(bubble.Position(), home), 1e-3f);
        EXPECT_EQ(bubble.LocalScale(), Vec3(1));
        part.SetActive(true);
        holder.Destroy();
    }
}

// A label takes the least step that leaves it clear of every part of the HUD and inside the window: between two
// parts with too little room, past both, where stepping off the one alone would put it under the other.
TEST(Label, StepsTheLeastWayClearOfEveryPart) {
    const Rect window{{0, 0}, {1280, 720}};
    const Rect level{{16, 656}, {306, 704}};
    const Rect objectives{{16, 562}, {346, 636}};
    const Rect parts[] = {level, objectives};
    constexpr float kGap = 6;
    const struct {
        const char* where;
        Rect label;
        std::optional<Vec2> step;
    } cases[] = {
        {"clear of both", {{400, 600}, {440, 620}}, Vec2(0)},
        {"under the level's bar, up to the window's top", {{100, 690}, {140, 700}}, Vec2(0, 704 + kGap - 690)},
        {"between them, too tall for the room", {{290, 631}, {330, 661}}, Vec2(306 + kGap - 290, 636 + kGap - 631)},
        {"wider than the window", {{-10, 600}, {1300, 610}}, std::nullopt},
    };
    for (const auto& [where, label, step] : cases) {
        EXPECT_EQ(LeastStepClear(label, parts, window, kGap), step) << where;
    }
}

// Of two labels one behind the other, the farther fades out, and back in once the nearer has gone; one beside them
// stays as it is.
TEST(Label, GivesWayToANearerOneOverItUntilItIsClear) {
    Player player = Player::FromSave("desert_after_tutorial");
    const Object& eye = Camera::Main()->GetObject();
    const auto label = [&](std::string_view name, float ahead, float right) -> const Fade& {
        Object& plate = AddWorldCanvas(Scene::Create(name), "Label",
                                       eye.Position() + eye.Forward() * ahead + eye.Right() * right, {1.0f, 0.4f});
        plate.Get<Canvas>()->faceCamera = true;
        plate.Add<ClearOfLabels>();
        return *plate.Get<Fade>();
    };
    const Fade& near = label("Near", 4, 0);
    const Fade& far = label("Far", 8, 0.3f);
    const Fade& beside = label("Beside", 8, 3);
    player.Wait(1);
    EXPECT_EQ(near.alpha, 1);
    EXPECT_EQ(far.alpha, 0);
    EXPECT_EQ(beside.alpha, 1);
    player.Find("Near").SetActive(false);
    player.Wait(1);
    EXPECT_EQ(far.alpha, 1);
}

TEST(HoverLabel, AHintWithoutAPictureLeavesTheIconAsItWas) {
    Player player = Player::FromSave("desert_after_tutorial");
    UIController& hud = *UIController::instance;
    const HudMessages& messages = *hud.messages;
    hud.DisplayHoverObjectName("Washer Gun!", true, HoverInstructionType::Warning);
    const auto past = HoverInstructionType(messages.hoverInsImgs.size());
    hud.DisplayHoverObjectName("Tap To Pick Washer Gun", true, past);
    EXPECT_TRUE(player.Reads("Tap To Pick Washer Gun"));
    EXPECT_TRUE(messages.hoverIcon->IsActive());
    EXPECT_EQ(messages.hoverIcon->sprite, messages.hoverInsImgs.at(int(HoverInstructionType::Warning)));
    hud.DisplayHoverObjectName("", false, HoverInstructionType::Unknown);
    EXPECT_FALSE(messages.hoverIcon->IsActive());
}

/// The warning sign stands beside what is refused or wrong, not beside the player's next step.
TEST(HoverLabel, TheWarningSignIsKeptForWhatIsRefused) {
    Player player = Player::FromSave("desert_after_tutorial");
    UIController& hud = *UIController::instance;
    const HudMessages& messages = *hud.messages;
    const struct {
        const char* prompt;
        HoverInstructionType shown;
    } cases[] = {
        {"Tap to Place Bucket In Rack", HoverInstructionType::General},
        {"Tap To Place Fuel Nozzle!", HoverInstructionType::General},
        {"Stop Fueling", HoverInstructionType::General},
        {"This Shelf Is Full", HoverInstructionType::Warning},
        {"Stop Fueling From Fuel Machine First", HoverInstructionType::Warning},
        {"Area Locked!", HoverInstructionType::Warning},
    };
    for (const auto& [prompt, shown] : cases) {
        hud.DisplayHoverObjectName(prompt, true, HoverInstructionType::Warning);
        EXPECT_EQ(messages.hoverIcon->sprite, messages.hoverInsImgs.at(int(shown))) << prompt;
    }
}

} // namespace
