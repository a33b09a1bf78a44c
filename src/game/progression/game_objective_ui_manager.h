#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene.h"
#include "game/progression/objective_types.h"

class CenterScaledScrollerContent;
class GameObjectiveCard;
class Slide;
class Text;

/// Shows the objectives: the HUD's task panel and, on the ship, the list of voyages with its start button.
class GameObjectiveUIManager : public Component {
public:
    static inline Ref<GameObjectiveUIManager> instance;

    /// Its first child is the panel.
    Ref<Slide> objectiveCntnrAnim;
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

    void OnCreate() override { instance = this; }

    Routine InitializeUI();

    void DisplayObjectives();
    void HideObjectivesVisibility();
    void EnableObjectivesContainer(bool enable);

    void OnUpdateNewObjective(const GameObjective& objective);
    void OnPerformTask(const ObjectiveTask& task, const ObjectiveSavableTask& progress);
    void UpdateObjectiveCardOnComplete(std::string_view objectiveId);

    void EnableObjectivesListPanel(bool enable);
    void UpdateVoyageStartButton();
    Ref<Object> CurrentVoyageButton() const;
    /// Empty for an objective without a card.
    Ref<GameObjectiveCard> CardOf(std::string_view objectiveId) const;
    /// What must be done before the ship can leave, as the voyage's card lists it; empty when it can.
    static std::string VoyageCondition();
    /// What holds the ship in harbour, in the words that a press on Start then shows after its refusal; empty when
    /// nothing does.
    static std::string VoyageHoldLine();

private:
    void ClearObjectiveTasks();
    void BuildRows(const GameObjective& objective);
    Routine EnableTasksWithDelay();
    void StartIncidentOf(const ObjectiveTask& task);

    Routine SpawnObjectiveCards();
    int CurrentCardIndex() const;
    void OnVoyageStartClicked();

    const GameObjective* shownObjective = nullptr;
    /// The rows, by task id.
    std::map<std::string, Ref<Object>> objectiveTasks;
    std::vector<Ref<GameObjectiveCard>> objectiveCards;
    RoutineHandle enableTaskRoutine;
    bool isObjectiveDisplayed = false;
};
