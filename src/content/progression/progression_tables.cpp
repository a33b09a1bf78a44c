#include "content/progression/progression_tables.h"

#include <algorithm>

#include "engine/data/assets.h"

namespace {

std::string PathOf(std::string_view table, bool isBeach) {
    return fmt::format("progression/{}_{}.json", table, isBeach ? "beach" : "desert");
}

} // namespace

std::vector<AreaTutorials> LoadTutorial(bool isBeach) {
    const auto shared = Assets::Load<std::vector<TutorialTask>>("progression/tutorial_tasks.json");
    auto areas = Assets::Load<std::vector<AreaTutorials>>(PathOf("tutorial", isBeach));
    for (AreaTutorials& area : areas) {
        for (TutorialTask& task : area.tutorialTasks) {
            const auto twin = std::ranges::find(shared, task.taskId, &TutorialTask::taskId);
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
