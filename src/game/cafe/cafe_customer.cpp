/*
 * Takes a cafe customer from the queue to the exit. Outside calls choose a target and a status,
 * OnUpdate watches the distance to the target, and arrival starts the next step: counter, waiting
 * point, delivery counter, then the exit or a table. Sitting and standing up are the exception, as
 * they advance through animation events. The promised tray, the seat and the waiting point are
 * shared with the machines, the furniture and the customer manager, so they have to be released
 * along the way. ResetCustomerData then clears what is left of the visit.
 */
#include "game/cafe/cafe_customer.h"

#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/ui/graphic.h"
#include "game/cafe/cafe_counters.h"
#include "game/cafe/cafe_furniture.h"
#include "game/cafe/cafe_hud.h"
#include "game/cafe/cafe_machine.h"
#include "game/cafe/cafe_manager.h"
#include "game/cafe/cafe_staff.h"
#include "game/cafe/cafe_tray.h"
#include "game/core/localization.h"
#include "game/core/wallet.h"
#include "game/player/surroundings.h"
#include "game/progression/game_objective_manager.h"
#include "game/ui/ui_controller.h"

namespace {

// How near a target counts as reached. Queue and waiting points are held to 0.1, where customers
// stand close together; the other targets allow 0.5. kTakeSeconds is a time, not a distance.
constexpr float kQueueArrival = 0.1f;
constexpr float kArrival = 0.5f;
constexpr float kTakeSeconds = 0.3f;
constexpr int kDineInXp = 5;

CafeManager& Cafe() {
    return *CafeManager::instance;
}

} // namespace

const char* NameOf(CafeCustomerOrderCategory category) {
    return category == CafeCustomerOrderCategory::DineIn ? "DineIn" : "TakeAway";
}

// A move's number is its place in the list of names, so the order has to follow the move constants
// of CafeCustomer. Sitting down and standing up play once and raise an event at their end; looping
// would raise it again and again.
AnimationGraph CafeMovesGraph() {
    AnimationGraph graph;
    const char* names[] = {"Stand", "Walk", "TakeTray", "CarryTray", "SitDown", "Eat", "StandUp"};
    for (int move = 0; move < 7; ++move) {
        Clip clip{
            .name = names[move], .length = 1, .loop = move != CafeCustomer::kSitDown && move != CafeCustomer::kStandUp};
        if (move == CafeCustomer::kSitDown) {
            clip.events.push_back({1, "OnSitAnimationComplete"});
        } else if (move == CafeCustomer::kStandUp) {
            clip.events.push_back({1, "OnStandAnimationComplete"});
        }
        graph.clips.push_back(std::move(clip));
        graph.transitions.push_back({"", names[move], "Move", move, 0});
    }
    return graph;
}

// The meal depends on these events: the end of sitting down starts the eating, and the end of
// standing up starts the way out.
void CafeCustomer::OnFirstFrame() {
    if (moves) {
        moves->onEvent.Connect(this, [this](const std::string& event) {
            if (event == "OnSitAnimationComplete") {
                OnSitAnimationComplete();
            } else if (event == "OnStandAnimationComplete") {
                OnStandAnimationComplete();
            }
        });
    }
}

// Drives two animators: the optional one gets the exact move, the other a broader gesture. Taking
// and carrying a tray both become Carry, and standing up becomes Idle.
void CafeCustomer::SetMove(int move) {
    if (moves) {
        moves->SetInteger("Move", move);
    }
    const char* gesture = "Idle";
    if (move == kTakeTray || move == kCarryTray) {
        gesture = "Carry";
    } else if (move == kSitDown || move == kEat) {
        gesture = "Sit";
    }
    // Fading to the gesture already playing would start it over.
    if (anim->State() != gesture) {
        anim->CrossFade(gesture);
    }
}

// The caller sets targetPoint first, since it is read here at once.
void CafeCustomer::WalkToTarget(CafeCustomerStatus status) {
    customerStatus = status;
    WalkTo(targetPoint->Position());
    SetMove(status == CafeCustomerStatus::MoveToTable ? kCarryTray : kWalk);
}

bool CafeCustomer::Reached(float within) {
    return targetPoint && Distance(Position(), targetPoint->Position()) <= within;
}

// Takes the target's whole pose, so the customer also faces the right way after stopping a little
// short of it.
void CafeCustomer::Snap() {
    StopWalking();
    GetObject().SetPose(targetPoint->GetPose());
}

void CafeCustomer::SetValuesForCustomerOnSpawn(CafeCustomerOrderCategory category, int queueIndex, Object& queuePoint,
                                               int customerID, int recipeId, Ref<CafeFurniture> table,
                                               int sittingAreaIndex) {
    agent->speed = customerSpeed;
    targetPoint = queuePoint;
    this->customerID = customerID;
    recipeID = recipeId;
    freeTable = table;
    this->sittingAreaIndex = sittingAreaIndex;
    this->queueIndex = queueIndex;
    cafeCustomerCategory = category;
    customerStatus = CafeCustomerStatus::Idle;
    StopWalking();
    SetMove(kStand);
    // The target is read when the second is over, not now. If the queue moves up meanwhile,
    // UpdateEnqueueCustomerTarget only replaces the target and the customer walks straight to the
    // new place.
    After(1, [this] { WalkToTarget(CafeCustomerStatus::MovingToCounter); });
    ++Cafe().cafeProperties.totalSpawnedCustomers;
}

void CafeCustomer::UpdateEnqueueCustomerTarget(int slot, Object& target) {
    queueIndex = slot;
    // Someone who has been sent on from the queue keeps their target; only the queue index is
    // updated.
    if (customerStatus != CafeCustomerStatus::MovingToCounter && customerStatus != CafeCustomerStatus::InQueue &&
        customerStatus != CafeCustomerStatus::Idle) {
        return;
    }
    targetPoint = target;
    if (customerStatus != CafeCustomerStatus::Idle) {
        WalkToTarget(CafeCustomerStatus::MovingToCounter);
    }
}

void CafeCustomer::OnUpdate() {
    switch (customerStatus) {
        case CafeCustomerStatus::MovingToCounter:
            if (Reached(kQueueArrival)) {
                Snap();
                SetMove(kStand);
                // Index 0 is the front of the queue. Someone who arrives at index 2 waits in the
                // queue, and becomes the one at the counter only after walking up to index 0.
                customerStatus = queueIndex <= 0 ? CafeCustomerStatus::AtCounter : CafeCustomerStatus::InQueue;
                // True only for the first arrival in the queue, so moving up a place does not
                // announce the customer again.
                if (!std::exchange(customerReachedToQueue, true)) {
                    if (const Ref<Collider> body = Get<Collider>()) {
                        body->SetEnabled(false);
                    }
                    // With a cashier at the counter, the newcomer is no news to the player.
                    if (!CafeEmployeeManager::instance || !CafeEmployeeManager::instance->cashierAvlable) {
                        Instruct("New Customer At Cafe Counter");
                    }
                }
                if (customerStatus == CafeCustomerStatus::AtCounter) {
                    CafeCustomerManager::instance->RefreshCounterPanel();
                }
            }
            break;
        case CafeCustomerStatus::MoveToWaitingPoint:
            if (Reached(kQueueArrival)) {
                customerStatus = CafeCustomerStatus::Waiting;
                Snap();
                SetMove(kStand);
                // A tray may have been put down while it walked here.
                CafeCustomerManager::instance->CheckForFinalProduct(*this);
            }
            break;
        case CafeCustomerStatus::Waiting:
            if (movingToDeliveryCounter && Reached(kArrival)) {
                customerStatus = CafeCustomerStatus::MoveToDeliveryCounter;
            }
            break;
        case CafeCustomerStatus::MoveToDeliveryCounter:
            if (Reached(kArrival)) {
                // The status changes before the order is taken. Left as it was, the next update
                // would take the order again, and set afterwards it would overwrite the Leaving
                // status that a missing tray brings.
                customerStatus = CafeCustomerStatus::Idle;
                Snap();
                SetMove(kStand);
                if (IsDineIn()) {
                    PickTrayFromDeliveryCounter();
                } else {
                    PickFinalProductFromDeliveryCounter();
                }
            }
            break;
        case CafeCustomerStatus::MoveToTable:
            if (Reached(kArrival)) {
                // Idle keeps the arrival from repeating while the animation events carry the meal
                // on.
                customerStatus = CafeCustomerStatus::Idle;
                Snap();
                if (const Ref<Collider> body = Get<Collider>()) {
                    body->SetEnabled(false);
                }
                OnReachAtTable();
            }
            break;
        case CafeCustomerStatus::Leaving:
            if (Reached(kArrival)) {
                CafeCustomerManager::instance->RemoveCustomer(*this);
            }
            break;
        default:
            break;
    }
}

// Sends the customer to wait for an order that is not ready. The point must exist, as at() throws
// otherwise.
void CafeCustomer::SetValueForWaitingPoint(int point) {
    waitingPoint = point;
    targetPoint = CafeCustomerManager::instance->cafeWaitingPoint.at(point).queuePoint;
    WalkToTarget(CafeCustomerStatus::MoveToWaitingPoint);
    Start(AfterQueueLeft());
}

void CafeCustomer::SetValueForDeliveryCounterPoint(OrderState state, int slot) {
    DelieveryCounterIndexData* place = Cafe().cafeDeliveryCounter->Slot(slot);
    deliveryPoint = slot;
    orderState = state;
    targetPoint = place->customerPoint;
    if (place->spawnObj) {
        // The tray is now this customer's, so the player may no longer pick it up.
        place->spawnObj->canPick = false;
        makedProductRef = place->spawnObj;
    }
    WalkToTarget(CafeCustomerStatus::MoveToDeliveryCounter);
    Start(AfterQueueLeft());
}

// The queue moves up and the accept button returns a second after the customer sets off, which
// gives them time to clear the counter.
Routine CafeCustomer::AfterQueueLeft() {
    co_await Seconds(1);
    CafeCustomerManager::instance->OnRemoveCustomerFromQueue();
    CafeHud::instance->EnableCafeAcceptCustomerBtn();
}

void CafeCustomer::FreeWaitingPoint() {
    std::vector<CounterPoint>& points = CafeCustomerManager::instance->cafeWaitingPoint;
    // The point is cleared only if it still names this customer, so a late call cannot put out
    // someone who has taken it since. An index of -1 is simply passed over.
    if (waitingPoint >= 0 && waitingPoint < int(points.size()) && points[waitingPoint].queCustomerRef.Get() == this) {
        points[waitingPoint].queCustomerRef = nullptr;
    }
    waitingPoint = -1;
}

void CafeCustomer::SetValueFromWaitingToDeliveryCounter(int slot) {
    deliveryPoint = slot;
    orderState = OrderState::Maked;
    if (DelieveryCounterIndexData* place = Cafe().cafeDeliveryCounter->Slot(slot)) {
        targetPoint = place->customerPoint;
        // Reserved here as well, so that the place is held whichever way the customer was matched
        // to it.
        place->isOccupied = true;
        if (place->spawnObj) {
            makedProductRef = place->spawnObj;
        }
    }
    // Given up before the walk starts, so the next customer can be sent to this point at once.
    FreeWaitingPoint();
    WalkToTarget(CafeCustomerStatus::MoveToDeliveryCounter);
}

// Claims the first unpromised tray of this recipe that still stands on a machine of the recipe's
// category. Returning at the first match keeps a customer to one tray; without a match the order
// goes on waiting.
void CafeCustomer::AssignFinalProductToCustomer() {
    const Recipe* recipe = Cafe().GetRecipe(recipeID);
    for (const Ref<CafeMachine>& machine : Cafe().cafeMachines) {
        if (!recipe || machine->cafeMachineCategory != recipe->machineCategory) {
            continue;
        }
        for (const ProductPlacer& placer : machine->finalProductPlacer) {
            const Ref<CafeTray> tray = placer->placedItemRef ? placer->placedItemRef->Get<CafeTray>() : nullptr;
            if (tray && !tray->assignedCustomerRef && tray->RecipeId() == recipeID) {
                tray->assignedCustomerRef = this;
                makedProductRef = tray;
                orderState = OrderState::Maked;
                return;
            }
        }
    }
}

void CafeCustomer::ShowRecipeOnCustomer() {
    if (const Recipe* recipe = Cafe().GetRecipe(recipeID); recipe && recipeImage) {
        recipeImage->sprite = recipe->finalProductSprite;
    }
    if (canvasRef) {
        canvasRef->SetActive(true);
    }
}

void CafeCustomer::HideRecipeOnCustomer() {
    if (canvasRef) {
        canvasRef->SetActive(false);
    }
}

void CafeCustomer::LosePromise() {
    // One already on its way to a tray of its own keeps it.
    if (customerStatus == CafeCustomerStatus::Waiting || customerStatus == CafeCustomerStatus::MoveToWaitingPoint) {
        makedProductRef = nullptr;
        orderState = OrderState::Waiting;
    }
}

void CafeCustomer::OnRejectCustomerAtQueue() {
    // The seat is given back before the customer walks off, so it is open to others right away,
    // while the queue closes up a second later.
    CheckAnyTableAssign();
    LeaveCustomer();
    After(1, [] {
        CafeCustomerManager::instance->OnRemoveCustomerFromQueue();
        CafeHud::instance->EnableCafeRejectCustomerBtn();
    });
}

// Forgetting the table as well makes a second call do nothing, so a seat that someone else has
// since taken is not reset.
void CafeCustomer::CheckAnyTableAssign() {
    if (const Ref<CafeFurniture> table = freeTable) {
        table->ResetTablePoint(sittingAreaIndex);
    }
    freeTable = nullptr;
    sittingAreaIndex = -1;
}

void CafeCustomer::PickFinalProductFromDeliveryCounter() {
    DelieveryCounterIndexData* slot = Cafe().cafeDeliveryCounter->Slot(deliveryPoint);
    // Without a tray there is nothing to pay for, and the customer leaves.
    if (!slot || !slot->spawnObj) {
        LeaveCustomer();
        return;
    }
    // The bag is made once and then kept: ResetCustomerData only hides it, and a later visit moves
    // it back to the counter.
    if (!foodBagRef) {
        foodBagRef = Cafe().deliverProdutPrefab.Spawn(slot->placerPoint->GetPose(), finalProductPlacerPoint);
    } else {
        foodBagRef->SetPose(slot->placerPoint->GetPose());
    }
    foodBagRef->SetActive(true);
    SetMove(kTakeTray);
    Start(MoveItemSmoothly(foodBagRef, finalProductPlacerPoint, kTakeSeconds, [this] {
        foodBagRef->SetLocalPosition({});
        foodBagRef->SetLocalEuler({});
        LeaveCustomer();
    }));
    // Payment comes before the counter is told, because that call destroys the tray and clears the
    // product record that Pay reads.
    Pay(*slot);
    Cafe().cafeDeliveryCounter->InCaseOfCustomerTakeAwayOrder(deliveryPoint, *this);
}

// Works like the takeaway pickup, but the customer carries a copy of the meal to the table. A
// missing tray also gives up the seat that was kept for them.
void CafeCustomer::PickTrayFromDeliveryCounter() {
    DelieveryCounterIndexData* slot = Cafe().cafeDeliveryCounter->Slot(deliveryPoint);
    if (!slot || !slot->spawnObj) {
        CheckAnyTableAssign();
        LeaveCustomer();
        return;
    }
    SetMove(kTakeTray);
    // A copy to eat from; the counter's tray is gone with the order.
    Object& copy = Cafe().GetRecipe(recipeID)->finalItemPrefab.Spawn(slot->placerPoint->GetPose(), trayPlacerPoint);
    if (copy.ChildCount() > 0) {
        copy.Child(0).SetActive(true);
    }
    if (const Ref<Body> body = copy.Get<Body>()) {
        body->SetKinematic(true);
    }
    // With its colliders and its tray behaviour off, the copy neither bumps into things on the way
    // nor acts as a tray for the player.
    for (Collider* collider : copy.GetAllInChildren<Collider>(Search::All)) {
        collider->SetEnabled(false);
    }
    if (const Ref<CafeTray> behaviour = copy.Get<CafeTray>()) {
        behaviour->SetEnabled(false);
    }
    trayObj = copy;
    Start(MoveItemSmoothly(trayObj, trayPlacerPoint, kTakeSeconds, [this] { MoveToDineInTable(); }));
    // As with takeaway, the place has to be read before the counter clears it.
    Pay(*slot);
    Cafe().cafeDeliveryCounter->InCaseOfCustomerDineInOrder(deliveryPoint, *this);
    GrantXp(kDineInXp, true);
}

void CafeCustomer::Pay(DelieveryCounterIndexData& slot) {
    if (slot.finalProductSaved) {
        Cafe().OnRemoveFinalProduct(slot.finalProductSaved);
    } else {
        ++Cafe().cafeSaveableData->totalServedCustomers;
    }
    if (makedProductRef) {
        makedProductRef->assignedCustomerRef = nullptr;
    }
    const Recipe* recipe = Cafe().GetRecipe(recipeID);
    // A price of 12 gives 12, or 24 while earnings are doubled. An unknown recipe pays 0.
    const int price = (recipe ? recipe->productSellingPrice : 0) * (Cafe().IsDoubleEarning() ? 2 : 1);
    ChangeCash(price);
    // Whose sale it was is told with the pay, so that a player who cooks an order of their own does not take the
    // waiter's for theirs: the player's own on the money line, which no toast takes, and the staff's in the toast
    // itself, only to a player in the cafe, where it would otherwise cover what they are doing elsewhere.
    const CafeTray::Server server = slot.spawnObj ? slot.spawnObj->server : CafeTray::Server::Unknown;
    const std::string meal = recipe ? Translate(recipe->recipeName) : std::string();
    if (server == CafeTray::Server::Player) {
        Instruct(fmt::format("${} is Added!", price));
        TellMoneyNews(fmt::format(fmt::runtime(Translate("{} paid ${} for the {} that you served")),
                                  Translate(customerName), price, meal));
    } else if (Cafe().IsPlayerAround()) {
        const char* told = server == CafeTray::Server::Waiter
                               ? "${} is Added! Your waiter served {}'s {}"
                               : "${} is Added! {} took their {} from the delivery counter";
        Instruct(fmt::format(fmt::runtime(Translate(told)), price, Translate(customerName), meal));
    }
    Cafe().OnCompleteServing(recipeID);
    // The recipe number is part of the task's name: recipe 4 reports SrvSpcfcCafeOrdr_4.
    GameObjectiveManager::instance->OnPerformTask(fmt::format("SrvSpcfcCafeOrdr_{}", recipeID));
    Cafe().ReportServed(price);
}

// Null if the table is gone or the index does not fit it. The pointer leads into the table's own
// list, so it is asked for anew at each step and not kept.
const CafeFurnitureProperty* CafeCustomer::Seat() const {
    const Ref<CafeFurniture> table = freeTable;
    if (!table || sittingAreaIndex < 0 || sittingAreaIndex >= int(table->cafeFurnitureProperties.size())) {
        return nullptr;
    }
    return &table->cafeFurnitureProperties[sittingAreaIndex];
}

void CafeCustomer::MoveToDineInTable() {
    const CafeFurnitureProperty* seat = Seat();
    HideRecipeOnCustomer();
    if (!seat) {
        // The table went while the order was made: it is eaten on the way out.
        if (trayObj) {
            trayObj->Destroy();
        }
        LeaveCustomer();
        return;
    }
    targetPoint = seat->sittingPoint;
    if (const Ref<Collider> body = Get<Collider>()) {
        // The collider was turned off on arrival in the queue and is needed again for the walk
        // through the cafe.
        body->SetEnabled(true);
    }
    WalkToTarget(CafeCustomerStatus::MoveToTable);
}

void CafeCustomer::OnReachAtTable() {
    const CafeFurnitureProperty* seat = Seat();
    // The table may also have gone during the walk, so the seat is checked again. The tray is
    // handed to the table, so it stays there and does not follow the customer's movements.
    if (trayObj && seat) {
        trayObj->SetParent(freeTable->GetObject());
        trayObj->SetPose(seat->trayPoint->GetPose());
    }
    SetMove(kSitDown);
}

void CafeCustomer::OnSitAnimationComplete() {
    SetMove(kEat);
    // The tray goes before the customer gets up, and the end of the standing animation then leads
    // on to the exit.
    After(kEatingSeconds, [this] {
        if (trayObj) {
            trayObj->Destroy();
        }
        SetMove(kStandUp);
    });
}

void CafeCustomer::OnStandAnimationComplete() {
    LeaveCustomer();
    CheckAnyTableAssign();
}

void CafeCustomer::LeaveCustomer() {
    const std::vector<Ref<Object>>& exits = CafeCustomerManager::instance->customerExitPoints;
    // Picks one of the exits at random. There must be at least one, as at() throws on an empty
    // list.
    targetPoint = exits.at(size_t(Random::Range(0, int(exits.size()))));
    HideRecipeOnCustomer();
    if (const Ref<Collider> body = Get<Collider>()) {
        body->SetEnabled(true);
    }
    WalkToTarget(CafeCustomerStatus::Leaving);
}

// Clears the visit's data, destroys a tray that is left and cancels delayed calls, which would
// otherwise run on into a later visit. The seat is only forgotten here; giving it back to the
// table is the work of CheckAnyTableAssign.
void CafeCustomer::ResetCustomerData() {
    makedProductRef = nullptr;
    isAquiredByEmployee = isAquiredByChef = movingToDeliveryCounter = false;
    playersOrderSince = -1;
    orderState = OrderState::Waiting;
    FreeWaitingPoint();
    freeTable = nullptr;
    sittingAreaIndex = -1;
    deliveryPoint = -1;
    if (foodBagRef) {
        foodBagRef->SetActive(false);
    }
    if (trayObj) {
        trayObj->Destroy();
    }
    HideRecipeOnCustomer();
    CancelAllCalls();
}

// Item, target and callback are taken by value because the routine outlives the call that starts
// it. If the item or the target disappears on the way, it ends without calling reached.
Routine CafeCustomer::MoveItemSmoothly(Ref<Object> item, Ref<Object> target, float duration,
                                       std::function<void()> reached) {
    const Pose start = item->GetPose();
    // With a duration of 0.3 and frames of 0.125, the item is set at 0.125 and 0.25, about 42 and
    // 83 percent of the way; 0.375 ends the loop and the item is put exactly on the target.
    for (float elapsed = Time::Delta(); elapsed < duration; elapsed += Time::Delta()) {
        if (!item || !target) {
            co_return;
        }
        const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        // The target's pose is read on every frame, so the item still meets a hand that moves.
        item->SetPose({Lerp(start.position, target->Position(), t), Slerp(start.rotation, target->Rotation(), t)});
        co_await NextFrame();
    }
    if (item && target) {
        item->SetPose(target->GetPose());
        reached();
    }
}
