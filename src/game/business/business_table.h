#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "game/base/business_types.h"

// Kept opaque here, so that a change to a row rebuilds the table alone.
enum class ObjectRelavance;
enum class AreaType;
enum class BusinessCustomerType;
enum class EmployeeType;
enum class GameEnvironment;
struct GameData;

/// The words a business's switch and card show, and the events they send.
struct SwitchWording {
    /// As the cameras' pages and the loading screen name it.
    std::string_view title;
    /// The card's heading on the computer's home page, and the line under it.
    std::string_view cardTitle;
    std::string_view cardText;
    std::string_view openedToast;
    std::string_view closedToast;
    std::string_view openedEvent;
    std::string_view closedEvent;
    std::string_view notReadyEvent;
};

/// The line of the HUD's alert list that counts a business's waiting customers.
struct AlertWording {
    std::string_view entry;
    std::string_view pictogram;
    std::string_view caption;
};

/// When a kind of worker may be hired for a business: always, once the business is ready for staff, or while open.
enum class HireWhen { Always, Ready, Open };

/// One way of hiring, for cash or for a video, and what it says and reports.
struct HireGate {
    HireWhen when = HireWhen::Always;
    /// Shown when the gate is shut.
    std::string_view refusal;
    std::string_view allowedEvent;
    std::string_view refusedEvent;
};

/// A kind of worker that the business employs.
struct StaffRow {
    EmployeeType type;
    HireGate forCash;
    HireGate forVideo;
};

/// What buying a business counts or reports: an objective's task or an analytics event. With `forCashOnly`, a
/// purchase by videos leaves it out.
struct PurchaseReport {
    std::string_view name;
    bool forCashOnly = false;

    /// Empty when the purchase does not count.
    std::string_view For(bool paidCash) const { return forCashOnly && !paidCash ? std::string_view() : name; }
};

/// All that the game outside a business needs to know of it. There is one row for every kind.
struct BusinessRow {
    BusinessKind kind;
    /// Begins the names of its card and switch on the computer ("SuperStoreCard", "SuperStoreSwitch").
    std::string_view key;
    ObjectRelavance relation;
    /// The area volumes that belong to it; none for a business without one.
    std::optional<AreaType> area;
    /// Whose waiting customers the HUD's alert list counts, and its line there; none when it has no alert.
    std::optional<BusinessCustomerType> customers;
    /// Where the map's record keeps the open switch; null when only the business's own record does.
    bool GameData::*openFlag = nullptr;
    /// When the map's start-up loads it: lower first. The reception is not loaded as a business.
    int startOrder = 0;
    std::string_view loadingText;
    /// The name of its page on the cameras' screen; empty when it has none.
    std::string_view cameraPage;
    /// Snow stops falling while the player is inside.
    bool keepsSnowOut = false;
    /// The tutorial's area for it; empty when no tutorial teaches it.
    std::string_view tutorialArea;
    /// Its place in the chain of businesses that the tutorial shows one after another, from 1; 0 outside it. Each
    /// link is offered once the one before it is open.
    int tutorialLink = 0;
    SwitchWording wording;
    AlertWording alert;
    /// The objective's task that each paying customer counts for, as the business raises `served`; empty for none.
    std::string_view servedTask;
    /// The objective's task that buying it counts for, as the business raises `unlocked`.
    PurchaseReport boughtTask;
    /// The analytics event that buying it sends.
    PurchaseReport boughtEvent;
    /// The workers it employs, and when the hiring tab may hire them.
    std::span<const StaffRow> staff;
    /// The maps that have it, as flags: 1 the desert, 2 the ship.
    int maps = 0;
    /// It has a switch and a card on the computer's home page, shown while the map has the business.
    bool hasSwitch = false;
    /// It has a card on the computer's home page without a switch: the voyages open and close it, and the card says
    /// how it stands.
    bool hasStateCard = false;
    /// The card's picture, by its name in the picture sheet, and the colour behind it as 0xRRGGBB.
    std::string_view cardPicture;
    unsigned cardSky = 0;
};

/// Every row, in the order of the kinds.
std::span<const BusinessRow> BusinessRows();
const BusinessRow& RowOf(BusinessKind kind);
/// The row of the business that an object or area belongs to; null for a room or no business.
const BusinessRow* RowOf(ObjectRelavance relation);
bool IsOnMap(BusinessKind kind, GameEnvironment map);
/// The business whose opening lets the tutorial show this one: the link before it, or the supermarket for the first;
/// null outside the chain.
const BusinessRow* TutorialPredecessor(const BusinessRow& row);
/// The business that employs this kind of worker, and its row for them; null for a worker of no one business.
std::pair<const BusinessRow*, const StaffRow*> EmployerOf(EmployeeType type);
/// The kinds of `map` in their start-up order, the reception left out.
std::vector<BusinessKind> StartOrder(GameEnvironment map);
