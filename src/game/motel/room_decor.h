#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "game/base/game_types.h"

class Material;
class PaintPanel;
class Room;
struct DecorCollectionItem;

/// Where one piece of a collection stands in a room.
class DecorPlacementPoint : public Component {
public:
    ItemKey item;
    /// The preview that stands here.
    Ref<Object> placedItem;
};

/// A room's side of the decor preview: it hides what is there, tries on paints, and makes way for what was bought.
class RoomDecor : public Component {
public:
    Ref<Room> room;
    Ref<Object> playerStandPoint;
    Ref<Object> roomPreviewPoint;
    /// What the panels look like unpainted.
    std::shared_ptr<Material> dirtyWallMat, dirtyFlooorMat, dirtyCeilingMat;

    /// By collection id: a model whose children are that collection's placement points.
    std::map<std::string, Prefab> collectionPlacers;

    /// Whether the room has placement points for this collection. The first to ask has them made.
    bool IsCollectionAvailable(const std::string& collectionId);
    /// Frees every placement point.
    void ReleasePlacers();

    void StartDecorPreview();
    /// Brings back the room's own paint and furniture.
    void EndPreview();
    Routine PreviewDecorPaint(DecorCollectionItem paint);
    /// Shows a piece of furniture at its first free point; empty without one, or when the catalogue lacks it.
    Ref<Object> PreviewDecorItem(const std::string& collectionId, const DecorCollectionItem& piece);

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
    Ref<DecorPlacementPoint> GetPlacerPoint(const std::string& collectionId, ItemKey item) const;

    /// The points made so far, by collection id.
    std::map<std::string, std::vector<DecorPlacementPoint*>> collectionPlacables;
};
