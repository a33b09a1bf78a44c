/*
 * Checks how the interface lays itself out, routes input and sets type, by building small object
 * trees and comparing what comes back with figures worked out by hand. The interface tests share a
 * fixture: events go in through Input::Push, engine.Step takes them up, and the effect is read
 * from rectangles, component state or a common click count. The typesetting tests build no engine
 * and work on Text, the Fit of its block and the shared fonts. Those that switch the static
 * Text::numerals set it back to Western before they end, since the value outlives the test.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/engine.h"
#include "engine/ui/type/text_block.h"
#include "engine/ui/ui_inputs.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_tree.h"

namespace {

class Interface : public testing::Test {
protected:
    // Steps the engine after each event, so a press and its release fall in separate frames. Tests
    // that need several events in one frame push them by hand and step once.
    void Send(std::initializer_list<InputEvent> events) {
        for (const InputEvent& event : events) {
            Input::Push(event);
            engine.Step();
        }
    }
    void MoveTo(Vec2 point) { Send({{.type = InputEvent::Type::MouseMove, .position = point}}); }
    void Down(Key key) { Send({{InputEvent::Type::KeyDown, key}}); }
    void Up(Key key) { Send({{InputEvent::Type::KeyUp, key}}); }
    void Tap(Key key) { Send({{InputEvent::Type::KeyDown, key}, {InputEvent::Type::KeyUp, key}}); }
    // Aims at the object's centre as it stands at the call, so anything that moves the object,
    // such as CenterOn, has to come before. Whatever lies on top at that point gets the press,
    // which need not be the object.
    void Click(const Object& object) {
        MoveTo(RectOf(object).Center());
        Tap(Key::MouseLeft);
    }
    // Tests read this right after changing the tree, with no step between, so the rectangle has to
    // follow a change at once.
    static Rect RectOf(const Object& object) { return object.Get<UiRect>()->ScreenRect(); }

    // Buttons made here all add to the same count, so a test sees how many clicks landed but not
    // on which button.
    Button& AddCountedButton(Object& parent, Place place) {
        Button& button = AddRect(parent, "Button", place).Add<Button>();
        button.onClick.Connect(&button, [this] { ++clicks; });
        return button;
    }

    // Members are built in the order they are declared: the engine stands before the canvas is
    // added to the scene's root.
    Engine engine;
    Object& screen = AddCanvas(Scene::Root(), "Screen");
    int clicks = 0;
};

TEST_F(Interface, ARowSharesItsRoomAndSkipsHiddenChildren) {
    Object& row = AddRect(screen, "Row", Place::At(Anchor::kBottomLeft, {100, 100}, {400, 50}));
    // The padding of 5 leaves room from (105, 105) to (495, 145), with gaps of 10 between the
    // children.
    row.Add<Layout>(Layout::Kind::Row, 10, Margins::All(5));
    Object& fixed = AddRect(row, "Fixed", Place::Sized(80, 0));
    Object& hidden = AddRect(row, "Hidden", Place::Sized(50, 0));
    Object& rest = AddRect(row, "Rest", Place::Flex());
    // Were it still counted, it would take 50 and one more gap of 10, and Rest would start at 255
    // instead of 195.
    hidden.SetActive(false);

    // Fixed runs from 105 to 185; after the gap, Rest begins at 195 and stretches to the inner
    // edge at 495.
    EXPECT_EQ(RectOf(fixed).min, Vec2(105, 105));
    EXPECT_EQ(RectOf(rest).min, Vec2(195, 105));
    EXPECT_EQ(RectOf(rest).max, Vec2(495, 145));

    // A window twice as large doubles the scale of the canvas: 495 becomes 990 and 145 becomes
    // 290.
    Screen::SetSize({2560, 1440});
    EXPECT_EQ(RectOf(rest).max, Vec2(990, 290));
}

TEST_F(Interface, AMirroredPanelLaysItselfOutFromTheRightAndItsSliderFollows) {
    Object& panel = AddRect(screen, "Panel", Place::At(Anchor::kBottomLeft, {100, 100}, {400, 100}));
    Object& row = AddRect(panel, "Row", Place::Top(50));
    row.Add<Layout>(Layout::Kind::Row, 10);
    Object& first = AddRect(row, "First", Place::Sized(80, 0));
    Object& second = AddRect(row, "Second", Place::Sized(80, 0));
    Object& corner = AddRect(panel, "Corner", Place::At(Anchor::kBottomLeft, {0, 0}, {40, 40}));
    Object& track = AddRect(panel, "Track", Place::At(Anchor::kBottomRight, {-50, 0}, {200, 20}));
    Slider& slider = track.Add<Slider>();
    slider.handle = AddRect(track, "Handle", Place::Sized(10, 10)).Get<UiRect>();
    // Taken before the panel is mirrored. The track ends 50 inside the panel's right edge at 500,
    // so it spans 250 to 450, and reflected within the panel it has to start at 100 + 500 - 450 =
    // 150.
    const Rect trackBefore = RectOf(track);

    // Set on the panel alone, yet it has to reach what the panel holds: the order inside the row,
    // the anchors of Corner and Track, and the direction of the slider.
    panel.Get<UiRect>()->mirrored = true;
    EXPECT_GT(RectOf(first).min.x, RectOf(second).min.x) << "the row reads from the right";
    EXPECT_EQ(RectOf(corner).max.x, 500) << "what stood at the left edge stands at the right";
    EXPECT_EQ(RectOf(track).min.x, 100 + 500 - trackBefore.max.x);
    // Pressed near its left end, which now stands for its top, the slider is nearly full.
    const Vec2 press{RectOf(track).min.x + 20, RectOf(track).Center().y};
    MoveTo(press);
    Tap(Key::MouseLeft);
    // The press is 20 into a track of 200, which is 0.1 from the left and so 0.9 from the mirrored
    // start.
    EXPECT_NEAR(slider.GetValue(), 0.9f, 0.01f);
    EXPECT_NEAR(RectOf(slider.handle->GetObject()).Center().x, press.x, 1) << "the handle is where it was pressed";
}

// A card that sizes itself to its words is laid out again only when something that its place comes from changes, and
// each such thing is noticed.
TEST_F(Interface, WhatALayoutReadTellsWhenItsResultWouldChange) {
    // References to the parts of one card, so that each change can reach what it needs. Once a
    // change has destroyed the words, that reference must not be used; the loop reads only the
    // column from then on.
    struct Card {
        Object& panel;
        Object& column;
        Text& words;
        Object& aside;
    };
    const auto build = [&](std::string_view name) {
        Object& panel = AddRect(screen, name, Place::At(Anchor::kTopLeft, {10, -10}, {300, 0}));
        Object& column = AddRect(panel, "Column", Place::At(Anchor::kTopLeft, {}, {300, 0}));
        // The column takes its height from its rows, so its rectangle depends on the text and its
        // size as well as on its place.
        column.Add<Layout>(Layout::Kind::Column, 4).fitHeight = true;
        Text& words = AddRect(column, "Words", Place::Sized(0, 0)).Add<Text>("Serve two guests", 17.0f);
        // The column's second child, which two of the changes reach as Child(1). It starts hidden,
        // so both showing it and moving it ahead of the words have to be noticed.
        AddRect(column, "Hidden", Place::Sized(0, 20)).SetActive(false);
        // Neither a parent nor a child of the column, so moving it must go unnoticed. The change
        // named "parent" later hangs the column under it.
        Object& aside = AddRect(screen, "Aside", Place::Sized(50, 50));
        return Card{panel, column, words, aside};
    };
    const struct {
        std::string_view change;
        std::function<void(Card&)> make;
    } cases[] = {
        {"words", [](Card& card) { card.words.text = "Serve three guests and clean two rooms"; }},
        {"type size", [](Card& card) { card.words.size = 30; }},
        {"a row added", [](Card& card) { AddRect(card.column, "Row", Place::Sized(0, 20)); }},
        {"a row hidden", [](Card& card) { card.words.GetObject().SetActive(false); }},
        {"words switched off", [](Card& card) { card.words.SetEnabled(false); }},
        {"spacing", [](Card& card) { card.column.Get<Layout>()->spacing = 10; }},
        {"place", [](Card& card) { card.panel.Get<UiRect>()->place.offset.x = 40; }},
        {"scale", [](Card& card) { card.panel.SetLocalScale(0.5f); }},
        {"turn", [](Card& card) { card.panel.SetLocalEuler(Vec3(0, 0, 10)); }},
        {"parent", [](Card& card) { card.column.SetParent(card.aside, Keep::Local); }},
        {"a row put first", [](Card& card) { card.column.Child(1).SetSiblingIndex(0); }},
        {"a hidden row shown", [](Card& card) { card.column.Child(1).SetActive(true); }},
        {"a row destroyed", [](Card& card) { card.words.GetObject().Destroy(); }},
        {"a layout added", [](Card& card) { card.panel.Add<Layout>(Layout::Kind::Row); }},
        {"window",
         [](Card&) {
             Screen::SetSize({1920, 1080});
         }},
    };
    for (const auto& [change, make] : cases) {
        // The last change alters the window, which the fixture's canvas shares, so each round sets
        // the same size first.
        Screen::SetSize({1280, 720});
        Card card = build(change);
        UiInputs inputs;
        EXPECT_TRUE(inputs.Changed()) << "before it is first laid out";
        Rect laidOut;
        // The readings are gathered while the callback runs, so the rectangle has to be asked for
        // inside it.
        inputs.Record([&] { laidOut = card.column.Get<UiRect>()->ScreenRect(); });
        EXPECT_FALSE(inputs.Changed()) << change;
        card.aside.Get<UiRect>()->place.offset = {200, 200};
        EXPECT_FALSE(inputs.Changed()) << "what it was not laid out from, before the " << change;
        make(card);
        EXPECT_TRUE(inputs.Changed()) << change;
        // A second recording has to take the place of the first: the same object reports no change
        // again, measured against the new state.
        inputs.Record([&] { laidOut = card.column.Get<UiRect>()->ScreenRect(); });
        EXPECT_FALSE(inputs.Changed()) << "laid out again after the " << change;
    }
}

TEST_F(Interface, WhateverLiesOnTopTakesPressesAndKeys) {
    Button& button = AddCountedButton(screen, Place::Sized(200, 60));
    button.keys = {Key::E};
    // Wholly transparent, so it is blocksPresses and not anything drawn that stops the press.
    Image& overlay = AddRect(screen, "Overlay").Add<Image>(Color().WithAlpha(0));
    overlay.blocksPresses = true;
    Click(button.GetObject());
    Tap(Key::E);
    EXPECT_EQ(clicks, 0);

    // The cut-out lets through both the pointer and the key bound to the button, so one click and
    // one tap bring the count from 0 to 2.
    overlay.cutOut = button.Get<UiRect>();
    Click(button.GetObject());
    Tap(Key::E);
    EXPECT_EQ(clicks, 2);

    // Hidden between press and release, the button has to drop its pressed state, and the late
    // release must not count as a third click.
    Down(Key::E);
    button.SetActive(false);
    Up(Key::E);
    EXPECT_FALSE(button.IsPressed());
    EXPECT_EQ(clicks, 2);
}

TEST_F(Interface, TheTreeForHitsLeavesOutOnlyWhatNoPressCouldReach) {
    // A column of words with a button among them, beside a panel of words alone, under a blocking card in a
    // corner; a hidden button and another canvas, which neither tree lays out here.
    Object& column = AddRect(screen, "Column", Place::At(Anchor::kBottomLeft, {50, 50}, {300, 400}));
    column.Add<Layout>(Layout::Kind::Column, 10);
    for (const char* name : {"Title", "Line"}) {
        AddRect(column, name, Place::Sized(0, 40)).Add<Text>(name);
    }
    // Stands below two rows of words in the column. The smaller tree may leave words out, but that
    // must not shift the button in this box.
    Object& box = AddRect(column, "Box", Place::Sized(0, 80));
    AddRect(box, "Caption", Place::Fill(0)).Add<Text>("Caption");
    AddCountedButton(box, Place::Sized(100, 40));
    AddCountedButton(column, Place::Sized(0, 40)).SetActive(false);
    Object& words = AddRect(screen, "Words", Place::At(Anchor::kBottomLeft, {400, 50}, {300, 400}));
    AddRect(words, "More", Place::Fill(0)).Add<Text>("Nothing to press");
    // Reaches up to (120, 120) and so covers the lower left part of the column, which starts at
    // (50, 50). It is no control, but it changes what a press there reaches.
    AddRect(screen, "Card", Place::At(Anchor::kBottomLeft, {0, 0}, {120, 120})).Add<Image>(Color()).blocksPresses =
        true;
    AddCanvas(column, "Inner");
    // A mirrored panel of words with a scrolled list of one button, which lie without a layout.
    Object& panel = AddRect(screen, "Panel", Place::At(Anchor::kBottomLeft, {450, 300}, {300, 150}));
    panel.Get<UiRect>()->mirrored = true;
    AddRect(panel, "Note", Place::Fill(0)).Add<Text>("Words");
    Object& rows = AddRect(panel, "Rows", Place::At(Anchor::kTopLeft, {10, -10}, {120, 300}));
    AddCountedButton(rows, Place::At(Anchor::kTopLeft, {0, -60}, {100, 40}));
    ScrollView& list = panel.Add<ScrollView>();
    list.content = rows.Get<UiRect>();
    engine.Step();
    // Moves the button away from where its place alone would put it, so both trees have to take
    // the scrolling into account.
    list.ScrollBy(40);

    const UiTree all = UiTree::OfScreen();
    const UiTree hits = UiTree::OfScreen(UiTree::Purpose::Hits);
    // Guards the comparisons below: if the tree for hits simply held everything, equal answers
    // would prove nothing.
    EXPECT_LT(hits.Nodes().size(), all.Nodes().size());
    EXPECT_TRUE(all.Find(words));
    EXPECT_FALSE(hits.Find(words));
    // A grid of 40 by 25 points, 20 apart. It takes in the column, the words, the card and the
    // panel, whose far corner is at (750, 450).
    for (float x = 0; x < 800; x += 20) {
        for (float y = 0; y < 500; y += 20) {
            EXPECT_EQ(hits.HitTest({x, y}), all.HitTest({x, y})) << x << ", " << y;
        }
    }
    // The grid may step over a detail between its points, so each control of the full tree is also
    // looked up by itself.
    for (const UiNode& node : all.Nodes()) {
        if (node.parts.control) {
            ASSERT_TRUE(hits.Find(*node.parts.object));
            EXPECT_EQ(hits.ReachablePoint(*hits.Find(*node.parts.object)), all.ReachablePoint(node));
        }
    }
}

TEST_F(Interface, TheTreeAroundSomeObjectsFindsThemAsTheWholeScreensDoes) {
    // A faded, masked and mirrored panel holding a scrolled list and a column of words; a hidden box, and a canvas of
    // its own inside the panel.
    Object& panel = AddRect(screen, "Panel", Place::At(Anchor::kBottomLeft, {100, 100}, {400, 300}));
    panel.Get<UiRect>()->mirrored = true;
    panel.Add<Fade>(0.5f);
    panel.Add<Mask>();
    Object& rows = AddRect(panel, "Rows", Place::At(Anchor::kTopLeft, {10, -10}, {150, 500}));
    AddCountedButton(rows, Place::At(Anchor::kTopLeft, {0, -60}, {100, 40}));
    ScrollView& list = panel.Add<ScrollView>();
    list.content = rows.Get<UiRect>();
    Object& column = AddRect(panel, "Column", Place::At(Anchor::kTopRight, {-10, -10}, {200, 0}));
    // Where a row stands depends on the rows before it, so a tree around one row still has to
    // account for its siblings.
    column.Add<Layout>(Layout::Kind::Column, 8).fitHeight = true;
    for (const char* words : {"First", "Second line of words", "Third"}) {
        AddRect(column, words, Place::Sized(0, 30)).Add<Text>(words);
    }
    AddRect(column, "Hidden", Place::Sized(0, 30)).SetActive(false);
    AddRect(AddCanvas(panel, "Inner", 1), "Inside", Place::Sized(50, 50));
    engine.Step();
    list.ScrollBy(60);

    const UiTree whole = UiTree::OfScreen();
    // The list grows while it is walked: each object appends its children, until the whole screen
    // is in it, level by level. The loop goes by index because appending may move the storage and
    // would invalidate iterators.
    std::vector<const Object*> everything{&screen};
    for (size_t i = 0; i < everything.size(); ++i) {
        std::ranges::copy(everything[i]->ChildrenInPlace(), std::back_inserter(everything));
    }
    for (const Object* object : everything) {
        const Object* const only[] = {object};
        const UiTree around = UiTree::OfScreenAround(only);
        const UiNode* expected = whole.Find(*object);
        const UiNode* found = around.Find(*object);
        // Both trees have to miss the same objects, too. The assertion also keeps the lines below
        // from following a null expected node.
        ASSERT_EQ(bool(found), bool(expected)) << object->name;
        if (found) {
            // Alpha and clip come down from parents, here from the panel's Fade of 0.5 and its
            // Mask, so they show whether the smaller tree took the parents in.
            EXPECT_EQ(found->alpha, expected->alpha) << object->name;
            EXPECT_EQ(found->placement.size, expected->placement.size) << object->name;
            EXPECT_EQ(found->placement.toCanvas.origin, expected->placement.toCanvas.origin) << object->name;
            EXPECT_EQ(found->clip.min, expected->clip.min) << object->name;
            EXPECT_EQ(found->clip.max, expected->clip.max) << object->name;
            EXPECT_EQ(found->VisibleRect().has_value(), expected->VisibleRect().has_value()) << object->name;
        }
    }
}

TEST_F(Interface, DraggingAListScrollsItInsteadOfClicking) {
    Object& list = AddRect(screen, "List", Place::Sized(300, 200));
    list.Add<Mask>();
    Object& rows = AddRect(list, "Rows", Place::Top(0));
    rows.Add<Layout>().fitHeight = true;
    ScrollView& view = list.Add<ScrollView>();
    view.content = rows.Get<UiRect>();
    for (int i = 0; i < 4; ++i) {
        AddCountedButton(rows, Place::Sized(0, 100));
    }
    // The fourth row lies 300 to 400 below the top, wholly past the 200 that the mask shows, so no
    // point of it can be pressed.
    EXPECT_FALSE(UiSystem::ReachablePoint(rows.Child(3)));

    // Four rows of 100 in a list 200 high leave 200 to scroll, so a pull of 100 gives 0.5. The
    // rows follow the pointer, so the release is over the same button as the press, and only the
    // drag keeps it from being a click.
    MoveTo({640, 300});
    Down(Key::MouseLeft);
    MoveTo({640, 400});
    Up(Key::MouseLeft);
    EXPECT_FLOAT_EQ(view.Fraction(), 0.5f);
    EXPECT_EQ(clicks, 0);

    view.CenterOn(*rows.Child(3).Get<UiRect>());
    Click(rows.Child(3));
    EXPECT_EQ(clicks, 1);
}

TEST_F(Interface, AMirroredRowGoesOnToTheLeftUnderTheDragAndTheWheel) {
    Object& panel = AddRect(screen, "Panel", Place::Sized(300, 100));
    panel.Get<UiRect>()->mirrored = true;
    Object& strip = AddRect(panel, "Strip", Place::Fill(0));
    strip.Add<Mask>();
    Object& tabs = AddRect(strip, "Tabs", Place::Left(0));
    tabs.Add<Layout>(Layout::Kind::Row).fitWidth = true;
    ScrollView& view = strip.Add<ScrollView>();
    view.content = tabs.Get<UiRect>();
    view.horizontal = true;
    // Four tabs of 150 make 600 in a strip of 300, so 300 can scroll. Laid from the right, the
    // last tab starts out ending 150 to the left of the strip.
    for (int i = 0; i < 4; ++i) {
        AddCountedButton(tabs, Place::Sized(150, 0));
    }
    ASSERT_LT(RectOf(tabs.Child(3)).max.x, RectOf(strip).min.x) << "the last tab waits off the left edge";

    // Pulled to the right, the tabs on the left come into view.
    const Vec2 middle = RectOf(strip).Center();
    MoveTo(middle);
    Down(Key::MouseLeft);
    // The row's end lies to the left, so a pull to the right goes forward: 150 of 300 is 0.5.
    MoveTo(middle + Vec2(150, 0));
    Up(Key::MouseLeft);
    EXPECT_FLOAT_EQ(view.Fraction(), 0.5f);
    EXPECT_EQ(clicks, 0);

    MoveTo(middle);
    // The vertical delta has to move a horizontal list, and the 150 still left are used up, so it
    // stops at exactly 1.
    Send({{.type = InputEvent::Type::Wheel, .position = middle, .delta = {0, -2}}});
    EXPECT_FLOAT_EQ(view.Fraction(), 1) << "the wheel rolls on towards the row's end";
    // Back to the start, where the last tab is out of sight, so that CenterOn has to bring it in
    // by itself.
    view.SetFraction(0);
    view.CenterOn(*tabs.Child(3).Get<UiRect>());
    Click(tabs.Child(3));
    EXPECT_EQ(clicks, 1);
}
TEST_F(Interface, TypingTakesTheKeysFromTheSticksAndButtons) {
    Joystick& stick = AddRect(screen, "Stick", Place::Left(300)).Add<Joystick>();
    AddCountedButton(screen, Place::Right(100)).keys = {Key::W};
    InputField& field = AddRect(screen, "Name", Place::Sized(300, 50)).Add<InputField>();
    field.maxLength = 4;

    Click(field.GetObject());
    Down(Key::W);
    // The limit of 4 counts characters and not bytes, as é takes two bytes in UTF-8: the field
    // holds "wést". Left then puts the caret before the t and Backspace takes the s, which leaves
    // "wét".
    Send({{.type = InputEvent::Type::Text, .text = "wéstern"}});
    EXPECT_FALSE(stick.IsHeld());
    Up(Key::W);
    Tap(Key::Left);
    Tap(Key::Backspace);
    Tap(Key::Enter);
    EXPECT_EQ(field.GetText(), "wét");
    EXPECT_EQ(clicks, 0);

    // Enter has ended the typing, so the same key now reaches the stick.
    Down(Key::W);
    EXPECT_EQ(stick.Direction(), Vec2(0, 1));
}

TEST_F(Interface, EscInAFieldLeavesItAndGoesBackAsEverywhere) {
    AddCountedButton(screen, Place::Right(100)).keys = {Key::Escape};
    InputField& field = AddRect(screen, "Name", Place::Sized(300, 50)).Add<InputField>();
    Click(field.GetObject());
    Send({{.type = InputEvent::Type::Text, .text = "Sam"}});
    // One tap has to do both: leave the field with its text kept, and press the button bound to
    // Escape.
    Tap(Key::Escape);
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(field.GetText(), "Sam");
    EXPECT_EQ(clicks, 1) << "the close button that Esc presses";
}

TEST_F(Interface, AClickOrCtrlASelectsTheWholeTextSoThatTypingReplacesIt) {
    InputField& field = AddRect(screen, "Name", Place::Sized(300, 50)).Add<InputField>();
    field.SetText("Sunset Motel");
    const auto type = [&](std::string text) { Send({{.type = InputEvent::Type::Text, .text = std::move(text)}}); };
    // In one frame, as a quick hand or a script can press them.
    const auto selectAll = [&] {
        using enum InputEvent::Type;
        // Ctrl is up again by the end of the frame, so the shortcut has to be recognised as the
        // events are taken in order, not from the state of the keys after them.
        for (const InputEvent& event : {InputEvent{KeyDown, Key::Ctrl}, InputEvent{KeyDown, Key::A},
                                        InputEvent{KeyUp, Key::A}, InputEvent{KeyUp, Key::Ctrl}}) {
            Input::Push(event);
        }
        engine.Step();
    };

    // The click that gives focus selects everything, so "Dune" replaces the old name. A click on
    // the field that already has focus selects nothing, and the s is added.
    Click(field.GetObject());
    type("Dune");
    EXPECT_EQ(field.GetText(), "Dune");
    Click(field.GetObject());
    type("s");
    EXPECT_EQ(field.GetText(), "Dunes") << "a second click leaves the caret at the end";

    selectAll();
    // Shift alone must not drop the selection, or Backspace would take just one letter.
    Tap(Key::Shift);
    Tap(Key::Backspace);
    EXPECT_EQ(field.GetText(), "");
    type("Oasis");
    selectAll();
    // Left collapses the selection to its start, so "The " goes in front of "Oasis". Further down
    // Right collapses it to its end, and Backspace takes only the final s.
    Tap(Key::Left);
    type("The ");
    selectAll();
    Tap(Key::Right);
    Tap(Key::Backspace);
    EXPECT_EQ(field.GetText(), "The Oasi");
    selectAll();
    type("\t");
    EXPECT_EQ(field.GetText(), "The Oasi") << "what cannot be typed keeps the selection";
    Tap(Key::Delete);
    EXPECT_EQ(field.GetText(), "");
}

TEST_F(Interface, TheCursorIsCapturedOnlyWhileTheViewCanTurn) {
    AddRect(screen, "Touchpad").Add<Touchpad>();
    engine.Step();
    EXPECT_TRUE(Input::IsCursorCaptured());
    Down(Key::Ctrl);
    EXPECT_FALSE(Input::IsCursorCaptured());
    Up(Key::Ctrl);
    EXPECT_TRUE(Input::IsCursorCaptured());
    // Covers the touchpad, so the view can no longer be turned and the cursor is let go without
    // any key.
    AddRect(screen, "Panel").Add<Image>(Color()).blocksPresses = true;
    engine.Step();
    EXPECT_FALSE(Input::IsCursorCaptured());
}

TEST_F(Interface, APanelOpenedUnderTheCrosshairLightsNoButtonUntilTheMouseMoves) {
    AddRect(screen, "Touchpad").Add<Touchpad>();
    MoveTo(Screen::Size() * 0.5f);
    ASSERT_TRUE(Input::IsCursorCaptured());
    Object& panel = AddRect(screen, "Panel");
    panel.Add<Image>(Color()).blocksPresses = true;
    const Button& button = AddCountedButton(panel, Place::Fill());
    // Several frames pass without a mouse event, so that a hover that comes late would show as
    // well.
    for (int frame = 0; frame < 10; ++frame) {
        engine.Step();
    }
    ASSERT_FALSE(Input::IsCursorCaptured());
    EXPECT_FALSE(button.IsHovered()) << "the freed cursor only rests where the crosshair was";
    // This is about 1.4 pixels from the centre, too little to count as pointing, while the 20
    // pixels below are enough.
    MoveTo(Screen::Size() * 0.5f + Vec2(1, 1));
    EXPECT_FALSE(button.IsHovered()) << "a pixel's jitter points at nothing";
    MoveTo(Screen::Size() * 0.5f + Vec2(20, 0));
    EXPECT_TRUE(button.IsHovered());
    Tap(Key::MouseLeft);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Interface, OnlyWhatTheMouseDidWhileCapturedTurnsTheView) {
    const Touchpad& pad = AddRect(screen, "Touchpad").Add<Touchpad>();
    engine.Step();
    Down(Key::Ctrl);
    // The frame that lets go of Ctrl captures the cursor again, but the window had it free while it jumped back to the
    // crosshair and the pointer went on across the screen.
    using enum InputEvent::Type;
    // Pushed by hand, since Send would step in between, and the release of Ctrl would no longer
    // share a frame with the moves.
    Input::Push({KeyUp, Key::Ctrl});
    Input::Push({.type = MouseMove, .position = {640, 360}, .delta = {-90, 0}, .captured = false});
    Input::Push({.type = MouseMove, .position = {680, 360}, .delta = {40, 0}, .captured = false});
    Input::Push({.type = MouseMove, .position = {690, 360}, .delta = {10, 0}});
    engine.Step();
    EXPECT_TRUE(Input::IsCursorCaptured());
    // Only the last move counts. All three together would give -90 + 40 + 10 = -40 and turn the
    // view the other way.
    EXPECT_FLOAT_EQ(pad.Delta().x, 10 * Touchpad::kDegreesPerPixel);
}

TEST(Typesetting, TextWrapsAtSpacesAndShrinksToFit) {
    // The bold and colour tags vanish from the plain text, but the last word in angle brackets is
    // no known tag and stays as written.
    Text text("<b>Check</b> the <color=#FFD800>guests</color> in <now>", 20);
    EXPECT_EQ(text.Plain(), "Check the guests in <now>");
    const Vec2 oneLine = text.PreferredSize();
    // A width of exactly one line must not wrap, so measuring and wrapping have to agree on the
    // width of the text.
    EXPECT_EQ(text.PreferredSize(oneLine.x), oneLine);
    EXPECT_FLOAT_EQ(text.PreferredSize(oneLine.x * 0.7f).y, 2 * oneLine.y);

    // With the height of one line there is no room to wrap, so the text has to shrink: 0.7 of 20
    // is 14, and the range allows a little less.
    const float fitted = text.Block().Fit({.size = oneLine * Vec2(0.7f, 1), .fontSize = 20}).fontSize;
    EXPECT_GT(fitted, 13);
    EXPECT_LE(fitted, 14.1f);
    EXPECT_FALSE(text.Block().Fit({.size = oneLine * Vec2(0.7f, 1), .fontSize = 20}).overflows);
    // A box 0.3 of a line high would need a size of about 6, and the expected overflow means that
    // the shrinking stops before that.
    EXPECT_TRUE(text.Block().Fit({.size = oneLine * Vec2(0.7f, 0.3f), .fontSize = 20}).overflows);
    EXPECT_TRUE(text.Block().Fit({.size = oneLine * Vec2(0.1f, 5), .fontSize = 20}).overflows) << "a word breaks";
}

TEST(Typesetting, EasternArabicNumeralsAreDrawnButNotWritten) {
    const auto glyphs = [](const Text& text) {
        std::vector<uint16_t> indices;
        for (const PlacedGlyph& glyph : text.Block().Fit({.size = {400, 40}, .fontSize = 20}).glyphs) {
            indices.push_back(glyph.id.index);
        }
        return indices;
    };
    const Text western("Room <color=#FFD800>12</color> at 2.5%. Done.", 20);
    // The point inside 2.5 and the percent sign change along with the figures, while the full
    // stops that end the sentences stay as they are.
    const Text eastern("Room <color=#FFD800>١٢</color> at ٢٫٥٪. Done.", 20);
    // Taken while the figures are still Western, as the reference for the checks below.
    const std::vector<uint16_t> drawnWestern = glyphs(western);
    Text::numerals = Numerals::EasternArabic;
    EXPECT_EQ(glyphs(western), glyphs(eastern)) << "a text drawn before the change is drawn again";
    EXPECT_EQ(western.Plain(), "Room 12 at 2.5%. Done.");
    Text key("Room 12 at 2.5%. Done.", 20);
    key.westernDigits = true;
    EXPECT_EQ(glyphs(key), drawnWestern);
    Text::numerals = Numerals::Western;
    EXPECT_EQ(glyphs(western), drawnWestern);
    // Without this and the next check, the equal glyphs above could come from both texts showing
    // the same glyph for a missing character, which has index 0.
    EXPECT_NE(drawnWestern, glyphs(eastern));
    EXPECT_EQ(std::ranges::count(glyphs(eastern), 0), 0) << "no face has them";
}

TEST(Typesetting, AClockKeepsTheOrderOfItsFiguresInARightToLeftLine) {
    // The clocks below use only these two figures, so their indices are enough to pick the figures
    // out from the colon and the words.
    const uint16_t zero = Fonts::Shared().Shape(U"\u0660").front().id.index;
    const uint16_t one = Fonts::Shared().Shape(U"\u0661").front().id.index;
    const auto figures = [&](std::string_view words) {
        std::vector<uint16_t> seen;
        std::vector<PlacedGlyph> glyphs =
            Text(std::string(words), 20).Block().Fit({.size = {600, 40}, .fontSize = 20}).glyphs;
        // Sorted by place, the glyphs come in the order in which they stand on the line from the
        // left, whatever order Fit returns them in.
        std::ranges::sort(glyphs, {}, &PlacedGlyph::x);
        for (const PlacedGlyph& glyph : glyphs) {
            if (glyph.id.index == zero || glyph.id.index == one) {
                seen.push_back(glyph.id.index);
            }
        }
        return seen;
    };
    Text::numerals = Numerals::EasternArabic;
    // From left to right, as 00 : 10 is read, alone and among Arabic words.
    const std::vector<uint16_t> clock{zero, zero, one, zero};
    // If the two numbers were set one after the other from the right, 10 would stand to the left
    // of 00 and give one, zero, zero, zero.
    EXPECT_EQ(figures("00 : 10"), clock);
    EXPECT_EQ(figures("\u0627\u0644\u0644\u0635 00 : 10"), clock);
    Text::numerals = Numerals::Western;
}

TEST(Typesetting, LatinWordsWithTheirFiguresReadFromTheLeftInsideArabic) {
    const auto id = [](char32_t character) {
        return Fonts::Shared().Shape(std::u32string(1, character)).front().id.index;
    };
    Text::numerals = Numerals::EasternArabic;
    // Each line with the Latin stretch that a reader meets first, at its right end, or last, at its left end.
    const struct {
        const char* line;
        // Written as seen from the left, with its figures already Eastern. In the line with the
        // translated hall the price runs from the right, so its dollar sign stands after the
        // figures here and not before them.
        std::u32string_view stretch;
        // Tells which end of the line is compared. Where the stretch is the whole line, either end
        // would do.
        bool atTheRight;
    } cases[] = {
        {"C2 نسيم البحر", U"C\u0662", true},
        {"نسيم...:HALL 1:C2  $15", U"HALL \u0661:C\u0662  $\u0661\u0665", false},
        // With a translated hall, the seat is kept apart by marks, and the price reads last, as the total does.
        {"نسيم...:القاعة 1:\u061CC2\u061C  $15", U"\u0661\u0665$", false},
        {"نسيم البحر (Open-Air)", U"(Open-Air)", false},
        {"2 x Popcorn فشار", U"\u0662 x Popcorn", true},
        {"Seat C2  $15", U"Seat C\u0662  $\u0661\u0665", true},
    };
    for (const auto& [line, stretch, atTheRight] : cases) {
        std::vector<PlacedGlyph> placed = Text(line, 20).Block().Fit({.size = {900, 40}, .fontSize = 20}).glyphs;
        std::ranges::sort(placed, {}, &PlacedGlyph::x);
        std::vector<uint16_t> shown;
        for (const PlacedGlyph& glyph : placed) {
            shown.push_back(glyph.id.index);
        }
        // Its characters one by one, as they are written.
        std::vector<uint16_t> alone;
        for (const char32_t character : stretch) {
            alone.push_back(id(character));
        }
        // Keeps the iterators below within the vector when a line yields fewer glyphs than its
        // stretch has characters.
        ASSERT_GE(shown.size(), alone.size()) << line;
        // One past the stretch, so the same subtraction finds its first glyph at either end:
        // "(Open-Air)" has 10 characters and is compared with glyphs 0 to 9.
        const auto end = atTheRight ? shown.end() : shown.begin() + std::ptrdiff_t(alone.size());
        EXPECT_EQ(std::vector<uint16_t>(end - std::ptrdiff_t(alone.size()), end), alone) << line;
    }
    Text::numerals = Numerals::Western;
}

TEST(Typesetting, ArabicRunsFromTheRightAndPictogramsAreOneGlyph) {
    const std::vector<ShapedGlyph> word = Fonts::Shared().Shape(U"فندق");
    // Shaped glyphs stand in order from the left, so the last one belongs to the first letter of
    // the word, cluster 0.
    EXPECT_EQ(word.back().cluster, 0);
    EXPECT_TRUE(std::ranges::none_of(word, [](const ShapedGlyph& glyph) { return glyph.id.index == 0; }));

    // A man, a zero width joiner and a frying pan: three code points that have to become one glyph
    // and not two pictures side by side.
    const std::vector<ShapedGlyph> cook = Fonts::Shared().Shape(U"👨\u200D🍳");
    ASSERT_EQ(cook.size(), 1u);
    EXPECT_TRUE(Fonts::Shared().IsPictogram(cook[0].id));
}

// Two seconds are loose for linear work on some 600,000 characters, but a quadratic pass over
// 300,000 would take about 90 billion steps and miss the bound by far.
TEST(Typesetting, ALongParagraphIsLaidOutInTimeLinearInItsLength) {
#ifdef __SANITIZE_ADDRESS__
    // AddressSanitizer slows the code down, so the bound grows from 2 to 8 seconds.
    constexpr double kSlowdown = 4;
#else
    constexpr double kSlowdown = 1;
#endif
    // One paragraph of 300,000 letters that reads from the right for its one Arabic letter, and then, after a line
    // feed, the same again with marks that open no tag, on a clock of Eastern Arabic figures.
    std::string words;
    for (int i = 0; i < 50'000; ++i) {
        words += "abcde ";
    }
    // The Arabic letter comes last, so a search for it runs through the whole paragraph; repeated
    // for each word, that would be quadratic.
    const std::string paragraph = words + "\u0627";
    std::string marks = "1 : 2";
    for (int i = 0; i < 50'000; ++i) {
        // Each bracket could open a tag but none is ever closed, so a search for the end from
        // every one of them would run through the rest of the text.
        marks += " : 3<<";
    }
    Text::numerals = Numerals::EasternArabic;
    const auto start = std::chrono::steady_clock::now();
    Text text(paragraph + "\n" + marks, 20);
    const TextBlock::Fitted& fitted = text.Block().Fit({.size = {400, 0}, .fontSize = 20});
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    Text::numerals = Numerals::Western;
    EXPECT_LT(seconds, 2 * kSlowdown);
    // A height of 0 sets no limit here, or the many lines would overflow. Of the glyphs counted
    // below, letters, figures and marks make about 450,000, so the bound also needs spaces to be
    // placed as glyphs.
    EXPECT_FALSE(fitted.overflows);
    // Every letter and mark is drawn.
    EXPECT_GT(fitted.glyphs.size(), 550'000u);
}

} // namespace
