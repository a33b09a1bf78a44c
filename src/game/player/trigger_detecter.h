#pragma once

#include "engine/scene/scene.h"
#include "game/base/area_types.h"

class DoorOpen;

/// A zone that opens up to two doors for whoever walks through it.
class TriggerDetecter : public Component {
public:
    AreaType triggerAreaType = AreaType::Room;
    Ref<DoorOpen> door;
    Ref<DoorOpen> door2;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    std::vector<DoorOpen*> Doors() const;
    bool IsSealedForVoyage() const;

    bool isPlayerInside = false;
};
