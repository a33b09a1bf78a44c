/*
 * Lists what the tutorial's types exchange with an archive and finds tasks and steps inside them.
 * Areas hold tasks and tasks hold steps, so one Fields call on an area passes down through its
 * vectors. The completion flags of areas, tasks and steps are left out of their Fields; completion
 * goes through the savable types instead, as flags and task ids. The Open functions rely on those
 * flags being up to date in memory.
 */
#include "game/progression/tutorial_types.h"

#include <algorithm>

namespace {
// Compares one member of each element with the wanted value, in list order, so the first of
// several duplicates wins. The result points into the list itself: changes made through it stay,
// and adding to or removing from the vector can leave it dangling.
template <class List, class Wanted, class Member>
auto* FirstWith(List& list, Member member, const Wanted& wanted) {
    const auto found = std::ranges::find(list, wanted, member);
    return found == list.end() ? nullptr : &*found;
}
} // namespace

void TutorialSubTask::Fields(Archive& archive) {
    archive("subTaskId", subTaskId);
    archive("actionBtnId", actionBtnId);
    archive("doneWhen", doneWhen);
    archive("takePaint", takePaint);
    archive("questInstruction", questInstruction);
    archive("questHeading", questHeading);
    archive("displayQuestOnTop", displayQuestOnTop);
    archive("taskInstruction", taskInstruction);
    archive("enableScreenTap", enableScreenTap);
    archive("overlayTapInstruction", overlayTapInstruction);
    archive("btnToBeCutOut", btnToBeCutOut);
    archive("isTapPressedAnim", isTapPressedAnim);
    archive("displayUIOverlayScreen", displayUIOverlayScreen);
    archive("fadeOverlayScreen", fadeOverlayScreen);
    archive("taskTarget", taskTarget);
    archive("subTaskUIObject", subTaskUIObject);
    archive("fireSubTaskEvent", fireSubTaskEvent);
}

TutorialSubTask* TutorialTask::FindSubTask(std::string_view subTaskId) {
    return FirstWith(subTasks, &TutorialSubTask::subTaskId, subTaskId);
}

// Progress follows the list's order, not the order of completion: with flags true, false, true it
// returns the second step. Null means that every step is complete, or that there are none.
TutorialSubTask* TutorialTask::OpenSubTask() {
    return FirstWith(subTasks, &TutorialSubTask::subTaskComplete, false);
}

void TutorialTask::Fields(Archive& archive) {
    archive("taskId", taskId);
    archive("sendFirebaseEvent", sendFirebaseEvent);
    archive("taskCompleteRewards", taskCompleteRewards);
    archive("subTasks", subTasks);
}

TutorialTask* AreaTutorials::FindTask(std::string_view taskId) {
    return FirstWith(tutorialTasks, &TutorialTask::taskId, taskId);
}

// Works as OpenSubTask does, one level up, so an area without tasks also gives null.
TutorialTask* AreaTutorials::OpenTask() {
    return FirstWith(tutorialTasks, &TutorialTask::taskComplete, false);
}

void AreaTutorials::Fields(Archive& archive) {
    archive("areadId", areadId);
    archive("shareProgressToEnvs", shareProgressToEnvs);
    archive("isActionDependentTutorial", isActionDependentTutorial);
    archive("highPriorityTutorial", highPriorityTutorial);
    archive("shownWhen", shownWhen);
    archive("tutorialTasks", tutorialTasks);
}

void TutorialSavableArea::Fields(Archive& archive) {
    archive("areaId", areaId);
    archive("isTutorialCompleted", isTutorialCompleted);
    archive("canShowAreaTutorial", canShowAreaTutorial);
    archive("taskIds", taskIds);
}

void TutorialSavable::Fields(Archive& archive) {
    archive("tutorialBuildIndex", tutorialBuildIndex);
    archive("decorABVal", decorABVal);
    archive("areas", areas);
}

void SharedSavableAreas::Fields(Archive& archive) {
    archive("areaId", areaId);
    archive("isCompleted", isCompleted);
    archive("sharedTasks", sharedTasks);
}

void SharedTutorialSavable::Fields(Archive& archive) {
    archive("areas", areas);
}
