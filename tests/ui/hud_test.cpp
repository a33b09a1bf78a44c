// What holds across the whole HUD, and the panels that no story opens.

#include <gtest/gtest.h>

#include <set>

#include "engine/ui/controls.h"
#include "game/retail/counter_panel.h"
#include "game/ui/cctv_view_panel.h"
#include "game/ui/tabbed_page.h"
#include "game/ui/ui_controller.h"
#include "support/player.h"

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
    for (const Object* cap : player.Find("PausePanel").FindAll("Names")) {
        listed += cap->Get<Text>()->text + " ";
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

TEST(Toast, ANewerMessageKeepsItsFullTime) {
    Player player = Player::FromSave("desert_after_tutorial");
    UIController::instance->DisplayInstructions("Drop Item");
    player.Wait(2.5f);
    UIController::instance->DisplayInstructions("Tool In Hand Already!");
    EXPECT_EQ(player.Wait(1).Toast(), "Tool In Hand Already!");
    EXPECT_EQ(player.Wait(2.2f).Toast(), "");
}

} // namespace
