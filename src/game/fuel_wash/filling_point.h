#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/ref.h"
#include "game/business/lock_board.h"

class FuelMachine;
class FuelNozel;
class Object;
class Text;

/// A place in a lane where a car stops.
struct FuelStopPoint {
    Ref<Object> stopPoint;
    Ref<Object> vehicle;
};

/// One pump of the gas station, with its nozzle and its lane of stops. Until it is bought, its lock board stands in the
/// lane.
struct FillingPoint : LockBoard {
    std::string displayName;
    bool isActive = false;
    /// The lane's cars are closing up; no new car is sent to it meanwhile.
    bool isUpdatingQueue = false;
    /// What the board asks now: the authored price after the price test and the videos watched.
    int fillingStationPrice = 0;
    /// The authored price, from which the board's price is worked out afresh each time.
    int basePrice = 0;
    int reqLevel = 1;
    Sprite displayImg;
    Ref<FuelMachine> fuelMachine;
    Ref<FuelNozel> fuelNozel;
    Ref<Object> fuelPipe;
    Ref<Object> fuelStationEmployee;
    /// The car at the pump that the player has begun to serve: the player's, not the attendant's, until it pays.
    Ref<Object> playersCar;
    /// How long the player has been away from that car, which the station takes back after a while.
    float playersCarLeftFor = 0;
    /// The last car waited too long for the nozzle and drove off unfilled while the player worked at the pump: the line
    /// says so until the next car stands there.
    bool carLeftUnfilled = false;
    /// What the last car that the player filled here paid, as the money line told it: the fill runs by itself, and the
    /// player may look away as the car pays and drives off, so the line keeps it until the next car stands there.
    std::string paidByHand;
    Ref<Object> routeParent;
    Ref<Object> fuelMachinePoint;
    Ref<Object> fuelFillingPoint;
    /// Stop 0 is at the pump, the others queue behind it, nearest first.
    std::vector<FuelStopPoint> fuelStopPoints;
};
