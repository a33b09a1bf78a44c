/*
 * Checks the arithmetic and texts of the fuel rules against worked numbers, then the records of
 * the station and the car wash. The rules are called straight with plain values, so a failing row
 * points at one formula. The record tests go through Archive, writing a record and reading it into
 * a fresh one, because a saved game depends on both directions agreeing.
 */
#include "game/fuel_wash/fuel_rules.h"

#include <gtest/gtest.h>

#include "engine/data/archive.h"
#include "engine/data/format.h"
#include "game/fuel_wash/car_washer_data.h"
#include "game/fuel_wash/gas_station_data.h"

TEST(FuelRules, ACarPaysForAllItTookRoundedUpAndDoubledByEachBooster) {
    // At a price of 2, 12.3 litres cost 24.6, rounded up to 25 and only then doubled. The order
    // shows with both boosters: 25 becomes 100, whereas rounding 98.4 at the end would give 99.
    const struct {
        float litres;
        bool machine, station;
        int pay;
    } cases[] = {{12.3f, false, false, 25}, {12.3f, true, false, 50}, {12.3f, true, true, 100}, {9, false, false, 18}};
    for (const auto& [litres, machine, station, pay] : cases) {
        EXPECT_EQ(fuel::Payment(litres, 2, machine, station), pay) << litres << " " << machine << station;
    }
}

TEST(FuelRules, ACarIsServedFromNinetyPerCentOfWhatItWanted) {
    EXPECT_FALSE(fuel::IsServed(8.99f, 10));
    EXPECT_TRUE(fuel::IsServed(9, 10));
    EXPECT_TRUE(fuel::IsServed(14, 10));
}

TEST(FuelRules, AnOrderIsChargedRoundedUpAndEarnsHalfItsWholeCost) {
    EXPECT_EQ(fuel::OrderCharge(100, 1), 100);
    EXPECT_EQ(fuel::OrderXp(100, 1), 50);
    // 50 litres at 1.25 cost 62.5: the charge goes up to 63, while half the cost, 31.25, earns 31.
    EXPECT_EQ(fuel::OrderCharge(50, 1.25f), 63);
    EXPECT_EQ(fuel::OrderXp(50, 1.25f), 31);
}

TEST(FuelRules, TheCountdownReadsMinutesAndTwoDigitSeconds) {
    EXPECT_EQ(fuel::WaitText(120), "2 : 00");
    // A part of a second is dropped, and a time already past reads as zero.
    EXPECT_EQ(fuel::WaitText(65.4f), "1 : 05");
    EXPECT_EQ(fuel::WaitText(-1), "0 : 00");
}

TEST(FuelRules, EachVideoTakesAnEqualWholeShareOffThePrice) {
    // 5000 / 7 is 714.28, cut to 714. No videos at all gives no cut instead of a division by zero.
    EXPECT_EQ(fuel::CutPerVideo(5000, 7), 714);
    EXPECT_EQ(fuel::CutPerVideo(2500, 4), 625);
    EXPECT_EQ(fuel::CutPerVideo(3000, 3), 1000);
    EXPECT_EQ(fuel::CutPerVideo(100, 0), 0);
}

TEST(FuelRules, ThePumpsTextsFollowTheirPatterns) {
    EXPECT_EQ(FormatNumber(12.5f, "##0.0#"), "12.5");
    EXPECT_EQ(FormatNumber(3.0f, "##0.0#"), "3.0");
    EXPECT_EQ(FormatNumber(19.0f, "####.##"), "19");
}

TEST(FuelRules, AShownNumberReadsAsItsPatternAfterEveryChange) {
    fuel::ShownNumber reserve("##0.0#");
    // One object takes the whole sequence, so text kept from an earlier call would show up here: a
    // repeat, a close neighbour, zeros of both signs, a negative that rounds to zero, and a return
    // to the first value.
    for (const float litres : {12.5f, 12.5f, 12.49f, 0.0f, -0.0f, -0.004f, 12.5f}) {
        EXPECT_EQ(reserve.Of(litres), FormatNumber(litres, "##0.0#")) << litres;
    }
}

TEST(GasStationData, AShortCountOfVideosIsPaddedAndAFullOneKept) {
    GasStationData data;
    Archive::Read(Archive::Write(GasStationData(1)), data);
    data.fuelMachinesRv = {3};
    data.Repair(2);
    EXPECT_EQ(data.fuelMachinesRv, (std::vector<int>{3, 0}));
    data.Repair(1);
    EXPECT_EQ(data.fuelMachinesRv.size(), 2u) << "counts beyond the last pump stay as saved";
}

TEST(GasStationData, TheRecordKeepsItsSavedNames) {
    GasStationData data(2);
    data.reserveGas = 40;
    data.activeFillingPointsIndex = {1};
    data.cctv.cctvInstalledCount = 2;
    const Value saved = Archive::Write(data);
    // These names are the keys of existing saves. The camera counts sit in a nested member but are
    // looked up beside the others.
    for (const char* field :
         {"maxReserve", "reserveGas", "inDeliveryFuel", "gasPrice", "gasPurchasingPrice", "servedCustomers",
          "fuelMachinesRv", "activeFillingPointsIndex", "currentTankCapacityLevel", "totalAdsWatchedForTankUpgrade",
          "cctvInstalledCount", "cctvWatchedRVCount"}) {
        EXPECT_TRUE(saved.Find(field)) << field;
    }
    GasStationData back;
    Archive::Read(saved, back);
    EXPECT_EQ(back.reserveGas, 40);
    EXPECT_EQ(back.activeFillingPointsIndex, std::vector<int>{1});
    EXPECT_EQ(back.cctv.cctvInstalledCount, 2);

    CarWasherSavableData wash;
    wash.shedSaveData.push_back({.shedStatus = CarWasherStatus::Ready, .mopTrashCounter = 2});
    CarWasherSavableData washBack;
    Archive::Read(Archive::Write(wash), washBack);
    EXPECT_EQ(washBack.shedSaveData.at(0).shedStatus, CarWasherStatus::Ready);
    EXPECT_EQ(washBack.shedSaveData.at(0).mopTrashCounter, 2);
}
