#pragma once

#include <vector>

#include "engine/scene/scene.h"

class AudioSource;
class Box;
class Collider;
class RoadUser;
class Text;
struct PlacedDelivery;

/// The figure who gets out at the bay, sees to the cargo door and walks back. The trip never waits for him.
class TruckDriver : public Component {
public:
    /// From the cab's door to where he works.
    std::vector<Ref<Object>> way;

    /// How long he works at the door.
    float waitTime = 2;

    /// Gets out and sees to the door. With `canbeDisabled` he then gets back in; otherwise he waits by the cab.
    void OnSpawn(bool canbeDisabled);

private:
    Routine PerformTask(bool canbeDisabled);
    Routine Walk(std::vector<Ref<Object>> points);
};

/// Carries one trip to the bay, unloads it into the inventory and drives off. On the road it keeps its distance from
/// the vehicles in its way.
class DeliveryTruck : public Component {
public:
    float truckSpeed = 15;
    /// Degrees a second.
    float rotationSpeed = 170;
    float WheelSpeed = 900;
    /// All that is seen and heard of it. At sea there is no quay, and deliveries arrive without.
    Ref<Object> looks;
    std::vector<Ref<Object>> truckWheels;
    /// Its children are the cargo slots, one for each box that it can carry.
    Ref<Object> boxSpawnPointsParent;
    Ref<TruckDriver> driver;
    Ref<AudioSource> engineSound;
    Ref<AudioSource> effectsSound;
    Ref<RoadUser> road;
    std::vector<Ref<Text>> motelNameTexts;
    /// They stop being solid once it is unloaded, so that it leaves without shoving anybody along.
    std::vector<Ref<Collider>> allColliders;
    /// The offer to unload for a video, if it has one.
    Ref<Object> autoUnloadRVBtn;

    /// Raised by a skip, until the truck has arrived.
    float speedMultiplier = 1;
    /// Off at the arrival, the boxes wait in the hold until the player has taken them all.
    bool autoDeliveryOn = true;

    /// Loads the trip and sets out; with `atBay`, it stands there already.
    void OnSpwanDeliveryTruck(const PlacedDelivery& trip, bool atBay);

    /// The player has taken this box out of the hold.
    void RemoveItemFromDeliveryData(Box& box);
    /// Unloads what still waits in the hold; false when nothing does.
    bool AutoUnloadByRV();

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;

private:
    Routine Arrive(bool atBay);
    Routine Drive(Ref<Object> route);
    void OnStartDelivery();
    void StartAutoDelivery();
    void SaveCargo();
    void OfferAutoUnload(bool offered) const;
    Routine Unload();
    Routine AwaitUnloadingByHand();
    Routine DeliveryEnded();
    void SetStanding(bool standing);
    void UpdateDepandentTutorialTasks() const;
    void Play(std::string_view sound) const;

    std::vector<Ref<Box>> deliveryTruckBoxes;
    bool hasTutorialOrder = false;
    bool isUnloading = false;
    RoutineHandle unloadingByHand;
};
