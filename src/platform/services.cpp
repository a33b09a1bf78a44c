/*
 * Builds the providers on one data folder, makes them reachable through a single global pointer,
 * and drives them once a frame. The constructor takes the folder's lock, reads the addresses and
 * then makes the providers that depend on them. `Preferences::Current` and `Device::Current` go
 * through `Services::Current`, so they work only while a `Services` is registered.
 */
#include "platform/services.h"

#include <fmt/core.h>

#include <cstdlib>

#include "engine/data/assets.h"

namespace {

constexpr float kFlushSeconds = 1;

// Not owned: the constructor sets it and the destructor clears it.
Services* current = nullptr;

Addresses ReadAddresses(const std::filesystem::path& file) {
    // The shipped configuration serves twice, as the configuration itself and as the file that the
    // connectivity probe asks for.
    const std::string configuration = FileUrl(Assets::Path("configuration.json"));
    Addresses addresses = {.configuration = configuration,
                           .translations = FileUrl(Assets::Path("translations/core.tsv")),
                           .connectivityProbe = configuration,
                           .content = FileUrl(std::filesystem::path(Assets::ContentFolder()) / "index.json")};
    // They are the player's own, so what cannot be read is refused, before anything waits on it or reads it whole.
    std::error_code missing;
    // A link is not followed, so one that points nowhere counts as present and goes on to the
    // read, instead of passing for a missing file and quietly giving the defaults.
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, missing))) {
        return addresses;
    }
    try {
        // The defaults are already filled in, so the file needs to name only the addresses it
        // changes.
        Archive::Read(Value::Parse(Files().Read(file, kLargestSettingsBytes)), addresses, true);
    } catch (const DataError& error) {
        throw FatalError(file.string() + ": " + error.what());
    } catch (const std::system_error& error) {
        throw FatalError(
            fmt::format("{}. The game takes its addresses from there, so it does not start: mend the file "
                        "or remove it.",
                        error.what()));
    }
    return addresses;
}

} // namespace

void Addresses::Fields(Archive& archive) {
    archive("configuration", configuration);
    archive("translations", translations);
    archive("connectivityProbe", connectivityProbe);
    archive("storePage", storePage);
    archive("otherGamePage", otherGamePage);
    archive("community", community);
    archive("privacyPolicy", privacyPolicy);
    archive("database", database);
    archive("content", content);
}

// Members are made in the order the header declares them, whatever the order here. The lock must
// stay ahead of everything that touches the folder, and `addresses` ahead of `backend`, `database`
// and `content`, which read it.
Services::Services(const std::filesystem::path& folder)
    : dataFolder(std::filesystem::absolute(folder)),
      folderLock(dataFolder),
      addresses(ReadAddresses(dataFolder / "addresses.json")),
      preferences(dataFolder / "preferences.json", dataFolder / "Damaged"),
      device(dispatcher, conditions, dataFolder),
      accounts(std::make_unique<LocalAccounts>(dispatcher, conditions, dataFolder / "account")),
      backend(std::make_unique<LocalBackend>(dispatcher, conditions, http, addresses.configuration, dataFolder)),
      attribution(std::make_unique<LocalAttribution>(dataFolder)),
      consent(std::make_unique<LocalConsent>(dispatcher, conditions)),
      secondAdNetwork(std::make_unique<HouseAds>(dispatcher, conditions, houseVideo)),
      database(IsWebAddress(addresses.database) ? MakeHttpDatabase(http, addresses.database, dataFolder / "league")
                                                : MakeLocalDatabase(dispatcher, conditions, dataFolder / "league")) {
    // Set last, so `Current` does not give out this object while its members are still being made.
    current = this;
}

Services::~Services() {
    // If a later `Services` has taken the place, its pointer is left alone.
    if (current == this) {
        current = nullptr;
    }
}

Services& Services::Current() {
    if (!current) {
        throw std::logic_error("no Services exist");
    }
    return *current;
}

std::filesystem::path Services::DefaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // An empty variable counts as unset.
    if (dataHome && *dataHome) {
        return std::filesystem::path(dataHome) / "velloran";
    }
    const char* home = std::getenv("HOME");
    // Without HOME the path is relative to the working directory; the constructor makes it
    // absolute.
    return std::filesystem::path(home ? home : ".") / ".local/share/velloran";
}

void Services::Update(float realSeconds) {
    dispatcher.Update(realSeconds);
    http.Update();
    database->Update();
    content.Update();
    houseVideo.Update(realSeconds);
    sinceFlush += realSeconds;
    if (sinceFlush >= kFlushSeconds) {
        // Starts again from zero and drops the excess: with frames of 0.4 seconds, the flush comes
        // at 1.2.
        sinceFlush = 0;
        preferences.Flush();
    }
}

Preferences& Preferences::Current() {
    return Services::Current().preferences;
}

Device& Device::Current() {
    return Services::Current().device;
}
