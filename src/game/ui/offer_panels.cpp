/*
 * Fills the offer cards, opens them and runs the videos behind their buttons. An opener in
 * UIController writes the texts, then Open stores the event names and the two actions and shows
 * the panel. A press goes through the Watch overloads: the first supplies a way to close the card,
 * the second joins that closing to the card's actions, and the third checks the connection,
 * reports the steps and starts the video. The two robbery offers have no card and call the third
 * directly.
 */
#include "game/ui/offer_panels.h"

#include "engine/ui/graphic.h"
#include "game/ads/rewarded_video.h"
#include "game/base/employee_types.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/localization.h"
#include "game/core/notices.h"
#include "game/player/vehicle_types.h"
#include "game/progression/booster_type.h"
#include "game/staff/security_guard_manager.h"
#include "game/staff/theif_manager.h"
#include "game/ui/ui_controller.h"

namespace {

// The four names stand in the order of OfferEvents' fields: offline, pressed, watched, failed.
constexpr OfferEvents kVehicleEvents{"Clickhoverbox_no_net", "watchhoverboardad", "hoverboardadacquired",
                                     "hoverboardnoad"};
constexpr OfferEvents kMoneyBoxEvents{"ClickMoneybox_no_net", "ClickMoneybox", "moneyboxcashcollected",
                                      "failmoneyboxnoAd"};
constexpr OfferEvents kGuardEvents{"Clicthiefbuster_no_net", "watchthiefbbusterad", "theifbusteraquired",
                                   "theifbusteraquirfailed"};
constexpr OfferEvents kStolenCashEvents{"Clicktheftmoneyrecover_no_net", "watchtheftmoneyrecoverad",
                                        "theftmoneyrecovered", "theftmoneyrecoverfailed"};
constexpr OfferEvents kXpBoosterEvents{"Clickgamebooster_no_net", "watchxpboosterad", {}, "noadsxpbooster"};
constexpr OfferEvents kSpeedBootsEvents{"Clickgamebooster_no_net", "watchspeedbootsad", {}, "noadsspeedboot"};

OfferEvents HiringEvents(EmployeeType type) {
    switch (type) {
        case EmployeeType::Cashier:
            return {.offline = "hirecashier_no_net"};
        case EmployeeType::Cleaner:
            return {.offline = "hirecleaner_no_net"};
        case EmployeeType::ApparelCashier:
            return {.offline = "hireclthcashier_no_net"};
        case EmployeeType::StoreRestocker:
            return {.offline = "hirerestocker_no_net"};
        case EmployeeType::ClothingRestocker:
            return {.offline = "hireclthrestocker_no_net"};
        case EmployeeType::CafeRestocker:
            return {.offline = "hirecaferestocker_no_net"};
        default:
            return {};
    }
}

/// The real minutes that these game days last, which the game's clock shows as hours.
int MinutesOf(float days) {
    // The fraction is cut off: with a day of 15 minutes, 1.5 days are 22.5 minutes and give 22.
    return int(float(GameController::instance->dayCycleMinutes) * days);
}

// Opening a card again replaces its events and actions, so a press after that serves the latest
// offer. The panel is shown last, once the card is complete.
void Open(OfferCard& card, const OfferEvents& events, UIController::Action success, UIController::Action failure) {
    card.events = events;
    card.successAction = std::move(success);
    card.failureAction = std::move(failure);
    card.panel->SetActive(true);
}

} // namespace

void UIController::EnableHiringPanel(EmployeeType type, std::string_view name, float time, int rvCount,
                                     Action successAction, Action failure) {
    // OnPressHiringRV finds the card again from this kind, so it must match the panel opened here.
    offers->_typeEmp = type;
    OfferCard& card = offers->HiringPanelOf(type);
    // A restocker's panel says all it has to say by itself.
    if (&card == &offers->hiringRvPanel) {
        Localize(card.heading, fmt::format("Hire A {}", name.empty() ? ToString(type) : name));
        // 8 minutes read as 08:00h, as one real minute stands for an hour on the game's clock.
        card.benefit->text = fmt::format("{:02}:00h", MinutesOf(time));
        card.detail->text = std::to_string(rvCount);
    }
    Open(card, HiringEvents(type), std::move(successAction), std::move(failure));
}

void UIController::OnCloseHiringRV() {
    offers->HideHiringPanels();
}

void UIController::EnableMonetizationRVPanel(std::string_view vehicleName, const Sprite& icon, VehicleType vechicleType,
                                             float time, Action successAction, Action failure, int required) {
    OfferCard& card = offers->vehicleRVPanel;
    // While the card is open a repeated call is dropped, so its texts and actions stay as they
    // were.
    if (card.panel->IsActive()) {
        return;
    }
    Localize(card.heading, fmt::format("ACQUIRE A {}", vehicleName));
    if (vechicleType == VehicleType::Trolly) {
        Localize(card.benefit, "<b>Watch 2 ADS</b>\n (Use for session!)");
    } else if (vechicleType == VehicleType::HoverBoard) {
        Localize(card.benefit, fmt::format("<b>+50% Speed</b>\n (For {} Minutes)", MinutesOf(time)));
    }
    card.icon->sprite = icon;
    card.detail->text = std::to_string(required);
    Open(card, kVehicleEvents, std::move(successAction), std::move(failure));
}

void UIController::ShowVehicleRVPanel(bool status) {
    offers->vehicleRVPanel.panel->SetActive(status);
}

void UIController::EnableMoneyBoxPanel(int amount, int rvCount, Action successAction, Action failure) {
    OfferCard& card = offers->moneyBoxPanel;
    Localize(card.heading, "STASH OF CASH");
    Localize(card.benefit, fmt::format("${}", amount));
    card.detail->text = std::to_string(rvCount);
    Open(card, kMoneyBoxEvents, std::move(successAction), std::move(failure));
}

void UIController::ShowMoneyBoxRVPanel(bool status) {
    offers->moneyBoxPanel.panel->SetActive(status);
}

void UIController::ShowGameBoosterPanel(BoosterType boosterType, float duration, const Sprite& icon,
                                        std::string_view description, Action successAction, Action failureAction) {
    OfferCard& card = offers->gameBoostersRVPanel;
    // Any type other than XP gets the heading and the events of the speed boots.
    const bool isXp = boosterType == BoosterType::XP;
    Localize(card.heading, isXp ? "XP Booster" : "Speed Boots");
    // The duration is shown in days as given, not turned into minutes as on the vehicle card.
    Localize(card.benefit, fmt::format("Watch and acquire {}-Day", FormatNumber(duration)));
    Localize(card.detail, description);
    card.icon->sprite = icon;
    Open(card, isXp ? kXpBoosterEvents : kSpeedBootsEvents, std::move(successAction), std::move(failureAction));
}

void UIController::EnableGameBoosterPanel(bool state) {
    offers->gameBoostersRVPanel.panel->SetActive(state);
}

void OfferPanels::OnPressThiefBusterRVMonetization() {
    // No failure action is passed, so after a failed video the button is left for another try.
    Watch(kGuardEvents, [] {
        UIController::instance->thiefBusterBtn->SetActive(false);
        SecurityGuardManager::instance->ThiefBusterRewardSuccess();
    });
}

void OfferPanels::OnPressTheftMoneyRecoverRVMonetization() {
    Watch(kStolenCashEvents, [] {
        UIController::instance->recoverTheftMoneyBtn->SetActive(false);
        TheifManager::instance->TheftMoneyRecoverSuccess();
    });
}

OfferCard& OfferPanels::HiringPanelOf(EmployeeType kind) {
    switch (kind) {
        case EmployeeType::StoreRestocker:
            return storeRestokerHiringPanel;
        case EmployeeType::ClothingRestocker:
            return clothingRestokerHiringPanel;
        case EmployeeType::CafeRestocker:
            return cafeRestokerHiringPanel;
        default:
            return hiringRvPanel;
    }
}

void OfferPanels::HideHiringPanels() {
    for (OfferCard* card :
         {&hiringRvPanel, &storeRestokerHiringPanel, &clothingRestokerHiringPanel, &cafeRestokerHiringPanel}) {
        card->panel->SetActive(false);
    }
}

void OfferPanels::OnPressHiringRV() {
    // The kind is read at the press, while the closing covers all four hire panels, including one
    // opened for another kind during the video.
    Watch(HiringPanelOf(_typeEmp), [panels = Ref<OfferPanels>(this)] { panels->HideHiringPanels(); });
}

void OfferPanels::Watch(const OfferCard& card) {
    // The panel's reference is copied, so closing does not depend on what the card holds later.
    Watch(card, [panel = card.panel] { panel->SetActive(false); });
}

void OfferPanels::Watch(const OfferCard& card, const std::function<void()>& close) {
    // The actions are copied now: by the video's end the aim may have opened the card for something else.
    const auto closeThen = [close](std::function<void()> action) {
        // Closing comes before the action, so a card that the action opens again stays open.
        return [close, action] {
            close();
            // An opener may leave an action empty, and calling an empty std::function would throw.
            if (action) {
                action();
            }
        };
    };
    Watch(card.events, closeThen(card.successAction), closeThen(card.failureAction));
}

void OfferPanels::Watch(const OfferEvents& events, std::function<void()> onWatched, std::function<void()> onFailed) {
    // Without a connection neither callback runs, so a card stays open and keeps its actions for a
    // later press.
    if (!RequireConnection()) {
        GameManager::CallFireBase(events.offline);
        return;
    }
    GameManager::CallFireBase(events.pressed);
    // The names are captured by value, since the card's events may be replaced before the video
    // ends. onWatched is called unchecked and so must hold a function, which closeThen and the two
    // robbery offers ensure.
    const auto pay = [events, onWatched] {
        GameManager::CallFireBase(events.watched);
        onWatched();
    };
    const auto explain = [events, onFailed](const std::string& message) {
        GameManager::CallFireBase(events.failed);
        if (onFailed) {
            onFailed();
        }
        Toast(message);
    };
    WatchVideo(this, pay, {.onFailure = explain});
}
