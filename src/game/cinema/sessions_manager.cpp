/*
 * Decides which movie belongs to which screen: it lists the copies that are still free, takes a
 * pick for the selected screen, and adds or removes the session that records it. Sessions are
 * looked up by screen id, so session id and screen id are the same number here. Control runs from
 * SetSessionDate through OnSelectMovie to OnSessionConfirm, with the selected ids carrying the
 * choice between the calls. A new session also gets a seat map and gives its screen a clip and run
 * time; deleting it removes the seat map.
 */
#include "game/cinema/sessions_manager.h"

#include <set>

#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_rect.h"
#include "game/cinema/cinema_customer.h"
#include "game/cinema/cinema_manager.h"
#include "game/cinema/cinema_panels.h"
#include "game/cinema/cinema_screen.h"
#include "game/cinema/movies_manager.h"
#include "game/cinema/projector.h"
#include "game/cinema/tickets_manager.h"
#include "game/core/game_manager.h"
#include "game/core/localization.h"
#include "game/core/notices.h"
#include "game/core/sound_controller.h"
#include "game/cruise/cruise_manager.h"
#include "game/progression/game_objective_manager.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/ui/ui_controller.h"

namespace {

constexpr float kEntryHeight = 210;
constexpr float kRebuildDelay = 0.2f;
constexpr int kSecondHall = 1;

void Say(std::string_view text) {
    Toast(text);
}

void Show(const Ref<Object>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

// Switches the object that owns the component. A Ref<Object> still goes to the overload above,
// since a non-template function wins an equal match.
template <class T>
void Show(const Ref<T>& part, bool shown) {
    if (part) {
        part->GetObject().SetActive(shown);
    }
}

} // namespace

void SessionsManager::InitializeSessionsData() {
    sessionsSaveableData.Load(this);
    if (List().empty()) {
        // The first hall starts with the first movie.
        List().push_back({0, 0, 0, 0, false});
    }
    // Sessions hold only ids, so each screen gets its clip and run time anew after loading. The
    // movie catalogue has to be loaded by then, or the look-ups yield a null clip and a run time
    // of 0.
    for (const Sessions& session : List()) {
        GiveScreenItsMovie(session);
    }
    isDataInitialized = true;
}

// A session whose id has no screen is passed over here but stays in the list.
void SessionsManager::GiveScreenItsMovie(const Sessions& session) {
    if (CinemaScreen* screen = CinemaManager::instance->Screen(session.screenId)) {
        const MoviesManager& movies = *MoviesManager::instance;
        screen->AssignVideoClipToScreen(movies.GetMovieClip(session.movieCat, session.movieId));
        screen->AssignMoviePlayTime(movies.GetMovieRunTime(session.movieCat, session.movieId));
    }
}

// Asks whether an indoor hall has a movie assigned, not whether one is running; an empty list
// gives false.
bool SessionsManager::isAnyIndoorSessionAvailable() const {
    return std::ranges::any_of(sessionsSaveableData->sessions, [](const Sessions& s) { return !s.isOpenAir; });
}

bool SessionsManager::isAnOutdoorSessionAvailable() const {
    return std::ranges::any_of(sessionsSaveableData->sessions, [](const Sessions& s) { return s.isOpenAir; });
}

// The id is matched against screenId. The pointer leads into the saved list, so it must not be
// used after a session is added or erased.
const Sessions* SessionsManager::Find(int sessionId) const {
    for (const Sessions& session : sessionsSaveableData->sessions) {
        if (session.screenId == sessionId) {
            return &session;
        }
    }
    return nullptr;
}

// A missing session gives -1 because 0 is a real id: the starting session uses category 0 and
// movie 0.
int SessionsManager::GetSessionMovieId(int sessionId) const {
    const Sessions* session = Find(sessionId);
    return session ? session->movieId : -1;
}

int SessionsManager::GetSessionMovieCat(int sessionId) const {
    const Sessions* session = Find(sessionId);
    return session ? session->movieCat : -1;
}

int SessionsManager::GetSessionMovieSlotI(int sessionId) const {
    const Sessions* session = Find(sessionId);
    return session ? session->slotId : -1;
}

// In effect a test: the given id comes back if that screen has exactly this movie, otherwise -1.
int SessionsManager::GetScreenId(int sessionId, int catId, int movieId) const {
    for (const Sessions& session : sessionsSaveableData->sessions) {
        if (session.screenId == sessionId && session.movieCat == catId && session.movieId == movieId) {
            return session.screenId;
        }
    }
    return -1;
}

std::string SessionsManager::GetHallName(int sessionId, int catId, int movieId) const {
    const int screen = GetScreenId(sessionId, catId, movieId);
    // Halls are counted from one for the player: screen 0 is "HALL 1". No match gives an empty
    // name.
    return screen < 0 ? "" : fmt::format("HALL {}", screen + 1);
}

// Each session takes up one copy, so GetMovieCount minus this number is what can still be
// assigned.
int SessionsManager::GetMovieTotalAssignedCount(int catId, int movieId) const {
    return int(std::ranges::count_if(sessionsSaveableData->sessions, [&](const Sessions& session) {
        return session.movieCat == catId && session.movieId == movieId;
    }));
}

// True as soon as the movie is assigned to the screen, even while the projector stands still.
bool SessionsManager::isMovieAlreadyBeingPlayedInScreen(int sessionId, int catId, int movieId) const {
    return GetScreenId(sessionId, catId, movieId) >= 0;
}

void SessionsManager::PapulateAvailableMoviesOnUI() {
    if (!content) {
        return;
    }
    content->DestroyChildren();
    const MoviesManager& movies = *MoviesManager::instance;
    std::set<std::pair<int, int>> listed;
    int entries = 0;
    for (const MovieMetaData& owned : movies.moviesSaveableData->purchasedMovie) {
        // The purchase list has one item per copy; the set lets each movie through once, whatever
        // its number of copies.
        if (!listed.insert({owned.movieCat, owned.movieId}).second) {
            continue;
        }
        const int copies = movies.GetMovieCount(owned.movieCat, owned.movieId);
        const int assigned = GetMovieTotalAssignedCount(owned.movieCat, owned.movieId);
        // With 3 copies and 1 assigned, the entry shows 2. A movie whose copies are all assigned
        // is left out.
        if (assigned >= copies) {
            continue;
        }
        Object& entry = entryPrefab.Spawn(content);
        entry.name = "Movie_" + movies.GetMovieName(owned.movieCat, owned.movieId);
        auto& meta = entry.Add<Moviemetacontainer>();
        meta.movieCat = owned.movieCat;
        meta.movieId = owned.movieId;
        meta.movieName = movies.GetMovieTitle(owned.movieCat, owned.movieId);
        // The entry prefab must have the children Icon, Title and Copies with their components, as
        // they are used without a test.
        entry.Find("Icon")->Get<Image>()->sprite = movies.GetMovieIcon(owned.movieCat, owned.movieId);
        entry.Find("Title")->Get<Text>()->text = meta.movieName;
        entry.Find("Copies")->Get<Text>()->text = std::to_string(copies - assigned);
        // The category and id are copied because owned ends with the loop step; entry refers to
        // the spawned scene object, not to a local.
        entry.Get<Button>()->onClick.Connect(
            this, [this, &entry, cat = owned.movieCat, id = owned.movieId] { OnSelectMovie(entry, cat, id); });
        ++entries;
    }
    if (const Ref<UiRect> rect = content->Get<UiRect>()) {
        // Three entries give 3 * 210 - 10 = 620. The lower bound keeps an empty list at 0 instead
        // of -10.
        rect->place.size.y = std::max(0.0f, kEntryHeight * float(entries) - 10);
    }
}

void SessionsManager::SetSessionDate(int sessionId) {
    CinemaScreen* screen = CinemaManager::instance->Screen(sessionId);
    if (!screen) {
        return;
    }
    isOpenAir = screen->IsOpenAir();
    SoundController::instance->OnPlayInteractionSound(clickSound);
    if (screen->GetCinemaScreenState() == ScreenState::NotPurchased) {
        Say(isOpenAir ? "Open-Air Parking is Locked!" : "Hall is locked!");
        return;
    }
    selectedSessionId = sessionId;
    // Buttons and screens are paired by position: button 0 stands for screen 0.
    for (int i = 0; i < int(screenButtons.size()); ++i) {
        if (const Ref<Image> look = screenButtons[i]->Get<Image>()) {
            look->color =
                i == sessionId ? CinemaPanels::instance->selectedMovieBG : CinemaPanels::instance->unselectedMovieBG;
        }
    }
    screenHeaderTextl->text =
        Translate(isOpenAir ? fmt::format("Open-Air Screen:{}", screen->screenProperties.screenDisplayNumber)
                            : fmt::format("SCREEN:{}", sessionId + 1));
    // Confirming needs a fresh pick; OnSelectMovie brings the button back.
    Show(sessionConfirmButton, false);
    const Sessions* session = Find(sessionId);
    Show(sessionEmptyText, !session);
    Show(deleteButton, bool(session));
    Show(MovieTitle, bool(session));
    Show(moviePic, bool(session));
    Show(timeRemaningSession, bool(session));
    // Cleared before the early return, so that an empty screen does not keep the duration of the
    // one shown before.
    moviePlayDuration->text = "";
    if (!session) {
        return;
    }
    const MoviesManager& movies = *MoviesManager::instance;
    // A session can name a movie that the catalogue lacks; the duration then stays blank.
    if (movies.Find(session->movieCat, session->movieId)) {
        moviePlayDuration->text =
            Translate(fmt::format("{} seconds", int(movies.GetMovieRunTime(session->movieCat, session->movieId))));
        MovieTitle->text = movies.GetMovieTitle(session->movieCat, session->movieId);
        moviePic->sprite = movies.GetMovieIcon(session->movieCat, session->movieId);
    }
    const bool running = screen->GetCinemaScreenState() == ScreenState::PlayingMovie;
    // Rounded up, so 12.2 seconds read as 13 and a running movie with a fraction of a second left
    // still shows 1.
    timeRemaningSession->text =
        Translate(running ? fmt::format("{} seconds of the movie left", int(std::ceil(screen->remaningSessionTime)))
                          : "Movie is not running!");
}

void SessionsManager::OnSelectMovie(Object& entry, int cat, int id) {
    SoundController::instance->OnPlayInteractionSound(clickSound);
    TickTutorialStep("Cinema", "Cinema_TicketCounterPC", "TC_PurchaseSessionBtn");
    // The highlight moves before the tests below, so it follows a refused pick as well.
    for (Object* other : content->Children()) {
        if (const Ref<Image> look = other->Get<Image>()) {
            look->color =
                other == &entry ? CinemaPanels::instance->selectedMovieBG : CinemaPanels::instance->unselectedMovieBG;
        }
    }
    // An occupied screen takes no pick, not even of its own movie; only the message differs.
    if (const Sessions* current = Find(selectedSessionId)) {
        if (current->movieCat != cat || current->movieId != id) {
            Say("Remove the session movie first before assigning a new movie!");
        } else {
            Say("Already playing on this screen!");
        }
        return;
    }
    // Counted again because the list is rebuilt with a delay after a change, so an entry can still
    // be on show when its last copy is taken.
    const int copies = MoviesManager::instance->GetMovieCount(cat, id);
    if (GetMovieTotalAssignedCount(cat, id) >= copies) {
        Say("Already playing on another screen!");
        return;
    }
    // Nothing is saved yet: the pick is only remembered and previewed until OnSessionConfirm.
    selectedCatId = cat;
    selectedMovieId = id;
    MovieTitle->text = ShortTitle(MoviesManager::instance->GetMovieTitle(cat, id));
    moviePic->sprite = MoviesManager::instance->GetMovieIcon(cat, id);
    Show(MovieTitle, true);
    Show(moviePic, true);
    Show(sessionEmptyText, false);
    Show(sessionConfirmButton, true);
}

void SessionsManager::OnSessionConfirm() {
    // A negative category means that nothing is picked. Refusing a screen that already has a
    // session keeps a second one from being added to it.
    if (selectedCatId < 0 || Find(selectedSessionId)) {
        return;
    }
    // The selected id fills both the screen and the slot.
    const Sessions session{selectedSessionId, selectedCatId, selectedMovieId, selectedSessionId, isOpenAir};
    List().push_back(session);
    Show(sessionConfirmButton, false);
    Say("Movie Assigned!");
    GameManager::CallFireBase("movieassignedtoscreen");
    TicketsManager::instance->InitializeMovieSeats(session.screenId, session.movieId, session.movieCat, isOpenAir);
    GiveScreenItsMovie(session);
    // Ids start at 0, so 1 is the second hall, whose assignment is a task of its own.
    if (selectedSessionId == kSecondHall) {
        ReportTask("assignmovie_2");
        GameManager::CallFireBase("movieassign2_task");
    }
    // The pick is used up, so confirming again does nothing until another movie is chosen.
    selectedCatId = selectedMovieId = -1;
    After(kRebuildDelay, [this] { PapulateAvailableMoviesOnUI(); });
    // Redraws the same screen, which now has a session: the empty notice goes and the delete
    // button appears.
    SetSessionDate(selectedSessionId);
    GameTutorialManager::instance->OnSubTaskComplete("Cinema_TicketCounterPC", "TC_SessionConfirmBtn", "Cinema",
                                                     [] { CinemaPanels::instance->EnableCanteenPC(false); });
}

void SessionsManager::OnDeleteSession() {
    const Sessions* session = Find(selectedSessionId);
    CinemaScreen* screen = CinemaManager::instance->Screen(selectedSessionId);
    if (!session || !screen) {
        Say("This Session is empty!");
        return;
    }
    // The refusals run from the projector through sold tickets and active customers to the voyage;
    // the first that applies gives the message and leaves the session untouched.
    if (screen->screenProperties.projector->inUse) {
        Say("This Session is playing, wait for it to finish!");
        return;
    }
    if (TicketsManager::instance->GetTotalTicketSoldAgainstSession(selectedSessionId) > 0) {
        Say("Ticket Sold cannot delete right now!");
        return;
    }
    if (CinemaCustomerManager::Instance->GetTotalActiveCustomersWithThisSession(selectedSessionId) > 0) {
        Say("Serve all customers before removing the movie!");
        return;
    }
    // The purchase leaves the cinema open for good, so only a voyage, when customers come, holds a session.
    if (CruiseManager::instance && CruiseManager::instance->cruiseState == CruiseState::Voyage) {
        Say("Close the cinema before removing movie!");
        return;
    }
    // The copy is needed because session points into the list and is no longer valid after the
    // erase, while the seat map is still to be removed.
    const Sessions removed = *session;
    // Compares addresses, not contents, so exactly the record that was found goes.
    std::erase_if(List(), [&](const Sessions& held) { return &held == session; });
    TicketsManager::instance->RemoveSessionSeatMap(removed.screenId);
    Say("Movie Removed from the Hall!");
    // The freed copy returns to the list of available movies with this rebuild.
    After(kRebuildDelay, [this] { PapulateAvailableMoviesOnUI(); });
    SetSessionDate(selectedSessionId);
    GameManager::CallFireBase("moviesessiondeleted");
}
