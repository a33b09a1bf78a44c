/*
 * Lighting sits in a component on the scene's root, added when it is first asked for, so a
 * reference to it lasts no longer than that component. Indoor volumes are found through a roster,
 * which they join when enabled and leave when disabled.
 */
#include "engine/render/lighting.h"

#include "engine/scene/roster.h"
#include "engine/scene/scene.h"

namespace {

/// Keeps a scene's lighting on its root, so that it goes with the scene.
struct SceneLighting : Component {
    Lighting lighting;
};

} // namespace

Lighting& Lighting::Current() {
    Object& root = Scene::Root();
    const Ref<SceneLighting> kept = root.Get<SceneLighting>();
    return kept ? kept->lighting : root.Add<SceneLighting>().lighting;
}

// The fields are named one by one: one added to Lighting needs a line here, or the blend carries
// its default.
Lighting Lighting::Blend(const Lighting& from, const Lighting& to, float t) {
    // Mixing shortens a direction, to 0.71 halfway between two at right angles, so its length is
    // made 1 again.
    return {.sunDirection = Normalized(Lerp(from.sunDirection, to.sunDirection, t)),
            .sunColor = Lerp(from.sunColor, to.sunColor, t),
            .skyAmbient = Lerp(from.skyAmbient, to.skyAmbient, t),
            .groundAmbient = Lerp(from.groundAmbient, to.groundAmbient, t),
            .indoorAmbient = Lerp(from.indoorAmbient, to.indoorAmbient, t),
            .zenith = Lerp(from.zenith, to.zenith, t),
            .horizon = Lerp(from.horizon, to.horizon, t),
            .cloudColor = Lerp(from.cloudColor, to.cloudColor, t),
            .cloudCover = Lerp(from.cloudCover, to.cloudCover, t),
            .stars = Lerp(from.stars, to.stars, t),
            .fogColor = Lerp(from.fogColor, to.fogColor, t),
            .fogStart = Lerp(from.fogStart, to.fogStart, t),
            .fogEnd = Lerp(from.fogEnd, to.fogEnd, t),
            .glow = Lerp(from.glow, to.glow, t)};
}

void IndoorVolume::OnEnable() {
    Roster<IndoorVolume>::Join(this);
}

void IndoorVolume::OnDisable() {
    Roster<IndoorVolume>::Leave(this);
}
