#include "content/kit/signs.h"

#include "content/kit/markers.h"
#include "content/kit/memo.h"
#include "content/kit/models.h"
#include "content/kit/shapes.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_rect.h"
#include "game/core/localization.h"

namespace kit {
namespace {

constexpr float kLetteringUnits = 100; // the height of every plate of lettering, in canvas units
constexpr float kLetterSize = 76;
constexpr float kReadablePerMetre = 70; // lettering a metre high is drawn from this far away
constexpr float kBoardThickness = 0.1f;
constexpr float kLetteringOffBoard = kBoardThickness / 2 + 0.015f; // from the board's middle to its lettering
constexpr float kLockBoardRange = 55;

std::shared_ptr<const Mesh> BoardMesh(Vec2 size, Color colour) {
    return Memo(std::tuple(size.x, size.y, colour.r, colour.g, colour.b), [&] {
        const float rim = 0.06f * size.y;
        auto mesh = std::make_shared<Mesh>();
        AddToMesh(*mesh, BoxShape({size, kBoardThickness * 0.8f}), palette::kCream, 1);
        AddToMesh(*mesh, BoxShape({size - 2 * rim, kBoardThickness}), colour, 0.8f);
        return mesh;
    });
}

/// The lettering leaves a margin of a tenth of the board's height all round.
Vec2 LetteringSize(Vec2 board) {
    return board - 0.2f * board.y;
}

Object& Board(Object& parent, const Spot& spot, Vec2 size, Color colour) {
    Object& sign = Point(parent, "Sign", spot);
    sign.Add<MeshRenderer>(BoardMesh(size, colour));
    return sign;
}

} // namespace

Text& PlainLettering(Object& parent, const Spot& spot, Vec2 size, Color colour) {
    Object& plate = AddWorldCanvas(parent, "Lettering", spot.position, size, {0, spot.yaw + 180, 0});
    Canvas& canvas = *plate.Get<Canvas>();
    canvas.unitsPerMetre = kLetteringUnits / size.y;
    canvas.worldSize = size * canvas.unitsPerMetre;
    canvas.cullDistance = 12 + kReadablePerMetre * size.y;
    return AddRect(plate, "Text").Add<Text>("", kLetterSize, colour);
}

Text& Lettering(Object& parent, const Spot& spot, std::string_view words, Vec2 size, Color colour) {
    Text& text = PlainLettering(parent, spot, size, colour);
    Localize(text, words);
    return text;
}

Text& Sign(Object& parent, const Spot& spot, std::string_view words, Vec2 size, Color board) {
    return Lettering(Board(parent, spot, size, board), {{0, 0, kLetteringOffBoard}}, words, LetteringSize(size));
}

TwoSidedSignTexts TwoSidedSign(Object& parent, const Spot& spot, std::string_view words, Vec2 size, Color board) {
    // Both faces hang on the board itself, each just off its own face and turned to its own side, so that the board
    // hides whichever is turned away.
    Object& sign = Board(parent, spot, size, board);
    return {Lettering(sign, {{0, 0, kLetteringOffBoard}}, words, LetteringSize(size)),
            Lettering(sign, {{0, 0, -kLetteringOffBoard}, 180}, words, LetteringSize(size))};
}

LockBoardParts LockBoard(Object& parent, const Spot& spot, std::string_view title) {
    Object& board = Prop(parent, "lock_board", spot.position, {.yaw = spot.yaw});
    board.name = "LockBoard";
    for (MeshRenderer* renderer : board.GetAllInChildren<MeshRenderer>(Search::All)) {
        renderer->cullDistance = kLockBoardRange;
    }
    return {board, Lettering(board, {{0, 1.7f, 0.065f}}, title, {1.44f, 0.36f}),
            Lettering(board, {{0, 1.22f, 0.065f}}, "", {1.44f, 0.42f}, palette::kYellow)};
}

} // namespace kit
