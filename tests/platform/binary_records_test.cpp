/*
 * Checks the reader and writer of binary records against bytes put together by hand. OldRoomFile
 * builds a small but varied file, which one test reads in full and another cuts and damages at
 * each position. The rest compare the writer's output with fixed bytes, read a wrapped text back,
 * and feed the reader short files that claim far more data than they hold. DataError is the one
 * way in which a file may be refused.
 */
#include "platform/binary_records.h"

#include <gtest/gtest.h>

#include "support/old_files.h"

namespace {

/// A record with a number, an enumeration, a forward reference to a list, and an array of numbers. The list has spare
/// room, and its two items share one class layout and one text.
std::string OldRoomFile() {
    OldStream stream;
    // The four member names here become the keys of the JSON expected below, in the same order.
    stream.Byte(5).Int(1).Text("Room").Int(4).Text("rent").Text("status").Text("guests").Text("paints");
    stream.Byte(0).Byte(4).Byte(3).Byte(7).Byte(8).Text("Status").Int(2).Text("List").Byte(8).Int(2);
    stream.Int(45);
    stream.Byte(5).Int(-3).Text("Status").Int(1).Text("value__").Byte(0).Byte(8).Int(2).Int(3);
    // Objects 4 and 9 are named here by id before either has been written, so the reader has to
    // fill them in later.
    stream.Byte(9).Int(4).Byte(9).Int(9);

    // _size is 2 while the array behind _items has 4 places. The reader must go by _size, or the
    // guests would end in two nulls.
    stream.Byte(4).Int(4).Text("List").Int(2).Text("_items").Text("_size").Byte(2).Byte(0).Byte(8).Byte(9).Int(5).Int(
        2);
    stream.Byte(7).Int(5).Byte(0).Int(1).Int(4).Byte(4).Text("Guest").Int(2);
    stream.Byte(9).Int(6).Byte(9).Int(7).Byte(13).Byte(2);
    stream.Byte(5).Int(6).Text("Guest").Int(2).Text("name").Text("paid").Byte(1).Byte(0).Byte(1).Int(2);
    stream.Byte(6).Int(8).Text("Ada").Byte(1);
    // Object 7 names object 6 for its layout and object 8 for its text, so neither the member
    // names nor "Ada" is written again.
    stream.Byte(1).Int(7).Int(6).Byte(9).Int(8).Byte(0);
    return stream.Byte(15).Int(9).Int(2).Byte(8).Int(-1).Int(7).End();
}

} // namespace

TEST(BinaryRecords, WritesThePublishedLayoutAndReadsItBack) {
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes: as a plain literal the text would end at its first byte.
    EXPECT_EQ(WriteBinaryText("hi"), "\0\1\0\0\0\xff\xff\xff\xff\1\0\0\0\0\0\0\0\6\1\0\0\0\2hi\x0b"s);

    // At over 20000 bytes, the length no longer fits in one byte as it does for "hi". The quote,
    // the accent and the backslash must come back as they went in.
    const std::string text = std::string(20000, 'x') + "\"é\\";
    const BinaryObject wrapper = ReadBinaryRecords(WriteBinaryWrapper("ServicesData", "gameData", text));
    EXPECT_EQ(wrapper.className, "ServicesData");
    EXPECT_EQ(wrapper.value.Find("gameData")->AsString(), text);
}

TEST(BinaryRecords, ReadsWhatOldFilesHold) {
    EXPECT_EQ(ReadBinaryRecords(OldRoomFile()).value.Json(),
              R"({"rent":45,"status":3,"guests":[{"name":"Ada","paid":true},{"name":"Ada","paid":false}],)"
              R"("paints":[-1,7]})");
}

TEST(BinaryRecords, NoCutOrFlippedFileDoesWorseThanBeRefused) {
    for (const std::string& whole : {OldRoomFile(), WriteBinaryWrapper("ServicesData", "gameData", "{}")}) {
        for (size_t length = 0; length < whole.size(); ++length) {
            EXPECT_THROW(ReadBinaryRecords(whole.substr(0, length)), DataError) << length;
        }
        for (size_t bit = 0; bit < whole.size() * 8; ++bit) {
            std::string flipped = whole;
            flipped[bit / 8] ^= char(1 << bit % 8);
            try {
                // A flipped bit may still leave a readable file, so no throw is demanded here. An
                // exception of another type, though, is not caught and fails the test.
                ReadBinaryRecords(flipped);
            } catch (const DataError&) {
            }
        }
    }
}

TEST(BinaryRecords, RefusesSmallFilesThatDescribeHugeOrEndlessData) {
    OldStream doubling;
    // Each of the 49 lists holds the next one twice, so writing out the first in full would take 2
    // to the power of 49 copies of "x". The other two bombs claim INT32_MAX entries and hold a
    // list that contains itself.
    for (int id = 1; id < 50; ++id) {
        doubling.Byte(16).Int(id).Int(2).Byte(9).Int(id + 1).Byte(9).Int(id + 1);
    }
    const std::string bombs[] = {
        OldStream().Byte(16).Int(1).Int(INT32_MAX).Byte(14).Int(INT32_MAX).End(),
        OldStream().Byte(16).Int(1).Int(1).Byte(9).Int(1).End(),
        doubling.Byte(6).Int(50).Text("x").End(),
    };
    for (const std::string& bomb : bombs) {
        EXPECT_THROW(ReadBinaryRecords(bomb), DataError);
    }
}
