/*
 * Reads a map's tutorial and objectives from JSON assets, with isBeach choosing between the beach
 * and the desert file. For the tutorial it also reads the shared lessons, words them for the map
 * and copies them into the tasks that have no steps.
 */
#include "content/progression/progression_tables.h"

#include <algorithm>

#include "engine/data/assets.h"

namespace {

// PathOf("tutorial", true) gives "progression/tutorial_beach.json".
std::string PathOf(std::string_view table, bool isBeach) {
    return fmt::format("progression/{}_{}.json", table, isBeach ? "beach" : "desert");
}

/// The lessons that both maps share speak of "{room}102": a cabin on the ship, and on the motel just the number.
void NameRooms(std::vector<TutorialTask>& tasks, bool isBeach) {
    constexpr std::string_view kRoom = "{room}";
    const std::string_view word = isBeach ? "cabin " : "";
    for (TutorialTask& task : tasks) {
        for (TutorialSubTask& step : task.subTasks) {
            for (std::string* words : {&step.questInstruction, &step.taskInstruction}) {
                // The search resumes where the word was put in; this ends because neither word
                // contains the marker.
                for (size_t at = words->find(kRoom); at != std::string::npos; at = words->find(kRoom, at)) {
                    words->replace(at, kRoom.size(), word);
                }
            }
        }
    }
}

} // namespace

std::vector<AreaTutorials> LoadTutorial(bool isBeach) {
    auto shared = Assets::Load<std::vector<TutorialTask>>("progression/tutorial_tasks.json");
    NameRooms(shared, isBeach);
    auto areas = Assets::Load<std::vector<AreaTutorials>>(PathOf("tutorial", isBeach));
    for (AreaTutorials& area : areas) {
        for (TutorialTask& task : area.tutorialTasks) {
            const auto twin = std::ranges::find(shared, task.taskId, &TutorialTask::taskId);
            // A task with steps of its own keeps them, even if a shared one has its id. An empty
            // task without a twin stays empty.
            if (task.subTasks.empty() && twin != shared.end()) {
                task = *twin;
            }
        }
    }
    return areas;
}

std::vector<GameObjective> LoadObjectives(bool isBeach) {
    return Assets::Load<std::vector<GameObjective>>(PathOf("objectives", isBeach));
}
