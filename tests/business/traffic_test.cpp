#include "game/business/traffic.h"

#include <gtest/gtest.h>

#include "support/player.h"

namespace {

/// Drives a car-sized vehicle through its points at 10 m/s, backing to the first if told to, and stands at the last.
class TestDriver : public Component {
public:
    std::vector<Vec3> points;
    bool backing = false;
    float closest = 1e9f;
    bool Arrived() const { return next == points.size(); }

    void OnUpdate() override {
        RoadUser& road = *Get<RoadUser>();
        if (Arrived()) {
            road.Stand();
            return;
        }
        const Vec3 target = points[next];
        const float step = road.Allow(target - Position(), 10 * Time::Delta());
        if (!(backing && next == 0) && Distance(target, Position()) > 0.01f) {
            GetObject().LookAt(target);
        }
        GetObject().SetPosition(MoveTowards(Position(), target, step));
        next += Distance(Position(), target) < 0.01f ? 1 : 0;
    }

private:
    size_t next = 0;
};

TestDriver& Car(Vec3 at, float yaw, std::vector<Vec3> points, bool backing = false) {
    Object& car = Scene::Create("Car");
    car.SetPose({at, Euler(0, yaw, 0)});
    car.Add<RoadUser>();
    auto& driver = car.Add<TestDriver>();
    driver.points = std::move(points);
    driver.backing = backing;
    return driver;
}

/// Whether two car-sized bodies overlap, as rectangles seen from above.
bool Touch(const Object& a, const Object& b) {
    const Vec3 between = Flat(b.Position() - a.Position());
    const Vec3 axes[] = {a.Forward(), a.Right(), b.Forward(), b.Right()};
    for (const Vec3& axis : axes) {
        const auto reach = [axis](const Object& car) {
            return 2.1f * std::abs(Dot(car.Forward(), axis)) + 0.9f * std::abs(Dot(car.Right(), axis));
        };
        if (std::abs(Dot(between, axis)) > reach(a) + reach(b)) {
            return false;
        }
    }
    return true;
}

/// Whether any two of the cars touched over the next seconds.
struct Watch {
    std::vector<Ref<TestDriver>> cars;
    bool touched = false;
    void Over(Player& player, float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) {
            player.Frames(1);
            for (size_t i = 0; i < cars.size(); ++i) {
                for (size_t j = i + 1; j < cars.size(); ++j) {
                    touched = touched || Touch(cars[i]->GetObject(), cars[j]->GetObject());
                }
            }
        }
    }
    bool AllArrived() const {
        return std::ranges::all_of(cars, [](const Ref<TestDriver>& car) { return car->Arrived(); });
    }
};

} // namespace

TEST(Traffic, ACarClosesUpBehindOneThatStopsAndFollowsWhenItDrivesOn) {
    Player player = Player::InScene([](Object&) {});
    TestDriver& ahead = Car({0, 0, 30}, 0, {{0, 0, 30}});
    TestDriver& behind = Car({0, 0, 0}, 0, {{0, 0, 60}});
    Watch watch{{ahead, behind}};
    watch.Over(player, 5);
    // Nose to tail, with a metre or two between them, and standing.
    const float gap = Distance(ahead.Position(), behind.Position()) - 2 * 2.1f;
    EXPECT_GE(gap, 1);
    EXPECT_LT(gap, 2);
    EXPECT_TRUE(behind.Get<RoadUser>()->IsHeldBack());

    ahead.points = {{0, 0, 30}, {0, 0, 90}};
    watch.Over(player, 8);
    EXPECT_TRUE(watch.AllArrived());
    EXPECT_FALSE(watch.touched);
}

TEST(Traffic, ACarQueuedBehindOneThatIsHeldBackWaitsForItToDriveOnFirst) {
    Player player = Player::InScene([](Object&) {});
    // Stopped in the lane for good, just beyond the first car of a queue.
    Object& stopped = Scene::Create("Stopped");
    stopped.SetPosition({0, 0, 40});
    stopped.Add<RoadUser>();
    TestDriver& ahead = Car({0, 0, 34.5f}, 0, {{0, 0, 34.5f}});
    TestDriver& behind = Car({0, 0, 0}, 0, {{0, 0, 100}});
    Watch queue{{ahead, behind}};
    queue.Over(player, 7);
    ASSERT_TRUE(behind.Get<RoadUser>()->IsHeldBack());
    // The first sets out only now, long after the second began to wait behind it, and is held back at once.
    ahead.points = {{0, 0, 34.5f}, {0, 0, 120}};
    queue.Over(player, 40);
    EXPECT_FALSE(queue.touched) << "the second waited its turn instead of driving through the first";
    EXPECT_TRUE(queue.AllArrived()) << "each drove on past the stopped one in turn";
}

TEST(Traffic, CarsThatBackOutOrTurnIntoALaneDoNotMeetTheOneInIt) {
    // The car in the lane comes by as the other backs out of its bay, or drives up to the lane from a side road, from
    // near or far; either may be first to look.
    for (const bool backing : {true, false}) {
        for (const bool parkedFirst : {true, false}) {
            for (const float from : {4.0f, 6.0f, 8.0f, 10.0f, 12.0f}) {
                Player player = Player::InScene([](Object&) {});
                const auto passing = [from] { return &Car({from, 0, -10}, -90, {{-60, 0, -10}}); };
                TestDriver* aisle = parkedFirst ? nullptr : passing();
                TestDriver& bay = backing ? Car({0, 0, -3}, 0, {{0, 0, -10}, {-30, 0, -10}, {-30, 0, -40}}, true)
                                          : Car({0, 0, 0}, 180, {{0, 0, -10}, {0, 0, -40}});
                aisle = aisle ? aisle : passing();
                Watch watch{{*aisle, bay}};
                watch.Over(player, 12);
                EXPECT_TRUE(watch.AllArrived()) << backing << parkedFirst << " " << from;
                EXPECT_FALSE(watch.touched) << backing << parkedFirst << " " << from;
            }
        }
    }
}

TEST(Traffic, CarsThatWaitForEachOtherOrForOneStoppedInTheLaneStillGetThrough) {
    Player player = Player::InScene([](Object&) {});
    // Four at a crossing, each reaching it as the one on its right does.
    Watch crossing;
    for (int i = 0; i < 4; ++i) {
        const float yaw = 90.0f * float(i);
        const Vec3 way = Euler(0, yaw, 0) * kForward;
        crossing.cars.push_back(Car(way * -12.0f + Cross(kUp, way) * 1.6f, yaw, {way * 40.0f}));
    }
    // And one behind a vehicle that stopped in its lane for good.
    Object& stopped = Scene::Create("Stopped");
    stopped.SetPosition({100, 0, 20});
    stopped.Add<RoadUser>();
    Watch lane{{Car({100, 0, 0}, 0, {{100, 0, 50}})}};
    crossing.Over(player, 20);
    lane.Over(player, 0);
    EXPECT_TRUE(crossing.AllArrived());
    EXPECT_TRUE(lane.AllArrived());
}

TEST(Traffic, AVehicleIsSeenWhereItIsNowAfterWhatCarriesItMovesOrTurns) {
    Player player = Player::InScene([](Object&) {});
    Object& truck = Scene::Create("Truck");
    truck.AddChild("Body").Add<RoadUser>();
    RoadUser& driver = Scene::Create("Driver").Add<RoadUser>();
    driver.GetObject().SetPosition({2.5f, 0, 0});
    const auto allowed = [&] { return driver.Allow(kForward, 1); };

    // Three metres ahead and to one side, the truck is out of the lane along it and in the way across it.
    truck.SetPosition({0, 0, 30});
    EXPECT_EQ(allowed(), 1);
    truck.SetPosition({0, 0, 4});
    EXPECT_EQ(allowed(), 1);
    truck.SetRotation(Euler(0, 90, 0));
    EXPECT_EQ(allowed(), 0);
    truck.SetPosition({0, 0, 30});
    EXPECT_EQ(allowed(), 1);
}
