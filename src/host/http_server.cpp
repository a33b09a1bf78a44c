#include "host/http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>
#include <unordered_map>

#include "host/tree.h"

namespace host {
namespace {

using Clock = std::chrono::steady_clock;

constexpr size_t kLargestHead = 16 * 1024;
constexpr size_t kLargestBody = 1024 * 1024;
/// A kept connection may wait this long for its next request.
constexpr auto kIdle = std::chrono::seconds(30);
/// From a request's first byte to the last of its body.
constexpr auto kWholeRequest = std::chrono::seconds(10);
constexpr int kPollMilliseconds = 200;
/// Connections served at once, each on a thread.
constexpr size_t kPlaces = 512;

struct Request {
    std::string method;
    std::string target;
    std::string token;
    std::string body;
    bool keepAlive = true;
};

struct Response {
    int status = 200;
    std::string body = "{}";
};

const char* Reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 400:
            return "Bad Request";
        case 401:
            return "Unauthorized";
        case 403:
            return "Forbidden";
        case 404:
            return "Not Found";
        case 405:
            return "Method Not Allowed";
        case 408:
            return "Request Timeout";
        case 409:
            return "Conflict";
        case 413:
            return "Content Too Large";
        default:
            return "Service Unavailable";
    }
}

std::string Lower(std::string text) {
    for (char& letter : text) {
        letter = char(std::tolower(static_cast<unsigned char>(letter)));
    }
    return text;
}

std::string Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
        text.remove_suffix(1);
    }
    return std::string(text);
}

/// Undoes %XX; nothing for a broken escape or an encoded NUL.
std::optional<std::string> Decode(std::string_view text) {
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded += text[i];
            continue;
        }
        if (i + 2 >= text.size() || !std::isxdigit(static_cast<unsigned char>(text[i + 1])) ||
            !std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            return std::nullopt;
        }
        const int value = std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16);
        if (value == 0) {
            return std::nullopt;
        }
        decoded += char(value);
        i += 2;
    }
    return decoded;
}

int StatusOf(Outcome outcome) {
    switch (outcome) {
        case Outcome::Ok:
            return 200;
        case Outcome::Denied:
            return 403;
        case Outcome::Invalid:
            return 400;
        case Outcome::Taken:
            return 409;
        default:
            return 503;
    }
}

Response Answer(Host& host, const Request& request) {
    const std::string target = request.target.substr(0, request.target.find('?'));
    if (target == "/auth/anonymous") {
        if (request.method != "POST") {
            return {405, "{}"};
        }
        const Session session = host.SignInAnonymously();
        return {200, Json{{"uid", session.uid}, {"token", session.token}}.dump()};
    }
    if (target == "/time") {
        return {200, Json{{"now", host.NowMs()}}.dump()};
    }
    if (target == "/contest") {
        return {200, host.ContestConfiguration()};
    }
    const std::optional<std::string> uid = host.Identify(request.token);
    if (target == "/auth/check") {
        return uid ? Response{200, Json{{"uid", *uid}}.dump()} : Response{401, "{}"};
    }
    if (!target.starts_with("/db/") && target != "/db") {
        return {404, "{}"};
    }
    if (!uid) {
        return {401, "{}"};
    }
    const std::optional<std::string> path = Decode(target.size() > 4 ? target.substr(4) : "");
    if (!path) {
        return {400, "{}"};
    }
    if (request.method == "GET") {
        const Read read = host.Get(*uid, *path);
        if (read.outcome != Outcome::Ok) {
            return {StatusOf(read.outcome), "{}"};
        }
        return {200, "{\"exists\":" + std::string(read.exists ? "true" : "false") + ",\"value\":" + read.json + "}"};
    }
    Outcome outcome = Outcome::Invalid;
    if (request.method == "PUT") {
        outcome = host.Set(*uid, *path, request.body);
    } else if (request.method == "PATCH") {
        outcome = host.Update(*uid, *path, request.body);
        if (outcome == Outcome::Taken) {
            return {409, R"({"error":"this identity already has a contest entry, and may write only that one"})"};
        }
    } else if (request.method == "DELETE") {
        outcome = host.Remove(*uid, *path);
    } else {
        return {405, "{}"};
    }
    return {StatusOf(outcome), "{}"};
}

/// A request's head as read, and the length of the body that follows it.
struct Head {
    Request request;
    size_t contentLength = 0;
};

/// Whether the letter may stand in a header's name: a letter, a digit or one of a few marks, and never a space.
bool IsNameLetter(char letter) {
    constexpr std::string_view kMarks = "!#$%&'*+-.^_`|~";
    return std::isalnum(static_cast<unsigned char>(letter)) || kMarks.find(letter) != std::string_view::npos;
}

/// Whether a line holds a CR, LF or NUL of its own, which some readers take for the end of a line and others do not.
bool HasBreak(std::string_view line) {
    return line.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

/// The body's length that a Content-Length gives: digits alone, or the same digits repeated in a list. Nothing for any
/// other text, a sign or a space within included; a length too long to count is as large as a length can be.
std::optional<size_t> ReadLength(std::string_view value) {
    std::optional<size_t> length;
    while (true) {
        const size_t comma = value.find(',');
        const std::string digits = Trim(value.substr(0, comma));
        if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) {
            return std::nullopt;
        }
        size_t read = 0;
        if (std::from_chars(digits.data(), digits.data() + digits.size(), read).ec != std::errc()) {
            read = std::numeric_limits<size_t>::max();
        }
        if (length && *length != read) {
            return std::nullopt;
        }
        length = read;
        if (comma == std::string_view::npos) {
            return length;
        }
        value.remove_prefix(comma + 1);
    }
}

/// The request that a head asks for, or nothing where the head is malformed or leaves its body's end in doubt: a line
/// that is no header, a name with a space before its colon or a folded value, a bare CR, LF or NUL, lengths that
/// disagree, or any transfer coding, since the host speaks none. Behind a proxy, each of those could let the proxy
/// and the host see a different end of the body, and so a different next request.
std::optional<Head> ReadHead(std::string_view head) {
    Head read;
    Request& request = read.request;
    std::optional<size_t> contentLength;
    size_t lineEnd = head.find("\r\n");
    const std::string_view first = head.substr(0, lineEnd);
    const size_t space = first.find(' ');
    const size_t secondSpace = first.find(' ', space + 1);
    if (space == std::string_view::npos || secondSpace == std::string_view::npos || HasBreak(first)) {
        return std::nullopt;
    }
    request.method = std::string(first.substr(0, space));
    request.target = std::string(first.substr(space + 1, secondSpace - space - 1));
    request.keepAlive = first.substr(secondSpace + 1) != "HTTP/1.0";
    while (lineEnd != std::string_view::npos) {
        const size_t start = lineEnd + 2;
        lineEnd = head.find("\r\n", start);
        const std::string_view line =
            head.substr(start, lineEnd == std::string_view::npos ? std::string_view::npos : lineEnd - start);
        const size_t colon = line.find(':');
        if (colon == 0 || colon == std::string_view::npos ||
            !std::all_of(line.begin(), line.begin() + long(colon), IsNameLetter) || HasBreak(line)) {
            return std::nullopt;
        }
        const std::string name = Lower(std::string(line.substr(0, colon)));
        const std::string value = Trim(line.substr(colon + 1));
        if (name == "content-length") {
            const std::optional<size_t> length = ReadLength(value);
            if (!length || (contentLength && *contentLength != *length)) {
                return std::nullopt;
            }
            contentLength = length;
        } else if (name == "authorization" && Lower(value.substr(0, 7)) == "bearer ") {
            request.token = Trim(value.substr(7));
        } else if (name == "connection") {
            request.keepAlive = Lower(value) != "close";
        } else if (name == "transfer-encoding") {
            return std::nullopt;
        }
    }
    read.contentLength = contentLength.value_or(0);
    return read;
}

bool SendAll(int client, const std::string& bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t count = send(client, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (count <= 0) {
            return false;
        }
        sent += size_t(count);
    }
    return true;
}

} // namespace

HttpServer::HttpServer(Host& host, const std::string& address, int wantedPort) : host(host) {
    listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int yes = 1;
    setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in where{};
    where.sin_family = AF_INET;
    where.sin_port = htons(uint16_t(wantedPort));
    if (inet_pton(AF_INET, address.c_str(), &where.sin_addr) != 1) {
        close(listener);
        throw std::runtime_error("not an IPv4 address: " + address);
    }
    if (bind(listener, reinterpret_cast<sockaddr*>(&where), sizeof where) != 0 || listen(listener, 512) != 0) {
        const std::string why = std::strerror(errno);
        close(listener);
        throw std::runtime_error("cannot listen on " + address + ":" + std::to_string(wantedPort) + ": " + why);
    }
    socklen_t length = sizeof where;
    getsockname(listener, reinterpret_cast<sockaddr*>(&where), &length);
    port = ntohs(where.sin_port);
    acceptor = std::thread([this] { Accept(); });
}

HttpServer::~HttpServer() {
    stopping = true;
    acceptor.join();
    close(listener);
    for (;;) {
        {
            const std::lock_guard hold(placesLock);
            if (places.empty()) {
                break;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

void HttpServer::Accept() {
    while (!stopping) {
        pollfd waiting{listener, POLLIN, 0};
        if (poll(&waiting, 1, kPollMilliseconds) <= 0) {
            continue;
        }
        sockaddr_in peer{};
        socklen_t length = sizeof peer;
        const int client = accept4(listener, reinterpret_cast<sockaddr*>(&peer), &length, SOCK_CLOEXEC);
        if (client < 0) {
            continue;
        }
        std::unique_lock taking(placesLock);
        const auto place = TakePlace(client, peer.sin_addr.s_addr);
        const bool taken = place != places.end();
        taking.unlock();
        if (!taken) {
            SendAll(client, "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            close(client);
            continue;
        }
        const int yes = 1;
        setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        // Nor can a client that reads no answer keep its place.
        const timeval sending{std::chrono::seconds(kWholeRequest).count(), 0};
        setsockopt(client, SOL_SOCKET, SO_SNDTIMEO, &sending, sizeof sending);
        std::thread([this, client, place] {
            Serve(client, place);
            {
                const std::lock_guard hold(placesLock);
                places.erase(place);
            }
            close(client);
        }).detach();
    }
}

std::list<HttpServer::Place>::iterator HttpServer::TakePlace(int client, uint32_t address) {
    std::unordered_map<uint32_t, size_t> held;
    size_t open = 0;
    for (const Place& place : places) {
        if (!place.dropped) {
            ++held[place.address];
            ++open;
        }
    }
    if (open >= kPlaces) {
        // Of the address that holds the most, the one that has waited longest; a newcomer of that address counts too.
        ++held[address];
        auto victim = places.end();
        for (auto place = places.begin(); place != places.end(); ++place) {
            if (place->dropped || place->answering) {
                continue;
            }
            if (victim == places.end() || held[place->address] > held[victim->address] ||
                (held[place->address] == held[victim->address] && place->since < victim->since)) {
                victim = place;
            }
        }
        if (victim == places.end()) {
            return places.end();
        }
        victim->dropped = true;
        // Its thread sees the end of the connection at once, and gives up the place.
        shutdown(victim->client, SHUT_RDWR);
    }
    return places.insert(places.end(), {client, address, Clock::now(), false, false});
}

void HttpServer::SetAnswering(std::list<Place>::iterator place, bool answering) {
    const std::lock_guard hold(placesLock);
    place->answering = answering;
    place->since = Clock::now();
}

void HttpServer::Serve(int client, std::list<Place>::iterator place) {
    std::string buffer;
    // Until the first byte of a request, the connection may idle; from then on the whole request has a deadline.
    Clock::time_point deadline = Clock::now() + kIdle;
    bool begun = false;
    const auto receive = [&]() {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) {
            if (begun) {
                SendAll(client, "HTTP/1.1 408 Request Timeout\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            }
            return false;
        }
        pollfd waiting{client, POLLIN, 0};
        if (poll(&waiting, 1, int(std::min<int64_t>(left, kPollMilliseconds))) <= 0) {
            return true;
        }
        char bytes[8192];
        const ssize_t count = recv(client, bytes, sizeof bytes, 0);
        if (count <= 0) {
            return false;
        }
        if (!std::exchange(begun, true)) {
            deadline = Clock::now() + kWholeRequest;
        }
        buffer.append(bytes, size_t(count));
        return true;
    };
    while (!stopping) {
        if (!begun && !buffer.empty()) {
            // The next request came with the last one.
            begun = true;
            deadline = Clock::now() + kWholeRequest;
        }
        const size_t headEnd = buffer.find("\r\n\r\n");
        if ((headEnd == std::string::npos && buffer.size() > kLargestHead) ||
            (headEnd != std::string::npos && headEnd + 4 > kLargestHead)) {
            SendAll(client, "HTTP/1.1 413 Content Too Large\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            return;
        }
        if (headEnd == std::string::npos) {
            if (!receive()) {
                return;
            }
            continue;
        }
        std::optional<Head> parsed = ReadHead(std::string_view(buffer.data(), headEnd));
        if (!parsed || parsed->contentLength > kLargestBody) {
            SendAll(client, "HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            return;
        }
        Request& request = parsed->request;
        const size_t contentLength = parsed->contentLength;
        while (buffer.size() < headEnd + 4 + contentLength && !stopping) {
            if (!receive()) {
                return;
            }
        }
        if (stopping) {
            return;
        }
        request.body = buffer.substr(headEnd + 4, contentLength);
        buffer.erase(0, headEnd + 4 + contentLength);

        SetAnswering(place, true);
        Response response;
        try {
            response = Answer(host, request);
        } catch (const std::exception&) {
            response = {503, "{}"};
        }
        const std::string reply =
            "HTTP/1.1 " + std::to_string(response.status) + " " + Reason(response.status) +
            "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(response.body.size()) +
            (request.keepAlive ? "\r\n\r\n" : "\r\nConnection: close\r\n\r\n") + response.body;
        if (!SendAll(client, reply) || !request.keepAlive) {
            return;
        }
        SetAnswering(place, false);
        begun = false;
        deadline = Clock::now() + kIdle;
    }
}

} // namespace host
