#pragma once

#include <filesystem>
#include <string>

#include "platform/dispatcher.h"

/// What the graphics tier is decided from.
struct DeviceFacts {
    /// The maker and model of the machine, as it names itself: "LENOVO 20XW".
    std::string model;
    std::string processorName;
    int systemMemoryMb = 0;
    std::string gpuName;
    bool softwareRendering = false;
    // A desktop does not tell these two.
    int gpuMemoryMb = 2048;
    int shaderLevel = 50;
};

enum class Haptic { Light, Medium, Heavy };

/// The machine the game runs on. Where a desktop has no equivalent of what is asked, it writes a log line.
class Device {
public:
    DeviceFacts facts;

    Device(Dispatcher& dispatcher, const Conditions& conditions, const std::filesystem::path& folder);

    /// That of the running game.
    static Device& Current();

    /// Made once and kept in the data folder.
    const std::string& UniqueId() const { return uniqueId; }
    /// Empty where there is none; nothing after an error.
    Reply<std::optional<std::string>> ReadAdvertisingId();

    /// Opens an http or https address in the browser, and refuses any other.
    bool OpenUrl(const std::string& url) const;
    void OpenNetworkSettings() const;
    void Vibrate(Haptic strength) const;
    // The two steps of the review prompt. Each answers with an error's name, which is empty on success.
    Reply<std::string> RequestReview() { return AnswerWithError(ServiceCall::RequestReview); }
    Reply<std::string> LaunchReview() { return AnswerWithError(ServiceCall::LaunchReview); }

private:
    Reply<std::string> AnswerWithError(ServiceCall call);

    Dispatcher& dispatcher;
    const Conditions& conditions;
    std::string uniqueId;
};

/// The maker and model that the firmware names under this root folder, or else the board's device tree; "desktop" when
/// neither does.
std::string ReadDeviceModel(const std::filesystem::path& root = "/");

/// 32 random hexadecimal digits.
std::string NewUniqueId();
