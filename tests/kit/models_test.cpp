/*
 * Checks the text format for models by parsing short snippets and measuring what comes out:
 * bounds, volume, parts and colours. Read wraps a snippet in a small library with a ready-made
 * model, peg, to use. Faulty lines must raise a FatalError that names file and line, and the
 * models that ship are all loaded as well.
 */
#include "content/kit/models.h"

#include <gtest/gtest.h>

#include "content/kit/model_library.h"
#include "engine/data/log.h"

namespace {

kit::Model Read(const std::string& lines) {
    kit::ModelLibrary library;
    library.AddFile("test.model",
                    "model peg\n cyl 0,_0,0 .2,1 oak-\n part cap 0,1,0\n  ball 0,1,0 .2 red\n end\n"
                    "model subject\n" +
                        lines);
    return library.Get("subject");
}

// Positive only when every triangle of a closed shape faces outwards.
float Volume(const kit::Model& model) {
    // Adds the signed volumes of the tetrahedra between the origin and each triangle. A triangle
    // wound the wrong way subtracts its share.
    float volume = 0;
    for (const kit::Model::Piece& piece : model.pieces) {
        const auto at = [&](size_t i) { return piece.shape.corners[piece.shape.indices[i]].position; };
        for (size_t i = 0; i < piece.shape.indices.size(); i += 3) {
            volume += Dot(at(i), Cross(at(i + 1), at(i + 2))) / 6;
        }
    }
    return volume;
}

TEST(Models, ShapesAreClosedAndLieWhereTheirLineSays) {
    // In the first case _2 sets the bottom of the box rather than its centre, so a height of 1
    // spans y from 2 to 3. top=0,0 shrinks the top to a point: 2 * 2 * 3 / 3 = 4.
    const struct {
        const char* line;
        Vec3 min, max;
        float volume;
    } cases[] = {
        {"box 1,_2,3 2,1,4 red", {0, 2, 1}, {2, 3, 5}, 8},
        {"box 0,0,0 2,2,2 red r=.02", {-1, -1, -1}, {1, 1, 1}, 8},
        {"box 0,_0,0 2,3,2 red top=0,0", {-1, 0, -1}, {1, 3, 1}, 4},
        {"box 2,0,0 1,1,1 red rep=2,0,0,2 mx", {-2.5f, -0.5f, -0.5f}, {2.5f, 0.5f, 2.5f}, 4},
        {"cyl 0,_0,0 2,1 red axis=x n=64", {-0.5f, 0, -1}, {0.5f, 2, 1}, kPi},
        {"ball 0,0,0 2 red n=64", {-1, -1, -1}, {1, 1, 1}, 4.19f},
        {"dome 0,_0,0 2,1 red n=64", {-1, 0, -1}, {1, 1, 1}, 2.09f},
        {"prism 0,0,0 1 red axis=x : 0,0 2,0 2,1 1,1 1,2 0,2", {-0.5f, 0, 0}, {0.5f, 2, 2}, 3},
        {"prism 0,0,0 1 red axis=y : 0,0 0,3 2,0", {0, -0.5f, 0}, {2, 0.5f, 3}, 3},
        {"tube 2 red n=64 : 0,0,1 0,0,3", {-1, -1, 1}, {1, 1, 3}, 2 * kPi},
    };
    for (const auto& [line, min, max, volume] : cases) {
        const kit::Model model = Read(line);
        EXPECT_LT(Distance(model.bounds.min, min) + Distance(model.bounds.max, max), 0.01f) << line;
        // The tolerance leaves room for flat sides: a 64-sided disc of radius 1 has an area of
        // 3.137, not pi.
        EXPECT_NEAR(Volume(model), volume, 0.03f) << line;
    }
}

TEST(Models, AUsedModelBringsItsPartsAndTakesNewColours) {
    const kit::Model model = Read("use peg 1,0,0 scale=2 oak>teal mx");
    ASSERT_EQ(model.parts.size(), 3u);
    // The cap's pivot 0,1,0 is doubled to 0,2,0, moved to 1,2,0 and mirrored by mx to -1,2,0.
    EXPECT_EQ(model.parts[2].pivot, Vec3(-1, 2, 0));
    EXPECT_EQ(model.pieces.front().colour, "teal-");
    EXPECT_EQ(model.pieces.back().part, 2u);
}

TEST(Models, AMistakeIsReportedWithItsFileAndLine) {
    for (const char* line :
         {"box 0,0 1,1,1 red", "box 0,0,0 1,1,1 puce", "box 0,0,0 1,1,1 red rr=2", "blob 0,0,0 1 red",
          "lathe 0,0,0 red : 1,1", "use nothing 0,0,0", "use subject 0,0,0", "model peg",
          // Counts that would make a downloaded model allocate without end.
          "box 0,0,0 1,1,1 red rep=2000000000,1,0,0", "box 0,0,0 1,1,1 red rep=1000,1,0,0 rep=1000,0,1,0",
          "use peg 0,0,0 around=1e12", "cyl 0,0,0 1,1 red n=1e9", "point seat 0,0,0 rep=-5,1,0,0",
          "cyl 0,0,0 1,1 red n=256 rep=1000,1,0,0 rep=20,0,1,0"}) {
        try {
            Read(line);
            ADD_FAILURE() << line;
        } catch (const FatalError& error) {
            EXPECT_TRUE(Contains(error.what(), "test.model") && Contains(error.what(), "line 7")) << error.what();
        }
    }
}

TEST(Models, EveryShippedModelIsSound) {
    kit::ModelLibrary& library = kit::ModelLibrary::Shipped();
    for (const std::string& name : library.Names()) {
        // A failure does not end the loop, so one run names every broken model.
        EXPECT_NO_THROW(library.Get(name)) << name;
    }
}

} // namespace
