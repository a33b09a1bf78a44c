// Requests whose body's end is in doubt. Behind a proxy that reads them otherwise, the rest of the body would be taken
// for a request of its own, so the host refuses them at once and closes the connection.

#include "raw_client.h"

namespace {

class FramingTest : public ServedHostTest {};

INSTANTIATE_TEST_SUITE_P(Storages, FramingTest, testing::ValuesIn(TestStorages()));

/// A sign-in with the head's further lines and the body given, and then one more sign-in, which a body taken for the
/// next request would spoil.
std::string TwoSignIns(const std::string& lines) {
    return "POST /auth/anonymous HTTP/1.1\r\n" + lines + "\r\n12345" +
           "POST /auth/anonymous HTTP/1.1\r\nConnection: close\r\n\r\n";
}

size_t Count(std::string_view text, std::string_view part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

TEST_P(FramingTest, AHeadThatLeavesTheBodysEndInDoubtIsRefusedAtOnceAndTheConnectionClosed) {
    const struct {
        const char* what;
        std::string lines;
    } cases[] = {
        {"lengths that disagree", "Content-Length: 0\r\nContent-Length: 5\r\n"},
        {"lengths that disagree the other way", "Content-Length: 5\r\nContent-Length: 0\r\n"},
        {"a list that disagrees", "Content-Length: 5, 6\r\n"},
        {"a length beside chunks", "Content-Length: 5\r\nTransfer-Encoding: chunked\r\n"},
        {"chunks, which the host does not speak", "Transfer-Encoding: chunked\r\n"},
        {"a coding that the host does not speak", "Transfer-Encoding: gzip\r\n"},
        {"a sign", "Content-Length: +5\r\n"},
        {"a length below nothing", "Content-Length: -5\r\n"},
        {"a space within", "Content-Length: 5 5\r\n"},
        {"no digits", "Content-Length: \r\n"},
        {"a length past any number", "Content-Length: 18446744073709551621\r\n"},
        {"a space before the colon", "Content-Length : 5\r\n"},
        {"a folded line", "X-Note: a\r\n Content-Length: 5\r\n"},
        {"a bare line feed", "X-Note: a\nContent-Length: 5\r\n"},
        {"a line that is no header", "Content-Length 5\r\n"},
        {"a NUL", std::string("X-Note: a") + '\0' + "\r\nContent-Length: 5\r\n"},
    };
    for (const auto& [what, lines] : cases) {
        const auto start = Clock::now();
        const std::string answer = Converse(server->Port(), TwoSignIns(lines), 5);
        EXPECT_EQ(answer, "HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\nConnection: close\r\n\r\n") << what;
        EXPECT_LT(SecondsSince(start), 1.0) << what;
    }
}

TEST_P(FramingTest, OneLengthHoweverOftenItIsRepeatedFramesTheBody) {
    for (const std::string lines : {"Content-Length: 5\r\n", "Content-Length: 5\r\ncontent-length: 5\r\n",
                                    "Content-Length: 5, 5\r\n", "Content-Length:  005 \r\n"}) {
        const std::string answer = Converse(server->Port(), TwoSignIns(lines), 5);
        EXPECT_EQ(Count(answer, "HTTP/1.1 200 OK\r\n"), 2) << lines;
        EXPECT_EQ(Count(answer, "\"token\""), 2) << lines;
    }
}

} // namespace
