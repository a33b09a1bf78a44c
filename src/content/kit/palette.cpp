/*
 * Looks up colours by name or hex code and applies the "+" and "-" steps written after them. Find
 * splits off the steps, resolves the rest and passes both to Stepped.
 */
#include "content/kit/palette.h"

#include <map>

namespace palette {
namespace {

constexpr float kLighterStep = 0.22f;
constexpr float kDarkerStep = 0.82f;

// The names are stored without steps, as Find removes those before it searches.
const std::map<std::string_view, Color> kByName = {
    {"white", kWhite},     {"cream", kCream},
    {"linen", kLinen},     {"silver", kSilver},
    {"steel", kSteel},     {"grey", kGrey},
    {"slate", kSlate},     {"charcoal", kCharcoal},
    {"black", kBlack},     {"red", kRed},
    {"wine", kWine},       {"coral", kCoral},
    {"peach", kPeach},     {"pink", kPink},
    {"orange", kOrange},   {"yellow", kYellow},
    {"mustard", kMustard}, {"gold", kGold},
    {"brass", kBrass},     {"lime", kLime},
    {"green", kGreen},     {"leaf", kLeaf},
    {"forest", kForest},   {"mint", kMint},
    {"aqua", kAqua},       {"teal", kTeal},
    {"sky", kSky},         {"blue", kBlue},
    {"navy", kNavy},       {"violet", kViolet},
    {"plum", kPlum},       {"sand", kSand},
    {"clay", kClay},       {"terracotta", kTerracotta},
    {"rust", kRust},       {"pine", kPine},
    {"oak", kOak},         {"walnut", kWalnut},
    {"brown", kBrown},     {"cardboard", kCardboard},
};

} // namespace

std::optional<Color> Find(std::string_view name) {
    // "oak--" splits into "oak" and "--". For an empty name or one of signs alone, npos + 1 wraps
    // to 0, so the base is empty and nothing is found.
    const std::string_view base = name.substr(0, name.find_last_not_of("+-") + 1);
    std::optional<Color> colour;
    if (base.starts_with('#')) {
        colour = Color::Parse(base);
    } else if (const auto found = kByName.find(base); found != kByName.end()) {
        colour = found->second;
    }
    return colour ? std::optional(Stepped(*colour, name.substr(base.size()))) : std::nullopt;
}

Color Stepped(Color colour, std::string_view steps) {
    for (const char step : steps) {
        // Steps apply from left to right and build on each other. Any character but "+" darkens,
        // so callers pass only the signs.
        colour = step == '+' ? Lerp(colour, Color{}, kLighterStep) : colour.Shaded(kDarkerStep);
    }
    return colour;
}

} // namespace palette
