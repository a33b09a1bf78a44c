// Clients that send their requests a byte at a time, on loopback: they are dropped, and never keep the others out.

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "host/http_server.h"
#include "host_fixture.h"

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// A connection to the server from a loopback address of its own choosing.
int Connect(int port, const char* from = "127.0.0.1") {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    inet_pton(AF_INET, from, &address.sin_addr);
    bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
    address.sin_port = htons(uint16_t(port));
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    EXPECT_EQ(connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    return socket;
}

/// Sends the bytes at once and reads the answer's status line, waiting up to the time given.
std::string Ask(int port, const std::string& bytes, double seconds = 5, const char* from = "127.0.0.1") {
    const int socket = Connect(port, from);
    send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    std::string answer;
    const auto start = Clock::now();
    while (answer.find("\r\n") == std::string::npos && SecondsSince(start) < seconds) {
        pollfd waiting{socket, POLLIN, 0};
        if (poll(&waiting, 1, 50) > 0) {
            char buffer[4096];
            const ssize_t count = recv(socket, buffer, sizeof buffer, 0);
            if (count <= 0) {
                break;
            }
            answer.append(buffer, size_t(count));
        }
    }
    close(socket);
    return answer.substr(0, answer.find("\r\n"));
}

/// A client that sends its request a byte a second, and comes back whenever the server drops it.
struct Trickler {
    int socket = -1;
    std::string request;
    size_t sent = 0;
    Clock::time_point connected;
};

class SlowClientsTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        server = std::make_unique<host::HttpServer>(Host(), "127.0.0.1", 0);
    }
    void TearDown() override {
        server.reset();
        HostTest::TearDown();
    }

    std::unique_ptr<host::HttpServer> server;
};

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
