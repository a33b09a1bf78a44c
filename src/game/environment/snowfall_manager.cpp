/*
 * Alternates showers and dry spells, each lasting a random time between minToggleTime and
 * maxToggleTime, with a new rate drawn for a shower. activeSnowfall follows that cycle even while
 * canActiveSnowfall forbids snow. OnLateUpdate drives it all, and does nothing without playerCam.
 */
#include "game/environment/snowfall_manager.h"

#include "engine/math/random.h"
#include "engine/render/effects.h"

void SnowfallManager::OnFirstFrame() {
    snowParticles->style.rate = 0;
    SetNextToggleTime();
    activeSnowfall = true;
    canActiveSnowfall = true;
    targetRate = DrawRate();
    EnableSnow(true);
}

void SnowfallManager::OnLateUpdate() {
    if (!playerCam) {
        return;
    }
    if (Time::Now() >= nextToggleTime) {
        Toggle();
    }
    if (!canActiveSnowfall) {
        return;
    }
    if (activeSnowfall) {
        GetObject().SetPosition(Lerp(Position(), playerCam->Position() + offset, followSpeed * Time::Delta()));
    }
    if (targetRate != currentRate) {
        Fade();
    }
}

void SnowfallManager::Toggle() {
    activeSnowfall = !activeSnowfall;
    targetRate = 0;
    if (!canActiveSnowfall) {
        currentRate = 0;
        snowParticles->style.rate = 0;
    } else if (activeSnowfall) {
        targetRate = DrawRate();
        EnableSnow(true);
    }
    SetNextToggleTime();
}

void SnowfallManager::Fade() {
    // Closes a share of the gap that is left: a 0.02 s frame with fadeDuration 2 takes 1%, so 200
    // falls to 198, and ever more slowly after.
    currentRate = Lerp(currentRate, targetRate, Time::Delta() / fadeDuration);
    snowParticles->style.rate = currentRate;
    if (currentRate == 0 && targetRate == 0) {
        EnableSnow(false);
    }
}

void SnowfallManager::HandleSnowfallState(bool status) {
    canActiveSnowfall = status;
    const bool snowing = status && activeSnowfall;
    // A shower that began while snow was forbidden has no rate yet. Setting both rates starts it
    // in full, without a fade.
    if (snowing && targetRate == 0) {
        currentRate = targetRate = DrawRate();
    }
    EnableSnow(snowing);
    snowParticles->style.rate = snowing ? currentRate : 0;
}

void SnowfallManager::EnableSnow(bool status) {
    if (status) {
        snowParticles->Play();
    } else {
        snowParticles->Stop();
    }
}

void SnowfallManager::SetNextToggleTime() {
    nextToggleTime = Time::Now() + Random::Range(minToggleTime, maxToggleTime);
}

float SnowfallManager::DrawRate() const {
    return Random::Range(minIntensity, maxIntensity);
}
