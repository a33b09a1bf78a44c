#pragma once

// A client that speaks to a host's server in raw bytes, on loopback.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "host/http_server.h"
#include "host_fixture.h"

using Clock = std::chrono::steady_clock;

inline double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// A connection to the server from a loopback address of its own choosing.
inline int Connect(int port, const char* from = "127.0.0.1") {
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

/// Sends the bytes at once and reads what comes back, until the server closes the connection, the answer holds
/// `enough`, or the time given is up.
inline std::string Converse(int port, const std::string& bytes, double seconds, const char* from = "127.0.0.1",
                            std::string_view enough = {}) {
    const int socket = Connect(port, from);
    send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    std::string answer;
    const auto start = Clock::now();
    while ((enough.empty() || answer.find(enough) == std::string::npos) && SecondsSince(start) < seconds) {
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
    return answer;
}

/// Sends the bytes at once and reads the answer's status line, waiting up to the time given.
inline std::string Ask(int port, const std::string& bytes, double seconds = 5, const char* from = "127.0.0.1") {
    const std::string answer = Converse(port, bytes, seconds, from, "\r\n");
    return answer.substr(0, answer.find("\r\n"));
}

/// A host that answers over HTTP on a free loopback port.
class ServedHostTest : public HostTest {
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
