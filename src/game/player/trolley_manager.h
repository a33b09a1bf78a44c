#pragma once

#include "engine/scene/scene.h"

/// The trolleys that are offered for videos until the player owns one.
class TrolleyManager : public Component {
public:
    static inline Ref<TrolleyManager> instance;

    std::vector<Ref<Object>> trolleys;

    void InitilizeTrolleyManager();
    void HideAllRVTrolleys();

    void OnCreate() override;
};
