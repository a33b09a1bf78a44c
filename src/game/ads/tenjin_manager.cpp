/*
 * Connects to the attribution service at creation and on each resume, and passes ad impressions
 * and a delayed session event to it. The device's id comes from the preferences or, if none is
 * saved, from a reading that finishes later. That id is compared with the list of test devices
 * when the session event falls due, so the list has to arrive before then to have an effect.
 */
#include "game/ads/tenjin_manager.h"

#include "engine/data/archive.h"
#include "platform/services.h"

namespace {

constexpr std::string_view kIdPreference = "Device_ID";
/// By then the configuration has named the test devices.
constexpr float kSessionEventDelaySeconds = 3;

struct TestDeviceIds {
    std::vector<std::string> deviceIds;

    void Fields(Archive& archive) { archive("deviceIds", deviceIds); }
};

Attribution& Service() {
    return *Services::Current().attribution;
}

} // namespace

void TenjinManager::OnCreate() {
    instance = this;
    deviceId = Preferences::Current().GetString(kIdPreference);
    if (deviceId.empty()) {
        Start(ReadAdvertisingId());
    }
    Service().Connect();
    AfterReal(kSessionEventDelaySeconds, [this] { CallSessionEvent(); });
}

void TenjinManager::OnPause(bool paused) {
    if (!paused) {
        Service().Connect();
    }
}

Routine TenjinManager::ReadAdvertisingId() {
    const auto reading = Device::Current().ReadAdvertisingId();
    const std::optional<std::string> advertisingId = co_await Await(reading);
    // The device's own id stands in first and is not saved, so a run without an advertising id
    // leads to a new reading in the next one.
    deviceId = Device::Current().UniqueId();
    if (!advertisingId) {
        Log::Error(" Failed to get Advertising ID: the service gave no answer");
    } else if (advertisingId->empty()) {
        Log::Warning("The device has no advertising id");
    } else {
        deviceId = *advertisingId;
        Preferences::Current().SetString(kIdPreference, deviceId);
    }
}

void TenjinManager::UpdateTestDevices(const std::string& json) {
    if (json.empty()) {
        return;
    }
    try {
        // New ids join those of earlier calls, and duplicates do not matter to IsTestDevice().
        // Parsing ends before copying starts, so malformed text adds nothing.
        std::ranges::copy(FromJson<TestDeviceIds>(json).deviceIds, std::back_inserter(testDeviceIds));
    } catch (const DataError& error) {
        Log::Warning(std::string("The list of test devices is ignored: ") + error.what());
    }
}

bool TenjinManager::IsTestDevice() const {
    // An id that has not been read yet matches nothing, even if the list holds an empty entry.
    return !deviceId.empty() && std::ranges::count(testDeviceIds, deviceId) > 0;
}

void TenjinManager::MediationImpressionJson(const std::string& json) {
    Service().Connect();
    Service().ReportImpression(json);
}

void TenjinManager::CallSessionEvent() {
    if (!IsTestDevice()) {
        Service().Connect();
        Service().SendEvent("Session", 1, "low");
    }
}
