#pragma once

#include "engine/scene/scene.h"

/// On a voyage whose objective asks for it, has a cabin or two complain. The cabins themselves take the player's tap.
class CabinComfortManager : public Component {
public:
    static inline Ref<CabinComfortManager> Instance;

    void OnCreate() override { Instance = this; }

    void StartUnComfortRoomMechanism();
    void ResetAllReadyRoomsComfort();

private:
    void MakeRandomRoomsUnComfortable();
};
