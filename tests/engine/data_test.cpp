/*
 * Pins down the text forms of the data layer: number patterns, dates, UTF-8 and JSON archives,
 * with one test of the rotation helpers at the end. Two small nested records stand in for game
 * data. Their fields have telling defaults, so a value that was kept differs from one that was
 * read.
 */
#include <gtest/gtest.h>

#include "engine/data/archive.h"
#include "engine/data/format.h"

namespace {

enum class Size { Small, Large };

struct Shelf {
    // Not zero, so that a kept default can be told from a field reset to 0.
    int units = 7;
    Vec3 at;

    void Fields(Archive& archive) {
        archive("units", units);
        archive("at", at);
    }
};

struct Kiosk {
    std::string name = "Kiosk";
    float price = 0.1f;
    Size size = Size::Large;
    std::optional<std::string> note;
    std::vector<Shelf> shelves;

    void Fields(Archive& archive) {
        archive("name", name);
        archive("price", price);
        archive.Named("size", size, {"small", "large"});
        archive("note", note);
        archive("shelves", shelves);
    }
};

// Parsing is inside the `try` as well, so malformed JSON and wrong fields are reported alike. An
// empty result means that nothing was wrong.
std::string ComplaintAbout(std::string_view json, bool strict) {
    try {
        Kiosk kiosk;
        Archive::Read(Value::Parse(json), kiosk, strict);
    } catch (const DataError& error) {
        return error.what();
    }
    return "";
}

} // namespace

TEST(Format, WritesNumbersByPattern) {
    // The less obvious cases: 2.675f is stored slightly below 2.675 and still gives 2.68, 99.996
    // carries over into a new digit, -0.001 loses its sign once it rounds to zero, and -1.25
    // rounds away from zero. A pattern without any 0 turns zero into empty text.
    const struct {
        float value;
        const char* pattern;
        const char* text;
    } cases[] = {
        {2.5f, "##0.##", "2.5"},         {3, "##0.##", "3"},       {0.5f, "###.00", ".50"},   {2.675f, "0.00", "2.68"},
        {99.996f, "0.00", "100.00"},     {-0.001f, "0.0#", "0.0"}, {-1.25f, "0.0", "-1.3"},   {7, "00", "07"},
        {1234567, "#,##0", "1,234,567"}, {0, "####.##", ""},       {0.004f, "0.00#", "0.004"}};
    for (const auto& [value, pattern, text] : cases) {
        EXPECT_EQ(FormatNumber(value, pattern), text) << value << " as " << pattern;
    }
    // Seconds are cut off and not rounded, and a timer slightly below zero shows no minus sign.
    EXPECT_EQ(FormatMinutesSeconds(65.9f), "01:05");
    EXPECT_EQ(FormatMinutesSeconds(-0.02f), "00:00");
}

TEST(Format, ReadsBackOnlyRealDates) {
    EXPECT_EQ(FormatDate(1709210096, "dd MMM yyyy HH:mm:ss"), "29 Feb 2024 12:34:56");
    // Midnight of the same day: 45296 s less than above, which is 12:34:56.
    EXPECT_EQ(ParseDate("29 February 2024", "dd MMMM yyyy"), 1709164800);
    for (const char* text : {"30 February 2024", "29 Smarch 2024", "29", ""}) {
        EXPECT_FALSE(ParseDate(text, "dd MMMM yyyy")) << text;
    }
}

TEST(Format, ReplacesBrokenUtf8) {
    // The four characters take one, two, three and four bytes.
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("añ€🌵")), "añ€🌵");
    // An overlong pair and a sequence cut short each become one replacement character, not one for
    // every byte.
    EXPECT_EQ(DecodeUtf8("\xc0\x80-\xe2\x82"), U"\ufffd-\ufffd");
}

TEST(Archive, WritesFieldsInOrderAndKeepsThoseThatAreMissing) {
    EXPECT_EQ(
        ToJson(Kiosk{.shelves = {{}}}),
        R"({"name":"Kiosk","price":0.1,"size":1,"note":null,"shelves":[{"units":7,"at":{"x":0.0,"y":0.0,"z":0.0}}]})");

    // Reading accepts more than writing produces: an enum by name instead of number, a vector as
    // an array, an unknown field. A null name and missing units keep their defaults.
    const auto kiosk = FromJson<Kiosk>(R"({"size":"small","retired":1,"name":null,"shelves":[{"at":[1,2,3]}]})");
    EXPECT_EQ(kiosk.name, "Kiosk");
    EXPECT_EQ(kiosk.size, Size::Small);
    EXPECT_EQ(kiosk.shelves.at(0).units, 7);
    EXPECT_EQ(kiosk.shelves.at(0).at, Vec3(1, 2, 3));
}

TEST(Archive, NamesTheFieldThatIsWrong) {
    EXPECT_EQ(ComplaintAbout(R"({"shelves":[{},{"units":"many"}]})", false),
              "shelves[1].units should be a whole number");
    // Three billion is a whole number but exceeds the 2147483647 that a 32-bit int can hold.
    EXPECT_EQ(ComplaintAbout(R"({"shelves":[{"units":3000000000}]})", false), "shelves[0].units is out of range");
    EXPECT_EQ(ComplaintAbout(R"({"shelves":[{"unit":1}]})", true), "shelves[0] has the unknown field \"unit\"");
    EXPECT_EQ(ComplaintAbout(std::string(100000, '['), false), "nested too deeply");
}

TEST(Math, EulerAnglesTurnAsAPlayerExpects) {
    EXPECT_LT(Distance(Euler(0, 90, 0) * kForward, kRight), 1e-5f);
    EXPECT_LT(Distance(Euler(90, 0, 0) * kForward, -kUp), 1e-5f);
    // Angles come back between 0 and 360: 250 and 340, not -110 and -20.
    EXPECT_LT(Distance(EulerAngles(Euler(20, 250, 340)), {20, 250, 340}), 1e-2f);
    EXPECT_LT(Angle(LookRotation({1, -1, 0}), Euler(45, 90, 0)), 1e-2f);
}
