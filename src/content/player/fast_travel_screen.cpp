/*
 * Builds the fast travel dialog and the list of landing points behind it. DestinationsOf turns the
 * map's plots into named landings with a floor; BuildFastTravel then makes a tab and a page for
 * each floor title, and gives each destination a card on its page and an entry in the manager's
 * list. A card carries only its index in that list, so cards and entries must be added in step.
 * The clicks are passed on to FastTravelUIManager.
 */
#include "content/kit/map_site.h"
#include "content/kit/markers.h"
#include "content/kit/widgets.h"
#include "content/player/builders.h"
#include "game/core/localization.h"
#include "game/core/sound_controller.h"
#include "game/player/fast_travel_manager.h"
#include "game/player/fast_travel_ui_manager.h"

namespace {

// Destinations on higher floors share this page. Page numbers are cast to FastTravelAreaType, so
// the pages must keep the order of its values.
constexpr int kLastPage = int(FastTravelAreaType::SecondFloor);
// The place in the list is the floor, and the number of titles sets the number of pages.
constexpr const char* kMotelPages[] = {"Ground Floor", "First Floor"};
constexpr const char* kShipPages[] = {"Main Deck", "Second Deck", "Upper Decks"};

struct Destination {
    std::string name;
    const char* pictogram;
    Spot landing;
    int floor = 0;
};

struct NamedPlot {
    PlotId id;
    const char* name;
    const char* pictogram;
    /// Where the player lands, from the plot's doorstep.
    Vec3 landing{0, 0, -0.8f};
};

/// Every place that a map has, businesses still closed among them, so that the way to each is known.
constexpr NamedPlot kPlaces[] = {{PlotId::Lobby, "Lobby", "🛎️"},
                                 {PlotId::Supermarket, "Supermarket", "🛒"},
                                 {PlotId::ClothStore, "Clothing Store", "👕"},
                                 {PlotId::Storage, "Storage Room", "📦"},
                                 {PlotId::Cafe, "Cafe", "🍔"},
                                 {PlotId::Laundry, "Laundry", "🧺"},
                                 {PlotId::Gym, "Gym", "🏋️"},
                                 {PlotId::Pool, "Pool", "🏊"},
                                 {PlotId::GasStation, "Gas Station", "⛽"},
                                 // Cars queue at its middle bay: the player lands on the apron between two bays.
                                 {PlotId::CarWash, "Car Wash", "🚿", {3, 0, -0.8f}},
                                 {PlotId::Cinema, "Cinema", "🎬"},
                                 {PlotId::PartyDeck, "Party Deck", "🎉"},
                                 {PlotId::Bridge, "Bridge", "🧭"}};

/// Nothing on the quay is offered, since the ship leaves it behind.
std::vector<Destination> DestinationsOf(const MapSite& map) {
    constexpr Vec3 kStepBack{0, 0, -0.8f};
    std::vector<Destination> destinations;
    for (const NamedPlot& place : kPlaces) {
        // Find gives null for a plot that this map lacks, which is how one list serves both the
        // motel and the ship.
        if (const Plot* plot = map.plots.Find(place.id)) {
            destinations.push_back(
                {place.name, place.pictogram, plot->Doorstep().At(Spot{place.landing}), plot->floor});
        }
    }
    // The bay has no plot to take a floor from, so it keeps the default, floor 0.
    if (!map.isBeach) {
        destinations.push_back({"Delivery Bay", "🚚", map.plots.deliveryDrop.At(Spot{{-4, 0, 0}, 90})});
    }
    for (const Plot& room : map.plots.rooms) {
        // Keeps what follows the word "Room" in the plot's name: "Room7" gives "7", shown as
        // "Cabin 7" on the ship. A name shorter than that word would make substr throw.
        const std::string number = room.name.substr(std::string_view("Room").size());
        destinations.push_back(
            {(map.isBeach ? "Cabin " : "Room ") + number, "🛏️", room.Doorstep().At(Spot{kStepBack}), room.floor});
    }
    return destinations;
}

void AddPage(FastTravelUIManager& screen, Object& tabs, Object& body, std::string_view title) {
    Button& tab = kit::TextButton(tabs, title, title, Place::Sized(200, 46));
    // The floor is taken before the page is added below, so it is the index of that page. Taken
    // afterwards, it would be one too high.
    tab.onClick.Connect(&screen, [&screen, floor = int(screen.floors.size())] {
        PlayClick();
        screen.OnSelectFloor(floor);
    });
    screen.floorButtons.push_back(tab.Get<Image>());
    // Five to a row: the motel's ground floor has seventeen places.
    screen.floors.emplace_back(kit::Grid(body, "Page", Place::Fill(Margins{0, 62, 0, 36}), {152, 76}));
}

void AddDestinationButton(FastTravelUIManager& screen, Object& page, const Destination& destination, int index) {
    Object& card = kit::Card(page, destination.name, Place::Fill(), theme::kRow);
    kit::Icon(card, "Icon", destination.pictogram, at::Top(0, 6, 36, 36));
    kit::Label(card, "Label", destination.name, Place::Bottom(30, 4, 4));
    kit::Pressable(card).onClick.Connect(&screen, [&screen, index] { screen.OnClickFastTravel(index); });
}

} // namespace

void BuildFastTravel(MapSite& map) {
    Object& travel = map.root.AddChild("FastTravel");
    auto& manager = travel.Add<FastTravelManager>();
    auto& screen = travel.Add<FastTravelUIManager>();

    const kit::DialogParts dialog =
        kit::Dialog(map.panels, "FastTravelPanel", "Fast Travel", {860, 560}, {.icon = "🌀"});
    screen.fastTravelPanel = dialog.object;
    dialog.object.Add<ReadingDirection>();
    screen.selectedTabColor = theme::kAccent;
    screen.unselectedTabColor = theme::kQuiet;
    // The margins in AddPage make room for this line, 30 of the 36 below, and for the tabs, 46 of
    // the 62 above. Change them together.
    screen.fareText = kit::Label(dialog.body, "Fare", "", Place::Bottom(30), {.color = theme::kBlitzText});

    Object& tabs = kit::Row(dialog.body, "Floors", Place::Top(46));
    using Titles = std::span<const char* const>;
    // The two title lists differ in length, so both are viewed as spans to give the choice one
    // type.
    for (const char* title : map.isBeach ? Titles(kShipPages) : Titles(kMotelPages)) {
        AddPage(screen, tabs, dialog.body, title);
    }
    for (const Destination& destination : DestinationsOf(map)) {
        const int page = std::min(destination.floor, kLastPage);
        // The size before the push below is the index that the new entry will get: the first card
        // carries 0.
        AddDestinationButton(screen, *screen.floors.at(page), destination, int(manager.allFastTravelAreas.size()));
        manager.allFastTravelAreas.push_back(
            {destination.name, {kit::Point(travel, "AccessPoint", destination.landing)}, FastTravelAreaType(page)});
    }
}
