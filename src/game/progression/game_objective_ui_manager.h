#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/scene.h"
#include "game/progression/objective_types.h"

class Animator;
class CenterScaledScrollerContent;
class GameObjectiveCard;
class Text;

/// Shows the objectives: the HUD's task panel and, on the ship, the list of voyages with its start button.
class GameObjectiveUIManager : public Component {
public:
    static inline Ref<GameObjectiveUIManager> instance;

    /// Slides with the states "ComingIn" and "GoingOut". Its first child is the panel.
    Ref<Animator> objectiveCntnrAnim;
    Ref<Text> objectiveHeading;
    Ref<Object> objectiveTasksCntnrList;
    Prefab objectiveTaskPrefabRef;

    // The voyage list. The motel has none.
    Ref<Object> objectivesRewardPanel;
    Ref<CenterScaledScrollerContent> objectivesCardCntnr;
    Prefab objectiveCardRef;
    Prefab premiumObjectiveCardRef;
    Vec2 cardSize;
    /// Draws the eye to the list's button until the list has been opened once.
    Ref<Object> popUpBtnImg;

    /// The rows have been revealed to the last one at least once.
    bool isObjectiveUiInitlized = false;

    void OnCreate() override { instance = this; }

    Routine InitializeUI();

    void DisplayObjectives();
    void HideObjectivesVisibility();
    void EnableObjectivesContainer(bool enable);

    void OnUpdateNewObjective(const GameObjective& objective);
    void OnPerformTask(const ObjectiveTask& task, const ObjectiveSavableTask& progress);
    void ClearObjectiveTasks();
    void UpdateObjectiveCardOnComplete(std::string_view objectiveId);

    void EnableObjectivesListPanel(bool enable);
    void OnVoyageStartClicked();

private:
    void Slide(std::string_view state);
    Routine PlayObjectiveDisplayAnim();
    void BuildRows(const GameObjective& objective);
    Routine EnableTasksWithDelay();
    void StartIncidentOf(const ObjectiveTask& task);

    Routine SpawnObjectiveCards();
    Ref<GameObjectiveCard> FindCard(std::string_view objectiveId) const;
    void CheckForVoyageStartButton();
    std::string_view VoyageRefusal() const;

    std::map<std::string, Ref<Object>, std::less<>> objectiveTasks;
    std::map<std::string, Ref<GameObjectiveCard>, std::less<>> objectiveCards;
    Ref<GameObjectiveCard> currentObjectiveCard;
    RoutineHandle enableTaskRoutine;
    RoutineHandle slideRoutine;
    std::string objectivePnlAnim;
    bool isObjectiveDisplayed = false;
};
