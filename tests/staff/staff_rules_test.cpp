/*
 * Checks staff, theft and camera rules at the values where their results change, and the workers'
 * names as they stand in the shipped data.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "content/kit/figures.h"
#include "engine/data/archive.h"
#include "engine/data/assets.h"
#include "game/staff/cctv_ui_manager.h"
#include "game/staff/employee.h"
#include "game/staff/theif_manager.h"

// The second argument is the hours in a day. With 4, a day is 240 shown minutes, so 300 leaves 60,
// or 1 hour; 299.9 is cut to 299 and leaves 59 minutes.
TEST(Staff, DutyTimeShowsASecondAsAMinute) {
    EXPECT_EQ(FormatDutyTime(300, 4), "1D : 1H : 0M");
    EXPECT_EQ(FormatDutyTime(299.9f, 4), "1D : 0H : 59M");
    EXPECT_EQ(FormatDutyTime(1439, 24), "0D : 23H : 59M");
}

// The hiring tab, the staff tab and a worker's label name a worker alone, so a name must say who is meant.
TEST(Staff, NoTwoWorkersShareANameNorAGuestsName) {
    struct Profile {
        std::string name;
        void Fields(Archive& archive) { archive("name", name); }
    };
    struct Department {
        std::vector<Profile> profiles;
        void Fields(Archive& archive) { archive("profiles", profiles); }
    };
    std::map<std::string, Department> departments;
    Archive::Read(Value::Parse(Assets::ReadText("departments.json")), departments);
    // Starting with the guests' names lets one set catch both kinds of clash. Insertion fails on a
    // name already present, and the set is shared by the departments, so a name repeated between
    // two of them fails too.
    std::set<std::string> taken(kit::GuestLooks().begin(), kit::GuestLooks().end());
    for (const auto& [kind, department] : departments) {
        for (const Profile& profile : department.profiles) {
            EXPECT_TRUE(taken.insert(profile.name).second) << kind << ": " << profile.name;
        }
    }
}

// Each limit belongs to the lower level: 3000 is still level 1, and 3001 is level 2.
TEST(Thieves, TheRicherThePlayerTheHigherTheLevel) {
    using enum TheftLevel;
    const std::pair<int, TheftLevel> cases[] = {
        {3000, TheftLevel1}, {3001, TheftLevel2}, {10000, TheftLevel2}, {10001, TheftLevel3}};
    for (const auto& [cash, level] : cases) {
        EXPECT_EQ(TheftLevelFor(cash), level) << cash;
    }
}

TEST(Cctv, NoPriceNeedsMoreThanTwoVideos) {
    // The first pair spells out its type so that the bare braces after it can be converted to it.
    for (const auto& [price, videos] : {std::pair(800, 0), {1500, 1}, {2500, 2}, {10000, 2}}) {
        EXPECT_EQ(CctvUIManager::TotalRequiredRVs(price), videos) << price;
    }
}
