#include "engine/input/input.h"
#include "game/core/game_controller.h"
#include "game/core/localization.h"
#include "game/leisure/dirty_cloth_counter.h"
#include "game/leisure/laundary_bucket.h"
#include "game/leisure/laundary_clean_cloth_rack.h"
#include "game/leisure/laundary_customer.h"
#include "game/leisure/laundary_customer_manager.h"
#include "game/leisure/laundary_machines.h"
#include "game/leisure/laundary_manager.h"
#include "game/leisure/laundry_staff_manager.h"
#include "game/leisure/laundry_worker.h"
#include "game/player/surroundings.h"
#include "game/progression/game_objective_manager.h"
#include "game/ui/ui_controller.h"

// What the laundry's line says, and where its marker leads: the player's own buckets first, then what the staff leave
// to them, and what became of a bucket that they left.

namespace {

/// How long the line tells what became of a bucket that the player left, from when it first does.
constexpr float kTakenOnNoteSeconds = 15;
constexpr std::string_view kClosedLine = "Laundry is Closed. Open the laundry on the computer's home page.";

/// Whether any of these workers is at work, not frozen.
bool IsAnyAtWork(const Ref<LaundryStaffManager>& workers) {
    return workers && std::ranges::any_of(workers->staff, [](const Ref<LaundryWorker>& worker) {
               return worker && !worker->IsSuspended();
           });
}

/// A dry bucket's line, naming its customer as the label over them does; the line without a name once they have gone.
std::string NameItsCustomer(const LaundaryBucket& bucket, std::string_view line, std::string_view unnamed) {
    const Ref<LaundaryCustomer> owner = LaundaryCustomerManager::instance->OwnerOf(bucket.orderNumber);
    return owner ? fmt::format(fmt::runtime(Translate(line)), Apart(Translate(owner->customerName)))
                 : std::string(unnamed);
}

} // namespace

void LaundaryManager::ShowProgress(std::string_view line, Ref<Object> place) {
    if (IsPlayerAround()) {
        UIController::instance->UpdateGameProgressText(true, line, place);
    } else {
        UIController::instance->UpdateGameProgressText(
            true, fmt::format(fmt::runtime(Translate("Take The Bucket Back Into The Laundry. {}")), Translate(line)),
            place);
    }
}

// Carried out of the laundry, or taken up out there, a bucket is still the player's: without stopping them, the line
// says where it goes back in, until they put it down. In another business the line is that business's.
void LaundaryManager::GuideFromOutside(bool leaving) {
    const bool isElsewhere = !leaving && std::ranges::any_of(Businesses::All(), [this](const Business* business) {
        return business != this && business->IsPlayerAround();
    });
    if (isElsewhere) {
        return;
    }
    const bool isGuiding = GuideTheBucketInHand();
    if (!isGuiding && (leaving || isGuidingFromOutside)) {
        UIController::instance->UpdateGameProgressText(false, "");
    }
    isGuidingFromOutside = isGuiding;
}

void LaundaryManager::CheckLaundaryProgress(bool isPreparingLaundary) {
    LaundarySavableData& record = *laundarySaveableData;
    if (!record.isLaundaryPurchased) {
        return;
    }
    if (!IsPlayerAround()) {
        GuideFromOutside(false);
        return;
    }
    isGuidingFromOutside = false;
    if (isPreparingLaundary) {
        record.isLaundaryReady = false;
        if (dirtyClothCounters.empty()) {
            ShowProgress("Use the Store to order Counter For Customers");
        } else if (!CheckForRequiredMachinesPlaced()) {
        } else if (cleanClothRacks.empty()) {
            ShowProgress("Use the Store to order Racks To Place Clean Clothes");
        } else {
            record.isLaundaryReady = true;
            GameObjectiveManager::instance->OnPerformTask("OpenLaundry");
        }
    }
    CheckForLaundaryTutorialInstructions();
}

bool LaundaryManager::CheckForRequiredMachinesPlaced() {
    const bool hasWasher = std::ranges::any_of(laundaryMachines, &LaundaryMachines::IsWasher);
    const bool hasDryer = std::ranges::any_of(laundaryMachines, [](const auto& m) { return !m->IsWasher(); });
    if (hasWasher && hasDryer) {
        return true;
    }
    ShowProgress(hasWasher ? "Use the Store to order Dryer Machine" : "Use the Store to order Washing Machine");
    return false;
}

// Past the first order, too, the line says what the next bucket needs, so that serving by hand can be found again.
bool LaundaryManager::GuideTheBucketInHand() {
    const Ref<Object> held = GameController::instance->currentPicketItem;
    const Ref<LaundaryBucket> bucket = held ? held->Get<LaundaryBucket>() : nullptr;
    if (!bucket) {
        return false;
    }
    const auto freeMachine = [&](bool washer) {
        const auto found = std::ranges::find_if(laundaryMachines, [washer](const Ref<LaundaryMachines>& machine) {
            return machine->IsWasher() == washer && machine->currentStatus == LaundaryMachines::MachineStatus::Free &&
                   !machine->isOccupied;
        });
        return found == laundaryMachines.end() ? nullptr : Ref<Object>(&(*found)->GetObject());
    };
    const auto toEmpty = [&](bool washer) {
        const auto found = std::ranges::find_if(laundaryMachines, [washer](const Ref<LaundaryMachines>& machine) {
            return machine->IsWasher() == washer && machine->IsPlayersToEmpty();
        });
        return found == laundaryMachines.end() ? nullptr : Ref<Object>(&(*found)->GetObject());
    };
    // What the line promises, the machines keep: the next of them to free takes no laundryman's load. The line leads
    // to the one of them that frees first, and says when.
    const auto waitFor = [&](bool washer) {
        Ref<LaundaryMachines> next;
        for (const Ref<LaundaryMachines>& machine : laundaryMachines) {
            if (machine->IsWasher() == washer) {
                machine->isPromisedToPlayer = true;
                next = !next || machine->SecondsToFree() < next->SecondsToFree() ? machine : next;
            }
        }
        const std::string when = next ? next->FreeIn() : std::string();
        const Ref<Object> at = next ? Ref<Object>(&next->GetObject()) : nullptr;
        // The bucket may wait on the floor meanwhile, and the press that puts things in does not put it there.
        const std::string meanwhile =
            ". " + fmt::format(fmt::runtime(Translate("Meanwhile, Throw ({}) puts it down")), Input::KeyName(Key::Q));
        if (when.empty()) {
            // One that a laundryman loads or empties says so, as it does at the player's look.
            const std::string why = next ? next->WhyBusy(true) : std::string();
            if (why.empty()) {
                ShowProgress(Translate(washer ? "Wait For The Washer: Your Bucket Goes In Next"
                                              : "Wait For The Dryer: Your Bucket Goes In Next") +
                                 meanwhile,
                             at);
            } else {
                ShowProgress(
                    fmt::format(fmt::runtime(Translate(washer ? "Wait For The Washer: {}" : "Wait For The Dryer: {}")),
                                why) +
                        meanwhile,
                    at);
            }
            return;
        }
        const std::string_view line = washer ? "Your Bucket Goes In Next, When The Washer Frees In {}"
                                             : "Your Bucket Goes In Next, When The Dryer Frees In {}";
        ShowProgress(fmt::format(fmt::runtime(Translate(line)), when) + meanwhile, at);
    };
    const auto putDownAndEmpty = [](bool washer) {
        const std::string_view line =
            washer ? "Put Your Bucket Down With Throw ({}) And Take The Clothes Out Of The Washer"
                   : "Put Your Bucket Down With Throw ({}) And Take The Clothes Out Of The Dryer";
        return fmt::format(fmt::runtime(Translate(line)), Input::KeyName(Key::Q));
    };
    const LaundaryCustomerManager& customers = *laundaryCustomerManager;
    switch (bucket->currentStatus) {
        // With every machine of the kind busy, the bucket waits in hand for the next one, which is kept for it.
        // A finished machine that nobody else will empty is the player's to empty first, with the bucket put down.
        // The bucket is in hand already: the line speaks of the step that it takes next.
        case BucketStatus::Dirty:
            if (const Ref<Object> washer = freeMachine(true)) {
                ShowProgress("Put Your Bucket In The Washer", washer);
            } else if (const Ref<Object> finished = toEmpty(true)) {
                ShowProgress(putDownAndEmpty(true), finished);
            } else {
                waitFor(true);
            }
            return true;
        case BucketStatus::Wet:
            if (const Ref<Object> dryer = freeMachine(false)) {
                ShowProgress("Put Your Bucket In The Dryer", dryer);
            } else if (const Ref<Object> finished = toEmpty(false)) {
                ShowProgress(putDownAndEmpty(false), finished);
            } else {
                waitFor(false);
            }
            return true;
        default:
            break;
    }
    // Dry, the line names whose it is and where they wait, as the label over the customer does. Their customer takes
    // it across the desk straight from the player's hand; a rack with room takes it as well, to be handed over later.
    // The marker leads to the desk's staff side, from where the customer is served.
    const auto rack = std::ranges::find_if(cleanClothRacks, &LaundaryCleanClothRack::HasFreePlace);
    const bool canRack = rack != cleanClothRacks.end();
    if (customers.GetCurrentCustomerOrderNum() == bucket->orderNumber && customers.CanServeCustomer()) {
        ShowProgress(canRack ? NameItsCustomer(*bucket,
                                               "{} Waits At The Pick-Up Desk: Point At Them And Click To Hand Over "
                                               "Their Bucket, Or Put It On The Rack",
                                               "Point At The Customer And Click To Hand Over Your Bucket, Or Put It On "
                                               "The Rack")
                             : NameItsCustomer(*bucket,
                                               "{} Waits At The Pick-Up Desk: Point At Them And Click To Hand Over "
                                               "Their Bucket",
                                               "Point At The Customer And Click To Hand Over Your Bucket"),
                     customers.CurrentCustomerObject());
        return true;
    }
    // Out of the dryer already, it waits on the rack for its customer, or in hand when the racks are full.
    if (!canRack) {
        ShowProgress(NameItsCustomer(*bucket, "Wait For {} To Come To The Pick-Up Desk: Keep Their Bucket In Hand",
                                     "Wait For Customer To Arrive!"));
    } else {
        ShowProgress(
            NameItsCustomer(*bucket, "Put {}'s Bucket On The Clean Clothes Rack: They Come To The Pick-Up Desk For It",
                            "Put Your Bucket On The Clean Clothes Rack"),
            Ref<Object>(&(*rack)->GetObject()));
    }
    return true;
}

bool LaundaryManager::AreLaundrymenAtWork() const {
    return IsAnyAtWork(laundrymanManager);
}

bool LaundaryManager::IsPlayersWorkUnderWay() const {
    return IsPlayerAround() && std::ranges::any_of(laundaryMachines, [](const Ref<LaundaryMachines>& machine) {
               return machine->currentBucketRef && machine->currentBucketRef->isPlayersLoad;
           });
}

bool LaundaryManager::HasPlaceForLoadOf(const LaundaryMachines& machine) const {
    if (!machine.IsWasher()) {
        return std::ranges::any_of(cleanClothRacks,
                                   [](const Ref<LaundaryCleanClothRack>& rack) { return rack->HasFreePlace(); });
    }
    return std::ranges::any_of(laundaryMachines, [](const Ref<LaundaryMachines>& dryer) {
        return !dryer->IsWasher() && dryer->currentStatus == LaundaryMachines::MachineStatus::Free &&
               !dryer->isOccupied && !dryer->IsNextLoadPlayers();
    });
}

bool LaundaryManager::GuideThePlayersLoad() {
    const LaundaryCustomerManager& customers = *laundaryCustomerManager;
    const auto isAwaited = [&](const LaundaryBucket& bucket) {
        return bucket.IsDry() && customers.GetCurrentCustomerOrderNum() == bucket.orderNumber &&
               customers.CanServeCustomer();
    };
    // Put down by the player, thrown, or on a rack; not in a machine, nor in a worker's hands. One thrown a while ago
    // is still theirs to take up again until a laundryman has claimed it.
    std::vector<Ref<LaundaryBucket>> lying;
    for (const Ref<LaundaryBucket>& bucket : laundaryBuckets) {
        if (bucket->isPlayersLoad && !bucket->isOccupied && bucket->currentStatus != BucketStatus::BetweenTask) {
            lying.push_back(bucket);
        }
    }
    // A customer waiting at the desk for one of them comes first. What the player put on the rack stays theirs to hand
    // over while they are about the laundry: a receptionist at work takes it up once they have left.
    for (const Ref<LaundaryBucket>& bucket : lying) {
        if (!isAwaited(*bucket)) {
            continue;
        }
        if (bucket->bucketContainerRef && IsAnyAtWork(receptionistManager)) {
            ShowProgress(
                NameItsCustomer(*bucket,
                                "Pick Up {}'s Bucket From The Rack: They Wait At The Pick-Up Desk. Your Receptionist "
                                "Hands It Over Once You Leave The Laundry",
                                "Pick Up The Bucket From The Rack For Its Customer. Your Receptionist Hands It Over "
                                "Once You Leave The Laundry"),
                Ref<Object>(&bucket->GetObject()));
        } else {
            ShowProgress(NameItsCustomer(*bucket, "Pick Up {}'s Bucket: They Wait At The Pick-Up Desk",
                                         "Pick up the basket & point and click on the customer to hand over"),
                         Ref<Object>(&bucket->GetObject()));
        }
        return true;
    }
    for (const Ref<LaundaryMachines>& machine : laundaryMachines) {
        const Ref<LaundaryBucket> load = machine->currentBucketRef;
        if (!load || !load->isPlayersLoad || machine->isOccupied) {
            continue;
        }
        const Ref<Object> at(&machine->GetObject());
        if (machine->currentStatus == LaundaryMachines::MachineStatus::Working) {
            ShowProgress(machine->IsWasher() ? "Wait For Your Load In The Washer" : "Wait For Your Load In The Dryer",
                         at);
        } else if (machine->IsWasher()) {
            ShowProgress("Get Clean Clothes From Washer And Place In Dryer", at);
        } else {
            ShowProgress("Get Dry Clothes From Dryer And Place In Clean Clothes Rack", at);
        }
        return true;
    }
    if (lying.empty()) {
        return false;
    }
    const LaundaryBucket& bucket = *lying.front();
    const bool isOnRack = bool(bucket.bucketContainerRef);
    ShowProgress(isOnRack
                     ? NameItsCustomer(bucket, "Wait For {} To Come To The Pick-Up Desk: Their Bucket Is On The Rack",
                                       "Wait For Customer To Arrive!")
                     : std::string("Pick Up Your Laundry Bucket Again"),
                 Ref<Object>(&bucket.GetObject()));
    return true;
}

// Shut, a laundry that is ready to open: one still being prepared says what it lacks.
bool LaundaryManager::IsShut() const {
    return laundarySaveableData->isLaundaryReady && !laundarySaveableData->openStatus;
}

// With laundrymen at work, the buckets and the machines that are not the player's are theirs, and they see to each
// within seconds: the line does not follow their steps, but stays on what the player may take on.
bool LaundaryManager::GuideBesideTheLaundrymen() {
    if (!IsAnyAtWork(laundrymanManager) || dirtyClothCounters.empty()) {
        return false;
    }
    const auto waiting = std::ranges::find_if(laundaryBuckets, [](const Ref<LaundaryBucket>& bucket) {
        return bucket->currentStatus == BucketStatus::Dirty && !bucket->isOccupied && bucket->bucketContainerRef &&
               bucket->bucketContainerRef->Get<DirtyClothCounter>();
    });
    // Shut, it says so, as the computer's home page does, and what the laundrymen still see to: the buckets that
    // customers left before it shut, which they wash, dry and hand back all the same.
    if (IsShut()) {
        ShowProgress(laundaryBuckets.empty()
                         ? std::string(kClosedLine)
                         : Translate(kClosedLine) + " " +
                               Translate("Your laundrymen still finish the buckets that customers left"));
        return true;
    }
    // The counter is named as its own label names it, and told from the desk by the door, which a new player takes
    // for it: the customers stand there, and the buckets that they leave wait on the counter.
    ShowProgress(
        "Your laundrymen are at work: take a bucket from the Bucket Counter, not the Pick-Up Desk by the door, to "
        "wash one yourself",
        waiting == laundaryBuckets.end() ? Ref<Object>(&dirtyClothCounters.front()->GetObject())
                                         : Ref<Object>(&(*waiting)->GetObject()));
    return true;
}

// Before their eyes, the player is told at once, even while the line follows another bucket of theirs.
void LaundaryManager::OnPlayersBucketTakenOn(LaundaryBucket& bucket, bool byReceptionist) {
    TakenOnBucket& taken = takenOnBuckets.emplace_back(
        TakenOnBucket{.bucket = bucket, .orderNumber = bucket.orderNumber, .byReceptionist = byReceptionist});
    if (IsPlayerAround()) {
        taken.toldAt = Time::Now();
        UIController::instance->DisplayInstructions(NoteOf(taken));
    }
    CheckLaundaryProgress(false);
}

std::string LaundaryManager::NoteOf(const TakenOnBucket& taken) {
    const bool isBack = taken.isHandedBack || !taken.bucket;
    std::string_view note;
    if (taken.byReceptionist) {
        note = isBack ? "Your receptionist took up bucket {} that you left, and handed it to its customer"
                      : "Your receptionist took up bucket {} that you left, and hands it to its customer";
    } else {
        note = isBack ? "Your laundryman took up bucket {} that you left, and finished it: its customer has it back"
                      : "Your laundryman took up bucket {} that you left, and finishes it for its customer";
    }
    return fmt::format(fmt::runtime(Translate(note)), taken.orderNumber);
}

// The player who left a bucket, and finds it gone, reads what became of it: in a toast when they come in, and on the
// line for a while, which leads to the bucket while it is still on its way. One at a time, the oldest first.
bool LaundaryManager::TellOfTakenOnBuckets() {
    const float now = Time::Now();
    std::erase_if(takenOnBuckets, [now](const TakenOnBucket& taken) {
        return taken.toldAt >= 0 && now - taken.toldAt > kTakenOnNoteSeconds;
    });
    if (takenOnBuckets.empty()) {
        return false;
    }
    TakenOnBucket& taken = takenOnBuckets.front();
    const std::string line = NoteOf(taken);
    if (taken.toldAt < 0) {
        taken.toldAt = now;
        UIController::instance->DisplayInstructions(line);
    }
    const bool isBack = taken.isHandedBack || !taken.bucket;
    ShowProgress(line, isBack ? nullptr : Ref<Object>(&taken.bucket->GetObject()));
    return true;
}

// While the player has a load in hand, in a machine or put down, the line follows it alone: whatever else there is
// to do, the staff see to it meanwhile. Then, what became of a load that they left.
void LaundaryManager::CheckForLaundaryTutorialInstructions() {
    if (GuideTheBucketInHand() || GuideThePlayersLoad() || TellOfTakenOnBuckets()) {
        return;
    }
    const LaundaryCustomerManager& customers = *laundaryCustomerManager;
    // A receptionist at work hands every dry bucket over; one that a worker carries is on its way already.
    for (const Ref<LaundaryBucket>& bucket : laundaryBuckets) {
        if (!IsAnyAtWork(receptionistManager) && bucket->IsDry() && !bucket->isOccupied &&
            customers.GetCurrentCustomerOrderNum() == bucket->orderNumber && customers.CanServeCustomer()) {
            ShowProgress(NameItsCustomer(*bucket, "Pick Up {}'s Bucket: They Wait At The Pick-Up Desk",
                                         "Pick up the basket & point and click on the customer to hand over"),
                         Ref<Object>(&bucket->GetObject()));
            return;
        }
    }
    if (GuideBesideTheLaundrymen()) {
        return;
    }
    // The line speaks of the player's work: a machine or a bucket that a laundryman has claimed is his to see to.
    const auto finished = [](const Ref<LaundaryMachines>& machine) {
        return machine->currentStatus == LaundaryMachines::MachineStatus::TaskComplete && !machine->isOccupied;
    };
    const auto firstOf = [&](auto matches) {
        const auto found = std::ranges::find_if(laundaryMachines, matches);
        return found == laundaryMachines.end() ? nullptr : Ref<Object>(&(*found)->GetObject());
    };
    if (const Ref<Object> dryer = firstOf([&](const auto& m) { return finished(m) && !m->IsWasher(); })) {
        ShowProgress("Get Dry Clothes From Dryer And Place In Clean Clothes Rack", dryer);
        return;
    }
    if (const Ref<Object> washer = firstOf(finished)) {
        ShowProgress("Get Clean Clothes From Washer And Place In Dryer", washer);
        return;
    }
    const auto waiting = std::ranges::find_if(laundaryBuckets, [](const Ref<LaundaryBucket>& bucket) {
        return bucket->currentStatus == BucketStatus::Dirty && !bucket->isOccupied && bucket->bucketContainerRef &&
               bucket->bucketContainerRef->Get<DirtyClothCounter>();
    });
    if (waiting != laundaryBuckets.end()) {
        ShowProgress("Get Bucket From Bucket Counter And Place In Washer", (*waiting)->bucketContainerRef);
        return;
    }
    if (laundaryBuckets.empty()) {
        if (IsShut()) {
            ShowProgress(kClosedLine);
        }
        return;
    }
    if (std::ranges::any_of(laundaryBuckets, &LaundaryBucket::IsDry)) {
        ShowProgress("Wait For Customer To Arrive!");
        return;
    }
    const bool hasWasher = std::ranges::any_of(laundaryMachines, &LaundaryMachines::IsWasher);
    const bool hasDryer = std::ranges::any_of(laundaryMachines, [](const auto& m) { return !m->IsWasher(); });
    if (hasWasher && !hasDryer) {
        ShowProgress("Order Dryer From Store And Place In Laundry");
    } else if (hasWasher) {
        ShowProgress("Wait For Machine To Complete Working!");
    } else {
        ShowProgress("Order Washer From Store And Place In Laundry");
    }
}
