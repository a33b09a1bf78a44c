// Writes the data folder of a grown game, every business of the map bought, furnished, staffed and open, for the real
// game to open as a player's own:
//
//     build/grown_save desert FOLDER && build/velloran --data-dir FOLDER

#include <fmt/core.h>

#include <filesystem>

#include "game/motel/room.h"
#include "game/motel/room_manager.h"
#include "support/grown_game.h"

namespace fs = std::filesystem;

namespace {

/// Where the test player points the configuration, which the real game does not read.
constexpr const char* kTestersOwnFile = "configuration_without_league.json";

/// A grown motel's guests came at different times, and leave one after another: the first soon after the game opens,
/// the next every little while. The ship's passengers all leave in port, with the voyage.
void StaggerTheStays() {
    constexpr float kFirstLeavesAfter = 90;
    constexpr float kNextLeavesAfter = 45;
    float leavesAfter = kFirstLeavesAfter;
    for (const Ref<Room>& room : RoomManager::instance->rooms) {
        if (room->IsRoomOccupied()) {
            room->roomSaveable.remOccupiedTime = leavesAfter;
            leavesAfter += kNextLeavesAfter;
        }
    }
}

/// "Desert" or "Beach", for a map named in any case; nothing for another name.
std::string MapNamed(std::string name) {
    for (char& letter : name) {
        letter = char(std::tolower(static_cast<unsigned char>(letter)));
    }
    return name == "desert" ? "Desert" : name == "beach" ? "Beach" : "";
}

} // namespace

int main(int argc, char** argv) try {
    const std::string map = argc == 3 ? MapNamed(argv[1]) : "";
    if (map.empty()) {
        fmt::print(stderr, "Usage: {} desert|beach FOLDER\n", argv[0]);
        return 2;
    }
    const fs::path folder = argv[2];
    if (fs::exists(folder) && !fs::is_empty(folder)) {
        fmt::print(stderr, "{} is not empty; a grown game is written only into a new folder.\n", folder.string());
        return 1;
    }
    Player player = GrownGame(map, {}, true);
    if (map == "Desert") {
        StaggerTheStays();
    }
    player.Close();
    fs::create_directories(folder);
    for (const fs::directory_entry& entry : fs::directory_iterator(player.DataFolder())) {
        if (entry.path().filename() != kTestersOwnFile) {
            fs::copy(entry.path(), folder / entry.path().filename(), fs::copy_options::recursive);
        }
    }
    fmt::print("A grown game on the {} map is in {}: build/velloran --data-dir {}\n", map, folder.string(),
               folder.string());
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
