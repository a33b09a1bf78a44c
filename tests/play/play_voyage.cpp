#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "content/kit/plots.h"
#include "content/progression/progression_tables.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_rect.h"
#include "game/business/business.h"
#include "game/business/business_table.h"
#include "game/cafe/cafe_customer.h"
#include "game/core/game_controller.h"
#include "game/core/localization_manager.h"
#include "game/cruise/caption_panels.h"
#include "game/cruise/caption_story_manager.h"
#include "game/cruise/cruise_driving_simulation.h"
#include "game/cruise/cruise_manager.h"
#include "game/cruise/cutscene_camera.h"
#include "game/cruise/floor_incidents.h"
#include "game/cruise/party_manager.h"
#include "game/cruise/sea_scenery.h"
#include "game/cruise/start_cut_scene_video.h"
#include "game/cruise/voyage_manager.h"
#include "game/leisure/gym_customer.h"
#include "game/leisure/gym_customer_manager.h"
#include "game/motel/customer_manager.h"
#include "game/motel/room_manager.h"
#include "game/player/door_open.h"
#include "game/progression/game_objective_manager.h"
#include "game/progression/game_objective_ui_manager.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/retail/super_store_manager.h"
#include "game/staff/rat_spawn_manager.h"
#include "game/staff/rats.h"
#include "game/ui/business_switches.h"
#include "game/ui/notification_manager.h"
#include "game/ui/ui_controller.h"
#include "support/belongings.h"
#include "support/grown_game.h"
#include "support/novice.h"
#include "support/prepared_save.h"
#include "support/story.h"

namespace {

CruiseState State() {
    return CruiseManager::instance->cruiseState;
}

float SecondsLeft() {
    return CruiseManager::instance->cruiseSavableData->remainingSeconds;
}

bool IsDone(std::string_view taskId) {
    return GameObjectiveManager::instance->isCurrentSubTaskObjectiveComplete(taskId);
}

/// The voyage's notice in the HUD's words: what holds the ship, or that it may sail.
std::string VoyageNotice() {
    const std::string hold = GameObjectiveUIManager::VoyageHoldLine();
    return hold.empty() ? "The voyage's tasks are done: open Voyages to sail" : hold;
}

bool IsReadyToSail() {
    return GameObjectiveManager::instance->IsOnlyThisSubTaskRemaining(kStartVoyageTask) &&
           !SuperStoreManager::instance->IsOutOfItems() && !RoomManager::instance->GetEmptyRoom();
}

/// With every objective done that comes before preparing for this port, or before sailing there.
PreparedSave HeadingFor(Destination port, bool isAtSea) {
    PreparedSave save = PreparedSave::Named("beach_after_tutorial");
    save.Edit<ObjectivesSavableData>("ObjectivesData", [&](ObjectivesSavableData& data) {
        for (const GameObjective& objective : LoadObjectives(true)) {
            if (objective.destination == port && objective.canDisplay != isAtSea) {
                data.currentObjectiveId = objective.objectiveId;
                break;
            }
            data.completedObjectiveIds.push_back({objective.objectiveId});
        }
    });
    return save;
}

/// At sea on the way to this port, before the captain has announced any incident.
Player BoundFor(Destination port, float secondsLeft) {
    PreparedSave save = HeadingFor(port, true);
    save.Edit<TutorialSavable>(TutorialSavable::kFileName, [](TutorialSavable& tutorial) {
        std::erase_if(tutorial.areas, [](const TutorialSavableArea& area) {
            return area.areaId.starts_with("caption_asking") || area.areaId == "Turn_On_Party";
        });
    });
    save.Edit<CruiseSavableData>("_CruiseData", [&](CruiseSavableData& cruise) {
        cruise.cruiseState = CruiseState::Voyage;
        cruise.remainingSeconds = secondsLeft;
    });
    save.Set(GameData::kRecordName, "playerLevel", 10);
    return Begin(save);
}

void WaitForIncident(Player& player, Novice& novice, const char* name) {
    player.WaitUntil(
        name, [&] { return !novice.DismissPopUp() && player.Sees(name); }, 90);
}

TEST(PlayVoyage, TheOpeningFlightSwoopsFromViewToViewAndRestsAtEach) {
    Player player = Begin(PreparedSave::Named("beach_new"));
    const CutsceneCamera& flight = *StartCutSceneVideo::instance->cutSceneCamera;
    ASSERT_TRUE(player.Sees("CutScene"));
    // Each leg takes a third of a second and ends right on its point, where the camera rests before the next. The
    // flight may be past its first leg by the time the map is up.
    float arrived = 0;
    for (std::size_t i = 0; i < flight.points.size(); ++i) {
        const CutscenePoint& point = flight.points[i];
        player.WaitUntil(
            fmt::format("the camera on point {}", i), [&] { return Distance(flight.Position(), point.point) < 1e-3f; },
            4);
        if (i >= 2) {
            EXPECT_NEAR(Time::Now() - arrived, flight.points[i - 1].waitTime + 1 / 3.0f, 0.1f) << "point " << i;
        }
        arrived = Time::Now();
        if (i == 2) {
            player.Picture("opening_flight");
        }
    }
    player.WaitUntil(
        "the game's own view", [&] { return !player.Sees("CutScene"); }, flight.points.back().waitTime + 1);
    EXPECT_NEAR(Time::Now() - arrived, flight.points.back().waitTime, 0.1f);
}

TEST(PlayVoyage, OutsideTheCaptainsStoryTheCaptionOpensEmptyAndATapDoesNothing) {
    Player player = Begin(PreparedSave::Named("beach_after_tutorial"));
    CaptionStoryManager& captions = *CaptionStoryManager::instance;
    ASSERT_EQ(captions.GetCurrentStoryMessage(), nullptr);
    const std::string area = GameTutorialManager::instance->GetActiveTutorialId();
    Scene::Find<StoryPanelStateListner>(Search::All)->SetActive(true);
    player.Wait(2);
    ASSERT_TRUE(player.Sees("StoryPanel"));
    EXPECT_EQ(player.TextOf("StoryPanel/Heading"), "");
    EXPECT_EQ(player.TextOf("StoryPanel/Message"), "");
    EXPECT_FALSE(player.Sees("StoryPanel/TapToContinue"));

    player.Press("StoryPanel").Press("StoryPanel");
    captions.OnMakeInitialTutorialComplete();
    player.Frames(2);
    EXPECT_EQ(GameTutorialManager::instance->GetActiveTutorialId(), area);
    EXPECT_FALSE(player.Sees("StoryPanel/TapToContinue"));
}

TEST(PlayVoyage, FromBoardingToTheNextBoarding) {
    Player player = Begin(PreparedSave::Named("beach_after_tutorial"));
    Novice novice(player);
    novice.PlayUntil("a ship that is ready to sail", IsReadyToSail);
    novice.Settle();
    EXPECT_TRUE(player.Reads("The voyage's tasks are done: open Voyages to sail")) << "and not that the ship can sail";
    player.Picture("voyage_tasks_done");

    player.WalkTo(BeachPlots().guestArrival.position).Tap(Key::N).Wait(1).Picture("voyage_list").Press("StartVoyage");
    EXPECT_EQ(player.Toast(), "Get inside the cruise to start the voyage!");
    player.Press("VoyageList/Close").WalkTo(BeachPlots().playerStart.position).Tap(Key::N).Press("StartVoyage");
    ASSERT_EQ(State(), CruiseState::Voyage);
    EXPECT_TRUE(CruiseManager::instance->cruiseDoors->isLock);
    EXPECT_TRUE(SuperStoreManager::instance->IsBusinessOpend());
    novice.Settle();
    player.AimAt(BeachPlots().guestArrival.position).Wait(5).Picture("voyage_leaving");
    player.WaitUntil("the harbour to fall astern", [&] { return !player.Sees("Harbour"); });
    player.Wait(8).Picture("voyage_at_sea");
    EXPECT_FALSE(player.TryWalkTo(BeachPlots().mainDoor.At({0, 0, -2})));
    EXPECT_GT(VoyageManager::instance->waterFoam->ActiveCount(), 0) << "the wake is out at sea";

    player.Tap(Key::H).Wait(0.5f);
    const Vec3 start = CruiseDrivingSimulation::Instance->cruise->Position();
    player.KeyDown(Key::W).Wait(4).HoldKey(Key::D, 2).Picture("voyage_steering").KeyUp(Key::W);
    const Vec3 sailed = CruiseDrivingSimulation::Instance->cruise->Position() - start;
    EXPECT_GT(sailed.z, 20);
    EXPECT_GT(sailed.x, 1);

    const float before = SecondsLeft();
    player.Restart();
    EXPECT_NEAR(SecondsLeft(), before, 3);
    EXPECT_TRUE(player.Reads("Bahamas"));
    player.Tap(Key::H).WaitUntil(
        "the last seconds", [] { return SecondsLeft() < 1; }, 130);
    EXPECT_FALSE(CruiseDrivingSimulation::Instance->drivingCruise);

    player.WaitUntil("the last frame", [] { return SecondsLeft() <= Time::Delta(); });
    const GameData atSea = Record();
    const VoyageManager& voyage = *VoyageManager::instance;
    const int earned = voyage.GetCabinEarnings() + voyage.GetSuperStoreEarnings() +
                       voyage.voyageCompletionBonusEarnings + voyage.ratingBonus;
    const int pay = earned + GameObjectiveManager::instance->currentObjective->rewards.at(0).rewardAmount;
    player.Frames(2);
    EXPECT_TRUE(player.Toast().starts_with("Voyage Completed!")) << player.Toast();
    EXPECT_EQ(Record().mapXP, atSea.mapXP + 50);
    EXPECT_EQ(Record().playerCash, atSea.playerCash + pay);
    // The panel's total is what the cash has grown by, the objective's cash with the voyage's earnings, and its video
    // button says what a video adds.
    EXPECT_EQ(player.TextOf("RewardPanel/TotalLine/Total"), fmt::format("${}", pay));
    EXPECT_TRUE(player.Reads(fmt::format("3x the voyage: +${}", 2 * earned)));
    EXPECT_TRUE(player.Sees("Harbour"));
    EXPECT_EQ(voyage.waterFoam->ActiveCount(), 0) << "and gone in port";
    player.Wait(1).Picture("voyage_reward").WaitToRead("Cruise Offload Complete!", 18);
    EXPECT_EQ(State(), CruiseState::Maintenance);
    novice.PlayUntil("boarding", [] { return State() == CruiseState::Boarding; });
    EXPECT_FALSE(RoomManager::instance->IsAnyRoomDirty());
}

TEST(PlayVoyage, ARestartInEachStateLeadsOnToTheNextVoyage) {
    Player player = Begin(PreparedSave::Named("beach_after_tutorial"));
    Novice novice(player);
    for (const CruiseState state :
         {CruiseState::Voyage, CruiseState::OffLoad, CruiseState::Maintenance, CruiseState::Boarding}) {
        novice.PlayUntil("the next state", [&] { return State() == state; });
        player.Restart();
    }
    novice.PlayUntil("the next voyage", CruiseManager::IsOnVoyage);
    EXPECT_EQ(CruiseManager::instance->VoyageCity, "Greece");
}

TEST(PlayVoyage, ALostItemAWetFloorAndASickPassengerAreDealtWith) {
    Player player = BoundFor(Destination::Greenland, 300);
    Novice novice(player);
    WaitForIncident(player, novice, "LostItemOwner");
    EXPECT_EQ(player.Find("LostItem").LocalScale().x, LostandFoundManager::kShownScale);
    novice.Use("LostItemOwner");
    EXPECT_TRUE(player.Toast().starts_with("I have lost my "));
    player.Picture("incident_owner");
    novice.Use("LostItem");
    player.Wait(1).Picture("incident_lost_item");
    novice.Use("LostItemOwner");
    player.Frames(2);
    EXPECT_TRUE(IsDone("LostItem"));
    EXPECT_FALSE(GameController::instance->currentPicketItem);

    WaitForIncident(player, novice, "WetFloor");
    novice.Use("WetFloor");
    player.Picture("incident_wet_floor").WaitToRead("Wet Floor cleaned!", 3).Wait(1);
    WaitForIncident(player, novice, "SickPassenger");
    novice.Use("SickPassenger");
    player.Picture("incident_sick").Wait(2);
    EXPECT_TRUE(IsDone("SlipperyFloor") && IsDone("SickPerson"));
    EXPECT_EQ(Record().mapXP, 3 * kIncidentXp);
}

TEST(PlayVoyage, AConfusedPassengerIsHelpedAndAPartyStarted) {
    Player player = BoundFor(Destination::Dubai, 170);
    Novice novice(player);
    WaitForIncident(player, novice, "ConfusedPassenger");
    WaitForIncident(player, novice, "PartyGuest");
    novice.Use("ConfusedPassenger");
    player.Wait(0.5f).Picture("incident_confused").PressText("Superstore");
    EXPECT_EQ(player.Toast(), "Oh! Thank you!");

    novice.PlayUntil("the party", [] { return IsDone("StartParty"); });
    player.WalkTo(BeachPlots().Get(PlotId::PartyDeck).At(Vec3{2, 0, 1}))
        .AimAt("DjDesk")
        .Wait(4)
        .Picture("incident_party");
    player.WalkTo("DjDesk").Frames(2);
    EXPECT_TRUE(player.Reads("Party Started!"));
    EXPECT_FALSE(player.Reads("Guests come when an objective asks for a party"));
    novice.Use("Cruise/Captain");
    player.WaitToSee("CaptainSays/TapToContinue").Picture("captain").Press("CaptainSays");
    EXPECT_FALSE(player.Sees("CaptainSays"));

    player.WaitToRead("Voyage Completed!", 170).Frames(2);
    EXPECT_FALSE(player.Sees("PartyGuest") || player.Sees("PartySet") || player.Sees("Crowd/Passenger"));
}

// A party that no objective asks for has no guests. The desk says what it is for, where the player waited on an empty
// floor for guests and pay.
TEST(PlayVoyage, APartyThatNoObjectiveAsksForSaysThatItEarnsXpAndBringsNoGuests) {
    Player player = GrownGame("Beach", WithoutInterstitials());
    Novice novice(player);
    novice.Settle();
    ASSERT_FALSE(PartyManager::instance->HasGuests());
    player.WalkTo("DjDesk").Frames(2);
    EXPECT_TRUE(player.Reads("Tap to Start Party!"));
    const int xp = Record().mapXP;
    player.Click().Frames(2);
    EXPECT_EQ(player.Toast(),
              "The party earns you XP, not pay: guests come to it only when an objective asks for a party.");
    EXPECT_GE(Record().mapXP, xp + kIncidentXp);
    for (const auto& [language, words] :
         {std::pair{0, "Party Started! Guests come when an objective asks for a party"},
          {1, "¡Fiesta en marcha! Los invitados vienen cuando un objetivo pide una fiesta"},
          {2, "بدأت الحفلة! يأتي الضيوف حين يطلب هدفٌ حفلةً"}}) {
        LocalizationManager::instance->OnUpdateLocalization(language);
        player.Turn(30).AimAt("DjDesk").Frames(2);
        EXPECT_TRUE(player.Reads(words)) << fmt::format("{}", fmt::join(player.ScreenTexts(), " | "));
        player.Picture(fmt::format("party_without_guests_{}", language));
    }
    LocalizationManager::instance->OnUpdateLocalization(0);
}

TEST(PlayVoyage, TheCaptainWaitsForAVideoThatComesUpOverHim) {
    Player player = Begin(PreparedSave::Named("beach_after_tutorial"));
    player.Tap(Key::Tab).Press("Computer/TabBank").Press("CashOffer/Watch").WaitToSee("HouseVideo", 2);
    CaptionMascotUiManager::Instance->EnableCaptionMessagePanel(true, "Ahoy there! The sea is calm today.");
    EXPECT_EQ(player.Wait(2).TextOf("CaptainSays/Message"), "");
    player.WaitUntil(
        "the video's end", [&] { return !player.Sees("HouseVideo"); }, 10);
    EXPECT_TRUE(player.Press("CaptainSays").Sees("CaptainSays")) << "the click after the video reads what he said";
}

TEST(PlayVoyage, EverySpotOfAnIncidentCanBeWalkedTo) {
    Player player = Begin(PreparedSave::Named("beach_after_tutorial"));
    for (const IncidentSpawner* spawner : Scene::FindAll<IncidentSpawner>()) {
        for (const FloorSpawnData& floor : spawner->floors) {
            for (const Ref<Object>& spot : floor.spawnPositions) {
                EXPECT_TRUE(player.TryWalkTo(spot->Position())) << spawner->GetObject().name << ", " << floor.floorName;
            }
        }
    }
}

TEST(PlayVoyage, AnUnhappyCabinIsCheckedOn) {
    PreparedSave save = HeadingFor(Destination::Singapore, false);
    save.Edit<ObjectivesSavableData>("ObjectivesData", [](ObjectivesSavableData& data) {
        data.currentObjectiveTasks = {{"Hr_2", 99, true}, {"Products_0", 99, true}, {"SrvMtlCustmr", 99, true}};
    });
    PrepareRoom(save, 0);
    Player player = Begin(save);
    Novice novice(player);
    novice.PlayUntil("a complaint", [] { return RoomManager::instance->isRoomNeededComfort(0); });
    novice.Settle();
    player.WalkTo(BeachPlots().rooms[0].Doorstep().position).AimAt("Room101/Door").Wait(0.5f).Picture("incident_cabin");
    novice.Use("Room101/Door");
    EXPECT_TRUE(IsDone("CabinComfort"));
}

TEST(PlayVoyage, RatsComeOutWhenTheCaptainSaysSo) {
    Player player = BoundFor(Destination::Maimi, 200);
    Novice novice(player);
    const size_t residents = Scene::FindAll<KillableRat>().size();
    player.WaitUntil(
        "the rats", [&] { return !novice.DismissPopUp() && Scene::FindAll<KillableRat>().size() > residents; }, 90);
    player.WaitToRead("Kill a rat", 5);

    // The nearest rat that came out is run down and killed with the rat killer, which the game puts in hand.
    const std::vector<KillableRat*> out = Scene::FindAll<KillableRat>();
    const Ref<KillableRat> rat = *std::ranges::min_element(
        out, {}, [&](const KillableRat* one) { return Distance(player.Position(), one->Position()); });
    const int xp = Record().mapXP;
    for (int step = 0; step < 600 && rat && rat->Get<Collider>()->IsEnabled(); ++step) {
        novice.DismissPopUp();
        if (Distance(Flat(player.Position()), Flat(rat->Position())) > 2) {
            player.TryWalkTo(rat->Position(), 1.5f);
        }
        player.AimAt(rat->Position() + kUp * 0.2f).Click().Wait(0.2f);
    }
    player.WaitToRead("Rat Killed!", 1)
        .WaitUntil(
            "the rat is gone", [&] { return !rat; }, 6);
    player.Wait(0.5f).Picture("voyage_rat_killed");
    EXPECT_EQ(Record().mapXP, xp + 10);
    EXPECT_TRUE(IsDone("RatAlert"));
}

TEST(PlayVoyage, RatsLetLooseAtTheGangwaysTopKeepToTheDeck) {
    Player player = BoundFor(Destination::Maimi, 200);
    // The gangway runs from the main deck, at 21, down to the quay, which nobody can reach at sea.
    constexpr Vec3 kGangwayTop{2.5f, 21, -21};
    constexpr float kMainDeck = 21;
    std::vector<Ref<Object>> rats;
    for (int count = 0; count < 6; ++count) {
        const Prefab& kind = RatSpawnManager::instance->ratPrefabs.at(size_t(count) % 2);
        rats.push_back(kind.Spawn({kGangwayTop, {}}, RatSpawnManager::instance->GetObject()));
    }
    float lowest = kMainDeck;
    const float until = Time::Now() + 90;
    player.WaitUntil(
        "a minute and a half",
        [&] {
            for (const Ref<Object>& rat : rats) {
                lowest = std::min(lowest, rat->Position().y);
            }
            return Time::Now() > until;
        },
        120);
    EXPECT_GT(lowest, kMainDeck - 0.6f);
}

TEST(PlayVoyage, TheVoyagesEndTakesAConfusedPassengerAndTheirQuestionAway) {
    Player player = BoundFor(Destination::Dubai, 75);
    Novice novice(player);
    WaitForIncident(player, novice, "ConfusedPassenger");
    WaitForIncident(player, novice, "PartyGuest");
    novice.Use("ConfusedPassenger");
    player.WaitToSee("ConfusedPersonPanel").WaitToRead("Voyage Completed!").Frames(2);
    EXPECT_FALSE(player.Sees("ConfusedPersonPanel") || player.Sees("ConfusedPassenger"));
}

/// At the end of this objective's voyage, every other objective done.
/// A save at sea on the voyage of that objective, with `secondsLeft` of it to go.
PreparedSave AtSeaOn(std::string_view objectiveId, float secondsLeft) {
    PreparedSave save = PreparedSave::Named("beach_after_tutorial");
    save.Edit<ObjectivesSavableData>("ObjectivesData", [&](ObjectivesSavableData& data) {
        for (const GameObjective& objective : LoadObjectives(true)) {
            if (objective.objectiveId != objectiveId) {
                data.completedObjectiveIds.push_back({objective.objectiveId});
            }
        }
        data.currentObjectiveId = objectiveId;
    });
    save.Edit<CruiseSavableData>("_CruiseData", [secondsLeft](CruiseSavableData& cruise) {
        cruise.cruiseState = CruiseState::Voyage;
        cruise.remainingSeconds = secondsLeft;
    });
    save.Set(GameData::kRecordName, "playerLevel", 10);
    return save;
}

Player ArrivingAtTheEndOf(std::string_view objectiveId) {
    return Begin(AtSeaOn(objectiveId, 0));
}

// A daily reward up as the ship arrives is read whole, and the voyage's reward then comes up on its own. Its line of
// cabins, where nobody checked in since the last voyage, says so, and once it may close, its cross and Esc close it.
TEST(PlayVoyage, TheVoyagesRewardWaitsForADailyRewardUpAsTheShipArrives) {
    PreparedSave save = AtSeaOn("Objective_40", 25);
    save.Set(GameData::kRecordName, "motelCustomerServed", 5);
    save.Edit<VoyageSavableData>("_VoyageData", [](VoyageSavableData& voyage) { voyage.cabinEarnings = 0; });
    Player player = Begin(save);
    player.WaitToSee("DailyReward", 20);
    ASSERT_TRUE(CruiseManager::IsOnVoyage());
    player
        .WaitUntil(
            "the ship arrives", [] { return !CruiseManager::IsOnVoyage(); }, 40)
        .Wait(3);
    EXPECT_TRUE(player.Sees("DailyReward"));
    EXPECT_FALSE(player.Sees("RewardPanel")) << "the voyage's reward would lie under the daily reward";
    player.Picture("voyage_daily_reward_at_arrival");
    player.Press("DailyReward/Continue").WaitToSee("RewardPanel", 3);
    EXPECT_TRUE(player.Reads("Reached Cape Town"));
    EXPECT_TRUE(player.Reads("Cabins: nobody checked in"));
    EXPECT_EQ(player.TextOf("RewardPanel/CabinsLine/Cabins"), "+$0");
    EXPECT_FALSE(player.Sees("RewardPanel/Close")) << "it may close once its prizes have been seen";
    player.Wait(2.5f).Picture("voyage_reward_after_daily_reward");
    EXPECT_TRUE(player.Sees("RewardPanel/Close"));
    player.Tap(Key::Escape).Frames(2);
    EXPECT_FALSE(player.Sees("RewardPanel"));
}

// The voyage's reward comes up as the ship arrives, also while the player keeps the reception desk, whose passengers
// go ashore with it; until its Next button shows, the button's place counts down to it. The desk is kept behind it.
TEST(PlayVoyage, TheVoyagesRewardComesAsTheShipArrivesAtTheDeskAndSaysWhenItMayClose) {
    Player player = Begin(AtSeaOn("Objective_40", 20));
    player.WalkTo("Lobby/ReceptionDesk").Click().WaitToSee("ReceptionPanel", 3);
    player
        .WaitUntil(
            "the ship arrives", [] { return !CruiseManager::IsOnVoyage(); }, 40)
        .Frames(3);
    EXPECT_TRUE(player.Sees("RewardPanel")) << "over the desk, as the ship arrives";
    EXPECT_TRUE(player.Reads("Reached Cape Town"));
    EXPECT_FALSE(player.Sees("RewardPanel/Next"));
    EXPECT_TRUE(player.Reads("Next in 2"));
    player.Picture("voyage_reward_at_the_desk").Wait(1);
    EXPECT_TRUE(player.Reads("Next in 1"));
    player.Wait(1.2f);
    EXPECT_FALSE(player.Reads("Next in 1"));
    player.Press("RewardPanel/Next").Wait(0.5f);
    EXPECT_FALSE(player.Sees("RewardPanel"));
    EXPECT_TRUE(player.Sees("ReceptionPanel")) << "the desk that the player keeps";
}

// Once every objective is done, voyages come round again, but never one to the port the ship lies in: from Cape Town
// it sails for Greenland, and from there back to Cape Town. The voyage at the end is paid after a restart.
TEST(PlayVoyage, PastTheLastObjectiveTheNextVoyageLeavesForAnotherPort) {
    const struct {
        const char* arriving;
        const char* reached;
        const char* next;
        Destination port;
    } cases[] = {
        {"Objective_40", "Reached Cape Town", "A Pool on Deck", Destination::CapeTown},
        {"Objective_Leisure_4", "Reached Greenland", "Voyage to Cape Town", Destination::Greenland},
    };
    for (const auto& [arriving, reached, next, port] : cases) {
        Player player = ArrivingAtTheEndOf(arriving);
        player.WaitToRead(reached).Press("RewardPanel/Next").Wait(1);
        EXPECT_EQ(player.TextOf("Objectives/Panel/Heading"), next) << arriving;
        EXPECT_NE(GameObjectiveManager::instance->currentObjective->destination, port) << arriving;
    }
}

// Every reward that a voyage's card or the arrival shows reaches the cash and the Blitz, once: the card's as the ship
// sails, after which the card tags them paid, where a finished card read as before; the arrival's with its panel.
TEST(PlayVoyage, EveryRewardShownReachesTheCashAndTheBlitzOnceAndTheCardSaysItsWerePaid) {
    {
        // The voyage's check-ins are done, and only its passengers' boarding holds the ship.
        PreparedSave sailing = HeadingFor(Destination::CapeTown, false);
        sailing.Edit<ObjectivesSavableData>("ObjectivesData", [](ObjectivesSavableData& data) {
            data.currentObjectiveTasks = {{"SrvMtlCustmr", 11, true}, {std::string(kStartVoyageTask), 0, false}};
        });
        Player player = Begin(sailing);
        Novice novice(player);
        novice.PlayUntil("a ship that is ready to sail", IsReadyToSail);
        novice.Settle();
        player.WalkTo(BeachPlots().playerStart.position).Tap(Key::N).Wait(1);
        ASSERT_EQ(player.TextOf("Objective_39/Title"), "Voyage to Cape Town");
        EXPECT_EQ(player.TextOf("Objective_39/Rewards/Cash/Words"), "3150 Cash");
        EXPECT_EQ(player.TextOf("Objective_39/Rewards/Blitz/Words"), "12 Blitz");
        EXPECT_FALSE(player.Sees("Objective_39/Rewards/Cash/Permanent")) << "nothing is paid before the ship sails";
        const GameData before = Record();
        player.Press("StartVoyage").Frames(2);
        ASSERT_EQ(State(), CruiseState::Voyage);
        EXPECT_EQ(Record().playerCash, before.playerCash + 3150);
        EXPECT_EQ(Record().playerBlitz, before.playerBlitz + 12);
        EXPECT_FALSE(player.Sees("VoyageList")) << "the list closes as the ship sails";
        player.Wait(1).Tap(Key::N).Wait(1);
        for (const char* slot : {"Objective_39/Rewards/Cash/Permanent", "Objective_39/Rewards/Blitz/Permanent"}) {
            EXPECT_EQ(player.TextOf(slot), "Paid") << slot;
        }
        player.Picture("voyage_card_paid_at_sea");
        player.Press("VoyageList/Close");
        EXPECT_EQ(Record().playerBlitz, before.playerBlitz + 12) << "and paid only once";

        // At the port the arrival pays its own prize with the voyage's earnings, as much as its panel adds up, and no
        // Blitz, which it does not show; the card then still tags as paid what reached the cash as the ship sailed.
        GameData beforeArrival = Record();
        player.WaitUntil(
            "the arrival's panel",
            [&] {
                if (player.Sees("RewardPanel")) {
                    return true;
                }
                beforeArrival = Record();
                return false;
            },
            900);
        ASSERT_TRUE(player.Reads("Reached Cape Town"));
        EXPECT_EQ(fmt::format("${}", Record().playerCash - beforeArrival.playerCash),
                  player.TextOf("RewardPanel/TotalLine/Total"));
        EXPECT_TRUE(player.Reads("+$2100"));
        EXPECT_FALSE(player.Reads("12 Blitz"));
        EXPECT_EQ(Record().playerBlitz, beforeArrival.playerBlitz);
        player.Picture("voyage_arrival_cape_town");
        player.WaitToSee("RewardPanel/Next", 30).Press("RewardPanel/Next").Wait(1);
        novice.Settle();
        player.Tap(Key::N).Wait(1);
        EXPECT_EQ(player.TextOf("Objective_39/Rewards/Cash/Words"), "3150 Cash");
        for (const char* slot : {"Objective_39/Rewards/Cash/Permanent", "Objective_39/Rewards/Blitz/Permanent"}) {
            EXPECT_EQ(player.TextOf(slot), "Paid") << slot;
        }
        player.Picture("voyage_card_paid_after_arrival");
        player.Press("VoyageList/Close");
    }

    // A card that a save holds completed, with nothing recorded as paid for it, tags nothing paid: nothing says that
    // its cash and Blitz reached the player. It reads as before, where it said Paid beside an arrival that paid less.
    {
        Player atSea = Begin(AtSeaOn("Objective_40", 300));
        Novice novice(atSea);
        novice.Settle();
        atSea.Tap(Key::N).Wait(1);
        ASSERT_EQ(atSea.TextOf("Objective_39/Title"), "Voyage to Cape Town");
        EXPECT_EQ(atSea.TextOf("Objective_39/Rewards/Cash/Words"), "3150 Cash");
        EXPECT_FALSE(atSea.Sees("Objective_39/Rewards/Cash/Permanent"));
        EXPECT_FALSE(atSea.Sees("Objective_39/Rewards/Blitz/Permanent"));
        atSea.Picture("voyage_card_completed_unpaid");
        atSea.Press("VoyageList/Close");
    }

    // The arrival's objective, which has no card, pays its cash and its Blitz with the voyage's panel.
    PreparedSave save = AtSeaOn("Objective_Leisure_2", 0);
    save.Set(GameData::kRecordName, "playerBlitz", 100).Set(GameData::kRecordName, "playerCash", 1000);
    Player arriving = Begin(save);
    arriving.WaitToRead("Reached Scotland");
    const std::string total = arriving.TextOf("RewardPanel/TotalLine/Total");
    EXPECT_EQ(Record().playerBlitz, 112);
    EXPECT_EQ(fmt::format("${}", Record().playerCash - 1000), total);
    EXPECT_TRUE(arriving.Reads("12 Blitz"));
    arriving.Picture("voyage_arrival_blitz");
    arriving.Press("RewardPanel/Next").Wait(1);
    EXPECT_EQ(Record().playerBlitz, 112);
}

// A voyage whose tasks grew since the save asks for more than sailing: loaded, the notice saved with it no longer says
// that its tasks are done beside a card that lists one open.
TEST(PlayVoyage, ALoadTakesDownTheVoyagesNoticeWhereItsObjectiveNowAsksMore) {
    PreparedSave save = HeadingFor(Destination::CapeTown, false);
    save.Edit<ObjectivesSavableData>("ObjectivesData", [](ObjectivesSavableData& data) {
        data.currentObjectiveTasks = {{std::string(kStartVoyageTask), 0, false}};
    });
    save.Edit<NotificationData>("NotificationData", [](NotificationData& record) {
        record.notifications = {{"RFVoyage", 1}};
    });
    Player player = Begin(save);
    player.Wait(1);
    EXPECT_TRUE(player.Reads("Check in passengers for this voyage (0/11)"));
    EXPECT_EQ(NotificationManager::instance->GetNotificationCount("RFVoyage"), 0);
    EXPECT_FALSE(player.Reads("The voyage's tasks are done")) << "beside a task still open";
    player.Picture("voyage_notice_gone_with_a_task_open");
}

bool IsSwitchedOn(BusinessKind kind) {
    return UIController::instance->switches->toggles[int(kind)]->IsOn();
}

TEST(PlayVoyage, InPortTheBusinessesAreSaidClosedAndTheShipSailsOnceEveryCabinIsTaken) {
    Player player = GrownGame("Beach", WithoutInterstitials(), true);
    // The voyage's tasks that nobody did, as returning a lost item, are ticked off as the ship arrives: the notice of
    // the arrival says so, where they read as done by the player.
    std::vector<std::string> leftUndone;
    player.WaitUntil(
        "the ship is in port",
        [&] {
            if (const GameObjective* running = GameObjectiveManager::instance->GetCurrentRunningObjective()) {
                leftUndone.clear();
                for (const ObjectiveTask& task : running->objectiveTasks) {
                    const ObjectiveSavableTask* entry =
                        GameObjectiveManager::instance->objectiveData->FindTask(task.taskId);
                    if (entry && !entry->taskCompleted && task.taskId != "ReachPort") {
                        leftUndone.push_back(task.taskId);
                    }
                }
            }
            return !CruiseManager::IsOnVoyage();
        },
        600);
    ASSERT_FALSE(leftUndone.empty()) << "the grown ship arrives with the voyage's incidents left to the player";
    EXPECT_EQ(player.Toast(), "Voyage Completed! Arriving ticks off the voyage's tasks that were left undone.");
    EXPECT_FALSE(Businesses::IsOpen(BusinessKind::Gym) || Businesses::IsOpen(BusinessKind::Laundary));
    // The voyage's reward dims the screen as the ship arrives. What closed in port is told once it has gone, where it
    // is read whole at its usual place, in a small window or a large.
    EXPECT_TRUE(player.Sees("RewardPanel"));
    // Every cabin sailed taken, by passengers who paid their rent as they checked in before the voyage: the line says
    // that the cabins earned then, in every language, with no "+$0" beside it that read as if they had earned nothing.
    EXPECT_EQ(player.TextOf("RewardPanel/CabinsLine/Cabins"), "");
    EXPECT_TRUE(player.Reads("Cabins: rent paid at check-in"));
    for (const auto& [language, words] :
         {std::pair{1, "Camarotes: alquiler cobrado al registrarse"}, {2, "المقصورات: دُفع الإيجار عند تسجيل الوصول"}}) {
        LocalizationManager::instance->OnUpdateLocalization(language);
        player.Frames(1);
        EXPECT_EQ(player.TextOf("RewardPanel/CabinsLine/Words"), words);
        EXPECT_EQ(player.TextOf("RewardPanel/CabinsLine/Cabins"), "");
        player.Picture(fmt::format("voyage_arrival_cabins_{}", language));
    }
    LocalizationManager::instance->OnUpdateLocalization(0);
    player.Frames(1);
    // The cash of the objective that the arrival completed is told as its prize, apart from the reward that the next
    // voyage's card promises and pays as it sails.
    EXPECT_TRUE(player.Reads("This objective's prize"));
    EXPECT_FALSE(player.Reads("Cash reward"));
    player.Frames(5);
    EXPECT_FALSE(player.Reads("In port the businesses on board close."));
    Novice novice(player);
    novice.Settle();
    player.WaitToRead("In port the businesses on board close. The next voyage opens them", 5);
    for (const auto& [width, height] : {std::pair{1280, 720}, {960, 540}, {2560, 1440}}) {
        player.Resize(width, height).Frames(3);
        const Rect words = player.Find("ToastBox/Toast").Get<UiRect>()->ScreenRect();
        EXPECT_TRUE(words.min.x >= 0 && words.min.y >= 0 && words.max.x <= Screen::Size().x &&
                    words.max.y <= Screen::Size().y)
            << width << "x" << height << ": the notice lies from " << words.min.x << "," << words.min.y << " to "
            << words.max.x << "," << words.max.y;
        if (width == 1280) {
            player.Picture("voyage_port_notice");
        }
    }
    player.Resize(1280, 720).Frames(2);

    // The gym, the pool and the cinema open only at sea, and in port their cards say so alike, with no switch, where
    // the cinema's said it and the gym's and the pool's had a switch that refused; the laundry opens in port.
    player.Tap(Key::Tab).Press("Computer/TabHome");
    EXPECT_TRUE(player.Reads("In port the businesses close: open them here, or set sail."));
    EXPECT_EQ(player.TextOf("Home/MotelCard/Explanation"),
              "Passengers board in harbour and check in to your ready cabins.");
    EXPECT_TRUE(player.Reads("The gym, the pool and the cinema open only at sea."));
    for (const char* card : {"GymCard", "PoolCard", "CinemaCard"}) {
        const std::string name = std::string(card).substr(0, std::string_view(card).size() - 4);
        player.Press(fmt::format("Home/{}/NoSwitch", card)).Wait(0.5f);
        EXPECT_EQ(player.TextOf(fmt::format("Home/{}/{}State", card, name)), "Opens at sea") << card;
        EXPECT_EQ(player.TextOf(fmt::format("Home/{}/NoSwitch", card)), "The voyages open and close it.") << card;
        EXPECT_FALSE(player.Sees(fmt::format("Home/{}/{}Switch", card, name))) << card;
    }
    player.Picture("voyage_home_in_port_at_sea_cards");
    player.Press("LaundrySwitch");
    EXPECT_TRUE(IsSwitchedOn(BusinessKind::Laundary));
    EXPECT_TRUE(Businesses::IsOpen(BusinessKind::Laundary));
    // Each toast says what opened, in every language.
    for (const auto& [language, supermarket, clothing] : {std::tuple{0, "Super Store Opened!", "Cloth Store Opened!"},
                                                          {1, "¡Supermercado abierto!", "¡Tienda de ropa abierta!"},
                                                          {2, "فُتح السوبرماركت!", "فُتح متجر الملابس!"}}) {
        LocalizationManager::instance->OnUpdateLocalization(language);
        player.Frames(1);
        for (const auto& [kind, opened] :
             {std::pair{BusinessKind::SuperStore, supermarket}, {BusinessKind::ClothStore, clothing}}) {
            const std::string key(RowOf(kind).key);
            if (IsSwitchedOn(kind)) {
                player.Press(fmt::format("Home/{}Switch", key));
            }
            player.Press(fmt::format("Home/{}Switch", key));
            EXPECT_EQ(player.Toast(), opened) << key;
            EXPECT_TRUE(Businesses::IsOpen(kind)) << key;
        }
    }
    LocalizationManager::instance->OnUpdateLocalization(0);
    player.Press("Home/ClothStoreCard/Title").Wait(0.5f);
    EXPECT_EQ(player.TextOf("Home/ClothStoreCard/Title"), "Clothing Store");
    player.Press("Home/SuperStoreCard/Title").Wait(0.5f);
    EXPECT_EQ(player.TextOf("Home/SuperStoreCard/Title"), "Supermarket");
    player.Press("Computer/CloseComputer");

    // From Cape Town the ship next sails for Greenland, whose tasks a grown ship has done: it waits only for its
    // passengers. The card counts the cabins that the ship waits for, and the refusal says the same.
    EXPECT_EQ(player.TextOf("Objectives/Panel/Heading"), "A Pool on Deck");
    ASSERT_TRUE(GameObjectiveManager::instance->IsOnlyThisSubTaskRemaining(kStartVoyageTask));
    // The arrival left only sailing to do, and the voyage's notice says so with no reload, where it stood only once
    // the game was loaded again and told the player nothing until then.
    player.WaitUntil(
        "the voyage's notice", [&] { return player.TextOf("TopNotice/Words") == VoyageNotice(); }, 3);
    player.Picture("voyage_notice_after_arrival");
    // Loaded again while the cabins that the last passengers left are dirty, the voyage's notice stands, and it says
    // what holds the ship in the words of the refusal, where it sent the player to sail and Start then refused.
    player.WaitUntil(
        "the passengers ashore and their cabins left dirty",
        [] { return State() == CruiseState::Maintenance && RoomManager::instance->IsAnyRoomDirty(); }, 120);
    player.Restart();
    novice.Settle();
    player.WalkTo(BeachPlots().playerStart.position);
    ASSERT_TRUE(RoomManager::instance->IsAnyRoomDirty());
    player.Wait(0.6f);
    EXPECT_EQ(player.TextOf("TopNotice/Words"), "Your cleaners are cleaning the cabins marked Dirty");
    player.Picture("voyage_notice_cabins_dirty").Tap(Key::N).Frames(2).Press("StartVoyage");
    EXPECT_EQ(player.Toast(),
              "Passengers come aboard once every cabin is clean! Your cleaners are cleaning the cabins marked Dirty");
    player.Press("VoyageList/Close");
    player.WaitUntil(
        "passengers come aboard",
        [] { return State() == CruiseState::Boarding && RoomManager::instance->GetEmptyRoom(); }, 900);
    player.WalkTo(BeachPlots().playerStart.position);

    // A passenger on the way to the reception holds the ship, and the card says so rather than count the cabins.
    player.WaitUntil(
        "a passenger on the way to the reception", [] { return CustomerManager::instance->IsCustomerAtCounter(); },
        300);
    player.Wait(0.6f);
    ASSERT_TRUE(CustomerManager::instance->IsCustomerAtCounter());
    EXPECT_EQ(player.TextOf("TopNotice/Words"), "Passengers wait at the reception");
    player.Tap(Key::N).Frames(2);
    const std::string atReception = GameObjectiveUIManager::VoyageCondition();
    EXPECT_TRUE(atReception.ends_with(" at the reception")) << atReception;
    EXPECT_TRUE(player.Reads(atReception));
    // The voyage's own count of check-ins is told as this voyage's, apart from the cabins that the ship fills.
    EXPECT_TRUE(player.Reads("Check in passengers for this voyage ("));
    // The refusal names the place and leaves the count to the card, which keeps counting while the refusal shows, so
    // that the two never disagree.
    player.Picture("voyage_passenger_at_reception").Press("StartVoyage");
    EXPECT_EQ(player.Toast(), "Serve all Passengers before starting a voyage! Passengers wait at the reception");
    EXPECT_TRUE(player.Reads(" passengers wait at the reception") ||
                player.Reads("1 passenger waits at the reception"));
    EXPECT_EQ(State(), CruiseState::Boarding);
    player.Press("VoyageList/Close");

    // While cabins are empty the next passenger may come to the reception in any frame, and the lull before may be a
    // frame long: the card is watched as it keeps counting, and read in the same frame as the lull is seen.
    player.Tap(Key::N).Frames(2);
    std::string waitingFor;
    player.WaitUntil(
        "nobody at the reception, cabins still to fill, and the card saying so",
        [&] {
            waitingFor = GameObjectiveUIManager::VoyageCondition();
            return !CustomerManager::instance->IsCustomerAtCounter() && RoomManager::instance->GetEmptyRoom() &&
                   waitingFor.starts_with("Check in a passenger to every cabin (") && player.Reads(waitingFor);
        },
        300);
    EXPECT_TRUE(waitingFor.ends_with(fmt::format("/{})", RoomManager::instance->rooms.size()))) << waitingFor;
    player.Picture("voyage_cabins_to_fill").Press("StartVoyage");
    // The refusal says what holds the ship as Start is pressed, a few frames on: the cabins, unless the next
    // passenger has come to the reception meanwhile.
    EXPECT_TRUE(player.Toast().ends_with(waitingFor) ||
                (CustomerManager::instance->IsCustomerAtCounter() &&
                 player.Toast() == "Serve all Passengers before starting a voyage! Passengers wait at the reception"))
        << player.Toast();
    EXPECT_EQ(State(), CruiseState::Boarding);
    player.Press("VoyageList/Close");

    player.WaitUntil(
        "every cabin is taken", [] { return GameObjectiveUIManager::VoyageCondition().empty(); }, 300);
    // With nothing to hold the ship, the notice sends the player to sail.
    player.WaitUntil(
        "the notice to send the player to sail",
        [&] { return player.TextOf("TopNotice/Words") == "The voyage's tasks are done: open Voyages to sail"; }, 3);
    // The last voyage's passengers went ashore as the ship unloaded, and those in the cabins now have boarded for the
    // next one: the desk says so, where it said that they kept their cabins until the voyage, long over, ended.
    player.WalkTo("Lobby/ReceptionDesk").Click().WaitToSee("ReceptionPanel", 3);
    const std::string deskLine = player.TextOf("ReceptionPanel/Card/Title");
    EXPECT_TRUE(
        CustomerManager::instance->IsCustomerAtCounter() ||
        deskLine.ends_with(": the passengers sail on the next voyage and leave at its port: open Voyages to sail"))
        << deskLine;
    EXPECT_FALSE(Contains(deskLine, "until the voyage is over")) << deskLine;
    player.Picture("voyage_desk_boarded_in_port").Wait(2).Press("LeaveReception").Wait(1);
    player.WalkTo(BeachPlots().playerStart.position);
    player.Tap(Key::N).Wait(1);
    // The card's reward, as the card shows it, is what reaches the cash as the ship sails, and the money line says so
    // in the card's words, apart from the prize that the arrival brings.
    EXPECT_TRUE(player.Reads("3500 Cash"));
    const int cashBefore = Record().playerCash;
    player.Press("StartVoyage").Frames(2);
    ASSERT_EQ(State(), CruiseState::Voyage);
    EXPECT_NEAR(Record().playerCash - cashBefore, 3500, 300);
    EXPECT_TRUE(player.Reads("The voyage card's reward, paid as you sail: $3500"));
    player.Picture("voyage_card_reward_paid");
    player.Tap(Key::Tab).Press("Computer/TabHome");
    EXPECT_TRUE(IsSwitchedOn(BusinessKind::Gym) && IsSwitchedOn(BusinessKind::Pool));
    // At sea the gym and the pool have their switches, and the cinema's card says that it is open.
    for (const char* name : {"Gym", "Pool"}) {
        player.Press(fmt::format("Home/{}Card/NoSwitch", name)).Wait(0.5f);
        EXPECT_TRUE(player.Sees(fmt::format("Home/{}Switch", name))) << name;
        EXPECT_FALSE(player.Sees(fmt::format("Home/{}State", name))) << name;
    }
    player.Press("Home/CinemaCard/NoSwitch").Wait(0.5f);
    EXPECT_EQ(player.TextOf("Home/CinemaState"), "Open");
    player.Picture("voyage_home_at_sea_cards");
    EXPECT_TRUE(player.Reads("Customers only come while a business is open."));
    // At sea the ship's switch stays on, for the next port, and its card says that nobody boards before, where
    // "Boarding" alone read as if passengers came aboard at sea; switched on again, the notice says the same.
    EXPECT_TRUE(IsSwitchedOn(BusinessKind::Reception));
    player.Press("Home/MotelSwitch").Press("Home/MotelSwitch");
    EXPECT_EQ(player.Toast(), "Boarding opens at the next port");
    EXPECT_TRUE(IsSwitchedOn(BusinessKind::Reception));
    for (const auto& [language, words] : {std::pair{0, "At sea nobody boards until the next port."},
                                          {1, "En alta mar nadie embarca hasta el próximo puerto."},
                                          {2, "في البحر لا يصعد أحد حتى الميناء التالي."}}) {
        LocalizationManager::instance->OnUpdateLocalization(language);
        player.Frames(1).Press("Home/MotelCard/Title");
        EXPECT_EQ(player.TextOf("Home/MotelCard/Explanation"), words);
        player.Picture(fmt::format("voyage_ship_card_at_sea_{}", language));
    }
    LocalizationManager::instance->OnUpdateLocalization(0);
}

// What a counter's panel shows once its customer is dealt with: the next customer, or, with nobody there, a line in
// place of the order and no button to press.

TEST(PlayVoyage, TheGymCountersPanelWithNobodyToServeSaysWhoComesAndOffersNoButton) {
    Player player = GrownGame("Beach", WithoutInterstitials(), true);
    Novice(player).Settle();

    const GymCustomerManager& gym = *GymCustomerManager::instance;
    player.Tap(Key::M).Wait(0.4f).Press("FastTravelPanel/Gym").Wait(1);
    player.WaitUntil(
        "a customer is at the gym's counter", [&] { return bool(gym.GetCustomerAtCounter()); }, 120);
    player.WalkTo("Gym/gym_computer").Click().WaitToSee("GymReceptionPanel/Accept", 3);
    EXPECT_EQ(player.TextOf("GymReceptionPanel/Customer/Name"), gym.GetCustomerAtCounter()->customerName);
    player.Press("GymReceptionPanel/Accept").Frames(2);
    if (const Ref<GymCustomer> next = gym.GetCustomerAtCounter()) {
        EXPECT_EQ(player.TextOf("GymReceptionPanel/Customer/Name"), next->customerName);
    } else {
        EXPECT_FALSE(player.Sees("GymReceptionPanel/Accept") || player.Sees("GymReceptionPanel/Refuse"));
        EXPECT_FALSE(player.Sees("GymReceptionPanel/Customer"));
        EXPECT_TRUE(player.Reads("The next customer is on the way to the counter") ||
                    player.Reads("The next customer waits in line and steps up in a moment") ||
                    player.Reads("Nobody waits at the gym counter"));
        player.Picture("voyage_gym_counter_waiting");
        player.WaitToSee("GymReceptionPanel/Accept", 120);
        EXPECT_EQ(player.TextOf("GymReceptionPanel/Customer/Name"), gym.GetCustomerAtCounter()->customerName);
    }
    player.Press("GymReceptionPanel/Leave").Wait(1.5f);
}

TEST(PlayVoyage, TheCafesOrderPanelWithNobodyToServeSaysWhoComesAndOffersNoButton) {
    Player player = GrownGame("Beach", WithoutInterstitials(), true);
    Novice(player).Settle();
    const CafeCustomerManager& cafe = *CafeCustomerManager::instance;
    player.Tap(Key::M).Wait(0.4f).Press("FastTravelPanel/Cafe").Wait(1);
    player.WaitUntil(
        "a customer is at the cafe's counter", [&] { return bool(cafe.GetCustomerAtCounter()); }, 120);
    player.WalkTo("Cafe/OrderCounter").Click().WaitToSee("CafeCounterPanel/AcceptOrder", 3);
    EXPECT_FALSE(player.Sees("CafeCounterPanel/Waiting"));
    player.Press("CafeCounterPanel/AcceptOrder").Frames(2);
    if (!cafe.GetCustomerAtCounter()) {
        EXPECT_FALSE(player.Sees("CafeCounterPanel/AcceptOrder") || player.Sees("CafeCounterPanel/RejectOrder"));
        EXPECT_TRUE(player.Reads("The next customer is on the way to the counter") ||
                    player.Reads("Nobody waits at the cafe's order counter"));
        player.Picture("voyage_cafe_counter_waiting");
    }
    player.WaitToSee("CafeCounterPanel/AcceptOrder", 120);
    EXPECT_FALSE(player.Sees("CafeCounterPanel/Waiting"));
}

} // namespace

// Walking onto the party deck, the player is told what it is, and the booth beyond the dance floor offers the party to
// an aim from the floor, at its desk or at a speaker, where it stayed silent unless the player walked right up to it.
TEST(PlayVoyage, FromTheDanceFloorTheBoothOffersThePartyAndTheDeckSaysWhatItIs) {
    Player player = GrownGame("Beach", WithoutInterstitials());
    Novice novice(player);
    novice.Settle();
    ASSERT_FALSE(PartyManager::instance->HasGuests());
    const Plot& deck = BeachPlots().Get(PlotId::PartyDeck);
    player.WalkTo(deck.Doorstep().position);
    EXPECT_FALSE(player.Reads("Party Deck: tap the DJ desk to start a party, for XP")) << "not yet on the deck";
    // To the middle of the dance floor, some five metres short of the booth, as a player comes up to it.
    player.WalkTo(deck.At(Vec3{0, 0, 6.8f}));
    EXPECT_TRUE(player.Reads("Party Deck: tap the DJ desk to start a party, for XP"));
    for (const Vec3& aimedAt : {Vec3{0, 0.6f, 11.7f}, Vec3{2.2f, 1, 11.9f}}) {
        player.AimAt(deck.At(aimedAt)).Frames(2);
        EXPECT_TRUE(player.Reads("Tap to Start Party!")) << fmt::format("{}", fmt::join(player.ScreenTexts(), " | "));
    }
    player.Picture("party_booth_from_the_floor");
    const int xp = Record().mapXP;
    player.Click().Frames(2);
    EXPECT_EQ(PartyManager::instance->currentPartyState, PartyManager::PartyState::OnGoing);
    EXPECT_GE(Record().mapXP, xp + kIncidentXp);
    EXPECT_TRUE(player.Reads("Party Started! Guests come when an objective asks for a party"));
    player.WalkTo(deck.Doorstep().position).Frames(2);
    EXPECT_FALSE(player.Reads("Party Started! Guests come when an objective asks for a party")) << "off the deck";
}
