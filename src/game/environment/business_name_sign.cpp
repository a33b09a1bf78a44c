/*
 * Copies the name each frame, once the controller exists, so renames show.
 */
#include "game/environment/business_name_sign.h"

#include "engine/ui/graphic.h"
#include "game/core/game_controller.h"

void BusinessNameSign::OnUpdate() {
    if (GameController::instance) {
        Get<Text>()->text = GameController::instance->gameData.motelName;
    }
}
