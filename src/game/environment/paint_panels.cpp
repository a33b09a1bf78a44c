/*
 * Paints the walls, floors and ceilings of a room, by brush or by preview. A tap, or a hover in
 * auto-use, asks Refusal first, and only an empty answer with a brush in hand reaches ApplyColor,
 * which spends a unit, starts the spread and records the paint in the room. Previews bypass the
 * brush: they change only what is shown until ApplyPreviewPaint keeps them or RemovePreviewPaint
 * goes back to currentTexture. The surfaces share this code and differ by their constant Kind and
 * by where a preview starts. PaintSpread must be attached before it is used, which Look sees to.
 */
#include "game/environment/paint_panels.h"

#include "engine/render/effects.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/notices.h"
#include "game/core/sound_controller.h"
#include "game/motel/room.h"
#include "game/motel/room_manager.h"
#include "game/player/paint_brush_tool.h"
#include "game/player/player_interaction.h"
#include "game/player/surroundings.h"
#include "game/player/tools_manager.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/ui/ui_controller.h"

struct PaintPanel::Kind {
    int paintSubCategory;
    const char* name;
    /// The hover labels without a brush, with the right paint and with another.
    const char* needsBrush;
    const char* canPaint;
    const char* needsOtherPaint;
    /// The tutorial's task while room 102 is being prepared, and the start of the ids of its steps.
    const char* tutorialTask;
    const char* tutorialStep;
    // The room's setter for this surface, called by Keep with the panel's index in the room's list
    // and the paint's id.
    void (Room::*storePaint)(int panel, int paint);
};

namespace {

constexpr float kSpreadSeconds = 0.7f;
/// Reaches every corner of a panel from any point of it.
constexpr float kSpreadRadius = 7;
constexpr float kSparkleAt = 0.75f;
/// The room that the tutorial has painted by hand.
constexpr int kTutorialPaintRoom = 1;
constexpr const char* kSavedForTutorialRoom = "This paint is for the room the arrow shows";

constexpr PaintPanel::Kind kWalls{0,
                                  "Wall",
                                  "Get Wall Paint To Paint!",
                                  "Tap To Paint Walls!",
                                  "Get Wall Paint To Paint!",
                                  "R2Place_Paint_0_4",
                                  "R2_WallPaint_",
                                  &Room::SetWallItemId};
constexpr PaintPanel::Kind kFloor{1,
                                  "Floor",
                                  "Get Floor Paint To Paint!",
                                  "Tap To Paint Floors!",
                                  "Buy Floor Paint To Paint!",
                                  "R2Place_Paint_1_1",
                                  "R2_FloorPaint_",
                                  &Room::SetFloorItemId};
constexpr PaintPanel::Kind kCeiling{2,
                                    "Ceiling",
                                    "Get Ceiling Paint To Paint!",
                                    "Tap To Paint Ceilings!",
                                    "Buy Ceiling Paint To Paint!",
                                    "R2Place_Paint_2_0",
                                    "R2_CeilPaint_",
                                    &Room::SetCeilingItemId};

/// Names the paint in hand as well as the one that the surface takes, so that neither is taken for the other.
std::string OtherPaintRefusal(const PaintBrushTool& brush, const PaintPanel::Kind& surface) {
    for (const PaintPanel::Kind* kind : {&kWalls, &kFloor, &kCeiling}) {
        if (brush.mainId == CategoryName::Paint && brush.subCatIdOfPaint == kind->paintSubCategory) {
            return fmt::format("This is {} Paint: use {} Paint here", kind->name, surface.name);
        }
    }
    // Reached when the brush holds another category, or a subcategory that none of the three
    // surfaces has.
    return fmt::format("This is not {} Paint", surface.name);
}

void PlayPaintSound() {
    SoundController::instance->PlayInGameSound(SoundController::instance->paintCompleteSound);
}

} // namespace

void PaintSpread::Attach(Object& surface) {
    if (object) {
        return;
    }
    object = surface;
    MeshRenderer& renderer = *surface.Get<MeshRenderer>();
    // Must come before the material is read below, so that the spread drives the surface's own
    // material and not one it shares.
    renderer.OwnMaterial();
    paintMaterial = renderer.material;
    currentTexture = targetTexture = paintMaterial->texture;
}

void PaintSpread::Show(const std::shared_ptr<Texture>& texture) {
    // The argument may be targetTexture itself, as at the end of a spread. currentTexture is left
    // alone: callers that keep the paint set it themselves.
    isPainting = false;
    paintMaterial->texture = targetTexture = texture;
    paintMaterial->spread = nullptr;
    paintMaterial->spreadRadius = 0;
}

void PaintSpread::Spread(const std::shared_ptr<Texture>& texture, Vec3 from, bool withParticles) {
    // A call during a spread changes only the texture. Centre, start time and particle choice
    // stay: a second paint 0.35 s in goes on from half way instead of starting over.
    if (!isPainting) {
        isPainting = true;
        isEffectPlayed = !withParticles;
        paintStartTime = Time::Now();
        paintMaterial->spreadCenter = from;
    }
    auto wet = std::make_shared<Material>(*paintMaterial);
    wet->texture = targetTexture = texture;
    // The copy may carry the layer of a spread under way; clearing it keeps layers from nesting.
    wet->spread = nullptr;
    paintMaterial->spread = std::move(wet);
}

void PaintSpread::Update() {
    if (!isPainting) {
        return;
    }
    // Progress 1 is the whole spread: after 0.35 s it is 0.5 and the radius 3.5, and the particles
    // are due just after 0.525 s. One long frame may pass both marks, and then plays the particles
    // and ends the spread together.
    const float progress = (Time::Now() - paintStartTime) / kSpreadSeconds;
    paintMaterial->spreadRadius = progress * kSpreadRadius;
    if (progress > kSparkleAt && !std::exchange(isEffectPlayed, true)) {
        PlayParticles();
    }
    if (progress >= 1) {
        Show(targetTexture);
    }
}

void PaintSpread::PlayParticles() const {
    for (Particles* effect : object->GetAllInChildren<Particles>()) {
        effect->Play();
    }
}

// The kind is held by reference and later compared by address, so it must be one of the constants
// above, which outlive the panels.
PaintPanel::PaintPanel(const Kind& kind) : kind(kind) {
    mainCat = CategoryName::Paint;
    SubCatId = kind.paintSubCategory;
    itemId = -1;
    itemName = kind.name;
}

/// A room dresses its panels while they are still hidden, and so before OnCreate.
PaintSpread& PaintPanel::Look() {
    look.Attach(GetObject());
    return look;
}

void PaintPanel::OnUpdate() {
    look.Update();
}

void PaintPanel::ShowAtOnce(const Material& paint) {
    Look().Show(paint.texture);
    // An undone preview now comes back to this paint. The item id is not touched here.
    look.currentTexture = paint.texture;
}

void PaintPanel::OnSpawnItem(const ItemData& item) {
    if (!item.PaintMaterial) {
        Log::Warning("No material for " + item.itemName);
        return;
    }
    ShowAtOnce(*item.PaintMaterial);
}

void PaintPanel::OnResetMaterial(const std::shared_ptr<Material>& material) {
    ShowAtOnce(*material);
}

bool PaintPanel::Accepts(const PaintBrushTool& brush) const {
    return brush.mainId == CategoryName::Paint && brush.subCatIdOfPaint == kind.paintSubCategory;
}

// The first reason that applies wins. Empty hands over a painted surface also give an empty text,
// so callers must still check that there is a brush.
std::string PaintPanel::Refusal() const {
    const Ref<PaintBrushTool> brush = ToolsManager::instance->HeldPaintBrush();
    if (!brush) {
        // Without paint in hand the player is after something else, such as the dust, unless the surface is bare.
        return itemId >= 0 ? "" : kind.needsBrush;
    }
    if (brush->paintCount <= 0) {
        return "Paint is empty, buy a new one";
    }
    if (!IsPlayerInItsRoom()) {
        return "Go Inside Room To Paint";
    }
    if (!Accepts(*brush)) {
        return OtherPaintRefusal(*brush, kind);
    }
    if (IsSavedForTutorialRoom()) {
        return kSavedForTutorialRoom;
    }
    if (IsDecorPreviewOn()) {
        return "Cannot Paint In Preview Mode!";
    }
    // Keeps a second tap with the same paint from spending another unit.
    return brush->ItemId == itemId ? "Already Painted" : "";
}

bool PaintPanel::IsPlayerInItsRoom() const {
    // The first test keeps a player who is in no room from matching a panel whose room is null
    // too.
    return PlayersRoom() && PlayersRoom() == RoomAt(placedRoomIndex);
}

/// The tutorial's cans hold little more than its room needs, and the room next door is already furnished.
bool PaintPanel::IsSavedForTutorialRoom() const {
    return placedRoomIndex != kTutorialPaintRoom && !IsTutorialDone("Room_2");
}

void PaintPanel::OnInteract() {
    if (const std::string refusal = Refusal(); !refusal.empty()) {
        Toast(refusal);
        return;
    }
    if (const Ref<PaintBrushTool> brush = ToolsManager::instance->HeldPaintBrush()) {
        ApplyColor(*brush);
    }
}

// Checks nothing itself: callers must have had an empty Refusal, which also means that at least
// one unit is left. The last unit, 1 down to 0, switches auto-use off.
void PaintPanel::ApplyColor(PaintBrushTool& brush) {
    if (--brush.paintCount <= 0) {
        ToolsManager::instance->SetAutoUseButton(false);
    }
    UIController::instance->SetPaintCountContainer(brush.paintCount);
    const std::shared_ptr<Texture> texture = brush.currentMaterial->texture;
    Look().Spread(texture, PlayerInteraction::instance->GetInteractionPoint().value_or(Position()), true);
    // Set at once, though the spread still runs, so that this paint is what an undone preview
    // returns to.
    look.currentTexture = texture;
    PlayPaintSound();
    PlayHandSound("paint");
    PulseLightly();
    // Comes before the progress check, so that the room already has the new paint on record when
    // it is checked.
    Keep(brush.ItemId);
    RoomAt(placedRoomIndex)->CheckRoomProgress(true);
}

void PaintPanel::Keep(int paintItemId) {
    // The panel's id and the room's record change together here; the room must exist.
    itemId = paintItemId;
    (*RoomAt(placedRoomIndex).*kind.storePaint)(indexInRoomList, paintItemId);
}

void PaintPanel::OnHoverItems() {
    const Ref<PaintBrushTool> brush = ToolsManager::instance->HeldPaintBrush();
    const bool hasItsPaint = brush && Accepts(*brush);
    // Comes before automatic painting, which would make the panel's paint the brush's own and so
    // hide the change of colour that the wall step looks for.
    if (hasItsPaint && brush->paintCount > 0) {
        ReportHoverToTutorial(*brush);
    }
    if (brush && ToolsManager::instance->isAutoUse) {
        PaintAutomatically(*brush);
        ClearHoverLabel();
        return;
    }
    if (HeldItem()) {
        return;
    }
    // Tested before the invitation to paint, so that the label does not offer a tap that Refusal
    // turns down for the tutorial's sake.
    if (hasItsPaint && IsSavedForTutorialRoom()) {
        UIController::instance->DisplayHoverObjectName(kSavedForTutorialRoom, true, HoverInstructionType::General);
    } else if (hasItsPaint) {
        OfferInteraction(kind.canPaint);
    } else if (brush) {
        UIController::instance->DisplayHoverObjectName(kind.needsOtherPaint, true, HoverInstructionType::GameStore);
    } else if (itemId >= 0) {
        // A painted surface asks for nothing of empty hands.
        return;
    } else {
        UIController::instance->DisplayHoverObjectName(kind.needsBrush, true, HoverInstructionType::Tools);
        UIController::instance->OnChangeInteraction(InteractType::Pick, false);
    }
}

void PaintPanel::TurnOffOutline() {
    ShowOutline(GetObject(), false);
}

// Runs on every hover in auto-use. Only the wrong place and the tutorial's reserve raise a toast;
// an empty brush, other paint or a finished panel is passed over silently. Once painted, a panel
// refuses the same paint, so hovering on it twice with 5 units leaves 4.
void PaintPanel::PaintAutomatically(PaintBrushTool& brush) {
    if (brush.paintCount > 0 && !IsPlayerInItsRoom()) {
        Toast("Go Inside Room To Paint");
    } else if (brush.paintCount > 0 && Accepts(brush) && IsSavedForTutorialRoom()) {
        Toast(kSavedForTutorialRoom);
    } else if (Refusal().empty()) {
        ApplyColor(brush);
        ToolsManager::instance->OnAutoActionPressed();
    }
}

void PaintPanel::ReportHoverToTutorial(const PaintBrushTool& brush) const {
    if (!IsPlayerInItsRoom() || placedRoomIndex != kTutorialPaintRoom || IsTutorialDone("Room_2")) {
        return;
    }
    // Ids are joined from the kind's prefix and the step: for walls, S0 becomes R2_WallPaint_S0.
    const auto isDone = [this](std::string_view step) {
        return IsTutorialDone("Room_2", kind.tutorialTask, kind.tutorialStep + std::string(step));
    };
    const auto complete = [&](std::string_view step) {
        if (!isDone(step)) {
            GameTutorialManager::instance->OnSubTaskComplete(kind.tutorialTask, kind.tutorialStep + std::string(step),
                                                             "Room_2");
        }
    };
    complete("S0");
    if (ToolsManager::instance->isAutoUse) {
        complete("S1");
    }
    // Walls alone have this step: it needs a paint other than the panel's own, and S2, which is
    // waited for here but not completed.
    if (&kind == &kWalls && brush.ItemId != itemId && isDone("S2")) {
        complete("S3");
    }
}

void PaintPanel::PreviewPaint(const std::shared_ptr<Material>& material, int paintItemId) {
    // The panel's itemId and currentTexture stay as they were, which is what lets the preview be
    // undone.
    previewItemId = paintItemId;
    // The start point is asked for only when previews are animated. Without one the paint shows at
    // once, which also ends an earlier preview's spread.
    if (const auto start = playPreviewPaintApplyAnim ? PreviewStartPoint() : std::nullopt) {
        Look().Spread(material->texture, *start, false);
    } else {
        Look().Show(material->texture);
    }
}

void PaintPanel::RemovePreviewPaint() {
    previewItemId.reset();
    Look().Show(look.currentTexture);
}

void PaintPanel::ApplyPreviewPaint() {
    // Taking the id out makes a second call do nothing.
    if (const std::optional<int> paint = std::exchange(previewItemId, std::nullopt)) {
        // The target, not the texture on show, since the preview may still be spreading. No unit
        // is spent.
        look.currentTexture = look.Target();
        look.PlayParticles();
        Keep(*paint);
        PlayPaintSound();
    }
}

Walls::Walls() : PaintPanel(kWalls) {}

std::optional<Vec3> Walls::PreviewStartPoint() const {
    // The offset is added as it stands, without the wall's rotation: with the default, a wall at z
    // 10 starts its preview at z 8.7.
    return Position() + previewPaintAnimOffset;
}

Floor::Floor() : PaintPanel(kFloor) {}

std::optional<Vec3> Floor::PreviewStartPoint() const {
    // Asked by room, not by panel, so floor panels of one room ask for the same point.
    return RoomManager::instance->GetFloorPaintPoint(placedRoomIndex);
}

Ceiling::Ceiling() : PaintPanel(kCeiling) {}

std::optional<Vec3> Ceiling::PreviewStartPoint() const {
    return RoomManager::instance->GetCeilingPaintPoint(placedRoomIndex);
}
