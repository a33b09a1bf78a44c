// The computer's Fuel page: the gauge and the switches on the left, the order in the middle, the tank on the right,
// and the panel that sells a larger tank.

#include "content/fuel_wash/fuel_wash_content.h"
#include "content/kit/models.h"
#include "content/kit/widgets.h"
#include "content/ui/ui_content.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "game/core/sound_controller.h"
#include "game/fuel_wash/fuel_tab.h"
#include "game/ui/pc_panel.h"

namespace {

// Shared by the two side columns and by the order card's insets. BuildOrder adds theme::kGap to it
// on the left and the right, so the middle card takes whatever width remains and follows a change
// made here.
constexpr float kColumnWidth = 330;

// Returns the switch rather than storing it, so that the caller can keep it in its own FuelTab
// field and connect its own handler. The name is used twice: "GasStation" names the card and, with
// the suffix, gives "GasStationSwitch" for the control inside it.
Toggle& AddSwitchCard(Object& column, std::string_view name, std::string_view title, std::string_view pictogram) {
    Object& card = kit::Card(column, name, Place::Sized(0, 132), theme::kRow, 18);
    kit::Icon(card, "Picture", pictogram, at::TopLeft(14, 12, 52, 52));
    kit::Label(card, "Title", title, Place::Top(40, 18, 76), {.size = theme::kHeadingSize, .align = Anchor::kLeft});
    return kit::Switch(card, fmt::format("{}Switch", name), "Open", Place::Bottom(52, 12, 14));
}

// The readout starts with empty text and no level is set on the bar. Both go into the tab's
// fields, which are the tab's way to reach them later.
void BuildGauge(Object& column, FuelTab& tab) {
    Object& card = kit::Card(column, "Gauge", Place::Sized(0, 132), theme::kRow, 18);
    kit::Label(card, "Title", "Fuel in the tank", Place::Top(34, 12, 16), {.align = Anchor::kLeft});
    tab.homeFuelreserveTxt = kit::Readout(card, "Reserve", "", Place::Top(36, 48, 16), {.size = 26});
    tab.homeFuelBar = kit::Bar(card, "Bar", Place::Bottom(22, 20, 16), theme::kCash);
}

void BuildOrder(Object& page, FuelTab& tab) {
    // Raised like the cards beside it, so the slider's sunken track shows even while the tank is full.
    Object& card = kit::Card(page, "Order", Place::Fill({kColumnWidth + theme::kGap, 0, kColumnWidth + theme::kGap, 0}),
                             theme::kRow, 18);
    kit::Label(card, "Title", "Order fuel", Place::Top(44, 16, 20), {.size = theme::kTitleSize});
    kit::Label(card, "Explanation", "A tanker brings it to the station's tank.", Place::Top(30, 62, 20),
               {.size = 18, .color = theme::kMuted});
    kit::Icon(card, "Picture", kit::Picture("fuel_tanker"), Place::Top(170, 100, 60));
    tab.orderLitresText = kit::Readout(card, "Litres", "", Place::Top(44, 280, 20), {.size = 34});
    tab.orderSlider = kit::SliderBar(card, "Amount", Place::Top(40, 330, 40), 0, 500);
    // The slider runs from 0 to 500; with this set it settles on whole amounts, so 120 or 121 but
    // not 120.5.
    tab.orderSlider->wholeNumbers = true;
    tab.orderSlider->onChanged.Connect(&tab, &FuelTab::OnChangeFuelSlider);
    tab.orderPriceText =
        kit::Readout(card, "Price", "", Place::Top(36, 378, 20), {.size = 26, .color = theme::kCashText});
    Button& order = kit::TextButton(card, "OrderFuel", "Order", at::Bottom(0, 18, 260, 58));
    // The lambda adds the click sound before the order is placed. It holds a reference to the tab,
    // so the tab must live as long as this connection can fire; it is the object added to
    // managers, not a local.
    order.onClick.Connect(&tab, [&tab] {
        PlayClick();
        tab.OrderFuel();
    });
}

void BuildTank(Object& page, FuelTab& tab) {
    Object& card = kit::Card(page, "Tank", Place::Right(kColumnWidth), theme::kRow, 18);
    kit::Label(card, "Title", "Your tank", Place::Top(40, 14, 16), {.size = theme::kHeadingSize});
    kit::Icon(card, "Picture", kit::Picture("fuel_tank_small"), Place::Top(170, 60, 30));
    kit::Label(card, "Explanation", "A larger tank takes larger orders.", Place::Top(52, 240, 18),
               {.size = 18, .color = theme::kMuted});
    // Created without a caption, because the tab receives the label below.
    Button& upgrade = kit::TextButton(card, "UpgradeTank", "", at::Bottom(0, 18, 260, 58));
    upgrade.onClick.Connect(&tab, [&tab] {
        PlayClick();
        tab.OpenUpgradeFuelTankPanel();
    });
    tab.upgradeButton = upgrade.GetObject();
    // Depends on kit::TextButton naming its text child "Label". The result of Find is used at
    // once, so a renamed child would break the building of this page.
    tab.upgradeButtonText = upgrade.GetObject().Find("Label")->Get<Text>();
}

// Built under map.dialogs instead of the Fuel page. The upgrade button in BuildTank leads here
// through OpenUpgradeFuelTankPanel, and the dialog's own close button goes to the matching close
// method.
void BuildTankPanel(MapSite& map, FuelTab& tab) {
    const kit::DialogParts dialog =
        kit::Dialog(map.dialogs, "FuelTankPanel", "A larger tank", {620, 420}, {.icon = "⛽"});
    dialog.close->onClick.Connect(&tab, &FuelTab::CloseUpgradeFuelTankPanel);
    tab.tankPanel = dialog.object;
    (void)dialog.card;
    // The bottom inset of 80 keeps this row clear of the two payment buttons: they are 60 high,
    // which leaves a gap of 20.
    Object& middle = kit::Row(dialog.body, "Middle", Place::Fill({0, 0, 0, 80}), 20);
    tab.tankPicture = kit::Portrait(middle, "Picture", {}, Place::Flex());
    Object& facts = kit::Column(middle, "Facts", Place::Sized(280, 0), theme::kGap, Anchor::kCenter);
    // Builds one captioned row and returns its empty value text for the tab to keep. The object
    // name and the visible caption are separate: the second row is named "Next" but reads
    // "Larger".
    const auto fact = [&facts](std::string_view name, std::string_view caption) -> Text& {
        Object& row = kit::Card(facts, name, Place::Sized(0, 52), theme::kRow);
        kit::Label(row, "Caption", caption, Place::Left(120, 14), {.color = theme::kMuted, .align = Anchor::kLeft});
        return kit::Readout(row, "Value", "", Place::Right(140, 14), {.align = Anchor::kRight});
    };
    tab.currentCapacityText = fact("Now", "Now");
    tab.nextCapacityText = fact("Next", "Larger");
    const kit::ButtonParts cash =
        kit::PriceButton(dialog.body, "UpgradeForCash", "", at::BottomLeft(20, 0, 260, 60), kit::Money::Cash);
    cash.button.onClick.Connect(&tab, [&tab] {
        PlayClick();
        tab.UpgradeFuelTankBtnClicked();
    });
    tab.upgradeTankPriceText = cash.label;
    const kit::ButtonParts video =
        kit::VideoButton(dialog.body, "UpgradeForVideos", "", at::BottomRight(20, 0, 260, 60));
    // Connected straight to the method, so unlike the cash button no PlayClick is called here.
    video.button.onClick.Connect(&tab, &FuelTab::UpgradeFuelTankByAd);
    tab.totalAdsToUpgradeTankText = video.label;
}

} // namespace

// Adds the FuelTab first, since each builder writes its widgets into the tab's fields, and
// connects the computer's Fuel button to Show last, when all those fields are set.
void BuildFuelScreens(MapSite& map, Object& managers) {
    PcPanel& pc = map.Find<PcPanel>();
    // A beach map hides the Fuel button and leaves before managers.Add, so this function creates
    // neither a FuelTab nor any of its widgets there.
    if (map.isBeach) {
        pc.pcTabs.at(PcTab::Fuel).storeBtn->SetActive(false);
        return;
    }
    auto& tab = managers.Add<FuelTab>();
    Object& page = ComputerPage(map, PcTab::Fuel);
    Object& left = kit::Column(page, "Switches", Place::Left(kColumnWidth), theme::kGap);
    BuildGauge(left, tab);
    tab.fuelToggle = AddSwitchCard(left, "GasStation", "Gas Station", "⛽");
    // The switch passes its new state, but the tab's method is called without it, so the lambda
    // drops the value. The car wash switch below works the same way.
    tab.fuelToggle->onChanged.Connect(&tab, [&tab](bool) { tab.OnPressOpenGasStation(); });
    tab.carwasherToggle = AddSwitchCard(left, "CarWasher", "Car Wash", "🧽");
    tab.carwasherToggle->onChanged.Connect(&tab, [&tab](bool) { tab.OnPressOpenCarWasher(); });
    BuildOrder(page, tab);
    BuildTank(page, tab);
    BuildTankPanel(map, tab);
    pc.pcTabs.at(PcTab::Fuel).storeBtn->Get<Button>()->onClick.Connect(&tab, &FuelTab::Show);
}
