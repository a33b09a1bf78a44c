/*
 * Checks two sets of motel rules without playing the game: the queue at a counter and the prices
 * of room decor collections. The queue test builds slots as child objects, fills them with Waiters
 * and reads back indices and positions after one of them leaves. The decor tests work on plain
 * values, first the price after some videos, then a list of collections changed in place by a
 * remote document.
 */
#include <gtest/gtest.h>

#include "game/business/counter_point.h"
#include "game/business/customer.h"
#include "game/motel/decor_collection.h"
#include "support/player.h"

namespace {

/// Stands wherever the queue tells it to.
class Waiter : public Customer {
public:
    void OnCreate() override {}
    // Moving at once, without walking, lets the test read the new position straight after a call
    // on the queue.
    void UpdateEnqueueCustomerTarget(int, Object& target) override { GetObject().PlaceAt(target); }
    void MakeCustomerLeave() override {}
};

// Fills in the id alone, so whatever else a test finds in a collection came from the remote
// document or is a default.
std::vector<RoomDecorCollection> Collections(std::initializer_list<const char*> ids) {
    std::vector<RoomDecorCollection> collections;
    for (const char* id : ids) {
        collections.push_back({.colliectionId = id});
    }
    return collections;
}

} // namespace

TEST(CounterQueue, ClosesUpBehindWhoeverLeavesAndKeepsNewcomersOutOfLockedSlots) {
    Player player = Player::InScene([](Object&) {});
    Object& points = Scene::Create("Queue");
    for (int slot = 0; slot < 4; ++slot) {
        // Slot n stands at z = n, so a waiter's z tells which slot it was sent to.
        points.AddChild("Slot", {0, 0, float(slot)});
    }
    CounterQueue queue(points);
    queue.slots[3].isLocked = true;
    std::vector<Ref<Waiter>> line;
    for (int i = 0; i < 3; ++i) {
        line.push_back(Scene::Create("Waiter").Add<Waiter>());
        queue.Take(queue.FirstFree(), *line.back());
    }
    // Three waiters hold slots 0 to 2 and slot 3 is locked, so there is no slot to take. HasSpace
    // still answers true in this state, so the two calls cannot stand in for each other.
    EXPECT_EQ(queue.FirstFree(), -1);
    EXPECT_TRUE(queue.HasSpace());

    EXPECT_TRUE(queue.Leave(*line[1]));
    // Leaving twice is harmless to the others: the second call finds nobody to remove and answers
    // false.
    EXPECT_FALSE(queue.Leave(*line[1]));
    EXPECT_EQ(queue.Front().Get(), line[0].Get());
    EXPECT_EQ(line[2]->queueIndex, 1);
    EXPECT_EQ(line[2]->Position().z, 1);
    EXPECT_EQ(queue.FirstFree(), 2);
}

TEST(DecorCollection, EachVideoTakesOneShareOffThePrice) {
    const struct {
        int price, videosNeeded, watched, expected;
    } cases[] = {{1000, 4, 2, 500}, {2000, 3, 1, 1334}, {1000, 0, 2, 1000}, {1000, 2, 5, 0}};
    // A share is rounded down before it is taken off: 2000 / 3 is 666, which leaves 1334. With no
    // videos needed the price stays whole, and 5 watched of 2 stops at 0 instead of going below
    // it.
    for (const auto [price, videosNeeded, watched, expected] : cases) {
        const RoomDecorCollection collection{.collectionPrice = price, .secondaryPrice = videosNeeded};
        EXPECT_EQ(collection.PriceAfter(watched), expected) << price << " after " << watched << " of " << videosNeeded;
    }
}

TEST(DecorCollection, TheRemoteDocumentRenamesRepricesHidesAndReorders) {
    std::vector<RoomDecorCollection> collections = Collections({"a", "b", "c"});
    const auto remote = FromJson<RemoteCollections>(R"({"desertClctions": [
        {"cId": "c", "cName": "Sale", "sortIndex": 0, "cPrice": 99, "canDisplay": 1, "altPriceType": 3, "altPrice": 2},
        {"cId": "unknown", "sortIndex": 0},
        {"cId": "b", "sortIndex": 7, "canDisplay": 2}]})");
    // The entry with an unknown id adds nothing. Listed collections are ordered by sortIndex, 0
    // before 7, and "a", which the document does not mention, goes behind them. A canDisplay of 1
    // shows a collection and 2 hides it.
    ApplyRemoteData(collections, remote.desertClctions);

    EXPECT_EQ(collections[0].collectionName, "Sale");
    EXPECT_EQ(collections[0].collectionPrice, 99);
    EXPECT_EQ(collections[0].secondaryPriceType, RoomDecorPriceType::Rewarded);
    EXPECT_EQ(collections[1].colliectionId, "b");
    EXPECT_FALSE(collections[1].canDisplay);
    EXPECT_EQ(collections[2].colliectionId, "a");
}
