/*
 * Checks that a business's open state agrees wherever it is kept: in the business itself, in the
 * map's record and on the computer's Home page. The tests walk the table of businesses and compare
 * it with what the current map has built, so they follow the table when rows are added. The
 * parameterized tests run once per map, from a save made after the tutorial; the others cover a
 * cruise voyage and the switches pressed by hand. The helpers read the running game, so a player
 * must have been started before they are called.
 */
#include <gtest/gtest.h>

#include "engine/ui/controls.h"
#include "game/business/business.h"
#include "game/business/business_table.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/cruise/cruise_manager.h"
#include "game/staff/cctv_ui_manager.h"
#include "game/ui/business_switches.h"
#include "game/ui/ui_controller.h"
#include "support/grown_game.h"
#include "support/story.h"

namespace {

// The parameter is the map's name in lower case. It picks the save, as in desert_after_tutorial,
// and keeps the pictures of the two runs apart.
class PlayBusinessFrame : public testing::TestWithParam<const char*> {};

GameEnvironment Map() {
    return GameManager::instance->GetSelectedEnvEnum();
}

/// The map's flag, where it has one, and the business's own status say the same.
void ExpectOneTruth(const BusinessRow& row, bool open) {
    SCOPED_TRACE(row.wording.title);
    EXPECT_EQ(Businesses::IsOpen(row.kind), open);
    // openFlag is a pointer to a member of the record and is null for a business without a flag,
    // where the status above is all there is to compare.
    if (row.openFlag) {
        EXPECT_EQ(Record().*row.openFlag, open) << "the map's record";
    }
}

/// The rows of the businesses this map has built.
std::vector<const BusinessRow*> Present() {
    // The list holds pointers into the table and reflects the map at the moment of the call, so it
    // is built anew after the map changes.
    std::vector<const BusinessRow*> rows;
    for (const BusinessRow& row : BusinessRows()) {
        if (Businesses::Find(row.kind)) {
            rows.push_back(&row);
        }
    }
    return rows;
}

TEST_P(PlayBusinessFrame, EveryBusinessShowsItsCardAndKeepsOneTruthForOpen) {
    Player player = Begin(PreparedSave::Named(fmt::format("{}_after_tutorial", GetParam())));
    for (const BusinessRow* row : Present()) {
        EXPECT_TRUE(IsOnMap(row->kind, Map())) << row->wording.title << ": built, but not in the table for this map";
    }

    player.Tap(Key::Tab).Press("TabHome").Wait(0.3f).Picture(fmt::format("frame_home_{}", GetParam()));
    const BusinessSwitches& home = *UIController::instance->switches;
    for (const BusinessRow& row : BusinessRows()) {
        // Cards and toggles are indexed by the number of the business kind; a kind without a card
        // leaves an empty reference.
        const Ref<Object> card = home.cards[int(row.kind)];
        // Existing and showing are separate: a card exists when the table gives the business one
        // on this map, but it stays hidden until the business is built.
        EXPECT_EQ(bool(card), (row.hasSwitch || row.hasStateCard) && IsOnMap(row.kind, Map()))
            << row.wording.title << " has a card";
        if (card) {
            EXPECT_EQ(card->IsActiveInScene(), bool(Businesses::Find(row.kind)))
                << row.wording.title << "'s card shows exactly while the map has the business";
        }
    }

    // Every switch opens and closes its business, or is refused by it, and the map's flag and the card follow.
    for (const BusinessRow* row : Present()) {
        for (const bool open : {true, false}) {
            const bool isOpen = Businesses::Find(row->kind)->SetOpen(open);
            // SetOpen returns the state that results, not whether it succeeded. Opening may be
            // refused, and only for a business not yet purchased; closing has to work, so a true
            // after SetOpen(false) fails here.
            EXPECT_TRUE(isOpen == open || (open && !Businesses::Find(row->kind)->IsPurchased())) << row->wording.title;
            ExpectOneTruth(*row, isOpen);
            if (row->hasSwitch) {
                // SetOpen bypasses the switch on the page, so Home is left and opened again before
                // the toggle is compared.
                player.Press("TabBank").Press("TabHome");
                EXPECT_EQ(home.toggles[int(row->kind)]->IsOn(), isOpen) << row->wording.title;
            }
        }
    }

    // What is open stays open over a restart, in both records.
    GameController::instance->SetOpen(BusinessKind::SuperStore, true);
    GameController::instance->SetOpen(BusinessKind::ClothStore, false);
    player.Restart();
    ExpectOneTruth(RowOf(BusinessKind::SuperStore), true);
    player.Tap(Key::Tab).Press("TabHome");
    EXPECT_TRUE(player.Sees("Home/SuperStoreSwitch/On"));
}

TEST_P(PlayBusinessFrame, AKindTheMapLacksIsSkippedEverywhere) {
    Player player = Begin(PreparedSave::Named(fmt::format("{}_after_tutorial", GetParam())));
    std::vector<BusinessKind> lacking;
    for (const BusinessRow& row : BusinessRows()) {
        if (!IsOnMap(row.kind, Map())) {
            lacking.push_back(row.kind);
            EXPECT_FALSE(Businesses::Find(row.kind)) << row.wording.title;
        }
    }
    // With nothing lacking, the loops below would have no kind to try and would pass without
    // testing anything.
    ASSERT_FALSE(lacking.empty()) << "each map lacks one of the other's businesses";

    // This is a copy, so the calls below cannot change it along with the live record.
    const GameData before = Record();
    for (const BusinessKind kind : lacking) {
        GameController::instance->SetOpen(kind, true);
        EXPECT_FALSE(Businesses::IsOpen(kind));
        CctvUIManager::instance->ShowCctvRVPanel(kind);
        EXPECT_EQ(CctvUIManager::RemainingRVs(kind), 0);
    }
    EXPECT_FALSE(player.Sees("CctvRVPanel")) << "no offer of cameras for a business that is not there";
    for (const BusinessRow& row : BusinessRows()) {
        // This covers businesses that are on the map but not built yet, as well as the lacking
        // ones.
        if (row.openFlag && !Businesses::Find(row.kind)) {
            EXPECT_EQ(Record().*row.openFlag, before.*row.openFlag) << "a missing business's switch is left alone";
        }
    }

    // A level-up refreshes every board there is.
    Businesses::OnLevelUp();

    // The cameras' screen has a page for each business with cameras, and none for a missing one.
    player.Tap(Key::Tab).Press("TabCctv").Wait(0.3f);
    for (const BusinessKind kind : lacking) {
        if (!RowOf(kind).cameraPage.empty()) {
            EXPECT_FALSE(player.Sees(fmt::format("{} Btn", RowOf(kind).cameraPage))) << RowOf(kind).wording.title;
        }
    }
    // A button that is there proves that the cameras' screen is open; otherwise the missing ones
    // above would pass on a closed screen too.
    EXPECT_TRUE(player.Sees("Reception Btn"));
}

TEST(PlayBusinessFrameAtSea, AVoyageOpensAndClosesEachBusinessInBothRecords) {
    PreparedSave save = PreparedSave::Named("beach_after_tutorial");
    // The voyage starts with 20 seconds left, so its end falls well within the wait of 60 below.
    save.Edit<CruiseSavableData>("_CruiseData", [](CruiseSavableData& cruise) {
        cruise.cruiseState = CruiseState::Voyage;
        cruise.remainingSeconds = 20;
    });
    Player player = Begin(save);
    for (const BusinessRow* row : Present()) {
        // The expected value is the business's own status, so this asks for agreement with the
        // record and not for a particular state.
        ExpectOneTruth(*row, Businesses::IsOpen(row->kind));
    }
    player.WaitToRead("Voyage Completed!", 60);
    for (const BusinessRow* row : Present()) {
        // The end of the voyage closes the other businesses; the reception's state is left out of
        // the check.
        if (row->kind != BusinessKind::Reception) {
            ExpectOneTruth(*row, false);
        }
    }
}

TEST(PlayBusinessFrameOnTheForecourt, TheComputersHomePageSwitchesTheGasStationAndTheCarWash) {
    Player player = GrownGame("Desert", WithoutInterstitials(), true);
    player.Tap(Key::Tab).Press("Computer/TabHome");
    for (const BusinessKind kind : {BusinessKind::GasStation, BusinessKind::CarWasher}) {
        const std::string name = fmt::format("{}Switch", RowOf(kind).key);
        // Pressing flips the switch, so the expected closed and then open hold only from an open
        // start. Unlike the loop over SetOpen, this goes from the switch to the business.
        ASSERT_TRUE(Businesses::IsOpen(kind)) << name;
        player.Press(name);
        ExpectOneTruth(RowOf(kind), false);
        EXPECT_FALSE(UIController::instance->switches->toggles[int(kind)]->IsOn()) << name;
        player.Press(name);
        ExpectOneTruth(RowOf(kind), true);
        EXPECT_TRUE(UIController::instance->switches->toggles[int(kind)]->IsOn()) << name;
    }
}

// The second argument names each run after its map, so a failure ends in /desert or /beach instead
// of a bare index.
INSTANTIATE_TEST_SUITE_P(BothMaps, PlayBusinessFrame, testing::Values("desert", "beach"),
                         [](const auto& test) { return test.param; });

} // namespace
