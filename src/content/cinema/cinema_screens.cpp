// The cinema's panels: the ticket counter with its seat map, the cinema's computer with the movie shop and the
// halls' sessions, and the HUD's way into the halls' cameras.

#include "content/cinema/cinema_parts.h"
#include "content/kit/widgets.h"
#include "content/ui/ui_content.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_rect.h"
#include "game/cinema/cinema_counter.h"
#include "game/cinema/cinema_manager.h"
#include "game/cinema/cinema_panels.h"
#include "game/cinema/movies_manager.h"
#include "game/cinema/sessions_manager.h"
#include "game/cinema/tickets_manager.h"
#include "game/ui/cctv_view_panel.h"
#include "game/ui/tabbed_page.h"
#include "game/ui/ui_controller.h"

namespace cinema {
namespace {

// Builds the cinema's panels for a map and ties them to the objects that run them.
// BuildCinemaPanels adds one CinemaPanels to the UIController's object and passes it to the
// builders of the counter and the computer; a third builder makes the camera button. The builders
// create widgets, store references to them in CinemaPanels or the tickets, movies, sessions and
// cinema managers, and connect clicks to methods. The managers and the UIController must already
// exist in the map, since they are looked up and dereferenced at once.
constexpr Color kSeatFree = Color::Hex(0x36a853);
constexpr Color kSeatTaken = Color::Hex(0x6b6f76);
/// Blue, unlike the green of a free seat, the grey of a sold one and the red of a warning.
constexpr Color kSeatChosen = theme::kVideo;
/// The confirm button before a seat is chosen.
constexpr Color kConfirmWaiting = theme::kQuiet;
// Handed to CinemaPanels as selectedMovieBG, against theme::kRow for the rows that are not chosen.
constexpr Color kMovieChosen = Color::Hex(0xf2694f);
/// The hall list and the seat map at the window's left, narrow enough to stand clear of a toast, which grows to 456
/// units in the middle of the narrowest canvas, 1280 wide: four seats to a row just fit.
constexpr float kListWidth = 380;
// Shared by the hall list and the seat map. The seat map sets the need: its grid ends at 92 + 300
// = 392 and its buttons start at 520 - 16 - 52 = 452.
constexpr float kListHeight = 520;
// The position is the category's id: it goes to OnChangeMovieCat and orders moviesCatButtons, so
// an entry put in the middle would shift the ids after it.
constexpr const char* kCategories[] = {"All",    "Animation", "Action",  "Horror",
                                       "Family", "Comedy",    "Fantasy", "Romance"};

// Returns the object it was given, so that a panel can be hidden in the same expression that
// creates it.
Object& Hide(Object& object) {
    object.SetActive(false);
    return object;
}

/// The customer's raised hand at the corner of the seat, or the hall in the list, that they ask for, which the rules
/// show. It is no ring, which would look like the player's choice.
void AddWish(Object& button, const Place& hand) {
    Object& wish = AddRect(button, "Highlight", Place::Fill());
    // Keeps the highlight out of any layout on the button, so that it covers the whole button
    // instead of being arranged as one more item.
    wish.Get<UiRect>()->ignoreLayout = true;
    kit::Icon(wish, "Wish", "🙋", hand);
    kit::Pulses(wish, 0.05f);
    wish.SetActive(false);
}

/// One session of the counter's list: the movie and its hall.
Prefab SessionEntry() {
    // The builder captures nothing, so it can run for a row long after this function has returned.
    // The title starts empty, and its insets clear its neighbours: the icon ends at 10 + 48 = 58,
    // before 70, and the hand takes 10 + 40 = 50 of the 56 at the right.
    return {"SessionEntry", [](Object& entry) {
                kit::AsRect(entry, Place::Sized(0, 64));
                entry.Add<Image>(theme::kRow, Sprite::Rounded(theme::kRadius));
                kit::Pressable(entry);
                kit::Icon(entry, "Icon", "🎬", at::Left(10, 0, 48, 48));
                kit::Readout(entry, "Title", "", Place::Fill({70, 0, 56, 0}), {.align = Anchor::kLeft});
                // Within the row, where the list's edge does not cut it off.
                AddWish(entry, at::Right(10, 0, 40, 40));
            }};
}

// The counter's first step. This card is left active while the seat map, on the same rectangle, is
// built hidden, so the list is the one that starts visible.
Object& BuildSessionList(Object& panel, TicketsManager& tickets, CinemaPanels& panels) {
    Object& card =
        kit::FloatingCard(panel, "CounterSessionsPanel", at::Left(theme::kEdge, 40, kListWidth, kListHeight));
    kit::Label(card, "Heading", "Which hall does the customer want?", Place::Top(60, 8, 16),
               {.size = theme::kHeadingSize, .color = theme::kGold});
    const kit::ScrollParts list = kit::ScrollList(card, "Sessions", Place::Fill({16, 80, 16, 16}), 8);
    // No rows are made here: the manager gets the container and the prefab to fill it with.
    tickets.content = list.content;
    tickets.entryPrefab = SessionEntry();
    tickets.counterSessionsPanel = card;
    return card;
}

// The counter's second step, hidden at first. It takes the same rectangle as the hall list, so the
// two cards must not be active together or one would cover the other.
Object& BuildSeatMap(Object& panel, TicketsManager& tickets, CinemaPanels& panels) {
    Object& card =
        Hide(kit::FloatingCard(panel, "SessionsSeatsPanel", at::Left(theme::kEdge, 40, kListWidth, kListHeight)));
    tickets.MovieNameInSeatBookingScreen = kit::Readout(card, "Heading", "Chose Correct Seat", Place::Top(44, 10, 16),
                                                        {.size = theme::kHeadingSize, .color = theme::kGold});
    // Stands for the picture in front of the seats, so the grid's first row is the one nearest to
    // it. It ends at 62 + 16 = 78, above the grid at 92.
    Object& screenBar = kit::Card(card, "ScreenBar", Place::Top(16, 62, 60), theme::kText, 6);
    tickets.seatsScreenName =
        kit::Readout(screenBar, "Words", "SCREEN", Place::Fill(), {.size = 12, .color = theme::kInk});
    // Four cells of 78 with three gaps of 12 take 348, exactly the card's 380 less 16 at each
    // side, so a wider cell would no longer fit four to a row. Four rows take 4 * 64 + 3 * 12 =
    // 292 of the 300.
    Object& grid = kit::Grid(card, "Seats", Place::Top(300, 92, 16), {78, 64}, 12);
    // One index names the seat, goes to OnSelectSeat and gives the place in seatsButtons, so the
    // three must stay in step. A hall's seat points are 16 as well, filled row by row from the
    // picture: index 5 is B2 there.
    for (int seat = 0; seat < 16; ++seat) {
        Object& cell = AddRect(grid, fmt::format("Seat{}", kSeatNames[seat]), Place::Sized(78, 64));
        Image& look = cell.Add<Image>(kSeatFree, Sprite::Rounded(12));
        kit::Readout(cell, "Label", kSeatNames[seat], Place::Fill(), {.size = 22});
        // The seat is captured by value, because the loop variable is gone when the click comes;
        // the panels are captured by reference and must outlive the button.
        kit::Pressable(cell).onClick.Connect(&panels, [&panels, seat] { panels.OnSelectSeat(seat); });
        // The negative offsets let the hand hang 14 units over the corner, which leaves the seat's
        // name in the middle readable.
        AddWish(cell, at::TopRight(-14, -14, 36, 36));
        // The image is kept rather than the button, since a seat's state is told by its colour.
        tickets.seatsButtons.push_back(look);
    }
    Button& back = kit::TextButton(card, "BackToHalls", "Back", at::BottomLeft(16, 16, 140, 52), theme::kQuiet);
    // Escape is taken by Leave counter on the same panel, so going back one step has a key of its
    // own.
    back.keys = {Key::Backspace};
    back.onClick.Connect(&panels, &CinemaPanels::BackToSessionsScreen);
    Button& confirm =
        kit::TextButton(card, "ConfirmSeat", "Confirm", at::BottomRight(16, 16, 190, 52), kConfirmWaiting);
    // Kept so that the button can change between confirmWaitingColour and confirmReadyColour; it
    // is built in the waiting colour because no seat is chosen yet.
    panels.confirmSeatLook = confirm.Get<Image>();
    kit::BindKey(confirm, Key::Enter);
    confirm.onClick.Connect(&panels, &CinemaPanels::OnConfirmOrderOfMovieTicket);
    tickets.sessionsSeatsPanel = card;
    return card;
}

// Puts both steps, the customer's wish and the two general buttons under one hidden panel, so that
// showing or hiding ticketCounterModePanel handles the whole counter.
void BuildCounterPanel(MapSite& map, CinemaPanels& panels) {
    TicketsManager& tickets = *map.root.GetInChildren<TicketsManager>(Search::All);
    Object& panel = Hide(AddRect(map.panels, "TicketCounterPanel"));
    // Sits on the panel rather than on a card, so it serves the hall list and the seat map alike.
    panel.Add<FreeCursor>();
    panels.ticketCounterModePanel = panel;
    BuildSessionList(panel, tickets, panels);
    BuildSeatMap(panel, tickets, panels);

    // Between the seat map and the buttons, clear of the clock and the voyage's timer.
    Object& wish = kit::FloatingCard(panel, "Wish", at::Bottom(0, 24, 340, 92), theme::kGlass);
    // Two lines of room, for what the window waits for while nobody stands at it.
    tickets.customerWishCaption = kit::Label(wish, "Caption", "The customer asks for", Place::Top(40, 8),
                                             {.size = theme::kSmallSize, .color = theme::kMuted});
    tickets.MovieNameForSeatBookingTrext =
        kit::Readout(wish, "Seat", "", Place::Bottom(40, 12, 12), {.size = theme::kHeadingSize, .color = theme::kGold});

    // A child of the panel, not of a card, so it is offered in both steps. Its right edge is 260
    // from the side, 16 clear of Leave counter, which reaches 24 + 220 = 244.
    Button& decline =
        kit::TextButton(panel, "DeclineCustomer", "Decline", at::BottomRight(260, 24, 200, 56), theme::kDanger);
    decline.onClick.Connect(&panels, &CinemaPanels::OnDeclineCustomerOrder);
    Button& leave = kit::TextButton(panel, "LeaveCounter", "Leave counter", at::BottomRight(24, 24, 220, 56));
    kit::BindKey(leave, Key::Escape);
    leave.onClick.Connect(&panels, &CinemaPanels::OnLeaveCinemaTicketCounter);
}

/// One movie of the shop, two to a row.
Prefab ShopEntry() {
    // The size must match the cells of the grid in BuildMoviesPage. The texts start at 146, past
    // the poster's end at 132, and the level and duration end at 346, just short of the Buy button
    // at 500 - 12 - 140 = 348.
    return {"MovieEntry", [](Object& entry) {
                kit::AsRect(entry, Place::Sized(500, 208));
                entry.Add<Image>(theme::kRow, Sprite::Rounded(theme::kRadius));
                kit::Card(entry, "Poster", at::Left(12, 0, 120, 180), theme::kPaper, 10);
                kit::Icon(entry, "Icon", "🎬", at::Left(24, 0, 96, 96));
                kit::Readout(entry, "Title", "", at::TopLeft(146, 12, 340, 36),
                             {.size = theme::kHeadingSize, .color = theme::kGold, .align = Anchor::kLeft});
                Text& about = kit::Readout(entry, "Description", "", at::TopLeft(146, 50, 340, 68),
                                           {.size = theme::kSmallSize, .align = Anchor::kTopLeft});
                // A description is longer than one line of 340 units, so it breaks within its box
                // of 68 instead of running out of the entry.
                about.wrap = true;
                kit::Readout(entry, "Level", "", at::TopLeft(146, 122, 200, 26),
                             {.size = theme::kSmallSize, .color = theme::kMuted, .align = Anchor::kLeft});
                kit::Readout(entry, "Duration", "", at::TopLeft(146, 148, 200, 26),
                             {.size = theme::kSmallSize, .color = theme::kMuted, .align = Anchor::kLeft});
                kit::PriceButton(entry, "Buy", "$0", at::BottomRight(12, 12, 140, 50));
            }};
}

// Fills the computer's movie shop: category tabs above a scrolling grid, whose entries the
// MoviesManager makes from the prefab.
void BuildMoviesPage(Object& page, CinemaPanels& panels, MoviesManager& movies) {
    Object& categories = kit::Row(page, "Categories", Place::Top(48, 0), 6);
    for (int id = 0; id < int(std::size(kCategories)); ++id) {
        Button& button =
            kit::TabButton(categories, fmt::format("Category{}", id), kCategories[id], Place::Sized(120, 44));
        button.onClick.Connect(&panels, [&panels, id] { panels.OnChangeMovieCat(id); });
        // Pushed in id order, so that moviesCatButtons[id] is the tab that reports that id.
        panels.moviesCatButtons.push_back(button.Get<TabLook>());
    }
    // The page is 1140 - 2 * 24 - 2 * 24 or less wide once the card's insets are taken off, and
    // two entries need 2 * 500 + 12 = 1012. The 60 at the top clears the 48 of the tabs.
    const kit::ScrollParts list = kit::ScrollGrid(page, "Movies", Place::Fill({0, 60, 0, 0}), {500, 208}, 12);
    movies.content = list.content;
    movies.moviePrefab = ShopEntry();
}

/// One owned movie that a screen could show.
Prefab OwnedEntry() {
    return {"OwnedMovie", [](Object& entry) {
                kit::AsRect(entry, Place::Sized(0, 64));
                entry.Add<Image>(theme::kRow, Sprite::Rounded(theme::kRadius));
                kit::Pressable(entry);
                // Covers all but a rim of 3 units of the entry's own image, so recolouring that
                // image shows as a frame round the row. It must be added before the icon and the
                // texts, or it would hide them.
                Object& ground = kit::Card(entry, "Ground", Place::Fill(3), theme::kRow, theme::kRadius - 2);
                ground.Get<UiRect>()->ignoreLayout = true;
                kit::Icon(entry, "Icon", "🎬", at::Left(10, 0, 48, 48));
                kit::Readout(entry, "Title", "", Place::Fill({70, 0, 90, 0}), {.align = Anchor::kLeft});
                kit::Readout(entry, "Copies", "", Place::Right(70, 12), {.color = theme::kGold});
            }};
}

// Lays out the page for assigning movies: screens along the top, owned movies at the left, and the
// selected screen's showing at the right.
void BuildSessionsPage(Object& page, CinemaPanels& panels, SessionsManager& sessions) {
    Object& screens = kit::Row(page, "Screens", Place::Top(48, 0), 6);
    // Runs one past the halls on purpose: id kHalls is the open-air screen, the same index
    // BuildOpenAirScreen gives it. Hall ids count from 0 and labels from 1, so id 0 reads "Hall
    // 1".
    for (int id = 0; id <= kHalls; ++id) {
        const std::string label = id < kHalls ? fmt::format("Hall {}", id + 1) : "Open-Air";
        Button& button =
            kit::TextButton(screens, fmt::format("Screen{}", id), label, Place::Sized(118, 44), theme::kQuiet);
        // Despite its name, SetSessionDate is given the id of a screen here.
        button.onClick.Connect(&sessions, [&sessions, id] { sessions.SetSessionDate(id); });
        sessions.screenButtons.push_back(button.GetObject());
    }
    Object& owned = kit::FloatingCard(page, "Owned", at::TopLeft(0, 60, 460, 480), theme::kWell);
    kit::Label(owned, "Heading", "Your movies", Place::Top(40, 8), {.color = theme::kGold});
    const kit::ScrollParts list = kit::ScrollList(owned, "List", Place::Fill({12, 52, 12, 12}), 8);
    sessions.content = list.content;
    sessions.entryPrefab = OwnedEntry();

    Object& show = kit::FloatingCard(page, "Showing", at::TopRight(0, 60, 560, 480), theme::kWell);
    sessions.screenHeaderTextl = kit::Readout(show, "Header", "SCREEN:1", Place::Top(44, 10),
                                              {.size = theme::kHeadingSize, .color = theme::kGold});
    // Shares its place with the title, 230 from the top, so the manager must show either this or
    // the movie's details.
    sessions.sessionEmptyText = kit::Label(show, "Empty", "No movie on this screen yet: pick one of yours.",
                                           Place::Top(60, 230, 20), {.color = theme::kMuted});
    Object& poster = kit::Card(show, "Poster", at::Top(0, 70, 150, 150), theme::kPaper, 12);
    sessions.moviePic = kit::Icon(poster, "Picture", "🎬", Place::Fill(16));
    sessions.MovieTitle = kit::Readout(show, "Title", "", Place::Top(40, 230, 20), {.size = theme::kHeadingSize});
    sessions.moviePlayDuration = kit::Readout(show, "Duration", "", Place::Top(30, 272, 20), {.color = theme::kMuted});
    sessions.timeRemaningSession =
        kit::Readout(show, "Remaining", "", Place::Top(30, 304, 20), {.color = theme::kMuted});
    // Assign and remove lie on the same spot, so only one may be active at a time. Their clicks go
    // to the panels, while the sessions manager holds the buttons themselves.
    Button& confirm = kit::TextButton(show, "AssignMovie", "Show this movie", at::Bottom(0, 16, 260, 52), theme::kCash);
    confirm.onClick.Connect(&panels, &CinemaPanels::OnConfirmMovieSessionSelect);
    sessions.sessionConfirmButton = confirm.GetObject();
    Button& remove = kit::TextButton(show, "RemoveMovie", "Remove movie", at::Bottom(0, 16, 260, 52), theme::kDanger);
    remove.onClick.Connect(&panels, &CinemaPanels::OnDeleteMovieSessionSelect);
    sessions.deleteButton = remove.GetObject();
}

// Builds the whole computer hidden. The pages are created before they are filled, because the page
// builders take them from pcPages by index.
void BuildComputer(MapSite& map, CinemaPanels& panels) {
    Object& screen = Hide(AddRect(map.computer, "CinemaComputer"));
    screen.Add<FreeCursor>();
    // Added first, so that it is drawn behind the card.
    AddRect(screen, "Backdrop").Add<Image>(theme::kBackdrop);
    Object& card = kit::FloatingCard(screen, "Card", Place::Sized(1140, 700));
    kit::Label(card, "Title", "Cinema computer", Place::Top(52, 10),
               {.size = theme::kTitleSize, .color = theme::kGold});
    kit::CloseButton(card).onClick.Connect(&panels, [&panels] { panels.EnableCanteenPC(false); });
    Object& tabs = kit::Row(card, "Tabs", Place::Top(52, 70, 24), 10, Anchor::kLeft);
    // The position is the id sent on a click. Ids 0 to 2 match the indices of pcPages; id 3 has no
    // page of its own.
    constexpr const char* kTabs[][2] = {{"Shop", "🛒"}, {"Halls", "🎞️"}, {"Movies", "🍿"}, {"Open-Air", "🌅"}};
    for (int id = 0; id < 4; ++id) {
        Button& button =
            kit::TabButton(tabs, fmt::format("Tab{}", kTabs[id][0]), kTabs[id][0], Place::Sized(200, 52), kTabs[id][1]);
        button.onClick.Connect(&panels, [&panels, id] { panels.OnInteractWithTicketCounterPCBtn(id); });
        panels.PcButtons.push_back(button.Get<TabLook>());
    }
    Object& pages = AddRect(card, "Pages", Place::Fill({24, 136, 24, 24}));
    // The open-air tab shows the halls' page, on the open-air screen.
    for (const char* name : {"ShopPage", "SessionsPage", "MoviesPage"}) {
        // Each page starts hidden, so one has to be activated when a tab is opened.
        panels.pcPages.push_back(Hide(AddRect(pages, name)));
    }
    BuildSessionsPage(*panels.pcPages[1], panels, *map.root.GetInChildren<SessionsManager>(Search::All));
    BuildMoviesPage(*panels.pcPages[2], panels, *map.root.GetInChildren<MoviesManager>(Search::All));
    // Despite the name, this is the cinema's computer, the one its close button shuts through
    // EnableCanteenPC(false).
    panels.canteenPcPanel = screen;
}

/// Opens the halls' cameras; it shows while the player is in the bought cinema.
void BuildCctvButton(MapSite& map) {
    // The ship has no car wash, whose dirt key it takes.
    Button& button = kit::HudButton(Dock(map, HudDock::Actions), "CinemaCctvButton", "📹", "Halls", Key::Digit7).button;
    button.GetObject().SetActive(false);
    CctvViewPanel& view = *map.Find<UIController>().cctvView;
    button.onClick.Connect(&view, [&view] {
        // Read at the moment of the click, not when the button is built, so the manager's instance
        // and its data need only exist by then. The tutorial takes the place of the cameras until
        // the flag is set.
        if (!CinemaManager::instance->cinemaData->isCCTVTutorialDisplayed) {
            view.EnableCCTVTutorialPanel(true);
        } else {
            view.OpenCCTVCameraView();
        }
    });
    // The manager gets the hidden button, so that it can switch it on and off.
    map.root.GetInChildren<CinemaManager>(Search::All)->cctvButton = button.GetObject();
}

} // namespace

// The builders' handlers keep a reference to this one CinemaPanels, so it must live as long as the
// widgets do.
void BuildCinemaPanels(MapSite& map) {
    auto& panels = map.Find<UIController>().GetObject().Add<CinemaPanels>();
    panels.selectedMovieBG = kMovieChosen;
    panels.unselectedMovieBG = theme::kRow;
    // The same constants that BuildSeatMap paints with, so a seat that is recoloured and then
    // freed looks as it did at first.
    panels.seatAvailableColour = kSeatFree;
    panels.seatNotAvailableColour = kSeatTaken;
    panels.seatSelectedColour = kSeatChosen;
    panels.confirmReadyColour = theme::kCash;
    panels.confirmWaitingColour = kConfirmWaiting;
    BuildCounterPanel(map, panels);
    BuildComputer(map, panels);
    BuildCctvButton(map);
}

} // namespace cinema
