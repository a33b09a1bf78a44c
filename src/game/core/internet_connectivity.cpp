/*
 * Asks a known address for an answer every so often, for as long as the component lives, and
 * records whether one came. The overlay follows that result while the stored switch is on.
 */
#include "game/core/internet_connectivity.h"

#include "engine/scene/object.h"
#include "platform/services.h"

namespace {
constexpr float kProbeSeconds = 10;
constexpr int kProbeTimeoutSeconds = 60;
constexpr std::string_view kPreference = "Connectivity";
} // namespace

void InternetConnectivity::OnCreate() {
    instance = this;
    canCheckConnectivity = Preferences::Current().GetInt(kPreference) == 1;
    overlay->SetActive(false);
    Start(Probe());
}

void InternetConnectivity::UpateConnectivityCheckStatus(int val) {
    canCheckConnectivity = val == 1;
    Preferences::Current().SetInt(kPreference, val);
    // Turning the check off hides the overlay at once. Turning it on takes effect when the next
    // probe ends.
    if (!canCheckConnectivity) {
        overlay->SetActive(false);
    }
}

Routine InternetConnectivity::Probe() {
    Services& services = Services::Current();
    while (true) {
        // Stays empty when the network is unreachable, which then counts as a failed probe without
        // a request.
        Http::Body answer;
        if (services.http.IsReachable()) {
            const auto request = services.http.Get(services.addresses.connectivityProbe, kProbeTimeoutSeconds);
            answer = co_await Await(request);
        }
        InterNetAvailable = answer.has_value();
        overlay->SetActive(canCheckConnectivity && !InterNetAvailable);
        co_await RealSeconds(kProbeSeconds);
    }
}
