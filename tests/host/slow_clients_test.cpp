// Clients that send their requests a byte at a time, on loopback: they are dropped, and never keep the others out.

#include <fcntl.h>

#include <thread>

#include "raw_client.h"

namespace {

/// A client that sends its request a byte a second, and comes back whenever the server drops it.
struct Trickler {
    int socket = -1;
    std::string request;
    size_t sent = 0;
    Clock::time_point connected;
};

class SlowClientsTest : public ServedHostTest {};

INSTANTIATE_TEST_SUITE_P(Storages, SlowClientsTest, testing::Values("sqlite"));

TEST_P(SlowClientsTest, SixHundredTricklingClientsAreDroppedWhileRealOnesAreAnswered) {
    const int port = server->Port();
    // Half trickle in the head; half send a whole head, then trickle in the body it announces.
    const std::string slowHead =
        "GET /time HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Padding: " + std::string(200, 'a') + "\r\n\r\n";
    const std::string slowBody = "PUT /db/a HTTP/1.1\r\nContent-Length: 500\r\n\r\n";
    std::vector<Trickler> tricklers(600);
    const auto open = [&](Trickler& trickler, size_t i) {
        // From two addresses of their own, and from the real clients' own.
        trickler.socket = Connect(port, i % 3 == 0 ? "127.0.0.1" : i % 3 == 1 ? "127.0.0.2" : "127.0.0.3");
        fcntl(trickler.socket, F_SETFL, O_NONBLOCK);
        trickler.request = i % 2 ? slowHead : slowBody + std::string(500, '1');
        trickler.sent = i % 2 ? 0 : slowBody.size();
        send(trickler.socket, trickler.request.data(), trickler.sent, MSG_NOSIGNAL);
        trickler.connected = Clock::now();
    };
    for (size_t i = 0; i < tricklers.size(); ++i) {
        open(tricklers[i], i);
    }

    std::atomic<bool> done = false;
    double longestHeld = 0;
    int drops = 0;
    std::thread trickle([&] {
        while (!done) {
            for (size_t i = 0; i < tricklers.size(); ++i) {
                Trickler& trickler = tricklers[i];
                char buffer[512];
                const ssize_t got = recv(trickler.socket, buffer, sizeof buffer, 0);
                const bool closed = got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
                if (closed || got > 0) {
                    // Dropped, or answered with a refusal: it comes back at once.
                    longestHeld = std::max(longestHeld, SecondsSince(trickler.connected));
                    ++drops;
                    close(trickler.socket);
                    open(trickler, i);
                } else if (trickler.sent < trickler.request.size()) {
                    send(trickler.socket, trickler.request.data() + trickler.sent++, 1, MSG_NOSIGNAL);
                }
            }
            std::this_thread::sleep_for(std::chrono::seconds(1));
        }
    });

    // Real clients, from the tricklers' addresses too, over longer than a request may take.
    const auto start = Clock::now();
    int answered = 0;
    double slowest = 0;
    for (int i = 0; SecondsSince(start) < 13; ++i) {
        const auto asked = Clock::now();
        const std::string status =
            Ask(port, "GET /time HTTP/1.1\r\nConnection: close\r\n\r\n", 5, i % 2 ? "127.0.0.1" : "127.0.0.4");
        slowest = std::max(slowest, SecondsSince(asked));
        answered += status == "HTTP/1.1 200 OK";
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    done = true;
    trickle.join();
    for (const Trickler& trickler : tricklers) {
        close(trickler.socket);
    }
    EXPECT_GE(answered, 20);
    EXPECT_LT(slowest, 1.0);
    EXPECT_GT(drops, 100);
    EXPECT_LT(longestHeld, 13.0) << "no request is held past its deadline";
}

TEST_P(SlowClientsTest, AHeadPastItsLimitIsRefusedWhateverReadsItArrivesIn) {
    const int port = server->Port();
    const std::string head = "GET /time HTTP/1.1\r\nX-Padding: ";
    // A head of 16 KB and a little more, sent at once with its end.
    EXPECT_EQ(Ask(port, head + std::string(16 * 1024, 'a') + "\r\n\r\n"), "HTTP/1.1 413 Content Too Large");
    EXPECT_EQ(Ask(port, head + std::string(16 * 1024 - head.size() - 4, 'a') + "\r\n\r\n"), "HTTP/1.1 200 OK");
}

} // namespace
