#pragma once

#include <map>
#include <string>
#include <thread>

/// A web server on this machine, for as long as it lives. It answers "404 Not Found" to a path that it was not given.
class LoopbackServer {
public:
    struct Page {
        std::string body;
        /// What follows "HTTP/1.1 ": the status, and any further header lines.
        std::string head = "200 OK";
    };

    LoopbackServer(std::initializer_list<std::pair<const std::string, Page>> pages);
    ~LoopbackServer();

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

private:
    void Answer(int client) const;

    const std::map<std::string, Page> pages;
    int listener = -1;
    int port = 0;
    std::thread thread;
};
