/*
 * Checks the till's arithmetic and the supermarket's saved form. Till's functions take the present
 * text or amount and return the next, so the tests hold the state themselves and can follow the
 * hints press by press until the bill is settled.
 */
#include "game/retail/till.h"

#include <gtest/gtest.h>

#include "engine/data/format.h"
#include "game/retail/store_records.h"

namespace {

// Indexed by the number Till::NextKey returns, so the order matters: 10 is the point, 11 OK and 12
// Remove.
const char* const kKeys[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ".", "OK", "Remove"};

// A leading zero gives way to the next digit, a second point is ignored, and an eighth character
// is dropped. Removing the last digit leaves "0", not an empty text.
TEST(Till, TheKeypadEditsAnAmount) {
    const struct {
        const char* keys;
        const char* shown;
    } cases[] = {
        {"1 2 . 3 4", "12.34"},         {"0 0 7", "7"},    {". 5", ".5"},          {"1 . . 5", "1.5"},
        {"1 2 3 4 5 6 7 8", "1234567"}, {"4 Remove", "0"}, {"4 2 Remove 1", "41"}, {"4 2 Clear", "0"},
    };
    for (const auto& [keys, shown] : cases) {
        std::string text = "0";
        for (const std::string& key : Split(keys, ' ')) {
            text = Till::Typed(text, key);
        }
        EXPECT_EQ(text, shown) << keys;
    }
    EXPECT_FALSE(Till::ParseAmount("."));
}

TEST(Till, FollowingTheHintsSettlesAnyBill) {
    for (const int cents : {1, 56, 200, 666, 1234, 7999, 34000}) {
        int owed = cents + 3;
        // The hint is both the loop's condition and the button pressed; the loop ends only when it
        // says to confirm, which must be at exactly 0 owed.
        for (int button = 0; (button = Till::NextChangeButton(owed)) != Till::kConfirmButton;) {
            owed -= Till::kDenominations.at(button);
        }
        EXPECT_EQ(owed, 0);

        std::string typed = "99";
        // Starts from a wrong amount, so the hints must also correct it. The limit of 20 presses
        // turns hints that never reach OK into a failure, not an endless loop.
        for (int presses = 0; Till::NextKey(typed, cents) != Till::kOkKey && presses < 20; ++presses) {
            typed = Till::Typed(typed, kKeys[Till::NextKey(typed, cents)]);
        }
        EXPECT_EQ(Till::Cents(Till::ParseAmount(typed).value_or(-1)), cents);
    }
    // A negative amount means too much change was given, so the hint is to undo.
    EXPECT_EQ(Till::NextChangeButton(-5), Till::kUndoButton);
}

// Compares the whole text, so moving, renaming or adding a key fails here. The single placed item
// brings the nested keys under the same check.
TEST(StoreRecords, KeepTheirKeysInOrder) {
    SuperStoreSavableData supermarket;
    supermarket.placedItems = {std::make_shared<SuperStoreItems>(SuperStoreItems{3, 1, 0, 2, 1, 7, 2.5f})};
    EXPECT_EQ(ToJson(supermarket),
              R"({"openStatus":false,"isStorePurchased":false,"trashPickedCounter":0,"dustRemovedCounter":0,)"
              R"("doorWoodsRemovedCounter":0,"servedCustomerCount":0,"initialRacksAssigned":true,)"
              R"("storeItemPriceRevised":false,"superStoreName":"SUPERSTORE","storeDoubleEarningTimer":0.0,)"
              R"("placedItems":[{"catId":3,"subCatId":1,"itemId":0,"rackId":2,"shelfId":1,"rackPlaceId":7,)"
              R"("sellingPrice":2.5}],"placedRacks":[],"activeCountersIndex":[],"activeExpensionIndex":[],)"
              R"("totalAdsWatchedForUnlockSuperStore":0,"cctvInstalledCount":0,"cctvWatchedRVCount":0})");
}

} // namespace
