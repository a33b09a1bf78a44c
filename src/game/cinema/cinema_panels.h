#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/scene/scene.h"

class Image;
class TabLook;

/// The cinema's panels of the HUD: the ticket counter with its seat map, and the cinema's computer. Every button
/// forwards to the cinema, which decides.
class CinemaPanels : public Component {
public:
    static inline Ref<CinemaPanels> instance;

    Ref<Object> ticketCounterModePanel;
    Ref<Object> canteenPcPanel;
    /// 0 the ship's shop, 1 the halls' sessions, 2 the movies, 3 the open-air screen's sessions.
    std::vector<Ref<TabLook>> PcButtons;
    /// What each of those buttons shows.
    std::vector<Ref<Object>> pcPages;
    /// By MovieCategory.
    std::vector<Ref<TabLook>> moviesCatButtons;
    int selectedMovieCatId = -1;
    bool isDeclineBtnClicked = false;
    int previousSelectedSet = -1;
    int currentSelectedSeatIndex = -1;

    Color seatAvailableColour;
    Color seatNotAvailableColour;
    Color seatSelectedColour;
    /// The seat map's confirm button, which looks ready only while a seat is chosen.
    Ref<Image> confirmSeatLook;
    Color confirmReadyColour;
    Color confirmWaitingColour;
    /// The movie picked in the session tab's list, and the others.
    Color selectedMovieBG;
    Color unselectedMovieBG;

    void OnCreate() override { instance = this; }

    void EnableTicketCounterPanel(bool enable);
    void EnableCanteenPC(bool state);
    bool IsCanteenPcOpen() const;
    void OnInteractWithTicketCounterPCBtn(int id);
    void OnChangeMovieCat(int catId);
    void OnConfirmMovieSessionSelect();
    void OnDeleteMovieSessionSelect();
    void OnSelectSeat(int seatId);
    /// No seat is chosen, and none looks chosen: as the seat map opens for a customer, and once they are served.
    void ForgetSeatChoice();
    bool HasSeatChoice() const { return currentSelectedSeatIndex != -1; }
    void OnConfirmOrderOfMovieTicket();
    void BackToSessionsScreen();
    void OnDeclineCustomerOrder();
    void OnLeaveCinemaTicketCounter();

private:
    void ShowPage(int id);
    void ShowConfirmLook();
    void ResetPcButtons();
};
