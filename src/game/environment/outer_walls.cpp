/*
 * Previews paint on a wall through one PaintSpread, which Look attaches before each use.
 */
#include "game/environment/outer_walls.h"

#include "game/core/sound_controller.h"

PaintSpread& OuterWalls::Look() {
    look.Attach(GetObject());
    return look;
}

void OuterWalls::PreviewPaint(const std::shared_ptr<Texture>& newTex) {
    if (playPreviewPaintApplyAnim && GetObject().IsActiveInScene()) {
        Look().Spread(newTex, Position() + previewPaintAnimOffset, false);
    } else {
        Look().Show(newTex);
    }
}

void OuterWalls::ApplyPreviewPaint() {
    // Takes the spread's target, so applying in mid-spread keeps the finished look.
    Look().currentTexture = Look().Target();
    SoundController::instance->PlayInGameSound(SoundController::instance->paintCompleteSound);
}
