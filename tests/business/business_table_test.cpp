/*
 * Checks the table of businesses as data: each row by itself, then against the other rows and
 * against the lookups that lead back to it. Sets gather what must be unique as the loop goes, and
 * the tutorial's links are checked for gaps after it. The other tests cover the start order of
 * each map and the arithmetic of paying by video.
 */
#include "game/business/business_table.h"

#include <gtest/gtest.h>

#include <set>

#include "game/base/area_types.h"
#include "game/base/game_types.h"
#include "game/business/lock_board.h"
#include "game/core/game_data.h"

TEST(BusinessTable, EveryRowIsConsistent) {
    // Stops the test on a wrong count, since the loop below indexes the rows up to
    // `kBusinessKindCount`.
    ASSERT_EQ(int(BusinessRows().size()), kBusinessKindCount);
    // A vector searched with `count`, because pointers to members can be compared for equality but
    // have no order for a set.
    std::vector<bool GameData::*> flags;
    std::set<int> startOrders;
    std::set<std::string_view> pages;
    std::set<int> links;
    std::set<std::string_view> keys;
    for (int i = 0; i < kBusinessKindCount; ++i) {
        const BusinessRow& row = BusinessRows()[i];
        // Names the row in every failure below.
        SCOPED_TRACE(row.wording.title);
        EXPECT_EQ(int(row.kind), i) << "rows are in the order of the kinds";
        // Compares addresses: the lookup must give the table's own row, not an equal copy.
        EXPECT_EQ(&RowOf(row.kind), &row);
        EXPECT_FALSE(row.wording.title.empty());
        EXPECT_NE(row.maps, 0) << "every business is on some map";
        // `maps` holds one bit for each map, so clearing the lowest two must leave nothing.
        EXPECT_EQ(row.maps & ~3, 0) << "only the two maps";
        // `None` is skipped because many rows may have it and its lookup gives null, as checked
        // after the loop.
        if (row.relation != ObjectRelavance::None) {
            EXPECT_EQ(RowOf(row.relation), &row) << "an object's business leads back to this row";
        }
        if (row.openFlag) {
            EXPECT_EQ(std::ranges::count(flags, row.openFlag), 0) << "two businesses share one switch";
            flags.push_back(row.openFlag);
        }
        // `insert` reports false in `second` when an earlier row already used the value.
        EXPECT_TRUE(keys.insert(row.key).second) << "two cards of one name";
        EXPECT_FALSE(row.hasSwitch && row.hasStateCard) << "a card has a switch or says how it stands";
        if (row.hasStateCard) {
            EXPECT_FALSE(row.wording.cardTitle.empty());
        }
        // The reception is exempt here and from the loading checks below, as it is not loaded as a
        // business.
        if ((row.hasSwitch || row.hasStateCard) && row.kind != BusinessKind::Reception) {
            EXPECT_FALSE(row.cardPicture.empty()) << "the home page's card of it shows no picture";
        }
        if (row.hasSwitch) {
            EXPECT_FALSE(row.wording.cardTitle.empty());
            EXPECT_FALSE(row.wording.openedToast.empty());
            EXPECT_FALSE(row.wording.closedToast.empty());
        }
        if (row.kind != BusinessKind::Reception) {
            EXPECT_FALSE(row.loadingText.empty());
            EXPECT_TRUE(startOrders.insert(row.startOrder).second) << "start-up would load two at once";
        }
        if (!row.cameraPage.empty()) {
            EXPECT_TRUE(pages.insert(row.cameraPage).second) << "two camera pages of one name";
        }
        if (row.customers) {
            EXPECT_FALSE(row.alert.entry.empty() || row.alert.caption.empty()) << "an alert with no line on the HUD";
        }
        for (const StaffRow& staff : row.staff) {
            // A worker listed in two rows fails in at least one of them, as the lookup can give
            // only one employer.
            EXPECT_EQ(EmployerOf(staff.type).first, &row) << "a kind of worker has one employer";
        }
        // Zero means that the business has no place in the tutorial's chain.
        if (row.tutorialLink > 0) {
            EXPECT_FALSE(row.tutorialArea.empty());
            EXPECT_TRUE(links.insert(row.tutorialLink).second) << "two businesses at one place in the chain";
        }
    }
    EXPECT_EQ(RowOf(ObjectRelavance::None), nullptr);
    EXPECT_EQ(RowOf(ObjectRelavance::Room), nullptr) << "a room is the reception's, but not a business";
    // The links are distinct and positive, so they must be exactly 1 to their count. With 1, 2 and
    // 4 the count is 3, and the missing 3 is reported.
    for (int link = 1; link <= int(links.size()); ++link) {
        EXPECT_TRUE(links.contains(link)) << "the tutorial's chain skips link " << link;
    }
}

TEST(BusinessTable, EachMapStartsOnlyItsOwnBusinesses) {
    const std::vector<BusinessKind> desert = StartOrder(GameEnvironment::Desert);
    // The ship is the map that the code calls `Beach`.
    const std::vector<BusinessKind> ship = StartOrder(GameEnvironment::Beach);
    const auto has = [](const std::vector<BusinessKind>& kinds, BusinessKind kind) {
        return std::ranges::find(kinds, kind) != kinds.end();
    };
    EXPECT_TRUE(has(desert, BusinessKind::GasStation));
    EXPECT_FALSE(has(ship, BusinessKind::GasStation));
    EXPECT_FALSE(has(ship, BusinessKind::CarWasher));
    EXPECT_TRUE(has(ship, BusinessKind::Cinema));
    EXPECT_FALSE(has(desert, BusinessKind::Cinema));
    EXPECT_FALSE(has(desert, BusinessKind::Reception)) << "the reception is not loaded as a business";
    // Guards the three lookups by index below.
    ASSERT_GE(desert.size(), 3u);
    EXPECT_EQ(desert[0], BusinessKind::StorageRoom) << "the stores restock from the storage room";
    // Exact places, not just presence: a new business with an earlier start order would push the
    // stores back and fail here.
    EXPECT_EQ(desert[1], BusinessKind::SuperStore);
    EXPECT_EQ(desert[2], BusinessKind::ClothStore);
}

TEST(PriceAfterVideos, EachVideoTakesAnEqualShare) {
    struct Case {
        int price, required, watched, left;
    };
    // One share is the price divided by the videos required: 3000 / 5 is 600, so two videos leave
    // 1800. For 1000 / 3 the share is 333, which leaves 667.
    for (const auto& [price, required, watched, left] : {
             Case{3000, 5, 0, 3000}, Case{3000, 5, 2, 1800}, Case{3000, 5, 5, 0},
             Case{3000, 5, 9, 0},   // never below nothing
             Case{1000, 3, 1, 667}, // the share is rounded down
             Case{500, 0, 4, 500},  // nothing to watch for
             Case{500, 2, -1, 500}, // a broken count takes nothing off
         }) {
        EXPECT_EQ(PriceAfterVideos(price, required, watched), left) << price << " after " << watched << "/" << required;
    }
    // Even a price of 0 takes one video. The count does not simply rise with the price: 9999 takes
    // 11 videos, but 10000 takes 10.
    for (const auto& [price, videos] : {std::pair{0, 1}, {999, 1}, {1500, 2}, {2000, 4}, {9999, 11}, {10000, 10}}) {
        EXPECT_EQ(VideosToPay(price), videos) << price;
    }
}
