/*
 * Reads the command line and runs the game until the player leaves. The flags land in one struct
 * that supplies the engine's options, the data folder and the debug mode; a request for help or
 * the version yields no flags, so nothing is started. The process ends with 0 after a normal run
 * or such a request, 2 for a mistake in the flags, and 1 for a failed save or another exception.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <random>

#include "content/scenes/scenes.h"
#include "engine/data/assets.h"
#include "engine/data/format.h"
#include "engine/engine.h"
#include "game/core/play_services_manager.h"
#include "platform/services.h"

namespace {

constexpr int kSmallestSide = 320;
constexpr int kLargestSide = 8192;

struct Flags {
    // A fresh random seed for each run, which --seed overwrites.
    EngineOptions engine{.window = true, .seed = std::random_device()()};
    std::string dataFolder;
    bool debugMode = false;
};

// Takes the first and last parts of the text, so "1280" alone would read as 1280 by 1280; the
// count of parts is what refuses it, and "640x480x800" too. A side that is no number becomes 0,
// which is below the smallest side.
void ReadSize(const std::string& text, EngineOptions& options) {
    const std::vector<std::string> sides = Split(text, 'x');
    options.width = ParseInt(sides.front()).value_or(0);
    options.height = ParseInt(sides.back()).value_or(0);
    if (sides.size() != 2 || std::min(options.width, options.height) < kSmallestSide ||
        std::max(options.width, options.height) > kLargestSide) {
        throw CLI::ValidationError("--size", fmt::format("expected WIDTHxHEIGHT, each from {} to {}, such as 1280x720",
                                                         kSmallestSide, kLargestSide));
    }
}

/// None when the flags only asked for help or the version, which has been printed.
std::optional<Flags> ReadFlags(int argc, char** argv) {
    Flags flags;
    CLI::App app("Run a desert motel and a cruise ship.", "velloran");
    app.set_version_flag("--version", "Velloran " + Assets::Version());
    app.add_option("--data-dir", flags.dataFolder, "Where saves and settings are kept")
        ->type_name("DIR")
        ->check([](const std::string& folder) { return folder.empty() ? "the folder's name is empty" : ""; });
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { ReadSize(text, flags.engine); }, "The window's size")
        ->type_name("WxH");
    app.add_flag("--fullscreen", flags.engine.fullscreen, "Fill the screen (F11 switches)");
    app.add_option("--seed", flags.engine.seed, "Seed the game's random numbers")->type_name("N");
    app.add_flag("--debug", flags.debugMode, "Show the menu's debug controls, and print the whole log");
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // Prints what was asked for. Success is itself a ParseError, so without this handler a
        // plain --help would reach main's and end with 2.
        app.exit(request);
        return std::nullopt;
    }
    return flags;
}

/// False when the save on leaving could not be written; the reason has been printed.
bool Play(const Flags& flags) {
    // Errors reach the terminal in any case.
    const Log::Listener viewer([&flags](Log::Level level, std::string_view line) {
        if (flags.debugMode && level < Log::Level::Error) {
            fmt::print(stderr, "{}: {}\n", level == Log::Level::Info ? "info" : "warning", line);
        }
    });
    // The folder is empty only when --data-dir was not given, as the flag's check refuses an empty
    // name. The listener above is declared first, so it outlives both the services and the engine.
    Services services(flags.dataFolder.empty() ? Services::DefaultDataFolder()
                                               : std::filesystem::path(flags.dataFolder));
    Engine engine(flags.engine);
    StartGame(flags.debugMode);
    engine.Run();
    return !PlayServicesManager::instance || !PlayServicesManager::instance->lastLocalSaveFailed;
}

} // namespace

int main(int argc, char** argv) {
    try {
        const std::optional<Flags> flags = ReadFlags(argc, argv);
        if (flags && !Play(*flags)) {
            std::fprintf(stderr, "velloran: the game could not be saved on leaving; the last save is kept\n");
            return 1;
        }
        return 0;
    } catch (const CLI::ParseError& error) {
        std::fprintf(stderr, "velloran: %s (see --help)\n", error.what());
        return 2;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "velloran: %s\n", error.what());
        return 1;
    }
}
