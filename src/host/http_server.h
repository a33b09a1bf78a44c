#pragma once

#include <atomic>
#include <chrono>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "host/host.h"

namespace host {

/// Serves a host over HTTP on one address and port, each connection on a thread of its own, until it is destroyed. A
/// request must arrive whole, head and body, within a deadline. When every place is taken, a new connection takes the
/// place of the one that has waited longest for its request among those of the address holding the most, so that no
/// client that trickles, nor any one address, can keep the others out.
///
///     POST   /auth/anonymous   a new identity: {"uid", "token"}
///     GET    /auth/check       200 while the token is known
///     GET    /time             {"now": milliseconds since 1970}
///     GET    /contest          the tournament's configuration values, laid over the game's
///     GET    /db/PATH          {"exists": bool, "value": JSON}
///     PUT    /db/PATH          writes the JSON body
///     PATCH  /db/PATH          sets the keys of the JSON object
///     DELETE /db/PATH          removes
///
/// Every call but the first four carries "Authorization: Bearer TOKEN". Answers: 200, 400 for a malformed request,
/// 401 without a known token, 403 where the rules refuse, 408 for a request that does not arrive in time, 409 for a
/// second contest entry of one identity, 503 when the storage failed or every place is taken.
class HttpServer {
public:
    /// Port 0 takes a free one. Throws std::runtime_error when the address cannot be had.
    HttpServer(Host& host, const std::string& address, int port);
    ~HttpServer();

    int Port() const { return port; }

private:
    /// A connection's hold on one of the places: whom it serves, and since when it has waited for a whole request.
    struct Place {
        int client = -1;
        uint32_t address = 0;
        std::chrono::steady_clock::time_point since;
        bool answering = false;
        bool dropped = false;
    };

    void Accept();
    /// Takes a place for the client, dropping the longest wait of the address that holds the most when all are taken;
    /// nothing when every place is busy answering.
    std::list<Place>::iterator TakePlace(int client, uint32_t address);
    void Serve(int client, std::list<Place>::iterator place);
    void SetAnswering(std::list<Place>::iterator place, bool answering);

    Host& host;
    int listener = -1;
    int port = 0;
    std::atomic<bool> stopping = false;
    std::mutex placesLock;
    std::list<Place> places;
    std::thread acceptor;
};

} // namespace host
