// The player's washes and the bays' lines: the card that leads into a bay, what a bay says to do, and the hand-over of
// a car that the player began to its washer.

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/ui/graphic.h"
#include "game/business/business_table.h"
#include "game/core/game_controller.h"
#include "game/core/localization.h"
#include "game/fuel_wash/car_washer_manager.h"
#include "game/fuel_wash/car_washer_vehicle.h"
#include "game/fuel_wash/water_gun.h"
#include "game/player/surroundings.h"
#include "game/ui/area_progress_bar.h"
#include "game/ui/ui_controller.h"
#include "platform/preferences.h"

namespace {

/// About the car wash's forecourt, where its bays are in sight.
constexpr float kNearbyMetres = 14;
/// How long a car that the player began to wash waits for them once they have put its bay's gun down.
constexpr float kLeftHalfWashedSeconds = 20;
/// How long the player may hold the gun without cleaning more before they are told where the dirt is.
constexpr float kFruitlessSpraySeconds = 4;
/// How often the dirt left is lit up again while the share stands: within the time that a light holds.
constexpr float kRelightSeconds = 2.5f;
/// How long a car in the player's hands may stand at one share before its washer takes it on.
constexpr float kStoodStillSeconds = 60;
/// How far across the car's middle, at one of its ends, the player has gone over to the other side.
constexpr float kOverPastTheMiddle = 0.4f;
/// How long the bay's line keeps what the player's last wash paid once they spray the next car.
constexpr float kLastPaySeconds = 10;
/// How long a car in a bay with a worker waits for the player whom a line has sent to it, to walk into the bay.
constexpr float kOfferHeldSeconds = 30;

/// What the bay's line says to do once the spray has stopped cleaning: where the dirt is left.
std::string_view DirtLeftLine(CarPart part, const CarWasherVehicle& car) {
    switch (part) {
        case CarPart::Front:
            return "Dirt Is Left On The Car's Front";
        case CarPart::Back:
            return "Dirt Is Left On The Car's Back";
        case CarPart::Roof:
            return "Dirt Is Left On The Car's Roof";
        case CarPart::LeftSide:
        case CarPart::RightSide:
            break;
    }
    // A side is named as the player sees it, near or far, where the car's own left and right read as theirs: the side
    // against the bay's wall was taken for the one before them. At one of its ends, the side named near is the one
    // that they last stood by, until they have gone over past its middle, so that a side keeps one name.
    const Ref<Camera> eye = Camera::Main();
    const float across = eye ? car.GetObject().ToLocal(eye->Position()).x : 0;
    if (std::abs(across) > kOverPastTheMiddle || car.nearSideNamed == 0) {
        car.nearSideNamed = across < 0 ? -1 : 1;
    }
    return (part == CarPart::RightSide) == (car.nearSideNamed > 0)
               ? "Dirt Is Left On The Car's Near Side"
               : "Dirt Is Left On The Car's Far Side: Walk Round To It";
}

} // namespace

const CarWashShed* CarWasherManager::BayWhereACarWaits(int except) const {
    // A bay where nobody works first: its car waits for the player however long they stay away. In a bay with a
    // worker, the player may take the car on before the worker does.
    for (const bool staffed : {false, true}) {
        for (int i = 0; i < TotalShed(); ++i) {
            const CarWashShed& shed = carWashShed[i];
            const Ref<CarWasherVehicle> car = GetCarInShed(i);
            const bool isFree =
                shed.washerType == CarWasherType::Automatic || (shed.washerGun && !shed.washerGun->IsInWorkersHand());
            // A worker takes its bay's car at its next look, a second after it stands there: the player is sent only
            // to one that the worker has not taken, which then waits for them, and not again once it has waited.
            const bool isLeftToThePlayer =
                !shed.carWashShedEmp || (car && !car->isOccupied && !car->isCompleted &&
                                         (shed.carOfferedToPlayer != car || shed.offerHeldFor > 0));
            if (i != except && car && isFree && isLeftToThePlayer && bool(shed.carWashShedEmp) == staffed) {
                return &shed;
            }
        }
    }
    return nullptr;
}

Ref<Object> CarWasherManager::WayInto(const CarWashShed& shed) const {
    // To the car, where the bay's own line then leads on to its gun.
    if (shed.washerType == CarWasherType::Automatic) {
        return shed.autoMachineControlSwitch ? Ref<Object>(&shed.autoMachineControlSwitch->GetObject()) : nullptr;
    }
    const Ref<CarWasherVehicle> car = GetCarInShed(shed.shedId);
    return car ? Ref<Object>(&car->GetObject()) : nullptr;
}

std::string CarWasherManager::WasherHasTheCar(int index) const {
    if (const CarWashShed* waiting = BayWhereACarWaits(index)) {
        return fmt::format(
            fmt::runtime(Translate("Your car washer is washing this car; a car waits for you in Wash Bay {}")),
            waiting->shedId + 1);
    }
    return Translate(
        "Your car washer is washing this car; take up its gun once it hangs back, and the next car is yours");
}

bool CarWasherManager::IsHeldForThePlayer(int shedIndex, const CarWasherVehicle& car) const {
    return IsValidShed(shedIndex) && carWashShed[shedIndex].carOfferedToPlayer.Get() == &car &&
           carWashShed[shedIndex].offerHeldFor > 0;
}

void CarWasherManager::OfferToThePlayer(const CarWashShed& offered, bool isNews) {
    CarWashShed& shed = carWashShed[offered.shedId];
    const Ref<CarWasherVehicle> car = GetCarInShed(shed.shedId);
    if (!shed.carWashShedEmp || !car || car->isOccupied || car->isCompleted) {
        return;
    }
    // Once lapsed, an offer is not made again; one still standing counts from when a card newly shows it.
    if (shed.carOfferedToPlayer == car && (shed.offerHeldFor <= 0 || !isNews)) {
        return;
    }
    shed.carOfferedToPlayer = car;
    shed.offerHeldFor = kOfferHeldSeconds;
}

void CarWasherManager::HoldWhatTheLineOffers(int index) {
    if (!IsValidShed(index) || !GameController::instance->gameData.carwasherOpenStatus) {
        return;
    }
    const CarWashShed& shed = carWashShed[index];
    const Ref<CarWasherVehicle> served = GetCarInShed(index);
    const bool workerHasIt = shed.washerGun && shed.washerGun->IsInWorkersHand();
    if (served && !workerHasIt) {
        OfferToThePlayer(shed);
        return;
    }
    const bool staffWashedIt =
        !served && !shed.carQueue.empty() && shed.carQueue.front() && shed.carQueue.front()->isCompleted;
    if (served || staffWashedIt) {
        if (const CarWashShed* waiting = BayWhereACarWaits(index)) {
            OfferToThePlayer(*waiting);
        }
    }
}

void CarWasherManager::WatchOffers(float delta) {
    for (int i = 0; i < TotalShed(); ++i) {
        CarWashShed& shed = carWashShed[i];
        if (!shed.carOfferedToPlayer) {
            continue;
        }
        const Ref<CarWasherVehicle> car = GetCarInShed(i);
        if (car != shed.carOfferedToPlayer || car->isCompleted) {
            shed.carOfferedToPlayer = nullptr;
            shed.offerHeldFor = 0;
            continue;
        }
        if (shed.offerHeldFor <= 0) {
            continue;
        }
        // In their hands it is theirs for as long as they hold the gun, and as long after they put it down as a car
        // that they began to wash.
        if (shed.washerGun && shed.washerGun->gunPicked) {
            shed.offerHeldFor = kHeldInTheBaySeconds;
        } else if ((shed.offerHeldFor -= delta) <= 0) {
            // The worker takes it at its next look: no line sends the player to it any more.
            shed.offerHeldFor = 0;
            TellThePlayersBay();
        }
    }
}

void CarWasherManager::TellThePlayersBay() {
    if (playerAtShedIndex >= 0) {
        CheckCarWasherProgress(playerAtShedIndex, true);
    }
}

std::string CarWasherManager::WaitingCarLine(const CarWashShed& shed) const {
    if (shed.carWashShedEmp || shed.washerType != CarWasherType::Manual) {
        return fmt::format(fmt::runtime(Translate("A car waits in Wash Bay {}: walk in to wash it")), shed.shedId + 1);
    }
    // A washer standing in the next bay is not this bay's: the line says which bay has none. A car that the player
    // began is theirs to finish, however long they stay away: nobody else washes a bay's cars but its own washer.
    const Ref<CarWasherVehicle> car = GetCarInShed(shed.shedId);
    std::string line =
        car && car->CleanPercentShown() > 0
            ? fmt::format(fmt::runtime(Translate("Your car waits in Wash Bay {} at Clean {}%, as no car washer works "
                                                 "there: walk in to finish it")),
                          shed.shedId + 1, car->CleanPercentShown())
            : fmt::format(
                  fmt::runtime(Translate("A car waits in Wash Bay {}, where no car washer works: walk in to wash it")),
                  shed.shedId + 1);
    // The figure by its back wall is one to hire, not the bay's washer.
    if (shed.WasherEmployeeRV && shed.WasherEmployeeRV->IsActive()) {
        line += ". " + Translate("Or hire the washerman by its back wall to wash it");
    }
    return line;
}

void CarWasherManager::LeadToAWaitingCar() {
    const Ref<Camera> eye = Camera::Main();
    const bool isNear = eye && Distance(Flat(eye->Position()), Flat(GetObject().Position())) < kNearbyMetres;
    const CarWashShed* waitingIn = BayWhereACarWaits(-1);
    const Ref<Object> waiting = waitingIn ? WayInto(*waitingIn) : nullptr;
    // A player who serves another business, one at hand or with its things in hand, keeps that business's line: a
    // car waiting here is not their next step.
    const Ref<Object> held = HeldItem();
    const bool isServingElsewhere =
        (held && held->name != WaterGun::kName) || std::ranges::any_of(Businesses::All(), [this](Business* business) {
            return business != this && business->IsPlayerAround();
        });
    const bool leads = isNear && !isServingElsewhere && playerAtShedIndex < 0 && waiting &&
                       GameController::instance->gameData.carwasherOpenStatus;
    UIController& hud = *UIController::instance;
    if (leads) {
        OfferToThePlayer(*waitingIn, ledTo != waiting);
        hud.UpdateGameProgressText(true, WaitingCarLine(*waitingIn), waiting);
    } else if (ledTo && playerAtShedIndex < 0 && hud.areaProgress->Place() == ledTo) {
        // Only its own card: another that has come up since stays.
        hud.DisableProgressBar();
    }
    ledTo = leads ? waiting : nullptr;
}

void CarWasherManager::WatchPlayersWashes(float delta) {
    for (int i = 0; i < TotalShed(); ++i) {
        CarWashShed& shed = carWashShed[i];
        const Ref<CarWasherVehicle> car = GetCarInShed(i);
        if (!car || !car->isPlayersWash) {
            continue;
        }
        // Only the gun in hand keeps it: a player who has put the gun down, whether they stand by the car, in the next
        // bay or at the pumps, has left it. One whose car stands at one share for long has the washer's help: the gun
        // goes back to its holder, where the washer takes it up.
        if (shed.washerGun && shed.washerGun->gunPicked) {
            car->playerAwayFor = 0;
            if (shed.carWashShedEmp && (car->shareStoodFor += delta) >= kStoodStillSeconds) {
                car->isPlayersWash = false;
                shed.offerHeldFor = 0;
                shed.washerGun->PutGunBack();
                UIController::instance->DisplayInstructions(
                    fmt::format(fmt::runtime(Translate("Your car washer finishes the car that stood at {}% clean")),
                                car->CleanPercentShown()));
            }
        } else if ((car->playerAwayFor += delta) >= kLeftHalfWashedSeconds) {
            car->isPlayersWash = false;
            // Its washer takes it on; a bay that has none keeps it for the player, and says so.
            if (!shed.carWashShedEmp) {
                UIController::instance->DisplayInstructions(
                    Translate(fmt::format("Wash Bay {}", shed.shedId + 1)) + ": " +
                    Translate("The car that you began to wash waits for you, as no car washer works in this bay"));
            }
        }
    }
}

void CarWasherManager::WatchThePlayersSpray(float delta) {
    if (!IsValidShed(playerAtShedIndex)) {
        return;
    }
    const CarWashShed& shed = carWashShed[playerAtShedIndex];
    const Ref<CarWasherVehicle> car = GetCarInShed(playerAtShedIndex);
    // Sprayed or not, a share that has begun to rise and stands still means that the player looks for what is left.
    if (!car || car->isCompleted || !shed.washerGun || !shed.washerGun->gunPicked || car->CleanPercentShown() == 0) {
        return;
    }
    if ((car->sprayedWithoutGainFor += delta) < kFruitlessSpraySeconds) {
        return;
    }
    // Again before the light fades, for as long as the share stands, so that what is left stays lit up.
    car->sprayedWithoutGainFor = kFruitlessSpraySeconds - kRelightSeconds;
    car->ShowWhereTheDirtIs();
    CheckCarWasherProgress(playerAtShedIndex, true);
}

void CarWasherManager::ShowWashBars() {
    Ref<CarWasherVehicle> inHand;
    for (const CarWashShed& shed : carWashShed) {
        const bool isHeld = shed.washerGun && shed.washerGun->gunPicked;
        for (const Ref<CarWasherVehicle>& car : shed.carQueue) {
            if (!car) {
                continue;
            }
            const bool isOnTheScreen = isHeld && car->barShown && !inHand;
            if (isOnTheScreen) {
                inHand = car;
            }
            if (car->washCompleteBarCanvas) {
                car->washCompleteBarCanvas->SetActive(car->barShown && !isOnTheScreen);
            }
        }
    }
    if (!handWashBar) {
        return;
    }
    handWashBar->SetActive(bool(inHand));
    if (inHand && inHand->washCompleteBarText && handWashBarText) {
        handWashBarText->text = inHand->washCompleteBarText->text;
    }
    if (inHand && inHand->washCompleteBarImg && handWashBarFill) {
        handWashBarFill->fillAmount = inHand->washCompleteBarImg->fillAmount;
    }
}

Ref<Object> CarWasherManager::GuidancePlace(int index) const {
    const CarWashShed& shed = carWashShed[index];
    const Ref<CarWasherVehicle> car = GetCarInShed(index);
    if (!GameController::instance->gameData.carwasherOpenStatus) {
        return nullptr;
    }
    // The car is waited for where it stops to be washed: the end of its way into the bay.
    if (!car) {
        return shed.washPoints && shed.washPoints->ChildCount() > 0
                   ? Ref<Object>(&shed.washPoints->Child(shed.washPoints->ChildCount() - 1))
                   : nullptr;
    }
    if (shed.washerType == CarWasherType::Automatic) {
        return shed.autoMachineControlSwitch ? Ref<Object>(&shed.autoMachineControlSwitch->GetObject()) : nullptr;
    }
    if (!shed.washerGun) {
        return nullptr;
    }
    if (shed.washerGun->IsInWorkersHand()) {
        // The marker leads on to a car that waits for the player in another bay, as the line says.
        const CarWashShed* waiting = BayWhereACarWaits(index);
        return waiting ? WayInto(*waiting) : nullptr;
    }
    if (!shed.washerGun->gunPicked) {
        return Ref<Object>(&shed.washerGun->GetObject());
    }
    return car->dirtLeftOn && car->dirtLeftMarker ? car->dirtLeftMarker : Ref<Object>(&car->GetObject());
}

std::string CarWasherManager::Guidance(int index) const {
    const CarWashShed& shed = carWashShed[index];
    if (!GameController::instance->gameData.carwasherOpenStatus) {
        return "Open Car Washer From Store To Serve Customers";
    }
    // The player who stands in the way of the bay's car, driving in or backing out, holds it up.
    if (std::ranges::any_of(shed.carQueue,
                            [](const Ref<CarWasherVehicle>& car) { return car && car->waitsForThePlayer; })) {
        return "Step out of the car's way: it waits to drive on";
    }
    // The washed car backs out of the bay before the next one drives in.
    const Ref<CarWasherVehicle> served = GetCarInShed(index);
    const Ref<CarWasherVehicle> washed =
        !served && !shed.carQueue.empty() && shed.carQueue.front() && shed.carQueue.front()->isCompleted
            ? shed.carQueue.front()
            : nullptr;
    // The player's own car glows a moment before its driver pays: from the moment that it is washed, the line says
    // what they pay, where it said that the bay's staff had washed it.
    if (!served && (shed.playersPay > 0 || (washed && washed->canGiveXps))) {
        // The toast of the pay is soon gone, and the player may have looked away as the car drove off.
        return fmt::format("Car Washed! A driver paid ${} for the wash: the next car drives into this bay",
                           shed.playersPay > 0 ? shed.playersPay : PayForAWash(index));
    }
    if (washed) {
        // Not the player's: the bay's staff washed it. The line names the bay, which a player who came for a car
        // waiting next door may have walked into, and where that car waits.
        std::string line = fmt::format(
            fmt::runtime(Translate(shed.washerType == CarWasherType::Automatic
                                       ? "Wash Bay {}: your car wash operator washed its car. Wait For The Next Car"
                                       : "Wash Bay {}: your car washer washed its car. Wait For The Next Car")),
            index + 1);
        if (const CarWashShed* waiting = BayWhereACarWaits(index)) {
            line += fmt::format(fmt::runtime(Translate("; a car waits for you in Wash Bay {}")), waiting->shedId + 1);
        }
        return line;
    }
    if (!served) {
        return "Wait For Car To Reach At Washer!";
    }
    const bool firstTime = [&] {
        return Preferences::Current().GetInt(shed.washerType == CarWasherType::Automatic ? "IsSwitchUsed"
                                                                                         : "IsGunPicked") == 0;
    }();
    if (shed.washerType == CarWasherType::Automatic) {
        if (firstTime && shed.autoMachineControlSwitch) {
            shed.autoMachineControlSwitch->HandleLeverOutline(true);
        }
        return "Use Control Switch To Start Automatic Washing Machine";
    }
    if (shed.washerGun && shed.washerGun->IsInWorkersHand()) {
        return WasherHasTheCar(index);
    }
    if (shed.washerGun && shed.washerGun->gunPicked) {
        // The car's own bar over its roof may be out of sight from beside it: the line always shows how far it is,
        // and once the spray cleans no more, where the dirt is left.
        const CarWasherVehicle& car = *served;
        if (car.dirtLeftOn) {
            return fmt::format("{}: Clean {}%. {}", Translate(DirtLeftLine(*car.dirtLeftOn, car)),
                               car.CleanPercentShown(), Translate("Press 7, or Dirt, to see it in green"));
        }
        const std::string line =
            fmt::format("{}: Clean {}%", Translate("Point At Car & Tap To Wash"), car.CleanPercentShown());
        // The next car may stand in the bay seconds after the last drove off, and a player who keeps the trigger down
        // sprays it at once: the line still says what the last one paid them, until they have sprayed the new car
        // and the pay has been in sight for a while.
        if (shed.playersPay > 0 &&
            (car.CleanPercentShown() == 0 || Time::Now() - shed.playersPaidAt < kLastPaySeconds)) {
            return fmt::format(fmt::runtime(Translate("Car Washed! A driver paid ${} for your last wash. {}")),
                               shed.playersPay, line);
        }
        return line;
    }
    if (firstTime && shed.washerGun) {
        shed.washerGun->EnableOutline(true);
    }
    // A car begun and left waits at its share: the line says how far it has come, as it did while the gun was in hand.
    if (served->CleanPercentShown() > 0) {
        return fmt::format("{}: Clean {}%", Translate("Pick Gun To Wash The Car"), served->CleanPercentShown());
    }
    return "Pick Gun To Wash The Car";
}
