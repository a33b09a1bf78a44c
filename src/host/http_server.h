#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "host/host.h"

namespace host {

/// Serves a host over HTTP on one address and port, each connection on a thread of its own, until it is destroyed.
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
/// 401 without a known token, 403 where the rules refuse, 503 when the storage failed.
class HttpServer {
public:
    /// Port 0 takes a free one. Throws std::runtime_error when the address cannot be had.
    HttpServer(Host& host, const std::string& address, int port);
    ~HttpServer();

    int Port() const { return port; }

private:
    void Accept();
    void Serve(int client);

    Host& host;
    int listener = -1;
    int port = 0;
    std::atomic<bool> stopping = false;
    std::atomic<int> serving = 0;
    std::thread acceptor;
};

} // namespace host
