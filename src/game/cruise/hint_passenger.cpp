/*
 * Puts the passenger's own message on screen while the player looks at it.
 */
#include "game/cruise/hint_passenger.h"

#include "game/ui/ui_controller.h"

void AskingPassenger::OnHoverItems() {
    UIController::instance->DisplayHoverObjectName(message, true, HoverInstructionType::General);
}
