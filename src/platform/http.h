#pragma once

#include <atomic>
#include <filesystem>
#include <future>
#include <string>

#include "platform/dispatcher.h"

/// Fetches http, https and file addresses without holding up the frame.
class Http {
public:
    /// The body, or nothing after an error or a time-out.
    using Body = std::optional<std::string>;

    Http(Dispatcher& dispatcher, const Conditions& conditions) : dispatcher(dispatcher), conditions(conditions) {}
    ~Http();

    /// Whether the device has any network at all.
    bool IsReachable() const { return conditions.online; }
    Reply<Body> Get(const std::string& url, int timeoutSeconds);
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
};

std::string FileUrl(const std::filesystem::path& path);
bool IsWebAddress(std::string_view url);
