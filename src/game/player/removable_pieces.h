#pragma once

#include "game/base/area_types.h"
#include "game/base/interactable_objects.h"
#include "game/player/tool_action.h"

/// A piece of dirt that the player clears by hand. It saves nothing: it reports to its business, which counts the
/// pieces and shows them again when it wants them back.
class RemovablePiece : public Component, public InteractableObjects {
public:
    ObjectRelavance relatedTo = ObjectRelavance::None;
    /// The room's index, for a piece in a room.
    int areaId = 0;

    void TurnOffOutline() override;

protected:
    virtual void ReportRemoval() = 0;
    void Puff();
};

/// Trash, which shrinks into the dust bin.
class RemovableTrash : public RemovablePiece {
public:
    void OnHoverItems() override;
    void OnInteract() override;

protected:
    void ReportRemoval() override;

private:
    void OnAnimateComplete(Vec3 initialScale);
};

/// Dust, which the brush sweeps away.
class RemovableDust : public RemovablePiece, public IToolApplyAction {
public:
    void OnHoverItems() override;
    void OnInteract() override;
    void ApplyAction() override;

protected:
    void ReportRemoval() override;
};

/// A plank across a door, which takes the hammer.
class RemovableWoods : public RemovablePiece {
public:
    std::string itemName = "Wooden Plank";

    void OnHoverItems() override;
    void OnInteract() override;
    void TurnOffOutline() override;

protected:
    void ReportRemoval() override;
};
