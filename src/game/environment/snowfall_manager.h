#pragma once

#include "engine/scene/scene.h"

class Particles;

/// Lets showers of snow come and go around the player while the holiday look is on. `instance` is empty until then.
class SnowfallManager : public Component {
public:
    static inline Ref<SnowfallManager> instance;

    Ref<Object> playerCam;
    Vec3 offset;
    float followSpeed = 10;
    Ref<Particles> snowParticles;
    // Flakes a second.
    float minIntensity = 50;
    float maxIntensity = 250;
    float fadeDuration = 2;
    float minToggleTime = 3;
    float maxToggleTime = 8;

    /// Forbids snow when the player goes indoors, and allows it again outside.
    void HandleSnowfallState(bool status);

    void OnCreate() override { instance = this; }
    void OnFirstFrame() override;
    void OnLateUpdate() override;

private:
    void Toggle();
    void Fade();
    void EnableSnow(bool status);
    void SetNextToggleTime();
    float DrawRate() const;

    float nextToggleTime = 0;
    float targetRate = 0;
    float currentRate = 0;
    bool activeSnowfall = false;
    bool canActiveSnowfall = false;
};
