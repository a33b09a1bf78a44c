#pragma once

#include <vector>

#include "engine/scene/ref.h"
#include "game/base/employee_types.h"
#include "game/business/double_earning.h"
#include "game/business/lock_board.h"
#include "game/fuel_wash/car_washer_data.h"

class AudioSource;
class AutoCarWashMachine;
class CarWasherVehicle;
class Object;
class Text;
class WasherMachineControlSwitch;
class WaterGun;

/// One wash bay of the car wash, bought on its own at its lock board. Sheds 0 and 1 are washed by hand, the others by
/// a machine.
struct CarWashShed : LockBoard {
    /// Offers its worker hire board at start-up.
    bool isActive = false;
    /// What the board asks now; worked out afresh from `basePrice`, the price test and the videos watched.
    int carWasherPrice = 0;
    int basePrice = 0;
    int reqLevel = 1;
    CarWasherType washerType = CarWasherType::Manual;
    Ref<Object> lockParent;
    Ref<AutoCarWashMachine> autoMachine;
    Ref<WasherMachineControlSwitch> autoMachineControlSwitch;
    Ref<Object> autoMachineOperatePoint;
    int shedId = 0;
    bool canStartAutoWash = false;
    bool isInUse = false;
    EmployeeType ShedEmpDeptId = EmployeeType::CarWasher;
    Ref<Object> carWashShedEmp;
    Ref<Object> machineRayCastPoint;
    Ref<WaterGun> washerGun;
    Ref<Object> waitingPoints;
    Ref<Object> washPoints;
    Ref<Object> exitPoints;
    Ref<Object> washerPetrolPointsParent;
    Ref<Object> waterGunPickPoint;
    /// The box of the bay's area that reaches out of its mouth and past its walls' ends, and half its size: out of it,
    /// on the forecourt or into the next bay, a gun in the player's hand goes back on its holder.
    Ref<Object> mouthArea;
    Vec3 mouthAreaHalfSize{0};
    /// The cars given to this shed, in the order they came; at most two.
    std::vector<Ref<CarWasherVehicle>> carQueue;
    /// The car that the bay serves: the one standing at its wash point, until it is washed. The bay's lines, its
    /// worker and the player's hand-over all read it through CarWasherManager::GetCarInShed.
    Ref<CarWasherVehicle> carAtWashPoint;
    /// What the player's last wash here was paid, and when on the game's clock, which the bay's line tells beside the
    /// next car until the player has sprayed it for a while; none once a car that the staff washed pays.
    int playersPay = 0;
    float playersPaidAt = 0;
    /// The car that a line has sent the player to wash here, which the bay's worker leaves to them while they come for
    /// it, and for how long it still waits for them: none left once the offer has lapsed, when it is the worker's.
    Ref<CarWasherVehicle> carOfferedToPlayer;
    float offerHeldFor = 0;
    Ref<Object> trashContainer;
    Ref<Object> dustContainer;
    int totalDustBinTrash = 0;
    int totalMopTrash = 0;
    Ref<AudioSource> waterSoundAudioSoure;
    Ref<AudioSource> machineSoundAudioSoure;
    std::vector<Ref<Text>> totalAdsWatchedToUnlockShedText;
    std::vector<Ref<Object>> unlockByAdsCollider;
    int requiredRVToUnlockedShed = 0;
    int unitPricePerAd = 0;
    Ref<Object> WasherEmployeeRV;
    DoubleEarningBoost doubleEarning;

    /// The workplace of its worker, in that worker's department.
    EmployeeType WorkerKind() const { return shedId < 2 ? EmployeeType::CarWasher : EmployeeType::CarWashOperator; }
    int WorkPlace() const { return shedId < 2 ? shedId : shedId - 2; }
    void EnableCarWashShedEmpRV() const;
    void DisableCarWashShedEmpRV() const;
};
