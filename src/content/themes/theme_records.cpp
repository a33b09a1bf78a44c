/*
 * Reads one theme's record and turns it into the theme that the game works with. The archive first
 * fills plain structs, then the id, the prices and the number of skins are checked, and after that
 * surfaces become textures, looks become shared text looks and the decor's name becomes a prefab.
 * The steps that resolve names and looks make checks of their own as they go. A failed check
 * throws, so the caller gets a complete theme or none.
 */
#include "content/themes/theme_records.h"

#include "content/kit/model_library.h"
#include "content/kit/models.h"
#include "content/kit/surfaces.h"
#include "engine/data/archive.h"
#include "engine/data/assets.h"
#include "engine/data/log.h"
#include "engine/ui/graphic.h"

namespace {

// Holds for both prices and is itself allowed: 100,000,000 passes and 100,000,001 throws.
constexpr int kLargestPrice = 100'000'000;
constexpr size_t kMostSkins = 64;
// Counted for day and night apart, so a theme may bring 32 looks of each.
constexpr size_t kMostLooks = 32;
/// In the units of a letter's size, which is 76 on a sign.
constexpr float kWidestOutline = 20;

/// A surface of the kit in a colour.
struct SurfaceRecipe {
    // Looked up by name in SurfaceOf, where an unknown name throws.
    std::string surface;
    Color colour{1, 1, 1, 1};

    void Fields(Archive& archive) {
        archive("surface", surface);
        archive("colour", colour);
    }
};

struct SkinRecord {
    int textureId = 0;
    // May be absent, and then the theme's skin carries a null texture.
    std::optional<SurfaceRecipe> texture;
    std::optional<SurfaceRecipe> emissionTex;
    Color mainTexColor{1, 1, 1, 1};

    void Fields(Archive& archive) {
        archive("textureId", textureId);
        archive("texture", texture);
        archive("emissionTex", emissionTex);
        archive("mainTexColor", mainTexColor);
    }
};

struct LookRecord {
    Color face{1, 1, 1, 1};
    Color outline{0, 0, 0, 0};
    float outlineWidth = 0;

    void Fields(Archive& archive) {
        archive("face", face);
        archive("outline", outline);
        archive("outlineWidth", outlineWidth);
    }
};

struct ThemeRecord {
    std::string themeId;
    std::string themeName;
    int themePrice = 0;
    bool canDisplay = true;
    int priceType = 0;
    int secondaryPriceType = -1;
    int secondaryPrice = 0;
    std::string themeExtraDecor;
    std::vector<SkinRecord> themeItems;
    std::vector<LookRecord> textDayMaterials;
    std::vector<LookRecord> textNightMaterials;

    void Fields(Archive& archive) {
        archive("themeId", themeId);
        archive("themeName", themeName);
        archive("themePrice", themePrice);
        archive("canDisplay", canDisplay);
        archive("priceType", priceType);
        archive("secondaryPriceType", secondaryPriceType);
        archive("secondaryPrice", secondaryPrice);
        archive("themeExtraDecor", themeExtraDecor);
        archive("themeItems", themeItems);
        archive("textDayMaterials", textDayMaterials);
        archive("textNightMaterials", textNightMaterials);
    }
};

// The text given as what completes the sentence, as in "The theme's price cannot be used". It is
// built before the check runs, so a formatted one costs its formatting even when the check holds.
void Require(bool holds, std::string_view what) {
    if (!holds) {
        throw DataError(fmt::format("The theme's {} cannot be used", what));
    }
}

// An absent recipe is allowed and gives null; a recipe whose surface is not found throws.
std::shared_ptr<Texture> SurfaceOf(const std::optional<SurfaceRecipe>& recipe) {
    if (!recipe) {
        return nullptr;
    }
    const std::optional<kit::Surface> surface = kit::FindSurface(recipe->surface);
    Require(surface.has_value(), fmt::format("surface \"{}\"", recipe->surface));
    return kit::SurfaceTexture({*surface, recipe->colour});
}

std::vector<std::shared_ptr<const TextLook>> Looks(const std::vector<LookRecord>& records) {
    Require(records.size() <= kMostLooks, "number of sign looks");
    std::vector<std::shared_ptr<const TextLook>> looks;
    for (const LookRecord& look : records) {
        // Both ends are allowed, 0 for no outline and 20 for the widest. A NaN fails both
        // comparisons and so throws too.
        Require(look.outlineWidth >= 0 && look.outlineWidth <= kWidestOutline, "outline width");
        looks.push_back(std::make_shared<const TextLook>(TextLook{look.face, look.outline, look.outlineWidth}));
    }
    return looks;
}

/// The decor model, drawn where the map keeps a theme's decor.
Prefab Decor(const std::string& model) {
    // A theme without a decor model is valid and gets an empty prefab.
    if (model.empty()) {
        return {};
    }
    // A mistake in a downloaded model is the package's, and must not stop the game.
    try {
        Require(kit::ModelLibrary::Shipped().Has(model), fmt::format("decor model \"{}\"", model));
        // The result is dropped. The call is made so that a FatalError from it comes out now, as a
        // DataError, before any theme exists.
        kit::ModelLibrary::Shipped().Get(model);
    } catch (const FatalError& error) {
        throw DataError(error.what());
    }
    // The name is captured by value, because the prefab is built after this function's argument
    // may be gone.
    return {"ThemeExtraDecor", [model](Object& decor) { kit::Prop(decor, model, {}, {.solid = false}); }};
}

} // namespace

ExternalThemeData ReadThemeRecord(const Value& value) {
    ThemeRecord record;
    Archive::Read(value, record, true);
    // The size counts bytes, not letters: an id of 64 bytes passes and one of 65 throws.
    Require(!record.themeId.empty() && record.themeId.size() <= 64, "id");
    Require(record.themePrice >= 0 && record.themePrice <= kLargestPrice, "price");
    Require(record.secondaryPrice >= 0 && record.secondaryPrice <= kLargestPrice, "second price");
    Require(record.themeItems.size() <= kMostSkins, "number of skins");

    // The initialisers run in the order written, so a record with both a bad decor model and a bad
    // look reports the decor.
    ExternalThemeData theme{.themeId = record.themeId,
                            .themeName = record.themeName,
                            .themePrice = record.themePrice,
                            .canDisplay = record.canDisplay,
                            .priceType = ExternalThemePriceType(record.priceType),
                            .secondaryPriceType = ExternalThemePriceType(record.secondaryPriceType),
                            .secondaryPrice = record.secondaryPrice,
                            .themeExtraDecor = Decor(record.themeExtraDecor),
                            .textDayMaterials = Looks(record.textDayMaterials),
                            .textNightMaterials = Looks(record.textNightMaterials)};
    // Skins keep the record's order, and two with the same textureId both stay in the list.
    for (const SkinRecord& skin : record.themeItems) {
        theme.themeItems.push_back({.textureId = skin.textureId,
                                    .texture = SurfaceOf(skin.texture),
                                    .emissionTex = SurfaceOf(skin.emissionTex),
                                    .mainTexColor = skin.mainTexColor});
    }
    return theme;
}
