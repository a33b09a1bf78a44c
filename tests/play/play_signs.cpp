#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/ui/graphic.h"
#include "engine/ui/ui_rect.h"
#include "support/errands.h"
#include "support/grown_game.h"
#include "support/novice.h"
#include "support/player.h"

namespace {

/// Lettering standing in the world: its plate and the words that it bears.
struct Plate {
    const Object* object;
    std::string words;
    float height; // metres
};

/// The canvas that it is drawn on.
const Object* PlateOf(const Object& object) {
    const Object* at = &object;
    while (at && !at->Get<Canvas>()) {
        at = at->Parent().Get();
    }
    return at;
}

std::vector<Plate> WorldPlates() {
    std::vector<Plate> plates;
    for (const Canvas* canvas : Scene::Everything().GetAllInChildren<Canvas>(Search::All)) {
        if (canvas->inWorld) {
            std::string words;
            for (const Text* text : canvas->GetObject().GetAllInChildren<Text>(Search::All)) {
                if (PlateOf(text->GetObject()) == &canvas->GetObject()) {
                    words += text->text;
                }
            }
            plates.push_back({&canvas->GetObject(), words, canvas->worldSize.y / canvas->unitsPerMetre});
        }
    }
    return plates;
}

/// Whether the two bear the same words over the same spot, read from the same side: a little apart in depth, as
/// they are, one shows beside the other seen at a slant.
bool AreTwins(const Plate& a, const Plate& b) {
    const Vec3 forward = a.object->Forward();
    const Vec3 apart = b.object->Position() - a.object->Position();
    const Vec3 across = apart - forward * Dot(apart, forward);
    return !a.words.empty() && a.words == b.words && Dot(forward, b.object->Forward()) > 0.99f &&
           Length(across) < 0.5f * std::min(a.height, b.height) && Length(apart) < 1;
}

class PlaySigns : public testing::TestWithParam<std::string> {};

/// On either map, no lettering hangs on other lettering and no words are laid twice over the same spot, read from the
/// same side; the pool counter's PAY HERE has one face turned to the gate and one turned inside the fence. Its back
/// face hung on the front one and so read from the gate too, a few centimetres behind it: seen at a slant, the words
/// showed doubled.
TEST_P(PlaySigns, NoWordsAreLaidTwiceAndThePoolsPayHereReadsOnceFromEachSide) {
    Player player = GrownGame(GetParam(), {}, true);
    const std::vector<Plate> plates = WorldPlates();
    for (size_t i = 0; i < plates.size(); ++i) {
        const Object& plate = *plates[i].object;
        for (Ref<Object> up = plate.Parent(); up; up = up->Parent()) {
            const Ref<Canvas> outer = up->Get<Canvas>();
            EXPECT_FALSE(outer && outer->inWorld) << plate.Path() << " lies on " << up->Path();
        }
        for (size_t j = i + 1; j < plates.size(); ++j) {
            EXPECT_FALSE(AreTwins(plates[i], plates[j]))
                << "'" << plates[i].words << "' twice: " << plate.Path() << ", " << plates[j].object->Path();
        }
    }

    const Object& sign = player.Find("Pool/PoolCounter/Sign");
    int fromFront = 0, fromBehind = 0;
    for (const Plate& plate : plates) {
        if (plate.object->Parent().Get() == &sign && plate.words == "PAY HERE") {
            (Dot(plate.object->Forward(), sign.Forward()) < 0 ? fromFront : fromBehind) += 1;
        }
    }
    EXPECT_EQ(fromFront, 1);
    EXPECT_EQ(fromBehind, 1);

    // Walked up to from the gate, as a player meets it, and then from either side of the board, straight on and at a
    // slant.
    Novice(player).Settle();
    FastTravelTo(player, "Pool");
    player.WalkTo("Pool/PoolCounter", 3).AimAt(sign.Position()).Wait(0.3f);
    player.Picture(fmt::format("signs_{}_pay_here_walked_up_to", GetParam()));
    const struct {
        const char* name;
        Vec3 eye;
    } views[] = {{"front", {0, -0.8f, 3}},   {"front_left", {-2.4f, -0.8f, 2}}, {"front_right", {2.4f, -0.8f, 2}},
                 {"behind", {0, -0.8f, -8}}, {"behind_left", {-4, -0.8f, -7}},  {"behind_level", {-1.2f, 0.1f, -3}}};
    for (const auto& [name, eye] : views) {
        player.PictureFrom(fmt::format("signs_{}_pay_here_{}", GetParam(), name), sign.ToWorld(eye), sign.Position());
    }
}

INSTANTIATE_TEST_SUITE_P(Maps, PlaySigns, testing::Values("Desert", "Beach"),
                         [](const auto& test) { return test.param; });

} // namespace
