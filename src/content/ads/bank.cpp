/*
 * Builds the bank page of the computer and the list of free offers it can show. BankOffers makes
 * the products, and each carries the prefab of its own card, whose button calls OnPressPurchase.
 * AddBank makes one tab with an empty row per category and hands these to IAPUiManager.
 * AddResponses then gives the same manager a dialog for success and a bar for failure. A tab's
 * place in the table is its number everywhere else, so the table and IAPCategory must keep one
 * order.
 */
#include "content/ads/ads_parts.h"
#include "content/kit/map_site.h"
#include "content/kit/widgets.h"
#include "content/ui/ui_content.h"
#include "game/ads/iap_ui_manager.h"

namespace {

constexpr int kThemeCashReward = 1000;

// The type argument decides what a press does; the look differs in colour alone. The lambda runs
// later, whenever a card is built, so it holds its own copy of the colour. Heading, picture and
// reward start empty, and the component is given references to them to fill in.
template <class OfferButton>
Prefab OfferCard(std::string name, Color color) {
    return {std::move(name), [color](Object& card) {
                auto& plate = kit::AsRect(card, Place::Sized(300, 400)).Add<Image>(color, Sprite::Rounded(20));
                plate.bottomColor = color.Shaded(0.45f);
                auto& offer = card.Add<OfferButton>();
                offer.headingTxt = kit::Label(card, "Heading", "", Place::Top(44, 16, 16), {.size = 30});
                kit::Rays(card, at::Top(0, 60, 210, 210), {1, 1, 1, 0.16f});
                offer.displayImg = kit::Icon(card, "Picture", Sprite(), at::Top(0, 100, 130, 130));
                offer.rewardDesc = kit::Label(card, "Reward", "", Place::Bottom(48, 84, 16), {.size = 26});
                // The handler belongs to InAppBtn, so an OfferButton must derive from it.
                kit::VideoButton(card, "Watch", "Free", at::Bottom(0, 20, 220, 56))
                    .button.onClick.Connect(&offer, &InAppBtn::OnPressPurchase);
            }};
}

// Takes its strings, prefab and rewards by value and moves them on, so callers can pass
// temporaries. Target environments keep their default here; ThemesOffer narrows them afterwards.
InAppProduct Offer(std::string id, std::string name, IAPCategory tab, Prefab card, std::string_view icon,
                   std::vector<RewardItem> rewards) {
    return {.productID = std::move(id),
            .productName = std::move(name),
            .inAppCategory = tab,
            .iapBtnRef = std::move(card),
            .icon = Sprite::Pictogram(icon),
            .rewards = std::move(rewards)};
}

/// Only the motel has themes to buy.
InAppProduct ThemesOffer(InAppProduct offer) {
    offer.targetEnvs = TargetEnvironment::Desert;
    return offer;
}

// Texts and pictures are left blank for the manager to write before it shows a response. Success
// waits for the player to press Continue, while the failure bar has no button, so its hiding is up
// to the manager.
void AddResponses(Object& page, IAPUiManager& bank) {
    const kit::DialogParts success =
        kit::Dialog(page, "BankSuccess", "Reward Received!", {460, 380}, {.closable = false});
    bank.successResponsePanel = success.object;
    kit::Rays(success.body, at::Top(0, -14, 170, 170));
    bank.successResponseImage = kit::Icon(success.body, "Picture", Sprite(), at::Top(0, 18, 106, 106));
    bank.successResponseText = kit::Label(success.body, "Message", "", Place::Bottom(56, 60), {.size = 22});
    Button& close = kit::TextButton(success.body, "Continue", "Continue", at::Bottom(0, 0, 200, theme::kButtonHeight));
    // The dialog has no close button of its own, so Enter is given to Continue.
    close.keys = {Key::Enter};
    close.onClick.Connect(&bank, &IAPUiManager::CloseSuccessResponsePanel);

    Object& failure = kit::Card(page, "BankFailure", at::Bottom(0, 12, 640, 72), theme::kDanger);
    failure.SetActive(false);
    bank.failureResponsePanel = failure;
    bank.failureResponseText = kit::Label(failure, "Message", "", Place::Fill(8));
}

} // namespace

std::vector<InAppProduct> BankOffers() {
    // The colour and component are fixed per card here. Both cash cards look alike, but they carry
    // different components and so act differently when pressed.
    const Prefab blitzCard = OfferCard<FreeBlitzBtn>("BlitzOffer", theme::kBlitz);
    const Prefab cashCard = OfferCard<FreeCurrencyBtn>("CashOffer", theme::kCash);
    const Prefab themeCashCard = OfferCard<FreeThemeCashBtn>("ThemeCashOffer", theme::kCash);
    // "free_cash" must stay second in the list below, at index 1, to agree with kCashOffer. The
    // assert checks the constant only; the order of the list has to be kept by hand.
    static_assert(StoreManager::kCashOffer == 1);
    return {
        Offer("free_blitz", "Free Blitz", IAPCategory::Blitz, blitzCard, theme::kBlitzIcon,
              {{.rewardType = RewardType::Blitz, .rewardDesc = "Blitz", .amount = 10}}),
        Offer("free_cash", "Free Cash", IAPCategory::SingleItem, cashCard, "💰",
              {{.rewardType = RewardType::Currency, .rewardDesc = "Cash", .amount = 300}}),
        ThemesOffer(Offer("theme_cash", "Cash for Themes", IAPCategory::Themes, themeCashCard, "🎨",
                          {{.rewardType = RewardType::Currency, .rewardDesc = "Cash", .amount = kThemeCashReward}})),
    };
}

void AddBank(MapSite& map, Object& managers) {
    // Tabs with an empty explanation still get the label, just without words, so every tab is laid
    // out the same way.
    struct Tab {
        std::string_view name, english, icon, explanation;
    };
    // By IAPCategory.
    constexpr Tab kTabs[] = {
        {"PackagesTab", "Packages", "🎁", ""},
        {"EmployeesTab", "Employees", "👥", ""},
        {"CashTab", "Cash", theme::kCashIcon, "Each video you watch makes the next offer bigger."},
        {"VehiclesTab", "Vehicles", "🛹", ""},
        {"BlitzTab", "Blitz", theme::kBlitzIcon, "Blitz speeds up deliveries and keeps your staff at work."},
        {"ThemesTab", "Themes", "🎨", "Cash towards a new look for the ship."},
    };

    auto& bank = managers.Add<IAPUiManager>();
    Object& page = ComputerPage(map, PcTab::Bank);
    kit::TabbedPage tabs(page, "Bank", Place::Fill());
    for (const Tab& tab : kTabs) {
        const StorePanelReference added = tabs.Add(tab.name, tab.english, tab.icon);
        // Read before the push_back below, so the number equals the index the new panel is about
        // to get: 0 for Packages, 4 for Blitz. The handler copies it, because the local is gone by
        // the time of a press.
        const int id = int(bank.iapSubPanels.size());
        added.storeBtn->Get<Button>()->onClick.Connect(&bank, [&bank, id] { bank.OnSubPanelBtnPressed(id); });
        Object& well = kit::Card(*added.storePanel, "Well", Place::Fill(), theme::kWell);
        kit::Label(well, "Explanation", tab.explanation, Place::Bottom(40, 20, 24), {.color = theme::kMuted});
        // The row stops 50 units above the bottom of the well, which keeps the cards clear of the
        // explanation.
        bank.iapSubPanels.push_back({added, kit::Row(well, "Offers", Place::Fill({0, 0, 0, 50}), 24)});
    }
    AddResponses(page, bank);
}
