/*
 * Tries a decor collection on in a room and, once it is bought, makes it the room's own.
 * IsCollectionAvailable must run first for a collection, because it spawns the placement points
 * that PreviewDecorItem then fills one by one. Paint goes onto the panels as a preview that
 * EndPreview removes or ApplyPreview keeps. The furniture previews belong to the caller, which
 * hands them to ApplyPreview or destroys them and calls ReleasePlacers.
 */
#include "game/motel/room_decor.h"

#include "game/core/game_manager.h"
#include "game/environment/paint_panels.h"
#include "game/motel/decor_collection.h"
#include "game/motel/room.h"

namespace {

// The quote in GetPlacedItemsSellPrice and the sale in ApplyPreview both use this share, so the
// player is paid on the terms that were shown.
constexpr float kResaleShare = 0.5f;
/// The pause after previewing a paint, by its sub-category: walls, floors, ceilings.
constexpr std::array kPaintPauses = {0.25f, 0.5f, 0.0f};

} // namespace

std::vector<PaintPanel*> RoomDecor::Panels() const {
    return room->GetObject().GetAllInChildren<PaintPanel>(Search::All);
}

void RoomDecor::ShowRoomItems(bool shown) {
    for (const Ref<Object>& item : room->roomItems) {
        item->SetActive(shown);
    }
}

void RoomDecor::StartDecorPreview() {
    ShowRoomItems(false);
}

void RoomDecor::EndPreview() {
    for (PaintPanel* panel : Panels()) {
        panel->RemovePreviewPaint();
    }
    ShowRoomItems(true);
}

// The paint is taken by value because a coroutine outlives the call, and a reference could dangle
// after the pause.
Routine RoomDecor::PreviewDecorPaint(DecorCollectionItem paint) {
    const ItemData* item = GameManager::instance->GetItem(CategoryName::Paint, paint.subCatId, paint.itemId);
    if (!item) {
        co_return;
    }
    const Room::RoomProperties& properties = room->roomProperties;
    const std::array surfaces = {properties.wall, properties.floor, properties.ceiling};
    // The sub-category picks the surface: 0 walls, 1 floor, 2 ceiling; at() throws for any other.
    // An empty targetIndexes paints every panel of the surface, while {0, 2} paints just the first
    // and third children.
    for (Object* panel : surfaces.at(paint.subCatId)->Children()) {
        if (paint.targetIndexes.empty() || std::ranges::count(paint.targetIndexes, panel->SiblingIndex()) > 0) {
            panel->Get<PaintPanel>()->PreviewPaint(item->PaintMaterial, paint.itemId);
        }
    }
    co_await Seconds(kPaintPauses.at(paint.subCatId));
}

bool RoomDecor::IsCollectionAvailable(const std::string& collectionId) {
    const auto placer = collectionPlacers.find(collectionId);
    if (placer == collectionPlacers.end()) {
        return false;
    }
    // The points are spawned once per collection and then reused, so the raw pointers kept here
    // rely on those objects staying alive.
    if (!collectionPlacables.contains(collectionId)) {
        const Object& points = placer->second.SpawnInactive(GetObject());
        collectionPlacables[collectionId] = points.GetAllInChildren<DecorPlacementPoint>(Search::All);
    }
    return true;
}

Ref<DecorPlacementPoint> RoomDecor::GetPlacerPoint(const std::string& collectionId, ItemKey item) const {
    for (DecorPlacementPoint* point : collectionPlacables.at(collectionId)) {
        // A point that holds a preview is passed over, so a collection with two of the same chair
        // fills two points in turn, and a third chair finds none.
        if (point->item == item && !point->placedItem) {
            return point;
        }
    }
    return nullptr;
}

void RoomDecor::ReleasePlacers() {
    for (const auto& [collectionId, points] : collectionPlacables) {
        for (DecorPlacementPoint* point : points) {
            // Only the reference is dropped here; destroying or keeping the object is up to the
            // caller.
            point->placedItem.Reset();
        }
    }
}

Ref<Object> RoomDecor::PreviewDecorItem(const std::string& collectionId, const DecorCollectionItem& piece) {
    const ItemKey key = {piece.category, piece.subCatId, piece.itemId};
    const ItemData* item = GameManager::instance->GetItem(key);
    const Ref<DecorPlacementPoint> point = GetPlacerPoint(collectionId, key);
    if (!item || !point) {
        return nullptr;
    }
    point->placedItem = item->itemPrefab.Spawn(point->GetObject().GetPose());
    point->placedItem->Get<IPreviewItem>()->PreviewItem(point->GetObject(), *item);
    return point->placedItem;
}

int RoomDecor::GetPlacedItemsSellPrice() const {
    int total = 0;
    for (const Ref<Object>& object : room->roomItems) {
        const ItemPickandPlace& placed = *object->Get<ItemPickandPlace>();
        if (const ItemData* item = GameManager::instance->GetItem(placed.mainCat, placed.SubCatId, placed.itemId)) {
            // Each item is rounded down on its own: two items priced 25 give 12 + 12 = 24, not 25.
            total += int(float(item->itemPrice) * kResaleShare);
        }
    }
    return total;
}

// All in one frame, so that no save can catch the room with both sets of furniture or with neither.
void RoomDecor::ApplyPreview(const std::vector<Ref<Object>>& previews) {
    for (PaintPanel* panel : Panels()) {
        panel->ApplyPreviewPaint();
    }
    // The loop runs over a copy, so a sale that takes its object off roomItems cannot upset it.
    // Selling comes before placing, or previews that had joined the list would be sold too.
    for (const Ref<Object>& old : std::vector(room->roomItems)) {
        old->Get<ItemPickandPlace>()->OnAutoSellItem(kResaleShare);
    }
    for (const Ref<Object>& preview : previews) {
        const Ref<IPreviewItem> item = preview->Get<IPreviewItem>();
        item->PlacePreviewItem(room->roomProperties.roomNumber);
        item->SavePreviewItem(room->roomProperties.roomNumber);
    }
    ReleasePlacers();
}

void RoomDecor::StripPaint() {
    const auto strip = [](const Object& panels, const std::shared_ptr<Material>& bare) {
        for (Object* panel : panels.Children()) {
            panel->Get<PaintPanel>()->OnResetMaterial(bare);
        }
    };
    strip(*room->roomProperties.wall, dirtyWallMat);
    strip(*room->roomProperties.floor, dirtyFlooorMat);
    strip(*room->roomProperties.ceiling, dirtyCeilingMat);
}

// Takes the centre of the box around the panels' positions, not their average: panels at x = 0, 1
// and 5 give 2.5, not 2.
Vec3 RoomDecor::PaintPoint(const Object& panels) const {
    Bounds all;
    for (Object* panel : panels.Children()) {
        all.Include(panel->Position());
    }
    return all.Center();
}
