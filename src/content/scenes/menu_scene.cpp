/*
 * Starts the game: registers the content checks and the scenes, then loads the menu. The checks
 * try to read a package's tables into the types the game uses and answer with the first reason for
 * refusal, or with nothing if all fit. The menu's builder also makes the managers that outlast it,
 * on the first visit only.
 */
#include <map>
#include <set>

#include "content/core/core_content.h"
#include "content/kit/model_library.h"
#include "content/progression/progression_tables.h"
#include "content/scenes/map_scene.h"
#include "content/scenes/scenes.h"
#include "content/ui/ui_content.h"
#include "engine/audio/sound_recipe.h"
#include "engine/data/archive.h"
#include "engine/scene/scene.h"
#include "game/cinema/movies_manager.h"
#include "game/core/game_manager.h"
#include "game/cruise/caption_story_manager.h"
#include "platform/services.h"

namespace {

// Reads the file into a record that is then thrown away; all that matters is whether reading
// throws. Only a DataError becomes an answer, and any other exception passes through to the
// caller.
template <class T>
std::optional<std::string> Misfit(const ContentFile& file) {
    try {
        T record;
        Archive::Read(Value::Parse(file.bytes), record, true);
    } catch (const DataError& error) {
        return fmt::format("{}: {}", file.path, error.what());
    }
    return std::nullopt;
}

/// Sounds that a package adds join the shipped ones by name, so none may take a name that is taken.
std::optional<std::string> MisfitSounds(const ContentFile& file, std::set<std::string>& added) {
    // The shape is checked first, so that the loop below reads a file already known to parse.
    if (auto why = Misfit<std::map<std::string, SoundRecipe>>(file)) {
        return why;
    }
    for (const auto& [name, recipe] : FromJson<std::map<std::string, SoundRecipe>>(file.bytes)) {
        // `added` is shared by the files of one check, so a clash between two of them is found
        // too: if both define "bell", the first inserts it and the second is refused.
        if (SoundRecipe::Find(name) || !added.insert(name).second) {
            return fmt::format("{}: there is another sound called \"{}\"", file.path, name);
        }
    }
    return std::nullopt;
}

/// The ship's tables and sounds are read as the ship is built, where a bad one would stop the game; so they are read
/// first here.
std::optional<std::string> CheckShipTables(const std::vector<ContentFile>& files) {
    // Starts empty for each check, so names from an earlier one do not count as taken.
    std::set<std::string> sounds;
    for (const ContentFile& file : files) {
        std::optional<std::string> why;
        // Files are told apart by path alone, and a path that matches no branch passes here
        // unread.
        if (file.path == "cruise/captions.json") {
            why = Misfit<std::vector<StoryMessages>>(file);
        } else if (file.path == "cruise/captain_greetings.json") {
            why = Misfit<std::vector<std::string>>(file);
        } else if (file.path.starts_with("Movies/")) {
            why = Misfit<MoviesData>(file);
        } else if (file.path.starts_with("progression/tutorial_")) {
            why = Misfit<std::vector<AreaTutorials>>(file);
        } else if (file.path.starts_with("progression/objectives_")) {
            why = Misfit<std::vector<GameObjective>>(file);
        } else if (file.path.starts_with("sounds/")) {
            why = MisfitSounds(file, sounds);
        }
        if (why) {
            return why;
        }
    }
    return std::nullopt;
}

void BuildMenuScene(Object& root, bool debugMode) {
    // The managers outlive the scenes, so on a return to the menu they are still there and a
    // second set must not be made. `debugMode` therefore counts only when they are first built.
    if (!GameManager::instance) {
        Object& managers = root.AddChild("Managers");
        BuildRunManagers(managers, debugMode);
        managers.OutliveScenes();
    }
    BuildMainMenu(root);
}

} // namespace

void StartGame(bool debugMode) {
    // Both checks are in place before the first scene loads.
    Services::Current().content.AddCheck(kit::ModelLibrary::Check);
    Services::Current().content.AddCheck(CheckShipTables);
    // The flag is captured by value because the scene may be built after StartGame has returned.
    Scene::Register("Menu", [debugMode](Object& root) { BuildMenuScene(root, debugMode); });
    Scene::Register(NameOf(GameEnvironment::Desert), BuildDesertMap);
    Scene::Register(NameOf(GameEnvironment::Beach), BuildBeachMap);
    Scene::Load(kMenuScene);
}
