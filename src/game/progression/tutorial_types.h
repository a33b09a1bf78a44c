#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/archive.h"
#include "game/progression/objective_types.h"

/// One step of the tutorial, and how it is shown. Whatever is left empty is not shown. Objects and conditions are
/// named as tutorial_targets.h describes.
struct TutorialSubTask {
    std::string subTaskId;
    /// The action that completes it, if one does.
    std::string actionBtnId;
    /// A state of the world that completes it, so that it never asks for what has been done already.
    std::string doneWhen;
    /// The key of a can of paint. After a restart the step puts that can back into the hand; it never waits.
    std::string takePaint;

    /// On the HUD's quest card.
    std::string questInstruction;
    std::string questHeading = "Tutorial";
    /// Lifts the card above the panels.
    bool displayQuestOnTop = false;
    /// In the box beside the button to press, or in the middle of the screen.
    std::string taskInstruction;
    /// A tap anywhere completes the step.
    bool enableScreenTap = false;
    std::string overlayTapInstruction = "Tap To Continue";

    /// The buttons that lead to the step's goal, in the order they are pressed. The hand goes to the last one within
    /// reach, so that a player who has closed a panel is shown the way back into it.
    std::vector<std::string> btnToBeCutOut;
    /// The hand taps the button, rather than pointing at it.
    bool isTapPressedAnim = false;
    /// Whether an overlay blocks everything but that button, and whether it darkens what it blocks.
    bool displayUIOverlayScreen = true;
    bool fadeOverlayScreen = true;

    /// Where the pointer stands.
    std::string taskTarget;

    /// Shown only during the step.
    std::string subTaskUIObject;

    /// Its completion is an analytics event.
    bool fireSubTaskEvent = false;

    bool subTaskComplete = false;

    void Fields(Archive& archive);
};

struct TutorialTask {
    std::string taskId;
    /// Its completion is an analytics event.
    bool sendFirebaseEvent = false;
    std::vector<ObjectiveReward> taskCompleteRewards;
    std::vector<TutorialSubTask> subTasks;
    bool taskComplete = false;

    /// Each is null when there is none.
    TutorialSubTask* FindSubTask(std::string_view subTaskId);
    TutorialSubTask* OpenSubTask();

    void Fields(Archive& archive);
};

/// A chapter of the tutorial. Features of the game wait for these by id.
struct AreaTutorials {
    std::string areadId;
    /// Completing it on one map completes it, and all that comes before it, on the other.
    bool shareProgressToEnvs = false;
    /// It waits until something in the game offers it.
    bool isActionDependentTutorial = false;
    /// Objectives are hidden while it is shown.
    bool highPriorityTutorial = true;
    /// A condition, as a step's `doneWhen` names it, that the map must show before the area is: the other map's
    /// tutorial may have passed over what it builds on.
    std::string shownWhen;
    std::vector<TutorialTask> tutorialTasks;

    bool areaTutorialComplete = false;
    bool canShowAreaTutorial = false;

    /// Each is null when there is none.
    TutorialTask* FindTask(std::string_view taskId);
    TutorialTask* OpenTask();

    void Fields(Archive& archive);
};

struct TutorialSavableArea {
    std::string areaId;
    bool isTutorialCompleted = false;
    bool canShowAreaTutorial = false;
    /// The completed tasks. A task that was half done starts again from its first step.
    std::vector<std::string> taskIds;

    void Fields(Archive& archive);
};

/// One map's progress.
struct TutorialSavable {
    static constexpr const char* kFileName = "TutorialData";

    int tutorialBuildIndex = 1;
    int decorABVal = 0;
    std::vector<TutorialSavableArea> areas;

    void Fields(Archive& archive);
};

struct SharedSavableAreas {
    std::string areaId;
    bool isCompleted = false;
    std::vector<std::string> sharedTasks;

    void Fields(Archive& archive);
};

/// The areas that count on both maps.
struct SharedTutorialSavable {
    static constexpr const char* kFileName = "SharedTutorial";

    std::vector<SharedSavableAreas> areas;

    void Fields(Archive& archive);
};
