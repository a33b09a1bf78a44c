#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/archive.h"

enum class ObjectiveRewardType { Cash, Blitz, Employee, Vehicle, Tutorial, GameItem, Tool };

enum class Destination {
    Bahamas,
    Greece,
    Alaska,
    Dubai,
    Singapore,
    Maimi,
    Australia,
    Japan,
    India,
    France,
    Italy,
    Brazil,
    Hawaii,
    Norway,
    Maldives,
    Antarctica,
    Morocco,
    Greenland,
    Scotland,
    CapeTown,
};

/// The name that analytics events carry.
std::string DestinationName(Destination destination);
/// The name as the player reads it.
std::string DestinationTitle(Destination destination);

struct ObjectiveTask {
    std::string taskId;
    std::string taskDescription;
    /// What the player did before the objective began counts too.
    bool considerPreviousProgress = false;
    int requiredAmount = 1;

    void Fields(Archive& archive);
};

struct ObjectiveReward {
    ObjectiveRewardType rewardType = ObjectiveRewardType::Cash;
    /// A department, a vehicle type, a tutorial area or an item key such as "Furniture_1_0", by the type.
    std::string rewardId;
    int rewardAmount = 0;

    void Fields(Archive& archive);
};

/// A goal made of tasks. On the ship they come in pairs: getting ready for a voyage, and the voyage itself.
struct GameObjective {
    std::string objectiveId;
    std::string objectiveHeading;
    bool isPremiumObjective = false;
    bool isObjectiveCompleted = false;
    std::vector<ObjectiveTask> objectiveTasks;
    std::vector<ObjectiveReward> rewards;
    /// In game days.
    float VoyageDuration = 0;
    /// The pictogram on its card.
    std::string voyageImageSprite;
    /// It has a card in the voyage list.
    bool canDisplay = false;
    Destination destination = Destination::Bahamas;

    /// Null when it has no such task.
    const ObjectiveTask* FindTask(std::string_view taskId) const;
    /// Whole minutes of play.
    int VoyageMinutes() const;

    void Fields(Archive& archive);
};

struct ObjectiveSavableTask {
    std::string taskId;
    int taskCount = 0;
    bool taskCompleted = false;

    void Fields(Archive& archive);
};

struct CompletedObjectives {
    std::string objectiveId;

    void Fields(Archive& archive);
};

struct ObjectivesSavableData {
    std::string currentObjectiveId;
    /// One less than the number of objectives completed.
    int sequentialObjectiveIndex = -1;
    int objectiveListDisplayCount = 0;
    std::vector<ObjectiveSavableTask> currentObjectiveTasks;
    std::vector<CompletedObjectives> completedObjectiveIds;

    /// Null when the current objective has no such task.
    ObjectiveSavableTask* FindTask(std::string_view taskId);
    const ObjectiveSavableTask* FindTask(std::string_view taskId) const;

    void Fields(Archive& archive);
};

/// The task that the voyage button reports.
constexpr std::string_view kStartVoyageTask = "StrtVoyage";
