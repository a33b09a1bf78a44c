#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/lighting.h"
#include "engine/scene/scene.h"

struct Material;
class Text;
class Texture;
struct TextLook;

struct Skybox {
    Color zenith;
    Color horizon;
    Color cloudColor;
    float cloudCover = 0;
    float stars = 0;
};

/// The look that a sign wears at one time of day.
struct TextMeshMaterials {
    std::string textMeshName;
    std::shared_ptr<const TextLook> meshMaterial;
};

/// The look of the day or of the night.
struct EnvLightingData {
    Lighting lightMaps;
    Skybox skyboxMaterial;
    Color fogColor;
    /// The looks of the signs, by their place in `textMeshes`; themes replace them.
    std::vector<TextMeshMaterials> textMaterials;
};

/// The set's light under its sky and in its fog.
Lighting LightingOf(const EnvLightingData& set);

/// A surface that wears another texture in the holiday season.
struct ThemedSceneObjects {
    std::shared_ptr<Material> material;
    std::shared_ptr<Texture> themeTexture;
    std::shared_ptr<Texture> normalTexture;
};

/// Runs the map's clock, whose last quarter is night, and keeps the look that goes with the hour and the season.
class EnvironmentManager : public Component {
public:
    enum class CurrentTimeSpan { Day, Night };
    /// For ChangeMaps, besides 0 for day and 1 for night.
    static constexpr int kByTheClock = -1;

    static inline Ref<EnvironmentManager> instance;

    // Each pair is day, then night.
    std::array<EnvLightingData, 2> lightingData;
    std::array<Skybox, 2> defaultSkybox;
    std::array<Color, 2> defaultFogColor;
    std::array<Skybox, 2> snowfalllSkybox;
    std::array<Color, 2> snowFogColor;

    /// Lit windows and the pools of light under lamps.
    std::vector<Ref<Object>> nightLights;
    /// The signs whose looks follow the time of day and the theme.
    std::vector<Ref<Text>> textMeshes;
    std::vector<ThemedSceneObjects> meshesToChange;
    Prefab themeDecorPrefab;
    Ref<Object> snowfallManager;
    /// Only the ship's map has one.
    std::shared_ptr<Material> duringVoyageWaterMaterial;

    void SetEnvironmentLights();
    void StartEnvironmentCycle();
    void ChangeMaps(int timeIndex);
    /// Applying any theme (a status above 0) brings nightfall.
    void ApplyTheme(int themeStatus, bool specialEventTheme);
    void HandleSeasonThemePreview(int themeStatus);
    /// Above 0 a theme preview starts: night falls and the clock stands. Otherwise it ends, and the time of day that
    /// was before comes back.
    void HandleThemePreview(int value);
    /// Gives the signs the looks of the lighting set that shows.
    void ShowTextLooks();
    bool IsNight() const { return timeSpan == CurrentTimeSpan::Night; }
    bool IsClockStopped() const { return themePreviewStatus > 0; }

    void OnCreate() override { instance = this; }
    void OnUpdate() override;

private:
    void UpdateGameTime();
    void UpdateTimeSpan(CurrentTimeSpan span);
    void UseSkies(const std::array<Skybox, 2>& skyboxes, const std::array<Color, 2>& fogColors);
    void ShowLighting();

    float dayCycleMinute = 1;
    bool startTime = false;
    CurrentTimeSpan timeSpan = CurrentTimeSpan::Day;
    CurrentTimeSpan defaultTimeSpan = CurrentTimeSpan::Day;
    int themePreviewStatus = 0;
    int themeApplyStatus = 0;
    int shownSet = 0;
    Ref<Object> themeDecor;

    // While the clock runs, one look melts into the next.
    bool hasTicked = false;
    Lighting fadingFrom;
    Lighting fadingTo;
    float fade = 1;
};
