// The computer's trucks tab, and the HUD's countdown to the next delivery.

#include "content/goods/goods_parts.h"
#include "content/kit/widgets.h"
#include "content/ui/ui_content.h"
#include "game/core/sound_controller.h"
#include "game/goods/delivery_truck_manager.h"
#include "game/goods/delivery_truck_ui_manager.h"

namespace {

constexpr float kListWidth = 300;
constexpr float kCardHeight = 170;

// Reads the manager's list once, so the trucks must be in it by now. Card, selection marker and
// the index given to OnSelectVehicle all follow the order of that list.
void BuildCards(Object& page, DeliveryTruckUIManager& tab, const DeliveryTruckManager& trucks) {
    Object& list = kit::Column(page, "Cards", Place::Left(kListWidth));
    for (int index = 0; index < int(trucks.availabeDeliveryTruck.size()); ++index) {
        const DeliveryTrucks& truck = trucks.availabeDeliveryTruck[index];
        Object& card = kit::Card(list, fmt::format("Truck{}", index), Place::Sized(0, kCardHeight), theme::kRow);
        // The picture gets 170 - 54 = 116 of the card's height. With the name's 44 below, that
        // leaves 10 over.
        kit::Portrait(card, "Picture", truck.deliveryTruckImage, Place::Top(kCardHeight - 54, 10, 10));
        kit::Label(card, "Name", ToUpper(truck.truckname), Place::Bottom(44, 0, 10));
        Object& marker = AddRect(card, "Selection");
        marker.Add<Image>(theme::kGold, Sprite::Rounded(theme::kRadius, 4));
        tab.selectionMarkers.push_back(marker);
        // The index is copied, because the loop's variable is gone by the time of a click. The tab
        // is held by reference and has to outlive the handler.
        kit::Pressable(card).onClick.Connect(&tab, [&tab, index] {
            PlayClick();
            tab.OnSelectVehicle(index);
        });
    }
}

// Returns the value's text, which starts empty, so that the caller can store it in the tab. The
// caption is fixed here.
Text& AddFact(Object& facts, std::string_view name, std::string_view caption) {
    Object& row = kit::Card(facts, name, Place::Sized(0, 52), theme::kRow);
    kit::Label(row, "Caption", caption, Place::Left(210, 16), {.color = theme::kMuted, .align = Anchor::kLeft});
    return kit::Readout(row, "Value", "", Place::Right(130, 16), {.align = Anchor::kRight});
}

void BuildDetails(Object& page, DeliveryTruckUIManager& tab) {
    Object& details = kit::Card(page, "Details", Place::Fill({.left = kListWidth + theme::kGap}), theme::kWell);
    tab.vehicleNameText = kit::Label(details, "Name", "", Place::Top(56, 14, 20), {.size = theme::kTitleSize});

    // The insets clear the title, which ends 14 + 56 = 70 from the top, and the button, which
    // reaches 22 + 60 = 82 from the bottom.
    Object& middle = kit::Row(details, "Middle", Place::Fill({20, 84, 20, 104}), 20);
    tab.vehicleDisplyImg = kit::Portrait(middle, "Picture", {}, Place::Flex());
    Object& facts = kit::Column(middle, "Facts", Place::Sized(380, 0), theme::kGap, Anchor::kCenter);
    tab.vehicleCapacityText = AddFact(facts, "Capacity", "Capacity");
    tab.vehicleChargesText = AddFact(facts, "Charges", "Delivery Charges");
    tab.vehicleUnloadingCharges = AddFact(facts, "Unloading", "Unloading Charges");
    tab.unloadToggle = kit::Switch(facts, "AutoUnloading", "Auto Unloading", Place::Sized(0, 48));
    tab.unloadToggle->onChanged.Connect(&tab, &DeliveryTruckUIManager::UpdateAutoUnloading);
    tab.saveSettingToggle = kit::Switch(facts, "SaveSettings", "Save Delivery Settings", Place::Sized(0, 48));
    tab.saveSettingToggle->onChanged.Connect(&tab, &DeliveryTruckUIManager::UpdateSettingSave);

    Button& buy = kit::TextButton(details, "BuyTruck", "Select", at::Bottom(0, 22, 280, 60));
    buy.onClick.Connect(&tab, [&tab] {
        PlayClick();
        tab.OnPurchaseVehiclePressed();
    });
    tab.purchaseBtnImg = buy.Get<Image>();
    // The result of the lookup is dereferenced, so kit::TextButton has to name the child that
    // holds its text "Label".
    tab.vehiclePriceText = buy.GetObject().Find("Label")->Get<Text>();
    tab.purchaseColor = theme::kCash;
    tab.selectColor = theme::kAccent;
    tab.selectedColor = theme::kDisabled;
}

// Puts the panel in the HUD's dock and not on the computer's page, though the same tab component
// holds its parts and handles its buttons.
void BuildCountdown(MapSite& map, DeliveryTruckUIManager& tab) {
    Object& panel =
        kit::Card(Dock(map, HudDock::Controls), "DeliveryCountdown", at::Bottom(-140, 102, 440, 56), theme::kGlass);
    // Hidden from the start; the tab gets the panel on the next line and can switch it on.
    panel.SetActive(false);
    tab.deliveryCountPanel = panel;
    kit::Icon(panel, "Icon", "🚚", at::Left(12, 0, 36, 36));
    // Ends at 56 + 176 = 232. The first button starts at 440 - 116 - 84 = 240, so a wider timer
    // would soon run under it.
    tab.nextDeliveryTimer = kit::Label(panel, "Timer", "", at::Left(56, 0, 176, 40), {.align = Anchor::kLeft});

    const kit::ButtonParts blitz =
        kit::PriceButton(panel, "SkipForBlitz", "", at::Right(116, 0, 84, 40), kit::Money::Blitz);
    blitz.button.onClick.Connect(&tab, &DeliveryTruckUIManager::OnClickBlitz);
    kit::BindKey(blitz.button, Key::L);
    tab.blitzButton = blitz.button;
    tab.blitzPriceText = blitz.label;
    tab.adButton = kit::VideoButton(panel, "SkipForVideo", "Skip", at::Right(8, 0, 100, 40)).button;
    tab.adButton->onClick.Connect(&tab, &DeliveryTruckUIManager::OnClickRV);
}

} // namespace

// One tab component serves the page and the countdown, so it is made first and passed to all three
// builders.
void BuildTruckScreens(MapSite& map, Object& managers, const DeliveryTruckManager& trucks) {
    auto& tab = managers.Add<DeliveryTruckUIManager>();
    Object& page = ComputerPage(map, PcTab::Trucks);
    BuildCards(page, tab, trucks);
    BuildDetails(page, tab);
    BuildCountdown(map, tab);
}
