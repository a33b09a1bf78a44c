/*
 * Objectives, their tasks and rewards, and the saved progress on them are read and written here
 * through one field list per type. Definitions and progress are separate records that share text
 * ids, and lookups go by those ids. Destinations travel as names rather than numbers, and the
 * saved lists and counters are held to limits as they pass through the archive.
 */
#include "game/progression/objective_types.h"

#include <algorithm>
#include <array>

#include "game/base/saved_ranges.h"
#include "game/core/game_controller.h"

namespace {
// The order must match the Destination enum, since a name's position is its value: "Alaska" at
// position 2 is Destination::Alaska. The spellings are also what the data is matched against, so
// changing one makes data with the old spelling fail to load.
constexpr std::array<std::string_view, 20> kDestinationNames = {
    "Bahamas",  "Greece",     "Alaska",  "Dubai",     "Singapore", "Maimi",   "Australia",
    "Japan",    "India",      "France",  "Italy",     "Brazil",    "Hawaii",  "Norway",
    "Maldives", "Antarctica", "Morocco", "Greenland", "Scotland",  "CapeTown"};

// Far more than an objective's tasks, and than the objectives of a map.
constexpr size_t kMostTasks = 100;
constexpr size_t kMostObjectives = 1'000;

// Returns the first match, or null. The result points into the list, so it must not be kept across
// a change that moves the elements. A const list yields a const pointer, which lets both FindTask
// overloads share this.
template <class List>
auto* FindById(List& tasks, std::string_view taskId) {
    const auto found = std::ranges::find_if(tasks, [&](const auto& task) { return task.taskId == taskId; });
    return found == tasks.end() ? nullptr : &*found;
}
} // namespace

std::string DestinationName(Destination destination) {
    return std::string(kDestinationNames.at(size_t(destination)));
}

std::string DestinationTitle(Destination destination) {
    switch (destination) {
        // Just these two names differ from their data spelling; the others are shown as they are.
        case Destination::Maimi:
            return "Miami";
        case Destination::CapeTown:
            return "Cape Town";
        default:
            return DestinationName(destination);
    }
}

void ObjectiveTask::Fields(Archive& archive) {
    archive("taskId", taskId);
    archive("taskDescription", taskDescription);
    archive("considerPreviousProgress", considerPreviousProgress);
    archive("requiredAmount", requiredAmount);
}

void ObjectiveReward::Fields(Archive& archive) {
    archive.Named("rewardType", rewardType, {"Cash", "Blitz", "Employee", "Vehicle", "Tutorial", "GameItem", "Tool"});
    archive("rewardId", rewardId);
    archive("rewardAmount", rewardAmount);
}

const ObjectiveTask* GameObjective::FindTask(std::string_view taskId) const {
    return FindById(objectiveTasks, taskId);
}

int GameObjective::VoyageMinutes() const {
    // The cast drops the fraction: 1.5 days of 15 minutes make 22.5, which becomes 22.
    return int(VoyageDuration * float(GameController::instance->dayCycleMinutes));
}

void GameObjective::Fields(Archive& archive) {
    archive("objectiveId", objectiveId);
    archive("objectiveHeading", objectiveHeading);
    archive("isPremiumObjective", isPremiumObjective);
    archive("objectiveTasks", objectiveTasks);
    archive("rewards", rewards);
    archive("VoyageDuration", VoyageDuration);
    archive("voyageImageSprite", voyageImageSprite);
    archive("canDisplay", canDisplay);

    // The same steps serve both directions: the name starts as the current destination, so writing
    // stores it, while reading replaces it before the lookup turns it back into a value.
    std::string name = DestinationName(destination);
    archive("destination", name);
    const auto found = std::ranges::find(kDestinationNames, name);
    if (found == kDestinationNames.end()) {
        // The objective's id is in the message, so it must be archived before this point.
        throw DataError(objectiveId + ".destination: there is no " + name);
    }
    destination = Destination(found - kDestinationNames.begin());
}

void ObjectiveSavableTask::Fields(Archive& archive) {
    archive("taskId", taskId);
    archive("taskCount", taskCount, 0, kMostCount);
    archive("taskCompleted", taskCompleted);
}

void CompletedObjectives::Fields(Archive& archive) {
    archive("objectiveId", objectiveId);
}

ObjectiveSavableTask* ObjectivesSavableData::FindTask(std::string_view taskId) {
    return FindById(currentObjectiveTasks, taskId);
}

const ObjectiveSavableTask* ObjectivesSavableData::FindTask(std::string_view taskId) const {
    return FindById(currentObjectiveTasks, taskId);
}

void ObjectivesSavableData::Fields(Archive& archive) {
    archive("currentObjectiveId", currentObjectiveId);
    // The lower bound is -1 because that is the value before any objective is completed.
    archive("sequentialObjectiveIndex", sequentialObjectiveIndex, -1, kMostCount);
    archive("objectiveListDisplayCount", objectiveListDisplayCount, 0, kMostCount);
    // Each task and each objective once, as they are found by their ids.
    archive("currentObjectiveTasks", currentObjectiveTasks,
            {.most = kMostTasks, .identity = [](const ObjectiveSavableTask& task) { return task.taskId; }});
    archive("completedObjectiveIds", completedObjectiveIds,
            {.most = kMostObjectives, .identity = [](const CompletedObjectives& done) { return done.objectiveId; }});
}
