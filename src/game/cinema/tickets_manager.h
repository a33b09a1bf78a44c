#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "game/base/saved_record.h"
#include "game/cinema/cinema_records.h"

class CinemaCustomer;
class Image;
class Text;

/// The seats of one session and the tickets sold for its next screening. Not saved.
struct SetsReservations {
    int sessionId = 0;
    int CatId = 0;
    int movieID = 0;
    int ticketSold = 0;
    int screenId = 0;
    bool isOpenAir = false;
    /// True while free.
    std::map<std::string, bool> seatMap;
};

/// "A1" to "D4": rows A to D of four seats.
constexpr std::array<const char*, 16> kSeatNames{"A1", "A2", "A3", "A4", "B1", "B2", "B3", "B4",
                                                 "C1", "C2", "C3", "C4", "D1", "D2", "D3", "D4"};
int SeatIndex(std::string_view seatName);

/// The seat maps of every session, the counter's list of sessions and its seat panel.
class TicketsManager : public Component {
public:
    static inline Ref<TicketsManager> instance;

    SavedRecord<TicketsManagerSaveableData> ticketsmanagerSaveData{TicketsManagerSaveableData::kFileName};
    /// A session of the counter's list, with a child "Title"; it has a Button.
    Prefab entryPrefab;
    Ref<Object> content;
    std::vector<SetsReservations> reservations;
    int selectedSessionId = 0;
    int selectedMovieId = 0;
    int selectedMovieCat = 0;
    /// The seat chosen on the seat panel.
    std::string selectedMovieName;
    int selectedScreenId = 0;
    /// The paper ticket that flies across the counter.
    Prefab ticketPrefab;
    /// Tickets a screening needs before its projector may start.
    int totalCustomerRequiredToPlayMovie = 1;
    bool isOnCoolDown = false;
    std::string clickSound = "click";

    // The counter's panels.
    Ref<Object> counterSessionsPanel;
    Ref<Object> sessionsSeatsPanel;
    /// The seat panel's heading.
    Ref<Text> MovieNameInSeatBookingScreen;
    /// The words on the seat map's screen, which name the hall or the parking whose seats it shows.
    Ref<Text> seatsScreenName;
    /// The seat and movie that the customer asks for.
    Ref<Text> MovieNameForSeatBookingTrext;
    /// Above them: "The customer asks for", or what the window waits for while nobody is there to be served.
    Ref<Text> customerWishCaption;
    std::vector<Ref<Image>> seatsButtons;

    void OnCreate() override { instance = this; }

    void InitializeTicketsManager();
    bool IsDataInitialized() const { return isDataInitialized; }

    void InitializeMovieSeats(int sessionId, int movieId, int catId, bool isOpenAir);
    void CreateSeatsAvailabilityAtStart();
    SetsReservations* Reservation(int sessionId);
    int GetSessionIndexBySessionId(int sessionId) const;
    int GetTotalTicketSoldAgainstSession(int sessionId) const;
    void RemoveSessionSeatMap(int sessionId);
    void ResetSessionSeats(int sessionId);
    bool IsSeatAvailable(std::string_view seatId, int sessionId) const;
    void ShowSeatLook(int seatIndex, bool available);
    void ChangeButtonBackgroundOfSeatBooked(int seatIndex) { ShowSeatLook(seatIndex, false); }

    void PapulateAvailableMoviesOnUI();
    void OnSelectSession(int cat, int id, int sessionId, int screenId);
    /// The window's own try of the first hall as the player comes to it. Where the customer asks for another, it says
    /// which, rather than that the player chose wrong.
    void TryTheFirstHall();
    bool BookSeat(const std::string& seatId, int sessionId, int movieId, int catId, int seatIndex, int screenId);
    bool OnCustomerAcceptAtCounterByCashier(const std::string& seatId, int sessionId, int screenId,
                                            CinemaCustomer& customer);
    void AniamteSeatButton();
    /// Lights the entry of the session that the customer asks for, so that the player sees which hall to pick.
    void AnimateCustomerHallPrefab(int sessionId);
    void ResetAllSessionsAnimatorAndScale();
    /// Every seat button back to its plain look.
    void ResetSeatButtons();

private:
    /// The session being tried is the window's own first try, not the player's choice.
    bool isWindowsOwnTry = false;

    Routine CoolDownWait();

    bool isDataInitialized = false;
};
