#pragma once

#include <string_view>

#include "game/base/employee_types.h"
#include "game/base/game_types.h"
#include "game/base/ui_types.h"
#include "game/business/business.h"

/// The names and words in which the supermarket and the clothing store differ.
struct StoreOptions {
    BusinessWording wording;
    EmployeeType cashier;
    BusinessCustomerType alert;

    /// Its name within a sentence, such as "the supermarket".
    std::string_view name;
    std::string_view purchaseFirst;
    std::string_view stockFirst;
    std::string_view counterLevelRefusal;
    std::string_view counterUnlocked;
    std::string_view soldOut;
    std::string_view soldOutNotification;
    /// What the store's card says while it is shut: that it is, and where it opens.
    std::string_view closedLine;
    /// The contest's challenges that a sold contest item and a paying contest shopper count for; empty for none.
    std::string_view contestItemChallenge;
    std::string_view contestShopperChallenge;

    /// Begins the names of the events that count shoppers and cleared litter.
    std::string_view eventPrefix;
    std::string_view openedEvent;
    std::string_view closedEvent;
};

constexpr ExpansionWording kStoreExpansionWording{
    .levelRefusal = "Supermarket Expansion Will Unlock At Level ",
    .unlocked = "Supermarket Expansion Unlocked!",
    .tooEarlyEvent = "SSexpUnlkBfLev_",
    .noCashEvent = "NoCshSSexpMchn_",
    .boughtEvent = "Sexp_",
};
