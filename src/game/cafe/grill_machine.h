#pragma once

#include "game/base/interactable_objects.h"
#include "game/cafe/cafe_machine.h"

class Animator;
class CafeChef;
class GrillMachine;
class MeshRenderer;
class Text;

/// The switch on the grill's front.
class GrillMachineControlSwitch : public Component, public InteractableObjects {
public:
    Ref<GrillMachine> grillMachineRef;
    /// The button's lamp, lit while the grill runs.
    Ref<Object> machineControlBtn;
    Ref<Animator> machineAnim;
    /// The chef has the grill.
    bool isOccupied = false;
    bool btnState = false;

    void OnHoverItems() override;
    void OnInteract() override;
    void TurnOffOutline() override;
    void OperateGrillMachine(bool status);
    void StopGrillMachine();

private:
    void MachineStartDelay();
    void SetMachineAnimationState(int value);
};

/// The tappable place where a machine's prepared products stand.
class FinalProductInteraction : public Component, public InteractableObjects {
public:
    Ref<CafeMachine> cafeMachine;
    bool productPicking = false;

    void OnHoverItems() override;
    void OnInteract() override;
    void TurnOffOutline() override;

private:
    /// Whether a made product stands here that a tap would pick up.
    bool HasOrderToPick() const;
    /// The aim here is the machine's, which offers what it offers.
    bool isMachinesAim = false;
};

/// Turns raw patties into cooked ones, all of them at once, and hands them out six at a time on a tray.
class GrillMachine : public CafeMachine {
public:
    enum class GrillMachineStatus { Free, Working, TaskComplete };
    static constexpr int kPattiesToATray = 6;

    GrillMachineStatus currentStatus = GrillMachineStatus::Free;
    float machineTimer = 0;
    float machineWorkingTime = 20;
    Ref<Text> machineDisplayText;
    Ref<GrillMachineControlSwitch> controlSwitch;
    Prefab grilledPattyRack;
    Ref<CafeChef> currentChefRef;
    std::vector<Ref<Object>> smokeParticals;
    std::vector<Ref<Object>> finalProductSpawnPoint;
    int finalProductSpawnIndex = 0;
    std::vector<StackedIngredients> stackedIngredients;

    void OnUpdate() override;
    void SpawnSavedFinalProductAtMachine(const FinalProduct& item) override;
    void PickFinalProduct() override;
    std::pair<bool, std::string> CheckAnyProductMissingInMachine() const override;
    void ResetPlacedStackedIngredients() override;
    void OnSold() override;

    int ItemsCountInGrillMachine() const;
    int PlaceableItemsLimitInGrillMachine() const;
    bool CheckIfPlacingItems() const;
    int AvailablePatties() const;
    /// Whether the chef could get patties here: six are ready, the grill is full, or a cook runs.
    Ref<GrillMachine> MachineHasRequiredIngredientsOrFinalProducts();
    void PickFinalProductByChef(Object& chefTrayPickPoint);
    void PickPattyByChefWithDelay();
    /// A tray of its patties put one into a machine.
    void RemovePickedPatty();
    void StartCooking();
    bool IsCooking() const { return currentStatus == GrillMachineStatus::Working; }

private:
    void StartSmoke();
    void StopSmoke();
    void CookPatties();
    void MovePattiesOnceCooked();
    void OnCompleteCooking();
    void SetMachineTimer(int remainingSeconds);
    std::vector<ProductPlacer> TakePatties(bool byChef);
    CafeMachineItemDeliveryRack& MakePattyTray(const std::vector<ProductPlacer>& patties);
    Pose NextProductPoint();
    /// The delayed steps of the cook, by name, so that a sale can cancel them.
    static constexpr const char* kCookSteps = "GrillCook";
};
