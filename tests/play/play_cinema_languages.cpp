// The cinema's screens in Spanish and Arabic, at the smallest window a player may have.

#include <gtest/gtest.h>

#include <regex>

#include "engine/ui/graphic.h"
#include "engine/ui/ui_system.h"
#include "game/base/saved_record.h"
#include "game/cinema/cinema_counter.h"
#include "game/cinema/cinema_customer.h"
#include "game/cinema/cinema_manager.h"
#include "game/cinema/cinema_records.h"
#include "game/core/localization.h"
#include "game/core/player_data.h"
#include "game/cruise/cruise_manager.h"
#include "game/progression/tutorial_types.h"
#include "support/player.h"
#include "support/prepared_save.h"
#include "support/story.h"

namespace {

/// At sea with a bought cinema whose lessons are done, in the given language.
PreparedSave CinemaAtSeaIn(int language) {
    PreparedSave save = PreparedSave::Named("beach_after_tutorial");
    save.Set(GameData::kRecordName, "playerLevel", 8).Set(GameData::kRecordName, "playerCash", 20000);
    save.Edit<CinemaSaveableData>(CinemaSaveableData::kFileName, [](CinemaSaveableData& cinema) {
        cinema.isCinemaPurchased = cinema.openStatus = true;
        cinema.projectorPlayInstructionisDisplayed = true;
    });
    save.Edit<TutorialSavable>(TutorialSavable::kFileName, [](TutorialSavable& tutorial) {
        tutorial.areas.push_back({.areaId = "Cinema", .isTutorialCompleted = true});
    });
    save.Edit<CruiseSavableData>("_CruiseData", [](CruiseSavableData& cruise) {
        cruise.cruiseState = CruiseState::Voyage;
        cruise.remainingSeconds = 900;
        cruise.voyageStartState = 1;
    });
    // A reference into the save's own record, so the assignment at the end of this block changes
    // the save itself. A copy here would lose the language. Going through PlayerData and back
    // keeps the level, cash and other profile fields already loaded from the record.
    std::string& json = save.records[kProfileKey][PlayerData::kRecordName];
    PlayerData profile = FromJson<PlayerData>(json);
    profile.selectedLanguage = language;
    json = ToJson(profile);
    return save;
}

/// The texts on screen that do not fit their rectangles.
std::vector<std::string> CutOff() {
    std::vector<std::string> cut;
    for (const Text* text : Scene::FindAll<Text>()) {
        // Hidden and empty texts are skipped. The strings themselves are returned, so a failed
        // comparison with an empty list prints the words that overflow.
        if (!text->text.empty() && UiSystem::IsShown(text->GetObject()) && text->Overflows()) {
            cut.push_back(text->text);
        }
    }
    return cut;
}

/// The texts on screen that ask for a translation and have none in the chosen language.
std::vector<std::string> Untranslated() {
    // Two Latin letters in a row count as a word: "Halls" matches, while "12:30" or "x2" does not
    // and needs no translation.
    static const std::regex kWord("[A-Za-z]{2,}");
    std::vector<std::string> missing;
    for (const LocalizeText* text : Scene::FindAll<LocalizeText>()) {
        const std::string& english = text->TextToDisplay();
        // A missing translation is recognised by Translate handing back its input, so a word
        // spelled the same in both languages would be listed too.
        if (UiSystem::IsShown(text->GetObject()) && std::regex_search(english, kWord) &&
            Translate(english) == english) {
            missing.push_back(english);
        }
    }
    return missing;
}

// Null until the first counter has a customer whose status is AtCounter, which lets the test poll
// it as a condition.
Ref<CinemaCustomer> Waiting() {
    const Ref<CinemaCustomer> customer = CinemaCounterManager::Instance->cinemaCounters.at(0)->customer;
    return customer && customer->customerStatus == CinemaCustomerStatus::AtCounter ? customer : nullptr;
}

} // namespace

TEST(PlayCinemaLanguages, TheComputerAndTheCounterFitTheSmallestWindowInSpanishAndArabic) {
    for (const auto& [language, suffix] : {std::pair{1, "spanish"}, std::pair{2, "arabic"}}) {
        // Adds the language to each failure message, since the checks below name only the screen.
        SCOPED_TRACE(suffix);
        Player player = Begin(CinemaAtSeaIn(language));
        player.Resize(960, 540).Wait(1);
        // EXPECT does not stop the test, so a screen that fails is still pictured and the later
        // screens are still checked.
        const auto look = [&](std::string_view screen) {
            player.Wait(0.4f);
            EXPECT_EQ(CutOff(), std::vector<std::string>()) << screen;
            // Spanish can share a spelling with English, so an unchanged word proves nothing
            // there. Arabic uses another script, so an unchanged Latin word does.
            if (language == 2) {
                EXPECT_EQ(Untranslated(), std::vector<std::string>()) << screen;
            }
            player.Picture(fmt::format("cinema_{}_small_{}", screen, suffix));
        };

        player.WalkTo("Cinema/CinemaComputer").Click().WaitToSee("CinemaComputer/Card", 3);
        look("computer_shop");
        for (const char* tab : {"Halls", "Movies", "Open-Air"}) {
            // "Open-Air" presses "TabOpen-Air" and is pictured as "computer_open-air".
            player.Press(fmt::format("Tab{}", tab));
            look(fmt::format("computer_{}", ToLower(tab)));
        }
        // The loop ends on the Open-Air tab, so Halls has to be opened again before its screen can
        // be pressed.
        player.Press("TabHalls").Press("Screen1");
        look("computer_hall2");
        player.Press("CinemaComputer/Card/Close");

        player.WaitUntil(
            "a customer at the ticket window", [] { return bool(Waiting()); }, 120);
        player.WalkTo("Cinema/TicketCounter").Click().WaitToSee("TicketCounterPanel", 4).Wait(1.1f);
        look("counter_halls");
        const CinemaCustomer& customer = *Waiting();
        // The session is pressed only if the seats are not already showing. A customer with
        // sessionId 3 gives "Session3".
        if (!player.Sees("SessionsSeatsPanel")) {
            player.Press("Session" + std::to_string(customer.sessionId));
        }
        look("counter_seats");
        // The seat comes from the same customer as the session, so the sale confirmed matches what
        // that customer holds.
        player.Press("Seat" + customer._seatId).Press("ConfirmSeat");
        look("counter_sold");
    }
}
