/*
 * Ties one floor or ceiling tile to the cafe's own paint data. The constructor settles which of
 * the two sets of prompts and which sub-category the tile has, and the painting callback later
 * reads that sub-category to pick the list that receives the new paint id.
 */
#include "game/cafe/cafe_paint.h"

#include "game/cafe/cafe_manager.h"
#include "game/cafe/cafe_records.h"

namespace {

constexpr PaintTile::Kind kFloor{CategoryName::Cafe,
                                 cafe_items::kFloorPaint,
                                 "Select Cafe Paint To Paint Cafe!",
                                 "Get Cafe Paint To Paint Cafe!",
                                 "Buy Cafe Floor Paint To Paint Floor!",
                                 "Tap To Paint Floor!"};
constexpr PaintTile::Kind kCeiling{CategoryName::Cafe,
                                   cafe_items::kCeilingPaint,
                                   "Select Cafe Paint To Paint Cafe!",
                                   "Get Cafe Paint To Paint Cafe!",
                                   "Buy Cafe Ceiling Paint To Paint Ceiling!",
                                   "Tap To Paint Ceiling!"};

} // namespace

// Only the ceiling's sub-category makes a ceiling tile; another number, say 7, gives a floor tile
// with the floor's sub-category.
CafePaint::CafePaint(int subCategory) : PaintTile(subCategory == cafe_items::kCeilingPaint ? kCeiling : kFloor) {
    mainCat = CategoryName::Cafe;
    SubCatId = subCategory == cafe_items::kCeilingPaint ? cafe_items::kCeilingPaint : cafe_items::kFloorPaint;
    itemId = -1;
}

void CafePaint::OnPainted(int paintItemId) {
    CafeManager& cafe = *CafeManager::instance;
    if (SubCatId == cafe_items::kCeilingPaint) {
        cafe.SetCeilTileItemId(indexInRoomList, paintItemId);
    } else {
        cafe.SetFloorTileItemId(indexInRoomList, paintItemId);
    }
    // Comes after the new id is handed over, so the progress check runs with this tile already
    // painted.
    cafe.CheckCafeProgress();
}
