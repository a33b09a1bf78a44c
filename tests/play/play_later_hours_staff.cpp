// A grown game with every business, left to its hired staff for four game hours: with the stock that a grown player
// has ordered, every business that is open earns in each hour, unless it has really run out: nothing it sells waits in
// stock, and it has told what to order and its notice stays on the HUD. The player does one thing: on the ship, starts
// each voyage from the voyage list once it may sail. Meanwhile it watches the screen as the player would see it.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "game/business/business.h"
#include "game/business/business_table.h"
#include "game/cafe/cafe_customer.h"
#include "game/cafe/cafe_machine.h"
#include "game/cafe/cafe_manager.h"
#include "game/cruise/cruise_manager.h"
#include "game/goods/box.h"
#include "game/goods/box_manager.h"
#include "game/progression/game_objective_manager.h"
#include "game/ui/notification_manager.h"
#include "support/grown_game.h"
#include "support/novice.h"
#include "support/screen_watch.h"
#include "support/story.h"

namespace {

constexpr float kMinute = 60;
constexpr int kHours = 4;
/// Game seconds between looks at the screen: often enough to catch a message, which stays up for three.
constexpr float kWatchEvery = 2;

/// The notice on the HUD by which a business says what it has run out of.
std::string_view StockOutNotice(BusinessKind kind) {
    switch (kind) {
        case BusinessKind::SuperStore:
            return "SPSStockOut";
        case BusinessKind::ClothStore:
            return "CLSStockOut";
        case BusinessKind::Cafe:
            return "CFStockOut";
        case BusinessKind::GasStation:
            return "GSStockOut";
        default:
            return {};
    }
}

/// The goods that a business sells from the stock its restocker fetches.
std::optional<CategoryName> GoodsOf(BusinessKind kind) {
    switch (kind) {
        case BusinessKind::SuperStore:
            return CategoryName::Products;
        case BusinessKind::ClothStore:
            return CategoryName::ClothStore;
        case BusinessKind::Cafe:
            return CategoryName::Cafe;
        default:
            return std::nullopt;
    }
}

/// Whether the box holds what the business has run out of. A store's restocker puts any of the store's goods on an
/// emptied shelf; the cafe lacks the ingredients that none of its machines has left.
bool IsWanted(BusinessKind kind, const Box& box) {
    if (kind != BusinessKind::Cafe) {
        return true;
    }
    return std::ranges::any_of(CafeManager::instance->cafeMachines, [&](const Ref<CafeMachine>& machine) {
        const int container = machine->GetContainerID(int(CategoryName::Cafe), box.GetObjectSubCategory(),
                                                      box.GetObjectItemID(), int(ItemStage::Raw));
        return container >= 0 && machine->machineContainers[container].placedItemsCount == 0;
    });
}

/// The boxes of ordered goods that wait in stock for the business's restocker to fetch, of what it has run out of.
int WantedBoxesInStock(BusinessKind kind) {
    const std::optional<CategoryName> goods = GoodsOf(kind);
    return goods ? int(std::ranges::count_if(BoxManager::instance->spawnedBoxes,
                                             [&](const Ref<Box>& box) {
                                                 return box &&
                                                        box->boxCurrentStatus == Box::BoxDeliveryStatus::Delivered &&
                                                        box->GetObjectCategory() == *goods && IsWanted(kind, *box);
                                             }))
                 : 0;
}

/// Whether the business has really run out: it has told what to order, its notice stays up, and nothing that it lacks
/// waits in stock.
bool HasRunOut(BusinessKind kind) {
    const std::string_view notice = StockOutNotice(kind);
    return !notice.empty() && NotificationManager::instance->GetNotificationCount(notice) > 0 &&
           NotificationManager::instance->GetGameNotification(notice) && WantedBoxesInStock(kind) == 0;
}

/// What a business has taken: the motel's rooms are let by the reception, which counts its guests instead.
int Takings(const Business& business) {
    return business.kind == BusinessKind::Reception ? Record().motelCustomerServed : business.EarnedCash();
}

/// The cafe's customers who wait for their order, by the number of their visit.
std::set<int> WaitingAtTheCafe() {
    std::set<int> waiting;
    if (const Ref<CafeCustomerManager> cafe = CafeCustomerManager::instance) {
        for (const Ref<CafeCustomer>& customer : cafe->customersList) {
            if (customer->IsWaiting()) {
                waiting.insert(customer->customerID);
            }
        }
    }
    return waiting;
}

/// Starts the next voyage once the voyage list offers it.
void SailWhenReady(Player& player) {
    const Ref<CruiseManager> cruise = CruiseManager::instance;
    if (!cruise || cruise->cruiseState != CruiseState::Boarding ||
        !GameObjectiveManager::instance->IsOnlyThisSubTaskRemaining(kStartVoyageTask)) {
        return;
    }
    player.Tap(Key::N).Wait(1).Press("StartVoyage").Wait(1);
}

class PlayLaterHoursStaff : public testing::TestWithParam<std::string> {};

} // namespace

INSTANTIATE_TEST_SUITE_P(, PlayLaterHoursStaff, testing::Values("Desert", "Beach"),
                         [](const auto& test) { return test.param; });

TEST_P(PlayLaterHoursStaff, EveryOpenBusinessEarnsEachHourOrSaysWhatToOrder) {
    Player player = GrownGame(GetParam(), WithoutInterstitials(), true);
    Novice novice(player.Wait(6));
    novice.Settle();
    // Stacked cards, messages that name no customer or place, and hints over what they point at, as the hours go by.
    ScreenWatch watch(player);
    watch.Keep(kWatchEvery);
    int voyages = 0;
    std::set<int> waitedAtTheCafe;
    for (int hour = 1; hour <= kHours && !HasFailure(); ++hour) {
        std::map<const Business*, int> before;
        std::map<const Business*, bool> wasOpen;
        for (const Business* business : Businesses::All()) {
            before[business] = Takings(*business);
        }
        for (int minute = 0; minute < 60; ++minute) {
            const bool wasAtSea = CruiseManager::IsOnVoyage();
            player.Wait(kMinute);
            novice.Settle();
            SailWhenReady(player);
            voyages += !wasAtSea && CruiseManager::IsOnVoyage();
            for (const Business* business : Businesses::All()) {
                wasOpen[business] = wasOpen[business] || business->IsBusinessOpend();
            }
        }
        for (const Business* business : Businesses::All()) {
            // The storage room only keeps boxes.
            if (business->kind == BusinessKind::StorageRoom || !wasOpen[business]) {
                continue;
            }
            const int earned = Takings(*business) - before[business];
            EXPECT_TRUE(earned > 0 || HasRunOut(business->kind))
                << GetParam() << ", hour " << hour << ": " << RowOf(business->kind).key
                << " was open and earned nothing, although it has not run out of what it sells";
        }
        // An order that cannot be made would keep its customer, and the queue behind it, there for ever.
        const std::set<int> waiting = WaitingAtTheCafe();
        for (const int customer : waiting) {
            EXPECT_FALSE(waitedAtTheCafe.contains(customer))
                << GetParam() << ", hour " << hour << ": cafe customer " << customer << " has waited an hour";
        }
        waitedAtTheCafe = waiting;
    }
    if (CruiseManager::instance) {
        // With its supermarket kept stocked, nothing holds the grown ship in port for long.
        EXPECT_GE(voyages, kHours) << "the ship sails again and again";
    }
    if (HasFailure()) {
        player.Picture("later_hours_staff_" + GetParam());
    }
}
