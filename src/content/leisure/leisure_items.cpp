// The catalogue's laundry machines, counters and racks, and the buckets that customers bring.

#include "content/kit/models.h"
#include "content/kit/signs.h"
#include "content/leisure/leisure_content.h"
#include "content/leisure/leisure_parts.h"
#include "content/player/fixtures.h"
#include "content/player/player_content.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/graphic.h"
#include "game/base/item_data.h"
#include "game/leisure/dirty_cloth_counter.h"
#include "game/leisure/gym_machine.h"
#include "game/leisure/laundary_bucket.h"
#include "game/leisure/laundary_clean_cloth_rack.h"
#include "game/leisure/laundary_machines.h"
#include "game/leisure/pool_lounger.h"

namespace {

// The sub-categories of the laundry's catalogue.
constexpr int kCounters = 0;
// Matched against an item's subCatID in DressLeisureItem. A laundry item with a number other than
// these three, such as 3, is built as a rack.
constexpr int kWashers = 1;
constexpr int kDryers = 2;

struct MachineDetails {
    // The time that a machine keeps when its catalogue item has no details.
    float seconds = 10;

    void Fields(Archive& archive) { archive("seconds", seconds); }
};

// What the catalogue says of a gym machine. The kind picks the class in AddGymMachine, and the
// exercises are numbers cast directly to ExerciseType, so they have to follow that enum's values.
struct GymMachineDetails {
    std::string kind;
    std::vector<int> exercises;

    void Fields(Archive& archive) {
        archive("kind", kind);
        archive("exercises", exercises);
    }
};

// Reads an item's details into a fresh Details, or leaves its defaults when the item has none. A
// gym machine without details thus has an empty kind and no exercises, and is built as a mat.
template <class Details>
Details DetailsOf(const ItemData& item) {
    Details details;
    if (!item.details.IsNull()) {
        Archive::Read(item.details, details, true);
    }
    return details;
}

/// The pull-down machine's handle: still, or drawn down and let up while "MachineState" is 1.
std::shared_ptr<const AnimationGraph> PullDownClips() {
    // Built once, on the first call, and then shared by every pull-down machine; it is const
    // because a change for one would show on all.
    static const auto graph = [] {
        AnimationGraph clips;
        clips.clips.push_back({"Rest", 1, true, {{"", Clip::Channel::Position, {{0, Vec3(0)}, {1, Vec3(0)}}}}});
        // Down by 0.45 in the first 0.8 seconds and back by 1.6. The last key equals the first, so
        // the looping clip does not jump when it starts again.
        clips.clips.push_back(
            {"Pull",
             1.6f,
             true,
             {{"", Clip::Channel::Position, {{0, Vec3(0)}, {0.8f, Vec3{0, -0.45f, 0}}, {1.6f, Vec3(0)}}}}});
        clips.transitions.push_back({"", "Pull", "MachineState", 1});
        // A transition names a single value, so it takes two of them to let both 0 and 2 end the
        // pull.
        clips.transitions.push_back({"Pull", "Rest", "MachineState", 0});
        clips.transitions.push_back({"Pull", "Rest", "MachineState", 2});
        return std::make_shared<const AnimationGraph>(std::move(clips));
    }();
    return graph;
}

// Adds the class that fits the kind and returns it as its base. The names are compared exactly,
// and one that matches none of the four, the empty one included, gives a mat.
GymMachine& AddGymMachine(Object& object, const std::string& kind) {
    if (kind == "treadmill") {
        return object.Add<TreadmillMachine>();
    }
    if (kind == "bench") {
        return object.Add<BenchPressMachine>();
    }
    if (kind == "pulldown") {
        return object.Add<PullDownMachine>();
    }
    if (kind == "dumbbells") {
        return object.Add<DumbellMachine>();
    }
    return object.Add<LargeMatMachine>();
}

/// The parts that a kind of machine works with, once its model is on.
void FitGymMachine(Object& object, GymMachine& machine) {
    // Goes by the class that AddGymMachine chose, so the kind is not compared a second time.
    // Dumbbells and mats match no branch and need no parts.
    if (auto* treadmill = dynamic_cast<TreadmillMachine*>(&machine)) {
        treadmill->machinePos = object.Find("run");
    } else if (auto* bench = dynamic_cast<BenchPressMachine*>(&machine)) {
        bench->machinePos = object.Find("lie");
        bench->benchPressObj = object.Find("Bar");
    } else if (auto* pullDown = dynamic_cast<PullDownMachine*>(&machine)) {
        // The handle is used without a check, so a pull-down model must have a part named
        // "Handle".
        pullDown->animator = object.Find("Handle")->Add<Animator>(PullDownClips());
    }
}

// The class goes on first because MakeCarriable needs it, and the model comes next because the
// parts and markers are looked up in it by name.
void BuildGymMachine(Object& object, const std::string& model, const GymMachineDetails& details) {
    GymMachine& machine = AddGymMachine(object, details.kind);
    MakeCarriable(machine, model);
    FitGymMachine(object, machine);
    machine.placableTags = {tags::kFloor, tags::kRoomFloor};
    machine.objectRelatedTo = ObjectRelavance::Gym;
    for (const int type : details.exercises) {
        machine.exerciseType.push_back(ExerciseType(type));
    }
    // The model decides how many can train or wait here: each marker found becomes one point, and
    // a model with no markers gives an empty list.
    for (Object* point : object.FindAll("exercise")) {
        machine.exercisePoints.push_back({.pointTransform = point});
    }
    for (Object* point : object.FindAll("waiting")) {
        machine.waitingPoints.push_back({.pointTransform = point});
    }
}

void BuildLounger(Object& object, const std::string& model) {
    auto& lounger = object.Add<PoolLounger>();
    MakeCarriable(lounger, model);
    lounger.objectRelatedTo = ObjectRelavance::Pool;
}

/// Floors only: nothing of the laundry's stands on a rug or a trolley.
void Standing(ItemPickandPlace& item, std::string_view model) {
    // Takes a component that is already on its object, so each builder adds its class first and
    // looks up the model's parts only after this call.
    MakeCarriable(item, model);
    item.placableTags = {tags::kFloor, tags::kRoomFloor};
    item.objectRelatedTo = ObjectRelavance::Laundary;
}

void BuildCounter(Object& object, const std::string& model) {
    auto& counter = object.Add<DirtyClothCounter>();
    Standing(counter, model);
    const std::vector<Object*> spots = object.FindAll("spot");
    const std::vector<Object*> stands = object.FindAll("stand");
    // Spots and stands are paired by their order in the model, up to the end of the shorter list:
    // three spots and two stands make two places. The model has to list both in the same order, or
    // a customer would stand before someone else's bucket.
    for (size_t i = 0; i < spots.size() && i < stands.size(); ++i) {
        counter.counterPlacers.push_back({.placerStandPoint = stands[i], .bucketPlacePoint = spots[i]});
    }
}

// Builds a washer or a dryer; the two differ in class, in the bucket they accept, in colour and
// sound, and in the washer's bubbles. "Clothes", "Spin" and "Display" are used without a check, so
// both models need them, and a washer's needs "Bubbles" too.
void BuildMachine(Object& object, const std::string& model, bool isWasher, float seconds) {
    // The cast gives both arms of the choice a common type: the two machine classes do not convert
    // to each other, but the dryer converts to their base.
    LaundaryMachines& machine = isWasher ? static_cast<LaundaryMachines&>(object.Add<LaundaryWashingMachine>())
                                         : object.Add<LaundaryDryerMachine>();
    Standing(machine, model);
    machine.machineType =
        isWasher ? LaundaryMachines::MachineType::WashingMachine : LaundaryMachines::MachineType::DryerMachine;
    // This sets the order of the work: a washer asks for a dirty bucket and a dryer for a wet one.
    machine.requiredBucketState = isWasher ? BucketStatus::Dirty : BucketStatus::Wet;
    machine.machineWorkingTime = seconds;
    machine.machineBody = object.Find("Body");
    machine.clothesRef = object.Find("Clothes");
    machine.clothesRef->SetActive(false);
    machine.spinVfx = object.Find("Spin");
    machine.spinVfx->SetActive(false);
    if (isWasher) {
        // The cast holds because the same flag chose the class at the top of this function.
        auto& washer = static_cast<LaundaryWashingMachine&>(machine);
        washer.bubblesVfx = object.Find("Bubbles");
        washer.bubblesVfx->SetActive(false);
    }
    machine.machineAccessPos = object.Find("Access");
    Object& display = *object.Find("Display");
    Object& screen = kit::Prop(display, "machine_screen", {0, 0, -0.2f}, {.solid = false, .shadow = false});
    // On the face of the screen's dark glass, which stands a little proud of its frame.
    machine.machineDisplayText =
        kit::PlainLettering(screen, {{0, 0.075f, 0.025f}}, {0.28f, 0.1f}, isWasher ? palette::kSky : palette::kMint);
    // The text is a child of the screen, so switching the screen off hides both.
    machine.displayTextContainer = screen;
    screen.SetActive(false);
    auto& sound = object.AddChild("Hum", {0, 0.5f, 0}).Add<AudioSource>(isWasher ? "washer_running" : "dryer_running");
    sound.loop = true;
    sound.range = 9;
    machine.runningSound = sound;
}

void BuildRack(Object& object, const std::string& model) {
    auto& rack = object.Add<LaundaryCleanClothRack>();
    Standing(rack, model);
    Object& places = object.AddChild("Places");
    // The loop goes over a list that FindAll has already gathered, so moving the places does not
    // disturb it. They keep their local coordinates under the new parent, which is added at the
    // rack's own origin.
    for (Object* place : object.FindAll("place")) {
        place->SetParent(places, Keep::Local);
    }
    rack.bucketPlacerPointsParent = places;
    rack.rackPickPoint = object.Find("pick");
}

} // namespace

// Pairs a name with a function that builds the bucket. The parts are looked up after MakeCarriable
// has put the model on, and the number is lettered onto the tag, so it moves and hides with it.
Prefab LaundryBucketPrefab() {
    return {"LaundryBucket", [](Object& object) {
                auto& bucket = object.Add<LaundaryBucket>();
                MakeCarriable(bucket, "laundry_bucket");
                bucket.canPlaceDynamically = false;
                bucket.objectRelatedTo = ObjectRelavance::Laundary;
                bucket.itemName = "Laundry Bucket";
                bucket.dirtyClothes = object.Find("Dirty");
                bucket.cleanClothes = object.Find("Clean");
                bucket.dirtyParticle = object.Find("Stink");
                Object& tag = *object.Find("Tag");
                bucket.Buckettag = {tag};
                bucket.orderNumberText = {kit::PlainLettering(tag, {{0, 0, 0.004f}}, {0.12f, 0.08f}, palette::kNavy)};
                // Stands 0.6 in front of the bucket and is turned by 180 degrees to look back at
                // it.
                bucket.bucketPickPos = object.AddChild("PickPoint", {0, 0, 0.6f}, {0, 180, 0});
            }};
}

void DressLeisureItem(ItemData& item) {
    // Paint covers the gym's sub-category 0 and the pool's 0 and 1, the same numbers that AddTiles
    // gives the pool's inner and outer tiles. It is handled first because it gets neither the
    // picture nor the prefab set below.
    const bool isGymPaint = item.mainCatID == CategoryName::Gym && item.subCatID == 0;
    const bool isPoolPaint = item.mainCatID == CategoryName::Pool && item.subCatID < 2;
    if (isGymPaint || isPoolPaint) {
        DressPaint(item);
        return;
    }
    item.itemSprite = kit::Picture(item.model);
    if (item.mainCatID == CategoryName::Gym) {
        // The builder keeps copies of the model's name and the details, so it does not depend on
        // the item once it is made. The details are read here, once, and not for each machine
        // built.
        item.itemPrefab = {item.itemName, [model = item.model, details = DetailsOf<GymMachineDetails>(item)](
                                              Object& object) { BuildGymMachine(object, model, details); }};
        return;
    }
    if (item.mainCatID == CategoryName::Pool) {
        item.itemPrefab = {item.itemName, [model = item.model](Object& object) { BuildLounger(object, model); }};
        return;
    }
    // What is neither the gym's nor the pool's is taken for the laundry's from here on.
    MachineDetails details;
    if (!item.details.IsNull()) {
        Archive::Read(item.details, details, true);
    }
    const int kind = item.subCatID;
    item.itemPrefab = {item.itemName, [model = item.model, kind, seconds = details.seconds](Object& object) {
                           if (kind == kCounters) {
                               BuildCounter(object, model);
                           } else if (kind == kWashers || kind == kDryers) {
                               BuildMachine(object, model, kind == kWashers, seconds);
                           } else {
                               BuildRack(object, model);
                           }
                       }};
}
