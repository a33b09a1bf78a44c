#pragma once

#include "engine/scene/scene.h"
#include "game/base/area_types.h"

/// A volume that names the room, business or trolley an item lands in, and tells a business when the player is in it.
class TriggerArea : public Component {
public:
    /// How far the player sees in here; 0 leaves the view distance alone.
    float interiorCamFarVal = 0;
    /// A room's index; -1 for every other area.
    int areaId = -1;
    AreaType triggerAreaType = AreaType::Room;
    ObjectRelavance relatedTo = ObjectRelavance::None;
    /// The player has left, so an overlap that goes on counts as a new arrival.
    bool isTriggerExit = false;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

protected:
    static bool IsPlayer(const Collider& collider);
    void ApplyInteriorViewDistance() const;
    void RestoreViewDistance() const;

private:
    void ReportPlayerAround(bool around) const;
};
