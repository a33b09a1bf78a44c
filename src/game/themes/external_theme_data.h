#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/object.h"

class Archive;
class Texture;
struct TextLook;

/// How a theme is paid for. Saved and sent as its number; a number that names none of these buys nothing.
enum class ExternalThemePriceType : int { None = -1, Currency = 0, Blitz = 1, Special = 2, Rewarded = 3 };

/// One surface skin of a theme, for the themed object whose `itemId` is its `textureId`.
struct ExternalThemeTextures {
    int textureId = 0;
    /// May be empty.
    std::shared_ptr<Texture> texture;
    /// May be empty.
    std::shared_ptr<Texture> emissionTex;
    Color mainTexColor{1, 1, 1, 1};
};

/// One theme of the catalogue, as the package gives it and the remote document overrides it.
struct ExternalThemeData {
    std::string themeId;
    std::string themeName;
    int themePrice = 0;
    bool canDisplay = true;
    ExternalThemePriceType priceType = ExternalThemePriceType::Currency;
    ExternalThemePriceType secondaryPriceType = ExternalThemePriceType::None;
    int secondaryPrice = 0;
    /// May be empty.
    Prefab themeExtraDecor;
    std::vector<ExternalThemeTextures> themeItems;
    /// The signs' looks by day and by night, by position.
    std::vector<std::shared_ptr<const TextLook>> textDayMaterials;
    std::vector<std::shared_ptr<const TextLook>> textNightMaterials;
};

/// An object of the map that themes re-skin.
struct ExternalThemeMeshes {
    int itemId = 0;
    Ref<Object> sceneObject;
    bool changeTexColor = false;
    bool emissionEnabled = false;
};

/// A theme's decor spawned by a preview.
struct spawnedThemeDecorItems {
    std::string themeId;
    Ref<Object> themeExtraDecor;
};

/// One theme's entry of the remote document.
struct ThemeRemoteData {
    std::string tId;
    std::string tName;
    int sortIndex = 0;
    int tPrice = 0;
    int canDisplay = 0;
    int priceType = 0;
    int altPriceType = 0;
    int altPrice = 0;

    void Fields(Archive& archive);
};

/// The remote document of the themes of both maps.
struct RemoteExternalThemes {
    std::vector<ThemeRemoteData> desertThemes;
    std::vector<ThemeRemoteData> beachThemes;

    void Fields(Archive& archive);
};

struct ThemesOnTrialData {
    std::string themeId = "Theme_0";
    /// Seconds of trial left.
    float trialTimer = 12;
    /// The trial that is shown.
    bool themeActiveTrial = false;

    void Fields(Archive& archive);
};

/// The map's record of the themes: what is owned, the videos watched towards each, the trials and the applied theme.
struct ExternalThemeSavableData {
    int appliedThemeIndex = 0;
    std::string appliedThemeId = "Theme_0";
    int downloadState = 0;
    std::map<std::string, int> themePurchasedStatus;
    std::map<std::string, int> adsWatchCount;
    std::vector<ThemesOnTrialData> trialThemesData;

    void Fields(Archive& archive);
};
