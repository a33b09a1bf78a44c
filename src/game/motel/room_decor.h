#pragma once

#include <memory>
#include <vector>

#include "engine/scene/scene.h"

class Material;
class PaintPanel;
class Room;
struct DecorCollectionItem;

/// A room's side of the decor preview: it hides what is there, tries on paints, and makes way for what was bought.
class RoomDecor : public Component {
public:
    Ref<Room> room;
    Ref<Object> playerStandPoint;
    Ref<Object> roomPreviewPoint;
    /// What the panels look like unpainted.
    std::shared_ptr<Material> dirtyWallMat, dirtyFlooorMat, dirtyCeilingMat;

    void StartDecorPreview();
    /// Brings back the room's own paint and furniture.
    void EndPreview();
    Routine PreviewDecorPaint(DecorCollectionItem paint);
    /// Shows a piece of furniture where its collection has it; empty when the catalogue lacks it.
    Ref<Object> PreviewDecorItem(const DecorCollectionItem& piece);

    /// What the room's furniture fetches when a collection replaces it.
    int GetPlacedItemsSellPrice() const;
    /// Keeps the previewed paint, sells the old furniture and makes the previews the room's own.
    void ApplyPreview(const std::vector<Ref<Object>>& previews);

    void StripPaint();
    /// The middle of the room, at the height of these panels.
    Vec3 PaintPoint(const Object& panels) const;

private:
    std::vector<PaintPanel*> Panels() const;
    void ShowRoomItems(bool shown);
};
