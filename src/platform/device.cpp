/*
 * Gathers facts about the machine from Linux's own files, keeps a lasting identity in the data
 * folder, and starts desktop programs for web addresses and network settings. The constructor
 * reads the facts and settles the identity at once, while the service calls go through the
 * dispatcher and answer in a later `Update`, by the conditions of that moment.
 */
#include "platform/device.h"

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <random>
#include <thread>

#include "engine/data/format.h"
#include "engine/data/log.h"
#include "platform/files.h"
#include "platform/http.h"

namespace {

std::string ReadProcessorName() {
    std::ifstream info("/proc/cpuinfo");
    for (std::string line; std::getline(info, line);) {
        if (line.starts_with("model name")) {
            return std::string(Trim(std::string_view(line).substr(line.find(':') + 1)));
        }
    }
    return {};
}

std::string ReadLine(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return std::string(Trim(line));
}

int ReadSystemMemoryMb() {
    // Widened before multiplying, as a count of bytes outgrows 32 bits: 4194304 pages of 4096
    // bytes give 16384.
    return int(int64_t(sysconf(_SC_PHYS_PAGES)) * sysconf(_SC_PAGESIZE) / (1024 * 1024));
}

/// Made once and kept; what cannot be read there is set aside and a new one made, as damaged settings are.
std::string StoredUniqueId(const std::filesystem::path& file, const std::filesystem::path& damagedFolder) {
    const Files files;
    const KeptFile stored = files.ReadKept(file, kLargestSettingsBytes, damagedFolder);
    if (stored.bytes && !stored.bytes->empty()) {
        return *stored.bytes;
    }
    std::string id = NewUniqueId();
    // The unreadable file still lies there and `Replace` would destroy it, so this identity lasts
    // for one run only.
    if (stored.damaged && !stored.setAside) {
        return id;
    }
    try {
        files.Replace(file, id);
    } catch (const std::runtime_error& error) {
        Log::Error(fmt::format("The device's identity cannot be kept: {}", error.what()));
    }
    return id;
}

/// Starts a program with one argument, without a shell and without waiting for it.
bool Launch(std::string program, std::string argument) {
    // The list must end in a null pointer, and its entries are not const, which is why the strings
    // are taken by value.
    char* arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) {
        return false;
    }
    // A child that nobody waits for stays a zombie once it ends; the detached thread collects it
    // without holding up the caller.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

} // namespace

std::string ReadDeviceModel(const std::filesystem::path& root) {
    const std::filesystem::path firmware = root / "sys/devices/virtual/dmi/id";
    const std::string maker = ReadLine(firmware / "sys_vendor");
    const std::string product = ReadLine(firmware / "product_name");
    // A maker "Acme" with the product "One" gives "Acme One", while a product "Acme One" stays as
    // it is.
    std::string model =
        maker.empty() || product.starts_with(maker) ? product : std::string(Trim(maker + " " + product));
    if (model.empty()) {
        model = ReadLine(root / "proc/device-tree/model");
        // Device tree strings end in a zero byte, which `getline` keeps.
        std::erase(model, '\0');
    }
    return model.empty() ? "desktop" : model;
}

Device::Device(Dispatcher& dispatcher, const Conditions& conditions, const std::filesystem::path& folder)
    : facts{.model = ReadDeviceModel(), .processorName = ReadProcessorName(), .systemMemoryMb = ReadSystemMemoryMb()},
      dispatcher(dispatcher),
      conditions(conditions),
      uniqueId(StoredUniqueId(folder / "device_id", folder / "Damaged")) {}

Reply<std::optional<std::string>> Device::ReadAdvertisingId() {
    // The work holds a bare `this`, so the device must outlive the answers it has posted.
    return dispatcher.Answer([this] {
        return conditions.failing.contains(ServiceCall::ReadAdvertisingId) ? std::nullopt : std::optional(uniqueId);
    });
}

bool Device::OpenUrl(const std::string& url) const {
    if (!IsWebAddress(url) || !Launch("xdg-open", url)) {
        Log::Warning("Cannot open " + url);
        return false;
    }
    return true;
}

void Device::OpenNetworkSettings() const {
    if (!Launch("nm-connection-editor", "--show")) {
        Log::Info("This desktop has no network settings to open");
    }
}

void Device::Vibrate(Haptic strength) const {
    Log::Info(fmt::format("Haptic feedback of strength {}", int(strength) + 1));
}

Reply<std::string> Device::AnswerWithError(ServiceCall call) {
    return dispatcher.Answer([this, call] { return std::string(conditions.Works(call) ? "" : "ServiceUnavailable"); });
}

std::string NewUniqueId() {
    // Each number is padded to eight digits, so 42 becomes 0000002a and the length stays 32.
    std::random_device random;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
}
