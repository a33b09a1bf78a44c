#include <gtest/gtest.h>

#include "engine/navigation/navigation.h"
#include "game/business/business.h"
#include "game/business/customer.h"
#include "game/business/service_point.h"
#include "game/core/game_controller.h"
#include "support/player.h"

namespace {

// The hooks are empty because a service point only has to tell one visitor from another.
class Visitor : public Customer {
public:
    void UpdateEnqueueCustomerTarget(int, Object&) override {}
    void MakeCustomerLeave() override {}
};

class Worker : public Component {};

/// A business on the common record, with two parts that videos can unlock.
class Shop : public Business {
public:
    struct Record : BusinessRecord {
        void Fields(Archive& archive) { BusinessFields(archive); }
    } record;
    int opened = 0;
    int closed = 0;

    Shop() : Business(BusinessKind::Pool, kWording) {}
    // Counts the calls instead of opening anything, so a switch that fires twice shows up as 2.
    void Open(bool open) override { ++(open ? opened : closed); }
    BusinessRecord* CommonRecord() override { return &record; }

private:
    static constexpr BusinessWording kWording{};
    Routine Load() override { co_return; }
};

} // namespace

TEST(ServicePoint, OneVisitorAtATimeAndOneCleanerForItsDirt) {
    Player player = Player::InScene([](Object&) {});
    const auto visitor = [](const char* name) -> Visitor& {
        Object& object = Scene::Create(name);
        object.Add<NavAgent>();
        return object.Add<Visitor>();
    };
    Visitor& first = visitor("First");
    Visitor& second = visitor("Second");
    Worker& cleaner = Scene::Create("Cleaner").Add<Worker>();
    Worker& other = Scene::Create("Other").Add<Worker>();
    std::vector<ServicePoint> points(3);
    points[0].isActive = false;

    ASSERT_EQ(FirstFree(points), 1) << "a point not yet bought is never handed out";
    EXPECT_TRUE(points[1].Hold(first));
    EXPECT_FALSE(points[1].Hold(second));
    EXPECT_EQ(FirstFree(points), 2);
    EXPECT_EQ(HeldBy(points, first), 1);
    EXPECT_EQ(HeldBy(points, second), -1);
    EXPECT_FALSE(points[1].Claim(cleaner)) << "nothing to clean while it is clean";

    points[1].Release(true);
    EXPECT_FALSE(points[1].IsFree()) << "a dirty point waits for its cleaner";
    EXPECT_EQ(FirstToClean(points), 1);
    EXPECT_TRUE(points[1].Claim(cleaner));
    EXPECT_FALSE(points[1].Claim(other)) << "two cleaners never set out for one point";
    EXPECT_EQ(FirstToClean(points), -1);
    points[1].Unclaim(other);
    EXPECT_TRUE(points[1].IsClaimed()) << "only its own cleaner gives a claim up";
    points[1].Clean();
    EXPECT_TRUE(points[1].IsFree());
    EXPECT_FALSE(points[1].IsClaimed());
}

TEST(BusinessFrame, TheSwitchKeepsBothRecordsAndVideosBuyAPartOnce) {
    Player player = Player::InScene([](Object&) {});
    GameController& game = Scene::Create("Game").Add<GameController>();
    Shop& shop = Scene::Create("Shop").Add<Shop>();
    EXPECT_EQ(Businesses::Find(BusinessKind::Pool).Get(), &shop);
    EXPECT_FALSE(Businesses::Find(BusinessKind::Cinema)) << "a kind the map lacks is empty";
    // No assertion follows: the call passes by returning, although no business of this kind
    // exists.
    Businesses::SetOpen(BusinessKind::Cinema, true);

    // One call has to reach three places: the flag in the game data, the flag in the shop's own
    // record, and Open.
    game.SetOpen(BusinessKind::Pool, true);
    EXPECT_TRUE(game.gameData.poolOpenStatus);
    EXPECT_TRUE(shop.record.openStatus);
    EXPECT_TRUE(Businesses::IsOpen(BusinessKind::Pool));
    game.SetOpen(BusinessKind::Pool, false);
    EXPECT_FALSE(game.gameData.poolOpenStatus || shop.record.openStatus);
    EXPECT_EQ(shop.opened, 1);
    EXPECT_EQ(shop.closed, 1);

    shop.parts.resize(2);
    shop.parts[1].basePrice = 3000;
    shop.parts[1].videoOffers = {Scene::Create("Offer")};
    std::vector<int> bought;
    shop.partBought.Connect(&shop, [&](int index) { bought.push_back(index); });
    // This video must not be counted either. If it were, the fourth one in the loop below would be
    // the fifth and would buy the part too early.
    shop.OnPartVideoWatched(1);
    EXPECT_TRUE(bought.empty()) << "nothing is sold before the business itself";

    shop.record.isPurchased = true;
    const int videos = shop.parts[1].RequiredVideos();
    ASSERT_EQ(videos, 5);
    for (int i = 0; i < videos - 1; ++i) {
        shop.OnPartVideoWatched(1);
    }
    // Four of the five videos are watched: 3000 less 4 times 600 leaves 600.
    EXPECT_EQ(shop.PartPrice(1), 600) << "each video takes off a fifth";
    EXPECT_TRUE(bought.empty());
    shop.OnPartVideoWatched(1);
    shop.OnPartVideoWatched(1);
    EXPECT_EQ(bought, std::vector<int>{1}) << "bought by the last video, and only once";
    EXPECT_TRUE(shop.IsPartBought(1));
    EXPECT_FALSE(shop.IsPartBought(0));
    EXPECT_FALSE(shop.parts[1].videoOffers[0]->IsActive()) << "a bought part offers no more videos";
}
