/*
 * Listens on the loopback address and answers from a thread of its own, one connection at a time.
 * The constructor knows the port before it starts the thread, so Url can be used as soon as the
 * object exists, and the destructor waits for the thread to end.
 */
#include "support/loopback_server.h"

#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <system_error>

LoopbackServer::LoopbackServer(std::initializer_list<std::pair<const std::string, Page>> pages)
    : pages(pages), listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // A proxy that the machine names could not reach this server.
    setenv("no_proxy", "127.0.0.1", 1);

    // The port stays 0, so that the system picks a free one; getsockname then tells which.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener, generic, size) != 0 || listen(listener, SOMAXCONN) != 0 ||
        getsockname(listener, generic, &size) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot listen on the loopback address");
    }
    port = ntohs(address.sin_port);
    thread = std::thread([this] {
        for (int client; (client = accept(listener, nullptr, nullptr)) >= 0; close(client)) {
            Answer(client);
        }
    });
}

LoopbackServer::~LoopbackServer() {
    // The thread is blocked in accept, which fails after the shutdown and so ends the loop.
    // Closing waits for the join, as the thread uses the descriptor until then.
    shutdown(listener, SHUT_RDWR);
    thread.join();
    close(listener);
}

void LoopbackServer::Answer(int client) const {
    std::string request;
    // Reads up to the blank line that ends the headers. If the client hangs up early, what came so
    // far is parsed.
    for (char letter; !request.ends_with("\r\n\r\n") && recv(client, &letter, 1, 0) == 1;) {
        request += letter;
    }
    std::string method, path;
    std::istringstream(request) >> method >> path;
    const Page page = pages.contains(path) ? pages.at(path) : Page{"No such page", "404 Not Found"};
    const std::string answer = fmt::format("HTTP/1.1 {}\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}",
                                           page.head, page.body.size(), page.body);
    send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
}
