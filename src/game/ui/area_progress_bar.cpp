/*
 * Shows a headline with a foldable task list under it, and tells which object the headline points
 * to. The UIController methods at the end are the way in: they call Show, which rebuilds the rows
 * and forgets the old place, and then set the new place if there is one. Whether the list is
 * unfolded survives a new Show but not a Hide.
 */
#include "game/ui/area_progress_bar.h"

#include "engine/ui/graphic.h"
#include "game/core/localization.h"
#include "game/core/notices.h"
#include "game/ui/tutorial_gates.h"
#include "game/ui/ui_controller.h"

namespace {

/// As many as leave room for the notices under the list.
constexpr size_t kMostRows = 8;

/// Leaves out finished tasks, from the last one back, until the list fits.
std::vector<AreaProgressTask> Shortened(std::vector<AreaProgressTask> tasks) {
    // Unfinished tasks are never dropped, so the result can still exceed the limit. With 10 tasks
    // of which 0, 1 and 2 are done, 2 and then 1 are erased and 0 stays. Walking backwards keeps
    // the indices still to be visited valid after an erase.
    for (size_t i = tasks.size(); i-- > 0 && tasks.size() > kMostRows;) {
        if (tasks[i].isTaskComplete) {
            tasks.erase(tasks.begin() + int(i));
        }
    }
    return tasks;
}

} // namespace

void AreaProgressBar::Show(std::string_view headline, const std::vector<AreaProgressTask>& allTasks) {
    place = nullptr;
    const std::vector<AreaProgressTask> tasks = Shortened(allTasks);
    areaProgressCntnr->SetActive(true);
    Localize(areaProgressText, headline);
    // Rows are added when short and reused afterwards; surplus ones are switched off below.
    while (areaProgressTasksContent->ChildCount() < int(tasks.size())) {
        areaProgressTextBar.Spawn(areaProgressTasksContent);
    }
    for (int i = 0; i < areaProgressTasksContent->ChildCount(); ++i) {
        Object& row = areaProgressTasksContent->Child(i);
        row.SetActive(i < int(tasks.size()));
        if (row.IsActive()) {
            const Ref<Text> text = row.GetInChildren<Text>(Search::All);
            Localize(text, tasks[i].taskText);
            text->color = tasks[i].isTaskComplete ? doneColor : openColor;
        }
    }
    // Must be set before Unfold, which reads it to hide the list and the mark when there are no
    // tasks.
    hasTasks = !tasks.empty();
    Unfold(areaProgressTasksDisplayed);
}

void AreaProgressBar::Hide() {
    place = nullptr;
    Unfold(false);
    areaProgressCntnr->SetActive(false);
}

Ref<Object> AreaProgressBar::Place() const {
    // The view's place wins even while the bar itself is hidden.
    if (viewPlace && viewPlace->IsActiveInScene()) {
        return viewPlace;
    }
    return areaProgressCntnr->IsActiveInScene() && place && place->IsActiveInScene() ? place : nullptr;
}

void AreaProgressBar::OnProgressBarPressed() {
    Unfold(!areaProgressTasksDisplayed);
    ReportPress("Area_Progress");
}

void AreaProgressBar::Unfold(bool unfold) {
    areaProgressTasksDisplayed = unfold;
    areaProgressTasksContent->SetActive(unfold && hasTasks);
    unfoldMark->SetActive(hasTasks);
    unfoldMark->SetLocalEuler({0, 0, unfold ? 180 : 0});
}

void UIController::UpdateAreaProgressBar(int currentIndex, const std::vector<AreaProgressTask>& tasks) {
    if (currentIndex < 0 || currentIndex >= int(tasks.size())) {
        DisableProgressBar();
        return;
    }
    areaProgress->Show(tasks[currentIndex].taskText, tasks);
}

void UIController::UpdateAreaProgressBar(std::string_view instruction, const std::vector<AreaProgressTask>& tasks,
                                         Ref<Object> place) {
    areaProgress->Show(instruction, tasks);
    // Follows Show, which would otherwise clear the place again.
    areaProgress->SetPlace(place);
}

void UIController::UpdateGameProgressText(bool enable, std::string_view progressText, Ref<Object> place) {
    if (enable) {
        areaProgress->Show(progressText, {});
        areaProgress->SetPlace(place);
    } else {
        areaProgress->Hide();
    }
}

void UIController::DisableProgressBar() {
    // Until this tutorial step is done the bar stays up with its last content, also when an index
    // out of range led here.
    if (IsTutorialDone("Room_2")) {
        areaProgress->Hide();
    }
}
