#pragma once

#include <memory>
#include <string>

#include "engine/data/log.h"
#include "engine/data/value.h"
#include "platform/files.h"
#include "platform/http.h"

/// Whether the backend can run on this device.
enum class BackendStatus { Available, Unavailable, CheckFailed };

/// Analytics, crash reports and the remote configuration.
class Backend {
public:
    virtual ~Backend() = default;

    virtual Reply<BackendStatus> CheckDependencies() = 0;
    virtual void LogEvent(const std::string& name, const Value& parameters) = 0;
    /// From now on every failure of a callback or routine is recorded.
    virtual void EnableCrashReports() = 0;
    /// Answers with the configuration's JSON text, an object of keys and values, or with nothing after a failure.
    virtual Reply<Http::Body> FetchConfiguration() = 0;
};

/// Fetches the configuration from an address, and keeps events and crashes in size-capped files.
class LocalBackend : public Backend {
public:
    LocalBackend(Dispatcher& dispatcher, const Conditions& conditions, Http& http, const std::string& configurationUrl,
                 const std::filesystem::path& folder);

    Reply<BackendStatus> CheckDependencies() override;
    void LogEvent(const std::string& name, const Value& parameters) override;
    void EnableCrashReports() override;
    Reply<Http::Body> FetchConfiguration() override;

private:
    Dispatcher& dispatcher;
    const Conditions& conditions;
    Http& http;
    const std::string& configurationUrl;
    Journal events;
    Journal crashes;
    std::unique_ptr<Log::Listener> crashListener;
};
