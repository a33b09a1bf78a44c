// The ship's cinema, played through the test player's input alone.

#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "content/progression/progression_tables.h"
#include "engine/audio/audio_source.h"
#include "engine/render/video.h"
#include "engine/ui/graphic.h"
#include "game/business/counter_offer.h"
#include "game/cinema/cinema_cctv.h"
#include "game/cinema/cinema_counter.h"
#include "game/cinema/cinema_customer.h"
#include "game/cinema/cinema_manager.h"
#include "game/cinema/cinema_panels.h"
#include "game/cinema/cinema_screen.h"
#include "game/cinema/cinema_staff.h"
#include "game/cinema/movies_manager.h"
#include "game/cinema/projector.h"
#include "game/cinema/sessions_manager.h"
#include "game/cinema/tickets_manager.h"
#include "game/core/game_controller.h"
#include "game/core/notices.h"
#include "game/cruise/cruise_manager.h"
#include "game/motel/room.h"
#include "game/player/fast_travel_manager.h"
#include "game/progression/game_objective_manager.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/progression/tutorial_guide.h"
#include "game/progression/tutorial_types.h"
#include "game/retail/store_records.h"
#include "game/staff/employee_manager.h"
#include "support/belongings.h"
#include "support/errands.h"
#include "support/grown_game.h"
#include "support/novice.h"
#include "support/story.h"
#include "support/stranger.h"

namespace {

constexpr int kCinemaPrice = 4000;
constexpr int kRocketPupPrice = 320;
constexpr int kHalls = 7;

/// A well-off player in port, with passengers in three cabins, a stocked supermarket and every task of the voyage done
/// but its start.
PreparedSave ReadyToSail() {
    PreparedSave save = PreparedSave::Named("beach_after_tutorial");
    save.Edit<GameData>(GameData::kRecordName, [](GameData& data) {
        data.playerCash = 20000;
        data.playerLevel = 8;
        data.motelCustomerServed = 3;
    });
    // The cinema's own lessons are still to come.
    save.Edit<TutorialSavable>(TutorialSavable::kFileName, [](TutorialSavable& tutorial) {
        std::erase_if(tutorial.areas, [](const TutorialSavableArea& area) { return area.areaId == "Cinema"; });
    });
    for (int room = 0; room < 3; ++room) {
        save.Edit<RoomSaveable>(RoomSaveable::FileName(room), [room](RoomSaveable& data) {
            data.isRoomPurchased = data.isRoomReady = data.roomReadyOnce = data.isRoomOccupied = true;
            data.roomStatus = RoomStatus::Occopied;
            data.customerIndex = data.vehicleIndex = data.parkingIndex = room;
            data.remOccupiedTime = 5000;
        });
    }
    save.Edit<SuperStoreSavableData>(SuperStoreSavableData::kFileName, [](SuperStoreSavableData& store) {
        store.isStorePurchased = true;
        for (int slot = 0; slot < 8; ++slot) {
            store.placedItems.push_back(std::make_shared<SuperStoreItems>(SuperStoreItems{3, 1, 0, 0, 0, slot, 2}));
        }
    });
    // The last voyage of the list is the longest.
    save.Edit<ObjectivesSavableData>("ObjectivesData", [](ObjectivesSavableData& data) {
        const std::vector<GameObjective> objectives = LoadObjectives(true);
        const GameObjective& last = objectives.at(objectives.size() - 2);
        for (const GameObjective& objective : objectives) {
            if (objective.objectiveId == last.objectiveId) {
                break;
            }
            data.completedObjectiveIds.push_back({objective.objectiveId});
        }
        data.currentObjectiveId = last.objectiveId;
        for (const ObjectiveTask& task : last.objectiveTasks) {
            const bool isDone = task.taskId != kStartVoyageTask;
            data.currentObjectiveTasks.push_back({task.taskId, isDone ? task.requiredAmount : 0, isDone});
        }
    });
    return save;
}

/// At sea with a bought cinema whose lessons are done, and a cashier at this counter for good.
PreparedSave CinemaAtSea(float voyageSeconds = 900, int cashierAt = 0) {
    PreparedSave save = PreparedSave::Named("beach_after_tutorial");
    save.Set(GameData::kRecordName, "playerLevel", 8).Set(GameData::kRecordName, "playerCash", 20000);
    save.Edit<CinemaSaveableData>(CinemaSaveableData::kFileName, [](CinemaSaveableData& cinema) {
        cinema.isCinemaPurchased = cinema.openStatus = true;
        cinema.projectorPlayInstructionisDisplayed = true;
    });
    save.Edit<TutorialSavable>(TutorialSavable::kFileName, [](TutorialSavable& tutorial) {
        tutorial.areas.push_back({.areaId = "Cinema", .isTutorialCompleted = true});
    });
    save.Edit<CruiseSavableData>("_CruiseData", [voyageSeconds](CruiseSavableData& cruise) {
        cruise.cruiseState = CruiseState::Voyage;
        cruise.remainingSeconds = voyageSeconds;
        cruise.voyageStartState = 1;
    });
    EmployForGood(save, EmployeeType::CinemaCashier, cashierAt);
    return save;
}

CinemaScreen& Hall(int index) {
    return *CinemaManager::instance->availableScreens.at(index);
}

CinemaCounter& Counter() {
    return *CinemaCounterManager::Instance->cinemaCounters.at(0);
}

/// The customer at the window, once it has said what it wants.
Ref<CinemaCustomer> Waiting() {
    const Ref<CinemaCustomer> customer = Counter().customer;
    return customer && customer->customerStatus == CinemaCustomerStatus::AtCounter ? customer : nullptr;
}

/// A picture from a camera of the story's own. Screens paint their movie only once they are seen, so it looks twice.
void Photograph(Player& player, std::string_view name, Vec3 eye, Vec3 lookAt) {
    player.PictureFrom(name, eye, lookAt).Frames(2).PictureFrom(name, eye, lookAt);
}

std::string HallPath(int index) {
    return "Cinema/Hall" + std::to_string(index + 1);
}

/// At the cinema's computer, Halls: shows an owned copy of Rocket Pup in this hall.
void ShowRocketPup(Player& player, int hall) {
    if (!player.Sees("CinemaComputer/Card")) {
        player.WalkTo("Cinema/CinemaComputer").Click().WaitToSee("CinemaComputer/Card", 3);
    }
    player.Press("TabHalls").Press("Screen" + std::to_string(hall)).Press("Movie_RocketPup").Wait(0.3f);
    if (hall == 1) {
        player.Picture("cinema_computer_halls");
    }
    player.Press("AssignMovie");
    EXPECT_EQ(SessionsManager::instance->GetSessionMovieId(hall), 1) << "hall " << hall + 1;
}

/// Buys the cinema, which comes with all its halls, and Rocket Pup at the computer for each of halls 2 to 7.
void OpenTheCinema(Player& player) {
    const int cash = Cash();
    const int xp = Record().mapXP;
    player.WalkTo("Cinema/LockBoard").Click();
    ASSERT_TRUE(CinemaManager::instance->IsPurchased());
    EXPECT_EQ(Cash(), cash - kCinemaPrice);
    EXPECT_EQ(Record().mapXP, xp + kCinemaPrice / 2);
    for (const Ref<CinemaScreen>& screen : CinemaManager::instance->availableScreens) {
        EXPECT_EQ(screen->GetCinemaScreenState(), ScreenState::Purchased) << "screen " << screen->Index();
    }
    // Buying it offers the cinema's lessons.
    std::string area, task, step;
    player.WaitUntil(
        "the cinema's first lesson",
        [&] { return GameTutorialManager::instance->TryGetCurrentTutorialState(area, task, step) && area == "Cinema"; },
        5);
    EXPECT_EQ(step, "TC_MoveToTicketCounter");

    player.WalkTo("Cinema/CinemaComputer").Click().WaitToSee("CinemaComputer/Card", 3).Wait(0.5f);
    player.Picture("cinema_computer_movies");
    for (int hall = 1; hall < kHalls; ++hall) {
        player.Press("Movie_RocketPup/Buy");
        EXPECT_EQ(player.Toast(), "Movie Purchased!");
    }
    EXPECT_EQ(Cash(), cash - kCinemaPrice - (kHalls - 1) * kRocketPupPrice);
    for (int hall = 1; hall < kHalls; ++hall) {
        ShowRocketPup(player, hall);
    }
    EXPECT_TRUE(SessionsManager::instance->IsSessionAssignedToScreen(0)) << "hall 1 comes with the first movie";
    if (player.Sees("CinemaComputer/Card")) {
        player.Press("CinemaComputer/Card/Close");
    }
}

/// What the cinema's card on the computer's home page says of it.
std::string CinemaCard(Player& player) {
    // It is the last card, further down the page.
    player.Tap(Key::Tab).Press("Computer/TabHome").Press("Home/CinemaCard/CinemaState").Wait(0.3f);
    player.Picture("cinema_home_card");
    EXPECT_TRUE(player.Sees("Home/CinemaCard/Picture"));
    const std::string state = player.TextOf("Home/CinemaCard/CinemaState");
    player.Press("Computer/CloseComputer");
    return state;
}

void StartVoyage(Player& player) {
    player.Tap(Key::N).Wait(1).Press("StartVoyage");
    ASSERT_EQ(CruiseManager::instance->cruiseState, CruiseState::Voyage);
    player.Wait(1);
}

/// Sells the waiting customer its ticket at counter 0 and answers the hall it bought for.
int SellTicket(Player& player, const std::string& picture = {}) {
    player.WaitUntil(
        "a customer at the ticket window", [] { return bool(Waiting()); }, 120);
    if (!Counter().IsPlayerHere()) {
        player.WalkTo("Cinema/TicketCounter").Click().WaitToSee("TicketCounterPanel", 4).Wait(0.3f);
    }
    const CinemaCustomer& customer = *Waiting();
    const int hall = customer.sessionId;
    const std::string seat = customer._seatId;
    // Under the order that the customer asks for, the window's screen says the player's next step to the ticket.
    const Text& step = *Counter().ticketStep;
    if (!player.Sees("SessionsSeatsPanel")) {
        if (!picture.empty()) {
            EXPECT_EQ(step.text, "Pick the hall, then the seat");
        }
        player.Wait(1.1f).Press("Session" + std::to_string(hall));
    }
    const Image& look = *TicketsManager::instance->seatsButtons.at(customer._seatIndex);
    const CinemaPanels& panels = *CinemaPanels::instance;
    if (!picture.empty()) {
        // The seat asked for bears the customer's raised hand, with no ring round it, and keeps the look of a free
        // seat until it is chosen; until then the confirm button does not look ready either.
        EXPECT_TRUE(player.Sees("Seat" + seat + "/Highlight/Wish"));
        EXPECT_FALSE(player.Find("Seat" + seat + "/Highlight").Get<Image>()) << "a ring looks like a choice";
        EXPECT_EQ(look.color, panels.seatAvailableColour);
        EXPECT_EQ(panels.confirmSeatLook->color, panels.confirmWaitingColour);
        EXPECT_EQ(step.text, "Pick the seat, then Confirm");
        player.Wait(0.3f).Picture(picture + "_asked");
        player.Press("ConfirmSeat");
        EXPECT_EQ(player.Toast(), "Select your seat first!");
    }
    player.Press("Seat" + seat);
    if (!picture.empty()) {
        EXPECT_EQ(look.color, panels.seatSelectedColour);
        EXPECT_GT(look.color.b, look.color.r) << "a chosen seat is blue, not the red of a warning";
        EXPECT_EQ(panels.confirmSeatLook->color, panels.confirmReadyColour);
        EXPECT_EQ(step.text, "Confirm to sell the ticket");
        player.Wait(0.3f).Picture(picture);
    }
    player.Press("ConfirmSeat");
    EXPECT_EQ(player.Toast(), "Seat confirmed!");
    return hall;
}

/// Hires the first candidate of a department for cash, at the computer.
void Hire(Player& player, EmployeeType kind) {
    player.Tap(Key::Tab).Press("Computer/TabManagement").Press("HiringTab");
    player.Press(fmt::format("{}Dept", ToString(kind))).Press("Candidate0/Hire").Press("HiringConfirm/Confirm");
    player.Press("HiringResponse/Close").Press("CloseComputer");
    ASSERT_TRUE(EmployeeManager::Instance->IsAnyEmployeeExist(kind)) << ToString(kind);
}

bool AnyHall(ScreenState state) {
    return std::ranges::any_of(CinemaManager::instance->availableScreens, [state](const Ref<CinemaScreen>& hall) {
        return hall->GetCinemaScreenState() == state;
    });
}

int TicketsSold() {
    int sold = 0;
    for (const SetsReservations& seats : TicketsManager::instance->reservations) {
        sold += seats.ticketSold;
    }
    return sold;
}

} // namespace

TEST(PlayCinema, AMovieIsBoughtShownToATicketHolderAndItsHallCleaned) {
    Player player = Begin(ReadyToSail());
    // The computer's home page has a card for the cinema, as for every business, though no switch: the voyages open
    // and close it.
    EXPECT_EQ(CinemaCard(player), "Not bought");
    OpenTheCinema(player);
    EXPECT_EQ(CinemaCard(player), "Opens at sea");
    StartVoyage(player);
    EXPECT_EQ(CinemaCard(player), "Open");

    // The first ticket of the first hall sends the player to its projector; one for any other hall does not.
    int hall = -1;
    while (hall != 0) {
        const int cash = Cash();
        const int xp = Record().mapXP;
        hall = SellTicket(player, hall < 0 ? "cinema_counter_seat" : "");
        const int price = hall == 0 ? 15 : kRocketPupPrice / 32;
        player.Wait(1.2f);
        EXPECT_EQ(Cash(), cash + price);
        EXPECT_EQ(Record().mapXP, xp + 10);
    }
    player.WaitUntil(
        "the counter's view to give way", [] { return !Counter().IsPlayerHere(); }, 4);
    EXPECT_TRUE(CinemaCounterManager::Instance->LeftToPlayMovie);
    player.WalkTo("Cinema/TicketCounter").Click();
    EXPECT_EQ(player.Toast(), "Please Play Movie First!");

    const int xp = Record().mapXP;
    player.WalkTo(HallPath(0) + "/Projector").Click();
    EXPECT_EQ(Record().mapXP, xp + 15);
    ASSERT_EQ(Hall(0).GetCinemaScreenState(), ScreenState::PlayingMovie);
    const Ref<VideoPlayer> video = Hall(0).screenProperties.projectorScreen->Get<VideoPlayer>();
    ASSERT_TRUE(video);
    EXPECT_TRUE(video->IsPlaying());
    player.WaitUntil(
        "the customer in its seat",
        [] {
            return !Hall(0).customersList.empty() &&
                   Hall(0).customersList.front()->customerStatus == CinemaCustomerStatus::WatchingMovie;
        },
        30);
    player.Wait(2);
    Photograph(player, "cinema_hall_watching", {12, 26.7f, -3.6f}, {12, 26.6f, -12.5f});
    EXPECT_TRUE(Hall(0).screenProperties.projectorScreen->Get<AudioSource>()->IsPlaying());

    player.WaitUntil(
        "the movie's end", [] { return Hall(0).GetCinemaScreenState() == ScreenState::Dirty; }, 60);
    EXPECT_FALSE(Hall(0).IsShowingVideo());
    player.Wait(1);
    Photograph(player, "cinema_hall_dirty", {12, 26.7f, -3.6f}, {12, 25.2f, -10});
    const int beforeCleaning = Record().mapXP;
    for (Object* piece : Hall(0).screenProperties.trashParent->Children()) {
        player.WalkTo(*piece).Click().Wait(0.8f);
    }
    EXPECT_EQ(Hall(0).GetCinemaScreenState(), ScreenState::Purchased);
    EXPECT_EQ(Record().mapXP, beforeCleaning + 4);
    EXPECT_TRUE(IsTutorialDone("Cinema"));

    // With a cashier, a projectionist and a cleaner the cinema runs by itself.
    Hire(player, EmployeeType::CinemaCashier);
    Hire(player, EmployeeType::Projectionist);
    Hire(player, EmployeeType::CinemahallCleaner);
    player.WalkTo("Cinema/CinemaComputer", 4);
    const int served = CinemaManager::instance->cinemaData->totalCustomers;
    player.WaitUntil(
        "the cashier to sell a ticket",
        [served] { return CinemaManager::instance->cinemaData->totalCustomers > served; }, 90);
    player.WaitUntil(
        "the projectionist to start a movie", [] { return AnyHall(ScreenState::PlayingMovie); }, 90);
    player.Picture("cinema_staff_at_work");

    // A restart during the movie keeps the sold seats, and the hall plays to the end of its run.
    const int sold = TicketsSold();
    player.Restart();
    EXPECT_EQ(TicketsSold(), sold);
    const std::vector<Ref<CinemaScreen>>& screens = CinemaManager::instance->availableScreens;
    const auto playing = std::ranges::find_if(screens, [](const Ref<CinemaScreen>& screen) {
        return screen->GetCinemaScreenState() == ScreenState::PlayingMovie;
    });
    ASSERT_NE(playing, screens.end());
    const int playingHall = (*playing)->Index();
    player.WaitUntil(
        "the movie's end after the restart",
        [playingHall] { return Hall(playingHall).GetCinemaScreenState() != ScreenState::PlayingMovie; }, 120);
    player.WaitUntil(
        "the cleaner to ready the hall",
        [playingHall] { return Hall(playingHall).GetCinemaScreenState() != ScreenState::Dirty; }, 120);

    // In port, hall 2 gets another movie.
    player.WaitUntil(
        "the ship in port", [] { return !CruiseManager::IsOnVoyage(); }, 600);
    // With every hall selling, the last of them may start its movie only as the ship comes in.
    player.WaitUntil(
        "the last ticket holders gone", [] { return CinemaCustomerManager::Instance->activeCustomers.empty(); }, 300);
    Novice(player).Settle();
    player.WalkTo("Cinema/CinemaComputer").Click().WaitToSee("CinemaComputer/Card", 3);
    player.Press("Movie_DesertChase/Buy").Press("TabHalls").Press("Screen1").Press("RemoveMovie");
    EXPECT_EQ(player.Toast(), "Movie Removed from the Hall!");
    player.Press("Movie_DesertChase").Press("AssignMovie");
    EXPECT_EQ(SessionsManager::instance->GetSessionMovieId(1), 2);
    player.Picture("cinema_computer_replaced");
}

TEST(PlayCinema, AFullHallWatchesItsMovieAndTheCamerasShowIt) {
    Player player = Begin(CinemaAtSea());
    // The cashier sells; nobody starts the projector, so the audience gathers.
    player.WaitUntil(
        "a dozen in hall 1", [] { return Hall(0).customersList.size() >= 12; }, 400);
    player.WaitUntil(
        "all of them seated",
        [] {
            return std::ranges::all_of(Hall(0).customersList, [](const Ref<CinemaCustomer>& customer) {
                return customer->customerStatus == CinemaCustomerStatus::WatchingMovie;
            });
        },
        60);
    // In the foyer, the line names the hall whose audience waits for its projector.
    player.WalkTo("Cinema/CinemaComputer").Wait(0.6f);
    EXPECT_EQ(Stranger::AreaLine(), "Customers are waiting in Hall 1");
    player.WalkTo(HallPath(0) + "/Projector").Click();
    ASSERT_EQ(Hall(0).GetCinemaScreenState(), ScreenState::PlayingMovie);
    player.Wait(3);
    Photograph(player, "cinema_full_hall", {12, 26.9f, -3.5f}, {12, 26.3f, -12.5f});

    Photograph(player, "cinema_foyer", {9, 26.7f, 1.5f}, {12.5f, 25.6f, 11});
    player.Press("CinemaCctvButton").Press("CctvTutorialPanel/Next").Wait(1).Picture("cinema_cctv_hall1");
    player.Press("Screen7");
    EXPECT_EQ(CCTVManager::instance->currentOpendCCTVCameraId, 7);
    player.Press("Screen1").Wait(1).Picture("cinema_cctv_hall2");
    player.Tap(Key::Escape);
    EXPECT_FALSE(player.Sees("CctvViewPanel"));
    EXPECT_TRUE(CinemaManager::instance->cinemaData->isCCTVTutorialDisplayed);

    // Away in the supermarket, the player hears nothing of the hall's end and its cleaning.
    player.Tap(Key::M).Wait(0.4f).PressText("Main Deck").Press("FastTravelPanel/Supermarket").Wait(1.5f);
    ASSERT_FALSE(CinemaManager::instance->IsPlayerAround());
    bool isTold = false;
    const auto hears = [&] {
        isTold = isTold || player.Reads("Movie Completed") || player.Reads("Needs to be cleaned");
    };
    player.WaitUntil(
        "the movie's end",
        [&] {
            hears();
            return Hall(0).GetCinemaScreenState() == ScreenState::Dirty;
        },
        120);
    for (int second = 0; second < 5; ++second) {
        player.Wait(1);
        hears();
    }
    EXPECT_FALSE(isTold) << "news of a hall is for a player in the cinema";
}

TEST(PlayCinema, ABrokenProjectorIsMendedWithFiveHitsAndAPirateCameraCollected) {
    PreparedSave save = CinemaAtSea();
    save.Edit<CinemaScreenSaveable>(CinemaScreenSaveable::FileName(0),
                                    [](CinemaScreenSaveable& hall) { hall.projectorHealth = 0; });
    Player player = Begin(save);
    ASSERT_TRUE(player.Sees(HallPath(0) + "/BrokenProjector"));
    EXPECT_FALSE(player.Sees(HallPath(0) + "/Projector"));
    player.WalkTo(HallPath(0) + "/BrokenProjector").Picture("cinema_broken_projector");
    const int xp = Record().mapXP;
    for (int hit = 0; hit < 5; ++hit) {
        // A second blow within the second after one does nothing.
        player.AimAt(HallPath(0) + "/BrokenProjector").Click().Wait(0.3f);
        if (hit < 4) {
            player.Click();
        }
        player.Wait(0.8f);
    }
    EXPECT_FALSE(player.Sees(HallPath(0) + "/BrokenProjector"));
    EXPECT_TRUE(player.Sees(HallPath(0) + "/Projector"));
    EXPECT_EQ(Hall(0).cinemaScreenSaveable->projectorHealth, 5);
    EXPECT_EQ(Record().mapXP, xp + 5);

    player.WalkTo(player.Find(HallPath(2) + "/PirateCamera").Position(), 0.3f).Wait(0.5f);
    EXPECT_EQ(Record().mapXP, xp + 9);
    EXPECT_FALSE(player.Sees(HallPath(2) + "/PirateCamera"));
}

TEST(PlayCinema, AShipSavedWithHallsRopedOffOpensThemAndKeepsItsBoughtSecondCounter) {
    // An earlier build roped off halls 2 to 7 of a new ship's cinema and sold them at their doors, and the second
    // counter at its board, and its lessons ended by buying hall 2. This ship had done every lesson but that one,
    // bought hall 2 all the same, showed a movie there, and bought the counter with a cashier.
    PreparedSave save = CinemaAtSea(900, 1);
    save.Edit<TutorialSavable>(TutorialSavable::kFileName, [](TutorialSavable& tutorial) {
        std::erase_if(tutorial.areas, [](const TutorialSavableArea& area) { return area.areaId == "Cinema"; });
        tutorial.areas.push_back({.areaId = "Cinema",
                                  .canShowAreaTutorial = true,
                                  .taskIds = {"Cinema_TicketCounterPC", "Cinema_TicketCashCounter"}});
    });
    for (int hall = 2; hall < kHalls; ++hall) {
        save.Set(CinemaScreenSaveable::FileName(hall), "screenState", int(ScreenState::NotPurchased));
    }
    save.Set(CinemaScreenSaveable::FileName(1), "screenState", int(ScreenState::Purchased));
    save.Edit<MoviesSaveableData>(MoviesSaveableData::kFileName, [](MoviesSaveableData& movies) {
        movies.purchasedMovie = {{0, 0}, {0, 1}};
    });
    save.Edit<SessionsSaveableData>(SessionsSaveableData::kFileName, [](SessionsSaveableData& sessions) {
        sessions.sessions = {{0, 0, 0, 0, false}, {1, 0, 1, 1, false}};
    });
    save.Edit<CinemaCounterManagerSaveableData>(CinemaCounterManagerSaveableData::kFileName,
                                                [](CinemaCounterManagerSaveableData& counters) {
                                                    counters.unlockedCountersIds = {0, 1};
                                                });
    Player player = Begin(save);
    EXPECT_TRUE(IsTutorialDone("Cinema")) << "no lesson waits for a hall to be bought";
    for (int restart = 0; restart < 2; ++restart) {
        for (const Ref<CinemaScreen>& screen : CinemaManager::instance->availableScreens) {
            EXPECT_EQ(screen->GetCinemaScreenState(), ScreenState::Purchased) << "screen " << screen->Index();
        }
        EXPECT_EQ(SessionsManager::instance->GetSessionMovieId(1), 1) << "hall 2 keeps its movie";
        CinemaCounterManager& counters = *CinemaCounterManager::Instance;
        ASSERT_TRUE(counters.IsTicketCounterUnlocked(1));
        EXPECT_FALSE(player.Sees("Cinema/TicketCounter2/Lock"));
        // Nobody sells at the first counter, so its line fills and the next customers go to the second.
        player.WaitUntil(
            "a ticket sold at the second counter",
            [] {
                return std::ranges::any_of(
                    CinemaCustomerManager::Instance->activeCustomers, [](const Ref<CinemaCustomer>& customer) {
                        return customer && customer->availableCounter.first == 1 && customer->servedAtCounter == 2;
                    });
            },
            240);
        if (restart == 0) {
            const Object& desk = player.Find("Cinema/TicketCounter2");
            Photograph(player, "cinema_second_counter_staffed", desk.ToWorld({-1.2f, 1.8f, 3.0f}),
                       desk.ToWorld({0, 1, 0}));
            player.Restart();
        }
    }
}

// A player who comes to the window along its queue reaches it past the customers who stand there.
TEST(PlayCinema, TheWindowOpensFromWhereItsQueueStands) {
    Player player = Begin(CinemaAtSea());
    const CinemaCounter& counter = Counter();
    player.WaitUntil(
        "a customer at the window", [] { return bool(Waiting()); }, 120);
    const Vec3 window = counter.CounterQueue.at(0).queuePoint->Position();
    const Vec3 alongTheQueue = Normalized(window - counter.GetObject().Position());
    player.WalkTo(window + 1.7f * alongTheQueue).AimAt(window + Vec3(0, 1.3f, 0)).Wait(0.3f);
    ASSERT_TRUE(player.Aimed() && player.Aimed()->Get<CinemaCustomer>()) << "a customer stands in the way";
    // With its cashier at work, the window offers to take it over.
    EXPECT_TRUE(
        player.Reads(IsAtItsCounter(counter.cashier.Get()) ? "Tap To Take Over From The Cashier!" : "Cinema Counter"));
    player.Picture("cinema_window_past_its_queue").Click().WaitToSee("TicketCounterPanel", 4);
}

// The cashier behind the glass stands for the window: aimed at, it offers the take-over, which a tap makes.
TEST(PlayCinema, TheCashierAtTheWindowOffersItAndATapTakesItOver) {
    Player player = Begin(CinemaAtSea());
    CinemaCounter& counter = Counter();
    player.WaitUntil(
        "the cashier at the window", [&] { return IsAtItsCounter(counter.cashier.Get()); }, 120);
    const Vec3 window = counter.CounterQueue.at(0).queuePoint->Position();
    player.WalkTo(window + Vec3(0.8f, 0, 0)).AimAt(counter.cashier->GetObject().Position() + Vec3(0, 1.55f, 0));
    // From the queue's side the glass of the window stands before the cashier, and says the same.
    ASSERT_TRUE(player.Aimed() && (player.Aimed()->IsWithin(counter.cashier->GetObject()) ||
                                   player.Aimed()->IsWithin(counter.GetObject())));
    EXPECT_TRUE(player.Reads("Tap To Take Over From The Cashier!")) << "where the cashier's name was all that showed";
    player.Picture("cinema_cashier_offers_the_window").Click().WaitToSee("TicketCounterPanel", 4);
    const Employeestate state = counter.cashier->employeestate;
    EXPECT_TRUE(state == Employeestate::MovingToRestingPlace || state == Employeestate::Rest);
    player.Press("LeaveCounter").Wait(1.5f);
}

// A new player comes in at the cinema's door, follows the arrow to the window and stands by its queue: whatever of the
// window is before them, its glass from edge to edge, the sign over it, the booth's front or the cashier behind it,
// offers the take-over, and a tap on the glass takes it.
TEST(PlayCinema, ANewPlayerByTheQueueFindsTheTakeOverOnWhateverOfTheWindowIsBeforeThem) {
    Player player = Begin(CinemaAtSea());
    CinemaCounter& counter = Counter();
    player.WalkTo(player.Find("Cinema/Door").Position());
    player.WaitUntil(
        "the cashier at the window", [&] { return IsAtItsCounter(counter.cashier.Get()) && bool(Waiting()); }, 120);
    player.Wait(1);
    const TutorialGuide& guide = *GameTutorialManager::instance->guide;
    EXPECT_EQ(guide.PointedObject(), Ref<Object>(&counter.GetObject())) << "the arrow leads to the window";

    const Object& desk = counter.GetObject();
    const Vec3 front = Normalized(counter.CounterQueue.at(0).queuePoint->Position() - desk.Position());
    const Vec3 side = Cross(kUp, front);
    // Beside the head of the queue, on the side that the player comes from.
    const float doorSide = Dot(player.Find("Cinema/Door").Position() - desk.Position(), side) > 0 ? 1.f : -1.f;
    player.WalkTo(desk.Position() + 2.1f * front + 1.3f * doorSide * side);
    const Vec3 glass = desk.Position() + 0.3f * front;
    const std::pair<const char*, Vec3> before[] = {
        {"the middle of the glass", glass + Vec3(0, 1.55f, 0)},
        {"the glass's near edge", glass + Vec3(0, 1.4f, 0) + 1.05f * doorSide * side},
        {"the glass's far edge", glass + Vec3(0, 1.7f, 0) - 1.05f * doorSide * side},
        {"the sign over the window", glass + Vec3(0, 2.3f, 0)},
        {"the booth's front", desk.Position() + 0.45f * front + Vec3(0, 0.6f, 0)},
        {"the cashier", counter.cashier->GetObject().Position() + Vec3(0, 1.55f, 0)},
    };
    for (const auto& [what, point] : before) {
        player.AimAt(point).Wait(0.3f);
        EXPECT_TRUE(player.Aimed()) << what << " is aimed through";
        EXPECT_TRUE(player.Reads("Tap To Take Over From The Cashier!")) << what;
    }
    player.AimAt(before[0].second).Wait(0.3f).Picture("cinema_window_glass_offers_the_take_over");
    player.Click().WaitToSee("TicketCounterPanel", 4);
    player.Press("LeaveCounter").Wait(1.5f);
}

TEST(PlayCinema, ThePlayerTakesOverTheWindowFromItsCashierAndIsToldWhatItWaitsFor) {
    Player player = Begin(CinemaAtSea());
    CinemaCounter& counter = Counter();
    TicketsManager& tickets = *TicketsManager::instance;
    player.WalkTo("Cinema/TicketCounter");
    // Just as the cashier sells a ticket, the player comes to serve.
    player.WaitUntil(
        "the cashier to sell a ticket", [&] { return counter.servingDealyCheck && counter.isCashierSale; }, 120);
    const Ref<CinemaCustomer> soldByTheCashier = counter.customer;
    player.ClickOn("Cinema/TicketCounter").WaitToSee("TicketCounterPanel", 4);
    const Ref<TicketcounterCashier> cashier = counter.cashier;
    ASSERT_TRUE(cashier);
    EXPECT_TRUE(cashier->employeestate == Employeestate::MovingToRestingPlace ||
                cashier->employeestate == Employeestate::Rest);
    // Until the next customer stands at the window, the panel and any press say what is happening.
    if (!counter.CustomerToServe()) {
        EXPECT_EQ(tickets.customerWishCaption->text, std::string(counter.WhatTheWindowWaitsFor()));
        player.Wait(0.3f).Picture("cinema_counter_next_on_its_way");
        player.Press("Session0");
        const std::string refusal = player.Toast();
        const std::string_view sayings[] = {"The cashier is serving this one. The next is yours.",
                                            "The next customer is on the way."};
        EXPECT_TRUE(std::ranges::any_of(sayings, [&](std::string_view saying) {
            return refusal == fmt::format("Wait for the customer! {}", saying);
        })) << refusal;
    }
    player.WaitUntil(
        "the next customer at the window", [&] { return counter.CustomerToServe() != nullptr; }, 60);
    EXPECT_NE(counter.customer, soldByTheCashier) << "the cashier's customer is sold once";
    EXPECT_EQ(tickets.customerWishCaption->text, "The customer asks for");
    const int xp = Record().mapXP;
    SellTicket(player);
    player.Wait(1.2f);
    EXPECT_EQ(Record().mapXP, xp + 10) << "the player sold it";

    // A customer turned away is nobody's sale, and the one who steps up after is the player's.
    player.WaitUntil(
        "another customer at the window", [&] { return counter.CustomerToServe() != nullptr; }, 60);
    player.Press("DeclineCustomer").Wait(0.1f);
    EXPECT_TRUE(tickets.customerWishCaption->text == "The next customer is on the way." ||
                tickets.customerWishCaption->text == "Nobody waits at this window yet.")
        << tickets.customerWishCaption->text;
    player.WaitUntil(
        "the next customer at the window", [&] { return counter.CustomerToServe() != nullptr; }, 60);
    player.Wait(0.1f);
    EXPECT_EQ(tickets.customerWishCaption->text, "The customer asks for");

    player.Press("LeaveCounter").Wait(1.5f);
    EXPECT_EQ(cashier->employeestate, Employeestate::MovingToWorkPlace);
}

// An objective that a ticket sold at the window finishes waits to show its panel until the player leaves the window.
TEST(PlayCinema, AnObjectiveFinishedAtTheWindowComesUpOnceThePlayerLeavesIt) {
    Player player = Begin(CinemaAtSea(900, 1));
    GameObjectiveManager& objectives = *GameObjectiveManager::instance;
    ASSERT_TRUE(objectives.currentObjective);
    GameObjective& objective = *objectives.currentObjective;
    objective.canDisplay = false;
    objective.objectiveTasks = {{.taskId = "SrvCinemaCustmr"}};
    objective.rewards = {{.rewardType = ObjectiveRewardType::Cash, .rewardAmount = 500}};
    objectives.objectiveData->currentObjectiveTasks = {{.taskId = "SrvCinemaCustmr"}};

    SellTicket(player);
    player.Wait(2);
    ASSERT_TRUE(objective.isObjectiveCompleted);
    EXPECT_TRUE(player.Sees("TicketCounterPanel"));
    EXPECT_FALSE(player.Sees("RewardPanel")) << "over the window that the player sells at";
    player.Press("LeaveCounter").WaitToSee("RewardPanel", 3).Wait(2.1f).Picture("cinema_objective_after_the_window");
    player.Press("RewardPanel/Next");
    EXPECT_NE(objectives.currentObjective, &objective) << "the next objective follows";
}

// Fast travel to the cinema from beside its door says that the player is there already; from the foyer it takes them
// to the door.
TEST(PlayCinema, FastTravelToTheCinemaFromItsDoorSaysSoAndFromTheFoyerGoesThere) {
    Player player = Begin(CinemaAtSea());
    const std::vector<FastTravelAreas>& places = FastTravelManager::instance->allFastTravelAreas;
    const auto cinema = std::ranges::find(places, "Cinema", &FastTravelAreas::name);
    ASSERT_NE(cinema, places.end());
    const Vec3 door = cinema->accessPoints.front()->Position();
    player.WalkTo(door + Vec3(1, 0, 0), 0.5f);
    const int trips = Record().fastTravelCount;
    FastTravelTo(player, "Cinema");
    EXPECT_EQ(player.Toast(), "Already At Destination!");
    EXPECT_EQ(Record().fastTravelCount, trips) << "a trip that goes nowhere is no trip";
    player.Picture("cinema_travel_beside_it").Press("FastTravelPanel/Close");

    player.WalkTo("Cinema/CinemaComputer");
    ASSERT_GT(Distance(player.Position(), door), 4);
    FastTravelTo(player, "Cinema");
    EXPECT_LT(Distance(player.Position(), door), 0.5f);
    EXPECT_EQ(Record().fastTravelCount, trips + 1);
}

// The window tries hall 1 as the player comes to it. For a customer who asks for hall 2 it says so, as nothing that
// the player chose was wrong; then the player picks hall 2 and sells.
TEST(PlayCinema, ComingToTheWindowForAHall2CustomerSaysWhatTheyAskFor) {
    PreparedSave save = CinemaAtSea(900, 1);
    save.Edit<SessionsSaveableData>(SessionsSaveableData::kFileName, [](SessionsSaveableData& sessions) {
        sessions.sessions = {{.screenId = 1, .slotId = 1}};
    });
    Player player = Begin(save);
    player.WaitUntil(
        "a customer at the ticket window", [] { return bool(Waiting()); }, 120);
    player.WalkTo("Cinema/TicketCounter").Click().WaitToSee("TicketCounterPanel", 4);
    player.WaitToRead("This customer asks for Hall 2: pick it from the list.", 3);
    EXPECT_FALSE(player.Reads("Wrong Hall Selected!"));
    // The words stand clear of the list that they point to.
    const Rect toast = player.Find("Toast").Parent()->Get<UiRect>()->ScreenRect();
    const Rect list = player.Find("CounterSessionsPanel").Get<UiRect>()->ScreenRect();
    EXPECT_TRUE(toast.min.x > list.max.x || toast.max.y < list.min.y || toast.min.y > list.max.y)
        << "the toast reaches " << toast.min.x << " over the list to " << list.max.x;
    // Nothing is chosen yet, and nothing looks chosen: the hall asked for bears the customer's raised hand, with no
    // ring round it, and the other none.
    EXPECT_TRUE(player.Sees("Session1/Highlight/Wish"));
    EXPECT_FALSE(player.Find("Session1/Highlight").Get<Image>()) << "a ring looks like a choice";
    EXPECT_FALSE(player.Sees("Session0/Highlight"));
    player.Picture("cinema_window_first_try_hall_2");
    const int cash = Cash();
    const int paid = int(std::ceil(Counter().customerSubTotal));
    player.Wait(1.1f).Press("Session1").Press("Seat" + Waiting()->_seatId).Press("ConfirmSeat");
    EXPECT_EQ(player.Toast(), "Seat confirmed!");
    // A second on, the sale is paid: the toast tells the takings, and the money line what they were for.
    player.Wait(1.2f);
    EXPECT_GE(Cash(), cash + paid);
    EXPECT_EQ(player.Toast(), fmt::format("{}$ Collected", paid));
    EXPECT_TRUE(player.Reads(fmt::format("A customer paid ${} for a ticket to Hall 2", paid)))
        << fmt::format("{}", fmt::join(player.ScreenTexts(), " | "));
    player.Picture("cinema_window_ticket_paid");
}

// While hall 1 is dirty its tickets are refused with words that name it and say how it is cleaned, also as the player
// comes to the window, which tries hall 1 first; and the window goes on selling for hall 2. Once a hall cleaner is
// hired, the refusal says that the cleaner is at it.
TEST(PlayCinema, ADirtyHallIsNamedAsItsTicketsAreRefusedWhileTheOthersSell) {
    PreparedSave save = CinemaAtSea(900, 1);
    save.Edit<CinemaScreenSaveable>(CinemaScreenSaveable::FileName(0),
                                    [](CinemaScreenSaveable& hall) { hall.screenState = ScreenState::Dirty; });
    save.Edit<MoviesSaveableData>(MoviesSaveableData::kFileName, [](MoviesSaveableData& movies) {
        movies.purchasedMovie = {{0, 0}, {0, 0}};
    });
    save.Edit<SessionsSaveableData>(SessionsSaveableData::kFileName, [](SessionsSaveableData& sessions) {
        sessions.sessions = {{.screenId = 0}, {.screenId = 1, .slotId = 1}};
    });
    Player player = Begin(save);
    const std::string refusal = "Clean the hall before selling tickets. Hall 1 is dirty: tap its trash to pick it up.";
    player.WaitUntil(
        "a customer at the ticket window", [] { return bool(Waiting()); }, 120);
    player.WalkTo("Cinema/TicketCounter").Click().WaitToSee("TicketCounterPanel", 4).WaitToRead(refusal, 3);
    player.Picture("cinema_dirty_hall_named");

    bool isRefused = false;
    bool isSold = false;
    for (int served = 0; served < 8 && !(isRefused && isSold); ++served) {
        player.WaitUntil(
            "a customer at the ticket window", [] { return bool(Waiting()); }, 120);
        const int hall = Waiting()->sessionId;
        const int cash = Cash();
        player.Wait(1.1f).Press("Session" + std::to_string(hall));
        if (hall == 0) {
            EXPECT_EQ(player.Toast(), refusal);
            EXPECT_FALSE(player.Sees("SessionsSeatsPanel"));
            player.Press("DeclineCustomer").Wait(1.2f);
            EXPECT_EQ(Cash(), cash);
            isRefused = true;
        } else {
            player.Press("Seat" + Waiting()->_seatId).Press("ConfirmSeat").Wait(1.2f);
            EXPECT_GT(Cash(), cash) << "hall 2 sells";
            isSold = true;
        }
    }
    EXPECT_TRUE(isRefused && isSold);
    EXPECT_EQ(Hall(0).GetCinemaScreenState(), ScreenState::Dirty);

    player.Tap(Key::Escape).Wait(0.5f);
    Hire(player, EmployeeType::CinemahallCleaner);
    player.WaitUntil(
        "the cleaner to take hall 1", [] { return bool(Hall(0).cleaningStaff); }, 10);
    player.WaitUntil(
        "a customer at the ticket window", [] { return bool(Waiting()); }, 120);
    player.WalkTo("Cinema/TicketCounter").Click().WaitToSee("TicketCounterPanel", 4);
    player.Wait(1.1f).Press("Session0");
    EXPECT_EQ(player.Toast(),
              "Clean the hall before selling tickets. Your hall cleaner is cleaning Hall 1: wait, it "
              "sells again once clean.");
}

// A player at the window whose customer asks for a hall that the hall cleaner is at is told to wait, and then, as the
// cleaner finishes, that the hall sells again; and it sells.
TEST(PlayCinema, TheWindowSaysThatTheHallTheCleanerWasAtSellsAgainAndItSells) {
    PreparedSave save = CinemaAtSea(900, 1);
    save.Edit<CinemaScreenSaveable>(CinemaScreenSaveable::FileName(0),
                                    [](CinemaScreenSaveable& hall) { hall.screenState = ScreenState::Dirty; });
    save.Edit<SessionsSaveableData>(SessionsSaveableData::kFileName,
                                    [](SessionsSaveableData& sessions) { sessions.sessions = {{.screenId = 0}}; });
    Player player = Begin(save);
    Hire(player, EmployeeType::CinemahallCleaner);
    player.WaitUntil(
        "the cleaner to take hall 1", [] { return bool(Hall(0).cleaningStaff); }, 10);
    player.WaitUntil(
        "a customer at the ticket window", [] { return bool(Waiting()); }, 120);
    player.WalkTo("Cinema/TicketCounter").Click().WaitToSee("TicketCounterPanel", 4);
    ASSERT_EQ(Hall(0).GetCinemaScreenState(), ScreenState::Dirty) << "the cleaner was done before the player came";
    player.Wait(1.1f).Press("Session0");
    EXPECT_EQ(player.Toast(),
              "Clean the hall before selling tickets. Your hall cleaner is cleaning Hall 1: wait, it "
              "sells again once clean.");
    EXPECT_FALSE(player.Sees("SessionsSeatsPanel"));
    player.WaitToRead("Hall is clean and ready for guests! Hall 1 sells again: sell the ticket.", 90);
    EXPECT_NE(Hall(0).GetCinemaScreenState(), ScreenState::Dirty);
    player.Picture("cinema_window_hall_sells_again");
    const int cash = Cash();
    EXPECT_EQ(SellTicket(player), 0);
    player.Wait(1.2f);
    EXPECT_GT(Cash(), cash) << "hall 1 sold";
}

// Coming to the window as its customer asks for hall 1, the player finds hall 1 picked, and is told that the window
// picked it; the seat map names the hall. Once two wait in hall 1 for its movie, the line off the window tells of them
// and leads to the projector, which nobody else is to start, and keeps to it as further customers come.
TEST(PlayCinema, TheWindowSaysThatItPickedTheHallAndTheLineThenLeadsToTheHallThatWaits) {
    PreparedSave save = CinemaAtSea(900, 1);
    save.Edit<SessionsSaveableData>(SessionsSaveableData::kFileName,
                                    [](SessionsSaveableData& sessions) { sessions.sessions = {{.screenId = 0}}; });
    Player player = Begin(save);
    player.WaitUntil(
        "a customer at the ticket window", [] { return bool(Waiting()); }, 120);
    player.WalkTo("Cinema/TicketCounter").Click().WaitToSee("TicketCounterPanel", 4);
    player.WaitToRead("This customer asks for Hall 1, which the window has picked for you: pick the seat.", 3);
    EXPECT_TRUE(player.Sees("SessionsSeatsPanel"));
    EXPECT_EQ(player.TextOf("SessionsSeatsPanel/ScreenBar/Words"), "SCREEN - HALL 1");
    player.Picture("cinema_window_picked_hall_1");
    for (int sold = 0; sold < 2; ++sold) {
        SellTicket(player);
        player.Wait(1.2f);
    }
    ASSERT_GE(Hall(0).customersList.size(), 2u);
    ASSERT_EQ(CinemaManager::instance->GetcustomerwaitingScreenId(), 0);

    // With nobody else to start it, the player is told of those who wait in hall 1, and led to its projector.
    player.Press("LeaveCounter").Wait(1.5f);
    EXPECT_EQ(Stranger::AreaLinesOver(player, 3), std::set<std::string>{"Customers are waiting in Hall 1"});
    const TutorialGuide& guide = *GameTutorialManager::instance->guide;
    EXPECT_EQ(guide.PointedObject(), Ref<Object>(&Hall(0).screenProperties.projector->GetObject()));
}

// On the grown ship, with a cashier and a projectionist at work, the foyer's line tells of the window's customers, and
// leads there, through the coming and going of customers: the halls that fill meanwhile are the projectionist's to
// start, and the line does not go out as one customer leaves the window before the next comes up.
TEST(PlayCinemaGrown, TheFoyersLineStaysOnTheWindowWhileTheProjectionistStartsTheHalls) {
    Player player = GrownGame("Beach", WithoutInterstitials(), true);
    Novice(player).Settle();
    FastTravelTo(player, "Cinema");
    player.WalkTo("Cinema/TicketCounter", 2.5f);
    const TutorialGuide& guide = *GameTutorialManager::instance->guide;
    std::set<std::string> lines;
    std::set<std::string> places;
    bool isAHallFilled = false;
    for (const float start = Time::Now(); Time::Now() - start < 40;) {
        lines.insert(Stranger::AreaLine());
        places.insert(guide.PointedObject() ? guide.PointedObject()->Path() : "");
        isAHallFilled = isAHallFilled || CinemaManager::instance->GetcustomerwaitingScreenId() >= 0;
        player.Wait(0.25f);
    }
    EXPECT_TRUE(isAHallFilled) << "no hall filled up for its movie meanwhile";
    EXPECT_EQ(lines, std::set<std::string>{"Serve customers at the counter."});
    EXPECT_EQ(places, std::set<std::string>{"Cinema/TicketCounter"});
    player.Picture("cinema_foyer_line_while_a_hall_fills");
}
