/*
 * Steps an engine frame by frame and checks what components, routines, delayed calls, tweens,
 * clones, scenes, navigation and animations have done in between. Small components append words or
 * letters to a shared string, so that one comparison proves both what happened and in which order.
 * The fixture supplies the string and the engine; a test builds its objects, lets frames pass,
 * then compares. What is asked for between frames, such as the removal of an object, may take
 * effect only during a step, so the number of steps before a check matters.
 */
#include "engine/scene/scene.h"

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/math/random.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"

namespace {

/// Writes down what happens to it.
class Diary : public Component {
public:
    using Cloneable = void;
    // The diary holds a pointer to the text, not a text of its own, so a copy of the component
    // writes into the same string. That string has to outlive the component.
    explicit Diary(std::string& text) : text(&text) {}

    // A space follows each word, the last one too, which is why the expected texts end with a
    // space.
    void Note(std::string_view word) { *text += std::string(word) + " "; }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    // The word is taken by value so that it lives in the coroutine's own frame. A reference would
    // be left dangling after the wait, since the caller's temporary string is gone by then.
    Routine NoteAfter(float seconds, std::string word) {
        co_await Seconds(seconds);
        Note(word);
    }

    std::string* text;
    // The clone test points this at a child of the diary's own object. A clone has to point at its
    // own child instead.
    Ref<Object> inside;
    // The clone test points this at an object beyond the one being cloned. A clone has to keep
    // pointing at that same object.
    Ref<Object> outside;
};

class SceneTest : public testing::Test {
protected:
    // Counts sixty steps to a second and rounds to whole frames: Run(0.48f) makes 28.8 into 29
    // steps. Cutting off instead of rounding could lose a frame where 4.0f / 60 times 60 comes out
    // just under 4.
    void Run(float seconds) {
        for (int frame = 0; frame < RoundToInt(seconds * 60); ++frame) {
            engine.Step();
        }
    }

    // The step lets the new diary write its create, enable and first words, and the clearing
    // throws them away. A test that starts here therefore sees just what happens afterwards.
    Diary& NewDiary() {
        Diary& diary = Scene::Create("Diary").Add<Diary>(text);
        engine.Step();
        text.clear();
        return diary;
    }

    std::string text;
    // Declared after the text, so it is destroyed before it. Diaries that still write while the
    // engine goes down then write into a living string.
    Engine engine{{.simulatedUtc = 0}};
};

// One task awaiting another, so that a routine waiting on this one gets its 42 through two levels
// of co_await.
Task<int> AskTheWorker() {
    co_return co_await OnWorker([] { return 42; });
}

// Waits in three ways, one after the other: on a routine awaited directly, on a task, and on the
// handle of a routine started on its own. The timed waits add up to 0.5 + 0.25 seconds, with the
// worker's answer in between.
Routine Chain(Diary& diary) {
    diary.Note("begun");
    co_await diary.NoteAfter(0.5f, "nested");
    diary.Note(std::to_string(co_await AskTheWorker()));
    co_await diary.Start(diary.NoteAfter(0.25f, "other"));
    diary.Note("ended");
}

// Stops the diary's routines from within one of them. It must run on to its next co_await, as a
// coroutine cannot be destroyed while it executes, and must not be resumed after that, so
// "resumed" never appears in the text.
Routine StopOwnRoutines(Diary& diary) {
    diary.StopRoutines();
    diary.Note("still running");
    co_await NextFrame();
    diary.Note("resumed");
}

/// Something that counts, which components share as an interface beside their class.
struct Counter {
    virtual ~Counter() = default;
    int count = 0;
};

/// Counts its updates; the fragile one fails in every other.
class Ticker : public Component, public Counter {
public:
    explicit Ticker(bool fragile = false) : fragile(fragile) {}
    // Counts before it throws, so a failed update is counted as well. With five updates a fragile
    // ticker throws at the first, third and fifth.
    void OnUpdate() override {
        if (++count % 2 == 1 && fragile) {
            throw std::runtime_error("dropped a tick");
        }
    }
    bool fragile;
};

/// The same interface, lying elsewhere in the class.
class Tally : public Component, public Counter {
public:
    std::string padding = "moves Counter along";
};

/// Writes its name at each update, and may wake another in it.
class Sleeper : public Component {
public:
    Sleeper(std::string& order, char name) : order(&order), name(name) {}
    void OnUpdate() override {
        *order += name;
        if (wakes) {
            // The exchange clears the pointer before the other is woken, so the waking happens
            // once and is not repeated in the next frame.
            std::exchange(wakes, nullptr)->SetResting(false);
        }
    }
    std::string* order;
    char name;
    Sleeper* wakes = nullptr;
};

// Nothing sets the diary's inside ref in the test that uses this, so following it fails. The wait
// before it puts the failure into a resumed frame instead of into the call to Start.
Routine UseEmptyRef(Diary& diary) {
    co_await NextFrame();
    diary.inside->SetActive(false);
    diary.Note("went on");
}

} // namespace

TEST_F(SceneTest, CallbacksComeInOrderAndRefsEmptyAtTheEndOfTheFrame) {
    // The builder writes "built" right after Add, and the expected text has "create" behind it:
    // the component's callbacks come after the builder has had its say.
    const Prefab prefab{"Thing", [&](Object& thing) { thing.Add<Diary>(text).Note("built"); }};
    const Ref<Object> thing = prefab.Spawn();
    engine.Step();
    thing->Destroy();
    // Destroy only marks the object. The ref still finds it until the step below has ended the
    // frame.
    EXPECT_TRUE(thing);
    engine.Step();
    // A new object may take over the freed slot. A ref that went by the slot alone would then seem
    // to point at a living object again.
    Scene::Create("Takes the same slot");
    EXPECT_FALSE(thing);
    EXPECT_EQ(text, "built create enable first disable destroy ");
}

TEST_F(SceneTest, RoutinesWaitForTimeWorkersAndEachOther) {
    Diary& diary = NewDiary();
    const RoutineHandle chain = diary.Start(Chain(diary));
    // 29 frames are about 0.483 seconds, just short of the first wait of 0.5.
    Run(0.48f);
    EXPECT_EQ(text, "begun ");
    // 24 more frames make about 0.883 seconds. The timed waits need 0.75, which leaves some 0.13
    // seconds for the worker's answer to come in. By then the chain is over and its handle reads
    // as false.
    Run(0.4f);
    EXPECT_EQ(text, "begun nested 42 other ended ");
    EXPECT_FALSE(chain);
}

TEST_F(SceneTest, DeactivationEndsRoutinesButNotCallsOrTweens) {
    Diary& diary = NewDiary();
    // Started before the others, so that its StopRoutines finds no other routine to end. The one
    // started next is ended by the deactivation instead.
    diary.Start(StopOwnRoutines(diary));
    diary.Start(diary.NoteAfter(0.1f, "routine"));
    diary.After(0.1f, [&] { diary.Note("call"); });
    diary.After(
        0.1f, [&] { diary.Note("cancelled"); }, "doomed");
    // Cancels by name, so the unnamed call given just before stays and still writes "call".
    diary.CancelCalls("doomed");
    Tween::Move(diary.GetObject(), kUp, 0.2f).Then([&] { diary.Note("tween"); });
    diary.SetActive(false);
    Run(1);
    EXPECT_EQ(text, "still running disable call tween ");
    EXPECT_EQ(diary.Position(), kUp);
}

TEST_F(SceneTest, CallsThatFallDueInOneFrameRunInTheOrderTheyWereGiven) {
    Diary& diary = NewDiary();
    diary.After(0.3f, [&] { diary.Note("late"); });
    diary.After(0.2f, [&] { diary.Note("soon"); });
    // Due at 0.1, 0.35 and 0.6, while the steps end at 0.2, 0.4 and 0.6. In the first frame it
    // runs after "soon", though due earlier, because it was given later. The repeats count from
    // the time a call was due, not from when it ran: 0.2 + 0.25 would miss the second frame.
    diary.Every(0.1f, 0.25f, [&] { diary.Note("tick"); });
    for (int frame = 0; frame < 3; ++frame) {
        engine.Step(0.2f);
    }
    EXPECT_EQ(text, "soon tick late tick tick ");
}

TEST_F(SceneTest, AGrandchildFollowsEveryMoveAndTurnOfItsGrandparent) {
    Object& cart = Scene::Create("Cart");
    Object& seat = cart.AddChild("Seat", {0, 1, 0});
    Object& rider = seat.AddChild("Rider", {0, 0.5f, 0});
    // The third move turns the cart without shifting it, so a turn alone has to reach the rider
    // too.
    const struct { float x, yaw; } moves[] = {{2, 0}, {5, 90}, {5, 180}};
    for (const auto [x, yaw] : moves) {
        cart.SetPosition({x, 0, 0});
        cart.SetRotation(Euler({0, yaw, 0}));
        // The rider sits on the cart's vertical axis, 1 + 0.5 above it. Its expected place is
        // therefore (x, 1.5, 0) whatever the yaw.
        EXPECT_LT(Distance(rider.Position(), Vec3(x, 1.5f, 0)), 1e-5f) << yaw;
        // Placed in the world, through the seat's axes as they now are.
        const Vec3 aside(x + 1, 1.5f, 0);
        rider.SetPosition(aside);
        EXPECT_LT(Distance(rider.Position(), aside), 1e-5f) << yaw;
        // Puts the rider back on the axis, as the next round expects to find it there.
        rider.SetLocalPosition({0, 0.5f, 0});
    }
}

TEST_F(SceneTest, AFailureEndsOnlyItsOwnRoutine) {
    std::string reported;
    // The line arrives as a view, so it is copied into a string that is still there when the test
    // looks at it.
    const Log::Listener listener([&](Log::Level, std::string_view line) { reported = line; });
    Diary& diary = NewDiary();
    diary.Start(UseEmptyRef(diary));
    diary.Start(diary.NoteAfter(0, "survivor"));
    // With time at a standstill the next frame still comes and a wait of zero seconds still ends,
    // so both routines get their turn in one step.
    Time::SetScale(0);
    engine.Step();
    EXPECT_EQ(text, "survivor ");
    EXPECT_TRUE(reported.ends_with("on Diary: used an empty Ref<Object>")) << reported;
}

TEST_F(SceneTest, AFailedUpdateEndsOnlyItselfAndComesAgainNextFrame) {
    int failures = 0;
    // A matching line adds 1 and another adds 0, so unrelated log lines do not spoil the count.
    const Log::Listener listener(
        [&](Log::Level, std::string_view line) { failures += line.ends_with("on Fragile: dropped a tick"); });
    Ticker& fragile = Scene::Create("Fragile").Add<Ticker>(true);
    Ticker& steady = Scene::Create("Steady").Add<Ticker>();
    engine.Step();
    // Four frames after the one above make five updates. The fragile ticker's first, third and
    // fifth fail, which gives the three failures expected below.
    Run(4.0f / 60);
    EXPECT_EQ(fragile.count, 5);
    EXPECT_EQ(steady.count, 5);
    EXPECT_EQ(failures, 3);
}

TEST_F(SceneTest, AWokenUpdateTakesBackItsPlaceInTheOrder) {
    std::string order;
    std::vector<Sleeper*> sleepers;
    for (const char name : std::string_view("ABCD")) {
        sleepers.push_back(&Scene::Create(std::string(1, name)).Add<Sleeper>(order, name));
    }
    Sleeper& a = *sleepers[0];
    Sleeper& b = *sleepers[1];
    Sleeper& c = *sleepers[2];
    Sleeper& d = *sleepers[3];
    // Returns a copy of the letters of a single frame, since the string is cleared before the
    // step.
    const auto frame = [&] {
        order.clear();
        engine.Step();
        return order;
    };
    EXPECT_EQ(frame(), "ABCD");
    b.SetResting(true);
    d.SetResting(true);
    EXPECT_EQ(frame(), "AC");
    EXPECT_EQ(frame(), "AC");
    // One woken by an update before its place comes to it in this frame already, one woken after it in the next.
    a.wakes = &d;
    c.wakes = &b;
    // A wakes D, whose place after C is still to come, so D runs at once. C wakes B, whose place
    // between A and C has passed, so B waits for the next frame.
    EXPECT_EQ(frame(), "ACD");
    EXPECT_EQ(frame(), "ABCD");
    // Disabled while resting, it leaves the lists, and comes back at their end.
    b.SetResting(true);
    frame();
    b.SetEnabled(false);
    frame();
    b.SetEnabled(true);
    // Enabling does not end the rest: B stays silent until SetResting(false), and then runs last,
    // having lost its old place.
    EXPECT_EQ(frame(), "ACD");
    b.SetResting(false);
    EXPECT_EQ(frame(), "ACDB");
    d.SetResting(true);
    frame();
    // D is destroyed while it rests, and the order of the others must not suffer from it.
    d.GetObject().Destroy();
    EXPECT_EQ(frame(), "ACB");
    // Resting and waking, unlike disabling and enabling, keeps the place: A comes back as the
    // first.
    a.SetResting(true);
    frame();
    a.SetResting(false);
    EXPECT_EQ(frame(), "ACB");
}

TEST_F(SceneTest, ComponentsAreFoundByInterfaceWhicheverClassesWereAskedBefore) {
    Object& shelf = Scene::Create("Shelf");
    Tally& tally = shelf.AddChild("Tally").Add<Tally>();
    Ticker& ticker = shelf.AddChild("Ticker").Add<Ticker>();
    // The later rounds ask again after both classes have been looked up by both types. What was
    // found for one class must not be given as the answer for the other.
    for (int round = 0; round < 3; ++round) {
        // The cast gives the address of the Counter part within the component, so Get has to
        // return that address and not the component's own.
        EXPECT_EQ(tally.GetObject().Get<Counter>().Get(), static_cast<Counter*>(&tally));
        EXPECT_EQ(ticker.GetObject().Get<Counter>().Get(), static_cast<Counter*>(&ticker));
        EXPECT_FALSE(tally.GetObject().Get<Ticker>());
        EXPECT_EQ(shelf.GetAllInChildren<Counter>().size(), 2u);
    }
}

TEST_F(SceneTest, AClonePointsIntoItself) {
    Diary& original = NewDiary();
    original.inside = original.GetObject().AddChild("Lid");
    original.outside = Scene::Create("Sun");
    Object& copy = original.GetObject().Clone();
    EXPECT_EQ(copy.name, "Diary");
    // The copy's ref has moved over to the copy's own lid.
    EXPECT_EQ(copy.Get<Diary>()->inside.Get(), &copy.Child(0));
    EXPECT_EQ(copy.Get<Diary>()->outside.Get(), original.outside.Get());
}

TEST_F(SceneTest, TheOldSceneEndsBeforeTheNewBeginsAndMarkedObjectsStay) {
    const Ref<Object> manager = Scene::Create("Manager");
    manager->OutliveScenes();
    NewDiary();
    Scene::Register("Next", [&](Object& root) { root.Add<Diary>(text); });
    Scene::Load(0);
    engine.Step();
    // The old diary writes its two words before the new one is created. There is no "first", as
    // the new diary's first frame has not come within this step.
    EXPECT_EQ(text, "disable destroy create enable ");
    EXPECT_TRUE(manager);
}

TEST_F(SceneTest, ARehearsedSceneStartsNothingAndLeavesTheRandomNumbersAsTheyWere) {
    const Ref<Object> manager = Scene::Create("Manager");
    // The current scene's own walkable ways, away from those of the rehearsed one.
    const Vec3 yard(100, 0, 0);
    Object& ground = Scene::Create("Yard");
    ground.AddChild("Floor", yard + Vec3(0, -0.5f, 0)).Add<BoxCollider>(Vec3(10, 1, 10));
    Navigation::Build(ground, {{yard + Vec3(-6, -1, -6), yard + Vec3(6, 3, 6)}, 0});
    int builds = 0;
    // Does on purpose what a rehearsal must leave no trace of: it draws a random number, adds a
    // component that writes, marks an object to outlive scenes, and builds walkable ways. The
    // checks below look at each of these.
    Scene::Register("Next", [&](Object& root) {
        ++builds;
        Random::Fraction();
        root.AddChild("Lamp").Add<Diary>(text);
        root.AddChild("Kept").OutliveScenes();
        root.AddChild("Floor", {0, -0.5f, 0}).Add<BoxCollider>(Vec3(10, 1, 10));
        Navigation::Build(root, {{{-6, -1, -6}, {6, 3, 6}}, 0});
    });
    // A copy of the random stream taken before the rehearsals. If they leave the numbers alone,
    // the copy and the original give the same next one.
    RandomStream expected = Random::Stream();
    const int before = Scene::Everything().ChildCount();
    Scene::Rehearse(0);
    // The second rehearsal of the same scene does not build it again, hence the single build
    // counted below.
    Scene::Rehearse(0);
    engine.Step();
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(text, "");
    EXPECT_EQ(Scene::Everything().ChildCount(), before);
    EXPECT_EQ(Random::Fraction(), expected.Fraction());
    EXPECT_TRUE(manager->IsActive());
    EXPECT_FALSE(Navigation::Sample({}, 1));
    EXPECT_TRUE(Navigation::Sample(yard, 1));

    // The real load still builds it, and only the real one's objects outlive it.
    Scene::Load(0);
    engine.Step();
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(text, "create enable ");
    // The one object more is the "Kept" of the real load.
    EXPECT_EQ(Scene::Everything().ChildCount(), before + 1);
    EXPECT_TRUE(Navigation::Sample({}, 1));
    EXPECT_FALSE(Navigation::Sample(yard, 1));
}

// Posts turned across their row, close together, leave a cell of ground between each two at the row's edges: a region
// beyond under more of those than the tile cache keeps room for would be written past the end of its list.
TEST_F(SceneTest, CutsThatTheTileCacheCannotPartLeaveTheWayAsItWas) {
    Object& yard = Scene::Create("Yard");
    yard.AddChild("Floor", {6.4f, -0.5f, 6.4f}).Add<BoxCollider>(Vec3(20, 1, 20));
    Navigation::Build(yard, {{{0, -1, 0}, {12.8f, 3, 12.8f}}, 0});
    constexpr float kFirst = 0.3f, kApart = 0.6f, kLast = 12.3f;
    // Places 21 posts, from 0.3 to 12.3 in steps of 0.6. The limit lies half a step past the last,
    // so that the rounding errors of repeated adding neither drop it nor add another.
    for (float x = kFirst; x < kLast + kApart / 2; x += kApart) {
        Object& post = yard.AddChild("Post", {x, 0.5f, 4});
        post.SetLocalEuler({0, 45, 0});
        post.Add<NavObstacle>(Vec3(0.01f, 1, 0.01f));
    }
    Run(2);
    // The first posts cut the way; from the post that would split it too finely on, the tile stays as it was.
    constexpr float kJustOverTheFloor = 0.1f, kReach = 0.1f;
    EXPECT_FALSE(Navigation::Sample({kFirst, kJustOverTheFloor, 4}, kReach));
    EXPECT_TRUE(Navigation::Sample({kLast, kJustOverTheFloor, 4}, kReach));
    // From z = 1 to z = 11 the path has to cross the row of posts at z = 4, which works only if
    // the row does not close off the yard.
    EXPECT_TRUE(Navigation::FindPath({6, 0, 1}, {6, 0, 11}).complete);
}

// A figure whose way could not be straightened is given a complete path with no corners, which must read as leading
// nowhere rather than be read past its end.
TEST(Navigation, APathLeadsOnlyWhereItsCornersReach) {
    // The floors in the cases lie 3 apart, far more than this step, while points on one floor do
    // not differ in height at all.
    constexpr float kStep = 0.5f;
    const Vec3 from{0, 0, 0}, to{4, 0, 0}, upstairs{4, 3, 0};
    const struct {
        Navigation::Path path;
        Vec3 to;
        bool leads;
    } cases[] = {
        {{{from, to}, true}, to, true},           // the whole way on one floor
        {{{}, true}, to, false},                  // found, but not straightened
        {{{from, to}, false}, to, false},         // only as near as it can
        {{{from, to}, true}, upstairs, false},    // ends a floor below
        {{{Vec3(0, 3, 0), to}, true}, to, false}, // starts a floor above
    };
    for (const auto& [path, end, leads] : cases) {
        EXPECT_EQ(path.Leads(from, end, kStep), leads) << path.corners.size() << " corners to " << end.y;
    }
}

TEST_F(SceneTest, UnseenClipsFireTheirEventsAndUnheardSoundsEnd) {
    Object& door = Scene::Create("Door");
    Animator& animator = door.Add<Animator>(AnimationGraph{
        {{"Shut"},
         {"Open", 0.5f, false, {{"", Clip::Channel::Euler, {{0, {}}, {0.5f, {0, 90, 0}}}}}, {{0.5f, "Opened"}}}},
        {{"Shut", "Open", "open"}}});
    animator.onEvent.Connect(&door, [&](const std::string& event) { text += event; });
    animator.SetTrigger("open");
    AudioSource& creak = door.Add<AudioSource>("door_open");
    creak.Play();
    // The clip's event sits at its very end, at 0.5 seconds, so it has not fired yet. After the
    // further second it must have fired once, and the door must keep the clip's last pose.
    Run(0.3f);
    EXPECT_TRUE(creak.IsPlaying());
    Run(1);
    EXPECT_EQ(text, "Opened");
    EXPECT_NEAR(door.LocalEuler().y, 90, 0.01f);
    EXPECT_FALSE(creak.IsPlaying());
}

TEST_F(SceneTest, AStateThatHasLongHadNothingToDoFiresTheEventsOfTheClipThatReplacesItsOwn) {
    Object& door = Scene::Create("Door");
    Animator& animator =
        door.Add<Animator>(AnimationGraph{{{"Shut", 1, true}, {"Knock", 0.5f, true, {}, {{0.25f, "knock"}}}}});
    animator.onEvent.Connect(&door, [&](const std::string& event) { text += event; });
    Run(1);
    // The state stays "Shut" while its clip changes to one with an event at 0.25 of a 0.5 second
    // loop. Within the 0.4 seconds that follow, the event falls due once.
    animator.OverrideClip("Shut", "Knock");
    Run(0.4f);
    EXPECT_EQ(text, "knock");
}

TEST_F(SceneTest, TransitionsFollowParametersAndClipEndsFrameByFrame) {
    Object& figure = Scene::Create("Figure");
    // The transitions with an empty source are used from whichever state is current, and those
    // without a parameter are taken when their clip ends. Their order counts: "hold" stands before
    // "wave".
    Animator& animator = figure.Add<Animator>(AnimationGraph{
        {{"Idle", 1, true}, {"Wave", 0.5f, false, {}, {{0.25f, "waved"}}}, {"Held", 1, true}, {"Bow", 0.4f}},
        {{"", "Held", "hold", 1},
         {"Held", "Idle", "hold", 0},
         {"Wave", "Bow"},
         {"Bow", "Idle"},
         {"", "Wave", "wave"}}});
    animator.onEvent.Connect(&figure, [&](const std::string& event) { text += event; });
    // Adds a space after each check, so the text also shows between which two checks an event
    // fired.
    const auto expect = [&](float seconds, std::string_view state) {
        Run(seconds);
        EXPECT_EQ(animator.State(), state) << "after " << text;
        text += " ";
    };
    animator.SetTrigger("wave");
    expect(0.1f, "Wave");
    expect(0.3f, "Wave");
    // Wave lasts from 0 to 0.5 and Bow from 0.5 to 0.9, so the checks at 0.1, 0.4, 0.6 and 1.0
    // seconds find Wave, Wave, Bow and Idle.
    expect(0.2f, "Bow");
    expect(0.4f, "Idle");
    EXPECT_EQ(text, " waved   ") << "the event fires once, in its time";

    animator.SetBool("hold", true);
    expect(0.1f, "Held");
    // The trigger cannot lead out of Held while "hold" is set, but it is not lost. Once "hold" is
    // cleared the figure is in Idle for a frame and then waves.
    animator.SetTrigger("wave");
    expect(2, "Held");
    animator.SetBool("hold", false);
    Run(1.0f / 60);
    EXPECT_EQ(animator.State(), "Idle");
    expect(0.1f, "Wave");
    expect(1, "Idle");
}
