#pragma once

#include "engine/scene/scene.h"
#include "game/base/interact_types.h"

/// Everything that the player can look at and use. It is found on the collider under the crosshair, or on a parent.
class InteractableObjects {
public:
    virtual ~InteractableObjects() = default;

    /// Every frame while aimed at: sets the hover label, the interact button's icon and the outline.
    virtual void OnHoverItems() = 0;
    /// The interact button was pressed, or the screen tapped.
    virtual void OnInteract() = 0;
    /// The aim has moved on.
    virtual void TurnOffOutline() = 0;
    /// Whether the aim goes on past it to what stands behind, when that offers something within reach: as a person who
    /// walks by with nothing for a tap to do, who would otherwise hide the till or the machine that the player aims at.
    virtual bool LetsTheAimPass() const { return false; }
    /// Whether the aim that passes a person is taken by it: furniture that offers only to be moved or sold is not
    /// what the player aims at through someone, and the person stays aimed at.
    virtual bool TakesTheAimPastAPerson() const { return true; }
};

/// A collider through which a larger item is picked up by holding.
class IPickableDetectorHandler {
public:
    virtual ~IPickableDetectorHandler() = default;

    virtual void PickItem() = 0;
    virtual bool CanPickItem() = 0;
    virtual bool IsPlacedRight() = 0;
};

/// Something that the sell button sells while it is aimed at.
class ISellItem {
public:
    virtual ~ISellItem() = default;

    virtual void SellItem() = 0;
};

/// Switches the object's outline, if it has one.
void ShowOutline(Object& object, bool shown);

/// Shows a hover label and offers the interact button with this icon.
void OfferInteraction(std::string_view label, HoverInstructionType hint = HoverInstructionType::General,
                      InteractType icon = InteractType::Pick);
void ClearHoverLabel();
