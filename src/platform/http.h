#pragma once

#include <atomic>
#include <filesystem>
#include <future>
#include <string>

#include "platform/dispatcher.h"

/// Fetches http, https and file addresses without holding up the frame.
class Http {
public:
    /// The body, or nothing after an error, a time-out or more than this many bytes.
    using Body = std::optional<std::string>;
    static constexpr size_t kLargestBodyBytes = 16 * 1024 * 1024;

    /// A call with a method, a body and header lines such as "Authorization: Bearer ...".
    struct Request {
        std::string method = "GET";
        std::string url;
        std::string body;
        std::vector<std::string> headers;
        int timeoutSeconds = 10;
        /// A longer answer is none.
        size_t largestBody = kLargestBodyBytes;
    };
    /// What the server answered, whatever its status.
    struct Response {
        long status = 0;
        std::string body;
    };
    /// The answer, or nothing when none came.
    using Answer = std::optional<Response>;

    Http(Dispatcher& dispatcher, const Conditions& conditions) : dispatcher(dispatcher), conditions(conditions) {}
    ~Http();

    /// Whether the device has any network at all.
    bool IsReachable() const { return conditions.online; }
    Reply<Body> Get(const std::string& url, int timeoutSeconds);
    /// Only http and https.
    Reply<Answer> Send(Request request);
    /// Hands over the transfers that have ended.
    void Update();

private:
    struct Transfer {
        std::future<Body> body;
        Reply<Body> reply;
    };

    Dispatcher& dispatcher;
    const Conditions& conditions;
    std::atomic<bool> abandoned = false;
    std::vector<Transfer> transfers;
    struct Call {
        std::future<Answer> answer;
        Reply<Answer> reply;
    };
    std::vector<Call> calls;
};

std::string FileUrl(const std::filesystem::path& path);
bool IsWebAddress(std::string_view url);
