#include "content/kit/palette.h"

#include <map>

namespace palette {
namespace {

constexpr float kLighterStep = 0.22f;
constexpr float kDarkerStep = 0.82f;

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
    if (name.starts_with('#') && !name.ends_with('+') && !name.ends_with('-')) {
        return Color::Parse(name);
    }
    if (name.ends_with('+') || name.ends_with('-')) {
        const std::optional<Color> base = Find(name.substr(0, name.size() - 1));
        if (!base) {
            return std::nullopt;
        }
        return name.back() == '+' ? Lerp(*base, Color{}, kLighterStep) : base->Shaded(kDarkerStep);
    }
    const auto found = kByName.find(name);
    return found == kByName.end() ? std::nullopt : std::optional(found->second);
}

} // namespace palette
