/*
 * Builds what a business shows before and after its purchases: lock boards with their prices, a
 * locked sliding door, fences round floor still for sale, and two cameras. Each function hangs its
 * objects on the building and records them in the business or its lock, which is how game code
 * reaches them. A lock's lockImage must be set before AddLockBoard runs, because the board is
 * built beneath it. The fences and boards vanish with a purchase, so their colliders stay out of
 * navigation.
 */
#include "content/business/business_fixtures.h"

#include "content/kit/building.h"
#include "content/kit/markers.h"
#include "content/kit/signs.h"
#include "content/player/fixtures.h"
#include "content/staff/staff_content.h"
#include "engine/physics/collider.h"
#include "engine/ui/graphic.h"
#include "game/business/business.h"
#include "game/player/door_open.h"

namespace {

constexpr float kBarrierWidth = 2.1f;

/// Figures find their ways once, when the map is built, so nothing that a purchase removes may shape them.
void KeepOutOfNavigation(Object& object) {
    for (Collider* collider : object.GetAllInChildren<Collider>(Search::All)) {
        collider->shapesNavigation = false;
    }
}

/// A row of barriers that can be neither jumped nor reached over.
void AddFence(Object& parent, Vec3 from, Vec3 to) {
    const float length = Distance(from, to);
    Object& fence = parent.AddChild("Fence", (from + to) / 2.0f);
    fence.SetLocalRotation(FromToRotation(kRight, Normalized(to - from)));
    fence.Add<BoxCollider>(Vec3{length, kCeilingHeight, 0.1f}, kUp * kCeilingHeight / 2.0f).shapesNavigation = false;
    const int count = std::max(1, int(length / kBarrierWidth));
    for (int i = 0; i < count; ++i) {
        // Centres each barrier in an equal share of the length, measured from the fence's middle.
        // A length of 6.3 gives three barriers, at -2.1, 0 and 2.1.
        const float x = length * ((float(i) + 0.5f) / float(count) - 0.5f);
        kit::Prop(fence, "works_barrier", {x, 0, 0}, {.solid = false, .shadow = false});
    }
}

} // namespace

Object& AddLockBoard(LockBoard& lock, const Spot& spot, std::string_view title) {
    const kit::LockBoardParts board = kit::LockBoard(*lock.lockImage, spot, title);
    KeepOutOfNavigation(board.object);
    // The three lists grow together here, one entry a board, so equal indexes mean the same board.
    lock.lockPriceTexts.push_back(board.detail);
    lock.lockIcons.push_back(board.object.Find("Padlock"));
    lock.panels.push_back(board.detail.GetObject());
    return board.object;
}

Object& AddPremises(Business& business, Object& building, const Plot& plot, AreaType area, ObjectRelavance relation,
                    std::string_view title) {
    business.lockBoard.lockImage = building.AddChild("Lock");
    const Spot beforeDoor{{plot.size.doorX - plot.size.doorWidth / 2 - 1.1f, 0, -0.5f}, 180};
    Object& board = AddLockBoard(business.lockBoard, beforeDoor, title);

    AddArea(building, kit::Interior(plot), area, relation);
    business.doors = {
        AddSlidingDoor(building, kit::Doorway(plot), {.width = plot.size.doorWidth, .area = area, .locked = true})};
    return board;
}

Object& FenceOffExpansion(Business& business, Object& building, const Plot& plot, float frontZ,
                          const ExpansionPlan& plan) {
    const float wall = plot.size.width / 2 - kWallThickness;
    // Read before the new expansion is appended: an empty list means the left half, anything else
    // the right. The object's number on the next line depends on the same order.
    const float side = business.expansions.empty() ? -1 : 1;
    Object& lock = building.AddChild(fmt::format("Expansion{}", business.expansions.size()));
    Supermarketexpension& expansion = business.expansions.emplace_back();
    expansion.expansionName = plan.name;
    expansion.expensionCost = plan.cost;
    expansion.levelRequired = plan.level;
    expansion.displayImg = kit::Picture("works_barrier");
    expansion.lockImage = lock;

    const Vec3 corner{side * 0.3f, 0, frontZ};
    // Taking the smaller x first makes the front fence run left to right in either half. With wall
    // at 8, the left one spans -8 to -0.3 and the right one 0.3 to 8.
    AddFence(lock, {std::min(corner.x, side * wall), 0, frontZ}, {std::max(corner.x, side * wall), 0, frontZ});
    AddFence(lock, corner, {corner.x, 0, plot.size.depth - kWallThickness});
    Object& board = AddLockBoard(expansion, {{side * wall / 2, 0, frontZ - 0.4f}, 180}, plan.name);
    board.name = "ExpansionBoard";
    return board;
}

void AddCameras(Business& business, Object& building, const Plot& plot, const Spot& station) {
    const float side = plot.size.width / 2 - 0.5f;
    const float height = kCeilingHeight - 0.4f;
    const float depth = plot.size.depth;
    // One camera looks from the front left at the middle of the room, the other from the back
    // right towards the front quarter.
    const CctvSet cctv = AddCctv(
        building, business.kind,
        {{{-side, height, 0.5f}, {0, 1, depth / 2}}, {{side, height, depth - 0.5f}, {-2, 1, depth / 4}}}, station);
    business.cameras = cctv.cameras;
    business.camerasObject = cctv.models;
    business.cctvRV = cctv.station;
}
