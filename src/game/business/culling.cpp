/*
 * Decides what is near enough, or enough in view, to be drawn, from the player's position, the
 * view's direction and the chosen quality.
 */
#include "game/business/culling.h"

#include "engine/render/camera.h"
#include "game/core/game_controller.h"
#include "game/core/player_data_manager.h"
#include "game/player/controlsmanager.h"

namespace Culling {

namespace {
constexpr float kFacingOutdoors = 0.5f;
constexpr float kFacingIndoors = -0.7f;

float DisableDistance() {
    switch (PlayerDataManager::instance->playerData.selectedQualitySettings) {
        case 2:
            // Tier 2 sees to 25 and tier 3 to 35; other values keep 15.
            return kDefaultDisableDistance + 10;
        case 3:
            return kDefaultDisableDistance + 20;
        default:
            return kDefaultDisableDistance;
    }
}
} // namespace

float DistanceToPlayer(Vec3 point) {
    return Distance(point, Controlsmanager::instance->Player().Position());
}

bool IsInRange(Vec3 point) {
    return DistanceToPlayer(point) <= DisableDistance();
}

bool IsFacing(Vec3 point, bool indoors) {
    const Object& view = Controlsmanager::instance->View();
    // The dot product of two unit vectors is the cosine of the angle between them: 0.5 is 60
    // degrees, and -0.7 about 134, so indoors only a cone behind the view fails.
    return Dot(view.Forward(), Normalized(point - view.Position())) >= (indoors ? kFacingIndoors : kFacingOutdoors);
}

bool IsCameraViewOn() {
    const Ref<Camera> camera = GameController::instance->cctvMainCam;
    return camera && camera->GetObject().IsActiveInScene();
}

} // namespace Culling
