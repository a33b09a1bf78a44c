/*
 * Serves the backend's calls locally: events and crash lines are appended to two files in one
 * folder, while the configuration is fetched over HTTP. The two calls that answer look at the
 * conditions first, so a simulated failure reaches the caller as an ordinary answer.
 */
#include "platform/backend.h"

namespace {
constexpr int kFetchTimeoutSeconds = 60;
}

LocalBackend::LocalBackend(Dispatcher& dispatcher, const Conditions& conditions, Http& http,
                           const std::string& configurationUrl, const std::filesystem::path& folder)
    : dispatcher(dispatcher),
      conditions(conditions),
      http(http),
      configurationUrl(configurationUrl),
      events(folder / "analytics.log"),
      crashes(folder / "crashes.log") {}

Reply<BackendStatus> LocalBackend::CheckDependencies() {
    return dispatcher.Answer([this] {
        return conditions.failing.contains(ServiceCall::CheckBackend) ? BackendStatus::CheckFailed
                                                                      : BackendStatus::Available;
    });
}

void LocalBackend::LogEvent(const std::string& name, const Value& parameters) {
    events.Append(name + " " + parameters.Json());
}

void LocalBackend::EnableCrashReports() {
    // This object owns the listener, which captures it in turn; a second call puts a new listener
    // in place of the first.
    crashListener = std::make_unique<Log::Listener>([this](Log::Level level, std::string_view line) {
        if (level == Log::Level::Failure) {
            crashes.Append(line);
        }
    });
}

Reply<Http::Body> LocalBackend::FetchConfiguration() {
    if (conditions.failing.contains(ServiceCall::FetchConfiguration)) {
        // An empty body stands for failure, and no request goes out.
        return dispatcher.Answer([] { return Http::Body(); });
    }
    return http.Get(configurationUrl, kFetchTimeoutSeconds);
}
