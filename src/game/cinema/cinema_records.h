#pragma once

// The cinema's saved records, and the small types that its parts share.

#include <string>
#include <vector>

#include "engine/data/archive.h"
#include "game/base/business_types.h"
#include "game/base/saved_ranges.h"

/// There is no state 0.
enum class ScreenState { NotPurchased = 1, Purchased = 2, PlayingMovie = 3, Dirty = 4 };
enum class ScreenType { Inner = 0, OpenAir = 1 };
enum class MovieCategory {
    All = 0,
    Animation = 1,
    Action = 2,
    Horror = 3,
    Family = 4,
    Comedy = 5,
    Fantasy = 6,
    Romance = 7
};
enum class TicketCounterState { hallTicketCounter = 0, openAirTicketCounter = 1 };
enum class ProjectorType { Conventional = 0, Button = 1 };

/// The whole cinema: bought or not, and its counts.
struct CinemaSaveableData {
    static constexpr const char* kFileName = "_NewCinemaData";

    bool openStatus = false;
    bool isCinemaPurchased = false;
    int trashPickedCounter = 0;
    /// Set once a projector has been started, by the player or for a projectionist.
    bool projectorPlayInstructionisDisplayed = false;
    std::string cinemaName = "CINEMA";
    int totalBalance = 0;
    int totalCustomers = 0;
    int allTimesItemBought = 0;
    bool isCCTVTutorialDisplayed = false;

    void Fields(Archive& archive) {
        archive("openStatus", openStatus);
        archive("isCinemaPurchased", isCinemaPurchased);
        archive("trashPickedCounter", trashPickedCounter, 0, kMostCount);
        archive("projectorPlayInstructionisDisplayed", projectorPlayInstructionisDisplayed);
        archive("cinemaName", cinemaName);
        archive("totalBalance", totalBalance);
        archive("totalCustomers", totalCustomers, 0, kMostCount);
        archive("allTimesItemBought", allTimesItemBought, 0, kMostCount);
        archive("isCCTVTutorialDisplayed", isCCTVTutorialDisplayed);
    }
};

/// One screen's record, saved under "_newscreen_" and its number.
struct CinemaScreenSaveable {
    static std::string FileName(int screenNumber) { return "_newscreen_" + std::to_string(screenNumber); }

    ScreenState screenState = ScreenState::Purchased;
    /// Of this hall's litter, the pieces already in the bin.
    int trashPickedCounter = 0;
    /// At 0 or below the projector is broken.
    int projectorHealth = 5;

    void Fields(Archive& archive) {
        archive("screenState", screenState);
        archive("trashPickedCounter", trashPickedCounter, 0, kMostCount);
        archive("projectorHealth", projectorHealth);
    }
};

/// One owned copy of a movie.
struct MovieMetaData {
    int movieCat = 0;
    int movieId = 0;

    bool operator==(const MovieMetaData&) const = default;
    void Fields(Archive& archive) {
        archive("movieCat", movieCat);
        archive("movieId", movieId);
    }
};

/// Far more than the screens of the cinema, to which every copy of a movie, session and sale belongs.
inline constexpr size_t kMostScreens = 100;

struct MoviesSaveableData {
    static constexpr const char* kFileName = "_NewMoviesData";

    /// A new record owns one copy of the first movie.
    std::vector<MovieMetaData> purchasedMovie{{0, 0}};
    bool tutorialHandForButtonDisplayed = false;

    void Fields(Archive& archive) {
        archive("purchasedMovie", purchasedMovie, {.most = kMostScreens});
        archive("tutorialHandForButtonDisplayed", tutorialHandForButtonDisplayed);
    }
};

/// A movie copy assigned to a screen, until the player removes it. Its id is the screen's index.
struct Sessions {
    int screenId = 0;
    int movieCat = 0;
    int movieId = 0;
    int slotId = 0;
    bool isOpenAir = false;

    void Fields(Archive& archive) {
        archive("screenId", screenId);
        archive("movieCat", movieCat);
        archive("movieId", movieId);
        archive("slotId", slotId);
        archive("isOpenAir", isOpenAir);
    }
};

struct SessionsSaveableData {
    static constexpr const char* kFileName = "_NewSessionsData";

    std::vector<Sessions> sessions;
    bool tutorialHandForSessionButtonDisplayed = false;
    bool movieAssignmentHandDisplayed = false;
    bool movieAssignmentCnfirmHandDisplayed = false;
    bool tutorialHandForSessionButtonOpenAirDisplayed = false;
    bool movieAssignedtoOpenAirPanelDisplayed = false;

    void Fields(Archive& archive) {
        archive("sessions", sessions, {.most = kMostScreens, .identity = [](const Sessions& session) {
                                           return std::to_string(session.screenId);
                                       }});
        archive("tutorialHandForSessionButtonDisplayed", tutorialHandForSessionButtonDisplayed);
        archive("movieAssignmentHandDisplayed", movieAssignmentHandDisplayed);
        archive("movieAssignmentCnfirmHandDisplayed", movieAssignmentCnfirmHandDisplayed);
        archive("tutorialHandForSessionButtonOpenAirDisplayed", tutorialHandForSessionButtonOpenAirDisplayed);
        archive("movieAssignedtoOpenAirPanelDisplayed", movieAssignedtoOpenAirPanelDisplayed);
    }
};

/// The seats sold for a session's next screening.
struct SoldSeats {
    int sessionId = 0;
    std::vector<std::string> seats;

    void Fields(Archive& archive) {
        archive("sessionId", sessionId);
        archive("seats", seats, {.identity = [](const std::string& seat) { return seat; }});
    }
};

struct TicketsManagerSaveableData {
    static constexpr const char* kFileName = "_NewTicketManagerData";

    bool tutorialHandDisplayed = false;
    /// So that a restart keeps the tickets that were paid for.
    std::vector<SoldSeats> soldSeats;

    void Fields(Archive& archive) {
        archive("tutorialHandDisplayed", tutorialHandDisplayed);
        archive("soldSeats", soldSeats, {.most = kMostScreens, .identity = [](const SoldSeats& sold) {
                                             return std::to_string(sold.sessionId);
                                         }});
    }
};

struct CinemaCounterManagerSaveableData {
    static constexpr const char* kFileName = "_NewCinemaCounterManagerData";

    std::vector<int> unlockedCountersIds{0};

    void Fields(Archive& archive) { archive("unlockedCountersIds", unlockedCountersIds, kDistinctNumbers); }
};

struct CustomersSaveAbleData {
    static constexpr const char* kFileName = "_NewCustomersSaveData";

    int totalCustomersServed = 0;

    void Fields(Archive& archive) { archive("totalCustomersServed", totalCustomersServed, 0, kMostCount); }
};

/// What a ticket costs for a movie of this catalogue price.
constexpr int TicketPrice(int moviePrice) {
    return moviePrice < 1 ? 15 : moviePrice / 32;
}

/// A title cut to eight letters, followed by "..." when it was longer.
std::string ShortTitle(const std::string& title);
