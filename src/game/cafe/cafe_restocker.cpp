/*
 * Runs a worker that carries packs and boxes of cafe ingredients to machines with room for them. A
 * search spread over several frames reserves one source and one machine, then switches the worker
 * to serving. Serve is then called again and again, and reStockerState carries the job from
 * fetching through walking to placing. The two references to the source and the machine stand for
 * the reservations, and Release gives back both when a job is dropped.
 */
#include "engine/animation/animator.h"
#include "game/cafe/cafe_machine.h"
#include "game/cafe/cafe_manager.h"
#include "game/cafe/cafe_pack.h"
#include "game/cafe/cafe_staff.h"
#include "game/goods/box.h"
#include "game/goods/box_manager.h"
#include "game/staff/store_restocker_manager.h"

namespace {

using enum Employeestate;
using State = CafeRestocker::RestockerState;

constexpr float kPickUpReach = 3;
constexpr float kStandReach = 0.4f;
constexpr int kCandidatesToAFrame = 5;
constexpr int kWalkWithPack = 3;

/// What a restocker may take: a pack lying about, or a box of cafe goods.
struct Candidate {
    Ref<Object> object;
    IStockerOccupyHandler* source = nullptr;
    int stage = 0;
};

/// Ordered goods wait in the inventory, where the box is hidden: the restocker takes such a box from stock at its post,
/// as the stores' restockers do. A pack counts only where it lies.
bool IsInStock(const Object& object) {
    const Ref<Box> box = object.Get<Box>();
    return box && box->boxCurrentStatus == Box::BoxDeliveryStatus::Delivered;
}

bool CanBeFetched(const Object& object) {
    return object.IsActiveInScene() || IsInStock(object);
}

// An object that is neither pack nor box gives a null source, which callers must test. A box has
// no stage of its own here and counts as raw.
Candidate AsCandidate(Object& object) {
    if (const Ref<CafeMachineItemDeliveryRack> pack = object.Get<CafeMachineItemDeliveryRack>()) {
        return {object, pack.Get(), pack->GetObjectItemStage()};
    }
    if (const Ref<Box> box = object.Get<Box>()) {
        return {object, box.Get(), int(ItemStage::Raw)};
    }
    return {};
}

} // namespace

void CafeRestocker::OnSpawn(const EmployeeSavableData& data, DepartmentsWorkPlace& workPlace, float servingTime,
                            float managerCommunicationDelay) {
    Employee::OnSpawn(data, workPlace, servingTime, managerCommunicationDelay);
}

void CafeRestocker::RegisterWithWorkManager() {
    StoreRestockerManager::instance->DisableStoreRestockerAtWorkPlace(WorkPlaceIndex(), Kind());
}

void CafeRestocker::UnRegisterWithWorkManager() {
    StoreRestockerManager::instance->EnableStoreRestockerAtWorkPlace(WorkPlaceIndex(), Kind());
    Release();
    StoreRestockerManager::instance->CheckForStoreRestockerExpiredPanel(WorkPlaceIndex(), Kind());
}

void CafeRestocker::OnSuspension() {
    Employee::OnSuspension();
    Release();
}

// Can be called at any point of a job, since each reference is tested first. The source is looked
// up anew because the reference names a box before it is opened and a pack afterwards.
void CafeRestocker::Release() {
    if (pickingItemRef) {
        if (Candidate candidate = AsCandidate(*pickingItemRef); candidate.source) {
            candidate.source->OnStockerFreeObject();
        }
    }
    if (placingRackRef) {
        placingRackRef->OnStockerFreeRack();
    }
    pickingItemRef = nullptr;
    placingRackRef = nullptr;
    reStockerState = State::Waiting;
}

// The search outlasts this call, so the flag keeps a second one from starting beside it. Both ways
// out of the search clear it.
void CafeRestocker::LookForWork() {
    if (!isGettingDelivery) {
        isGettingDelivery = true;
        Start(GetDataForDelivery());
    }
}

Routine CafeRestocker::GetDataForDelivery() {
    co_await NextFrame();
    CafeManager& cafe = *CafeManager::instance;
    // Each as what it is, so that none is looked up on its object again in the frames that the search takes.
    struct Found {
        Ref<Object> object;
        Ref<CafeMachineItemDeliveryRack> pack;
        Ref<Box> box;
    };
    std::vector<Found> found;
    for (const Ref<CafeMachineItemDeliveryRack>& pack : cafe.cafeDeliveredItems) {
        if (pack) {
            found.push_back({pack->GetObject(), pack, nullptr});
        }
    }
    for (const Ref<Box>& box : BoxManager::instance->BoxesOf(CategoryName::Cafe)) {
        if (box) {
            found.push_back({box->GetObject(), nullptr, box});
        }
    }
    int examined = 0;
    // Each source is tested when its turn comes, not when it was collected, because it may have
    // been destroyed, hidden or claimed while the search paused.
    for (const Found& each : found) {
        const bool isInStock = each.box && each.box->boxCurrentStatus == Box::BoxDeliveryStatus::Delivered;
        if (!each.object || !(isInStock || each.object->IsActiveInScene())) {
            continue;
        }
        const Ref<Object>& object = each.object;
        const Candidate candidate = each.pack ? Candidate{object, each.pack.Get(), each.pack->GetObjectItemStage()}
                                              : Candidate{object, each.box.Get(), int(ItemStage::Raw)};
        if (!candidate.source || !candidate.source->CanStockerOccupyObject() ||
            candidate.source->GetObjectCategory() != CategoryName::Cafe) {
            continue;
        }
        const int sub = candidate.source->GetObjectSubCategory();
        const int item = candidate.source->GetObjectItemID();
        const int count = candidate.source->GetObjectsCount();
        for (const Ref<CafeMachine>& machine : cafe.cafeMachines) {
            // The machine must have room for the whole source: one with 5 places left is passed
            // over for a pack of 6.
            if (machine->CanStockerOccupyRack() &&
                machine->CanStockerPlaceItem(int(CategoryName::Cafe), sub, item, candidate.stage) &&
                machine->GetRemainingPlaceCount(item, candidate.stage) >= count) {
                // No frame passes between the tests and these claims, so another worker's search
                // cannot take the same source or machine in between.
                pickingItemRef = object;
                placingRackRef = machine;
                candidate.source->OnStockerOccupyObject();
                machine->OnStockerOccupyRack();
                reStockerState = State::MovingToPickItem;
                ChangeEmployeeState(Serving);
                isGettingDelivery = false;
                co_return;
            }
        }
        // Sources rejected earlier in the loop do not count. The search pauses after the fifth,
        // tenth and so on that was compared with the machines and found no place.
        if (++examined % kCandidatesToAFrame == 0) {
            co_await NextFrame();
        }
    }
    // Nothing fitted: the worker's state is left as it was, and the next LookForWork starts a
    // fresh search.
    isGettingDelivery = false;
}

void CafeRestocker::Serve() {
    switch (reStockerState) {
        case State::Waiting:
            ChangeEmployeeState(MovingToWorkPlace);
            return;
        case State::MovingToPickItem: {
            // A sold pack or box is gone as much as a destroyed one.
            if (!pickingItemRef || !CanBeFetched(*pickingItemRef) || !placingRackRef) {
                Release();
                ChangeEmployeeState(MovingToWorkPlace);
                return;
            }
            SetWorkerToWalking();
            // A box in stock is hidden, so the worker goes to its own post to take it; without a
            // post it falls back on the box's position.
            const Vec3 place =
                pickingItemRef->IsActiveInScene() || !workPoint ? pickingItemRef->Position() : workPoint->Position();
            if (Distance(Position(), place) > kPickUpReach) {
                WalkTo(place);
                return;
            }
            Ref<CafeMachineItemDeliveryRack> pack = pickingItemRef->Get<CafeMachineItemDeliveryRack>();
            // A box must be opened to get at its pack. If opening gives nothing, or something
            // other than a cafe pack, the job is dropped below.
            if (const Ref<Box> box = pickingItemRef->Get<Box>()) {
                const Ref<ItemPickandPlace> opened = box->OnRestockerOpenBox();
                pack = opened ? opened->GetObject().Get<CafeMachineItemDeliveryRack>() : nullptr;
            }
            if (!pack) {
                Release();
                ChangeEmployeeState(MovingToWorkPlace);
                return;
            }
            // From here on the job follows the pack instead of the box, so a later Release frees
            // the pack.
            pickingItemRef = pack->GetObject();
            pack->ChangeParentAndReposition(*stockerItemPickingPoint);
            reStockerState = State::MovingToRack;
            return;
        }
        case State::MovingToRack: {
            if (!pickingItemRef || !placingRackRef) {
                Release();
                ChangeEmployeeState(MovingToWorkPlace);
                return;
            }
            anim->SetInteger("AnimationState", kWalkWithPack);
            const Object& stand = placingRackRef->GetRackStandingPoint();
            // The reach is much shorter than for picking up, 0.4 against 3, because the worker is
            // about to take its post at the machine.
            if (Distance(Position(), stand.Position()) > kStandReach) {
                WalkTo(stand.Position());
                return;
            }
            TakePost(stand);
            reStockerState = State::PlacingItems;
            pickingItemRef->Get<CafeMachineItemDeliveryRack>()->OnStartPlacingObject(*placingRackRef);
            return;
        }
        case State::PlacingItems:
            SetWorkerToWorking();
            // The pack's own routine places the pieces. The worker only waits, and takes the
            // pack's destruction as the sign that the job is over.
            if (pickingItemRef && !pickingItemRef->IsBeingDestroyed()) {
                return;
            }
            // Only the machine is still claimed at this point; the pack is gone, so there is
            // nothing on it to free.
            if (placingRackRef) {
                placingRackRef->OnStockerFreeRack();
            }
            placingRackRef = nullptr;
            pickingItemRef = nullptr;
            reStockerState = State::Waiting;
            ChangeEmployeeState(MovingToWorkPlace);
            return;
    }
}
