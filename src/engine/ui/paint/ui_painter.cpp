/*
 * Turns a laid-out screen into vertices, indices and batches of a draw list. Paint walks the nodes
 * in order and sets `node` and `pixel`, which the other methods read, so nothing may be painted
 * before a node is selected. Each shape is built in the shared `patch` in the node's own units,
 * coloured there, and handed to Emit, which moves it to the canvas, clips it, appends it and
 * clears the patch. Small plain shapes go out under the atlas's source so that they can share a
 * batch with letters.
 */
#include "engine/ui/paint/ui_painter.h"

#include "engine/data/format.h"
#include "engine/render/sprite_source.h"
#include "engine/render/texture.h"
#include "engine/ui/type/distance_field.h"

namespace {

constexpr float kInvisible = 0.004f;
constexpr float kHoverLift = 0.1f;
constexpr float kCutOutRadius = 14;
constexpr float kCaretBlinksPerSecond = 1.1f;
constexpr float kScrollBarWidth = 5;
constexpr float kShortestScrollBar = 28;
/// How far a bold letter grows, in ems.
constexpr float kBoldGrowth = 0.018f;
/// A plain shape of more pixels than this is worth a draw of its own, without the cost of reading a texture.
constexpr float kLargeArea = 60000;

const DrawList::Source kFromAtlas{.glyphs = true};

/// The largest rectangle of this shape in the middle of another.
Rect Letterboxed(const Rect& room, Vec2 shape) {
    // A square in a room of 200 by 100 becomes 100 by 100, with 50 free on either side.
    const Vec2 scale = room.Size() / shape;
    const Vec2 half = shape * std::min(scale.x, scale.y) * 0.5f;
    return {room.Center() - half, room.Center() + half};
}

/// Draws a distance field's letter, grown by some ems, with an edge one pixel wide.
DrawList::Ink LetterInk(float texelsPerEm, float pixelsPerEm, float growth) {
    // Growth moves the edge outwards in the field by lowering `reach`, which never falls below 2
    // texels. With ink taken as value * gain + bias, the edge is where that is 0.5: at a field
    // value of 0.5 without growth, and lower with it. The 0.55 makes the bias at most -0.05, so a
    // value of 0 leaves no ink.
    const float reach = kFieldReach - std::min(growth * texelsPerEm, kFieldReach - 2.0f);
    // However small the letter, it must have faded out where its field ends.
    const float pixelsPerTexel = std::max(pixelsPerEm / texelsPerEm, 0.55f / reach);
    return {.gain = 2 * kFieldReach * pixelsPerTexel, .bias = 0.5f - reach * pixelsPerTexel};
}

bool IsPlain(const Image& image) {
    return !image.sprite && !image.cutOut && image.fillAmount >= 1;
}

} // namespace

// True only when a single plain, fully opaque image spans the screen by itself, to within one
// unit. Both colours of a gradient must be opaque. Several images that cover it together don't
// count.
bool UiPainter::HidesTheWorld(const UiTree& screen) {
    return std::ranges::any_of(screen.Nodes(), [](const UiNode& node) {
        const Image* image = node.parts.image;
        if (!image || !IsPlain(*image) ||
            node.alpha * std::min(image->color.a, image->bottomColor.value_or(image->color).a) < 1) {
            return false;
        }
        const std::optional<Rect> visible = node.VisibleRect();
        return visible && Distance(visible->Size(), Screen::Size()) < 1;
    });
}

void UiPainter::Paint(const UiTree& tree, const Sheet& onSheet, DrawList& into) {
    list = &into;
    sheet = onSheet;
    const auto select = [this](const UiNode& next) {
        const Affine& toCanvas = next.placement.toCanvas;
        node = &next;
        // The length of a window pixel in the node's units, by its larger scale: at 2 pixels per
        // unit and a scale of 1.5 it is 1/3. A node scaled to nothing gives infinity, which the
        // test below turns away.
        pixel = 1 / (sheet.pixelsPerUnit * std::max(Length(toCanvas.xAxis), Length(toCanvas.yAxis)));
        return next.alpha > kInvisible && std::isfinite(pixel) && next.VisibleRect();
    };

    // A list's bar is painted after all that the list holds.
    std::vector<const UiNode*> openLists;
    for (size_t i = 0; i < tree.Nodes().size(); ++i) {
        const UiParts& parts = tree.Nodes()[i].parts;
        if ((parts.image || parts.text || parts.scroll) && select(tree.Nodes()[i])) {
            if (parts.image) {
                PaintImage(*parts.image);
            }
            if (parts.text) {
                PaintText(*parts.text);
            }
            if (parts.scroll) {
                openLists.push_back(node);
            }
        }
        // Runs after every node, painted or not, since a list's last descendant may be invisible
        // and its bar would otherwise be missed. When nested lists end together, the inner one is
        // on top and comes first. Selecting the list again restores its `node` and `pixel`.
        for (; !openLists.empty() && openLists.back()->end == i + 1; openLists.pop_back()) {
            select(*openLists.back());
            PaintScrollBar(*node->parts.scroll);
        }
    }
}

Vec4 UiPainter::Shade(Color color) const {
    if (node->greyed) {
        // The weights add up to 1, so a grey keeps its brightness until it is darkened. A greyed
        // node ignores the highlight.
        const float grey = 0.3f * color.r + 0.55f * color.g + 0.15f * color.b;
        color = Lerp(color, {grey, grey, grey, color.a}, 0.8f).Shaded(0.78f);
    } else if (node->highlighted) {
        color = Lerp(color, {1, 1, 1, color.a}, kHoverLift);
    }
    return Premultiplied(color) * node->alpha;
}

void UiPainter::PaintImage(const Image& image) {
    const Rect rect{Vec2(0), node->placement.size};
    const Vec4 top = Shade(image.color);
    const Vec4 bottom = image.bottomColor ? Shade(*image.bottomColor) : top;
    // The size test also protects the division by the height below.
    if (std::max(top.a, bottom.a) < kInvisible || image.fillAmount <= 0 || rect.max.x <= 0 || rect.max.y <= 0) {
        return;
    }
    // Must be set before the shape is made, as AddFill chooses its triangles by it.
    patch.shadedAcross = top != bottom;
    const DrawList::Source source = ShapeImage(image, rect);
    if (image.fillAmount < 1) {
        if (image.fill == Image::Fill::Radial) {
            patch.KeepSector(rect.Center(), image.fillAmount);
        } else {
            // With a width of 200 and an amount of 0.25, what lies left of 50 stays. A vertical
            // fill keeps the lower part.
            patch.Keep(rect.max * image.fillAmount, image.fill == Image::Fill::Horizontal ? Vec2(-1, 0) : Vec2(0, -1));
        }
    }
    // Multiplies, so that the fringe keeps its fading coverage. This has to happen before Emit,
    // while heights are still those of the node; the clamp is for fringe points just outside the
    // rectangle.
    for (Patch::Point& point : patch.points) {
        point.color *= glm::mix(bottom, top, Clamp01(point.position.y / rect.max.y));
    }
    if (source == DrawList::Source()) {
        EmitSolid();
    } else {
        Emit(source, DrawList::kPicture);
    }
}

DrawList::Source UiPainter::ShapeImage(const Image& image, const Rect& rect) {
    // The hole is given on the canvas and is taken back into the node's units. The surround
    // reaches far beyond the node, hence the cut that follows.
    if (const std::optional<Rect> hole = CutOutRect(image)) {
        const Affine& toCanvas = node->placement.toCanvas;
        patch.AddSurround({toCanvas.Undo(hole->min), toCanvas.Undo(hole->max)}, kCutOutRadius, pixel);
        patch.KeepInside(rect);
        return {};
    }
    if (!image.sprite) {
        patch.AddQuad(rect);
        return {};
    }

    const auto& picture = image.sprite.GetSource()->picture;
    const Rect square = Letterboxed(rect, Vec2(1));
    const Rect unitRoom = image.keepAspect ? square : rect;
    if (const auto* rounded = std::get_if<sprites::Rounded>(&picture)) {
        if (rounded->blur > 0) {
            patch.AddSoftShadow(rect, rounded->radius, rounded->blur, pixel);
        } else {
            patch.AddRounded(rect, rounded->radius, rounded->stroke, pixel);
        }
    } else if (const auto* circle = std::get_if<sprites::Circle>(&picture)) {
        // Made as a true circle and then stretched, as AddRounded only makes round arcs. A room of
        // 200 by 100 gives a diameter of 100 and a stretch of 2 by 1; with `keepAspect` the
        // stretch is 1.
        const float diameter = square.Size().x;
        const Vec2 stretch = unitRoom.Size() / diameter;
        patch.AddRounded({Vec2(0), Vec2(diameter)}, diameter / 2, circle->strokeFraction * diameter, pixel);
        patch.Transform({unitRoom.min, {stretch.x, 0}, {0, stretch.y}});
    } else if (const auto* polygon = std::get_if<sprites::Polygon>(&picture)) {
        // A copy, since the sprite's outline runs from 0 to 1 and is scaled to each room.
        std::vector<Vec2> outline = polygon->outline;
        for (Vec2& corner : outline) {
            corner = unitRoom.min + corner * unitRoom.Size();
        }
        patch.AddPolygon(outline, pixel);
    } else if (const auto* pictogram = std::get_if<sprites::Pictogram>(&picture)) {
        ShapePictogram(pictogram->emoji, rect);
        return kFromAtlas;
    } else if (const auto* model = std::get_if<sprites::Model>(&picture)) {
        patch.AddQuad(Letterboxed(rect, Vec2(model->shot.width, model->shot.height)));
        return {.model = model};
    } else if (const auto& texture = std::get<std::shared_ptr<Texture>>(picture)) {
        patch.AddQuad(image.keepAspect ? Letterboxed(rect, Vec2(texture->width, texture->height)) : rect);
        return {.texture = texture};
    }
    return {};
}

void UiPainter::ShapePictogram(const std::string& emoji, const Rect& rect) {
    const auto [shaped, isNew] = pictograms.try_emplace(emoji);
    if (isNew) {
        // U+FE0F asks for the coloured form of a character that also has a plain one. The result
        // is cached even when empty, so an emoji is shaped only once.
        shaped->second = Fonts::Shared().Shape(DecodeUtf8(emoji) + U'\uFE0F');
    }
    if (shaped->second.empty() || !Fonts::Shared().IsPictogram(shaped->second.front().id)) {
        return;
    }
    // Without an entry the patch stays empty and Emit adds nothing.
    if (const auto* entry = atlas.Find(shaped->second.front().id, std::min(rect.max.x, rect.max.y) / pixel)) {
        patch.AddQuad(Letterboxed(rect, entry->quad.Size()), entry->uv);
    }
}

void UiPainter::PaintText(const Text& text) {
    // An empty text still goes on when it has a caret.
    if ((text.text.empty() && text.caret < 0) || text.size <= 0) {
        return;
    }
    const Inks inks = text.look ? Inks{text.look->face, text.look->outline, text.look->outlineWidth}
                                : Inks{text.color, text.outlineColor, text.outlineWidth};
    TextBlock& block = text.Block();
    const Vec2 align = node->mirrored ? Vec2(1 - text.align.x, text.align.y) : text.align;
    const TextBlock::Fitted& fitted = block.Fit({node->placement.size, text.size, align, text.wrap, text.shrinkToFit});
    if (text.caret >= 0 && text.selectionStart >= 0 && text.selectionStart != text.caret) {
        const float from = block.OffsetOf(std::min(text.caret, text.selectionStart));
        const float to = block.OffsetOf(std::max(text.caret, text.selectionStart));
        // Painted before the letters, so that it lies behind them. Positions are in ems until they
        // are multiplied by the fitted size.
        PaintRounded(
            {(fitted.start + Vec2(from, -0.18f)) * fitted.fontSize, (fitted.start + Vec2(to, 0.86f)) * fitted.fontSize},
            inks.face.WithAlpha(0.3f));
    }
    // All outlines come before all faces, or a letter's outline would cover its neighbour's face.
    if (inks.outlineWidth > 0) {
        PaintLetters(text, inks, fitted, true);
    }
    PaintLetters(text, inks, fitted, false);

    // Shown for the first 60% of each blink.
    if (text.caret >= 0 && Repeat(Time::RealNow() * kCaretBlinksPerSecond, 1) < 0.6f) {
        const Vec2 pen = fitted.start + Vec2(block.OffsetOf(text.caret), 0);
        PaintRounded({(pen + Vec2(0, -0.18f)) * fitted.fontSize, (pen + Vec2(0.08f, 0.86f)) * fitted.fontSize},
                     inks.face);
    }
}

void UiPainter::PaintLetters(const Text& text, const Inks& inks, const TextBlock::Fitted& fitted, bool outline) {
    const float pixelsPerEm = fitted.fontSize / pixel;
    for (const PlacedGlyph& glyph : fitted.glyphs) {
        const bool pictogram = Fonts::Shared().IsPictogram(glyph.id);
        const GlyphAtlas::Entry* entry = pictogram && outline ? nullptr : atlas.Find(glyph.id, pixelsPerEm);
        if (!entry) {
            continue;
        }
        // The face's alpha is taken out here and applied once below, so that it fades outlines,
        // emphasized letters and pictograms alike. Left in, an alpha of 0.5 would count twice and
        // give 0.25.
        const Color own = outline     ? inks.outline
                          : pictogram ? Color()
                                      : glyph.emphasis.color.value_or(inks.face.WithAlpha(1));
        const Vec2 pen(glyph.x, glyph.y);
        patch.AddQuad({(pen + entry->quad.min) * fitted.fontSize, (pen + entry->quad.max) * fitted.fontSize}, entry->uv,
                      Shade(own) * inks.face.a);
        // Divided by the size asked for and not the fitted one, so that an outline shrinks along
        // with its text: 2 at size 40 is 0.05 em. Bold growth is added in both passes, which keeps
        // the outline around a bold face.
        const float growth = (glyph.emphasis.bold ? kBoldGrowth : 0) + (outline ? inks.outlineWidth / text.size : 0);
        Emit(kFromAtlas, pictogram ? DrawList::kPicture : LetterInk(entry->texelsPerEm, pixelsPerEm, growth));
    }
}

void UiPainter::PaintScrollBar(const ScrollView& view) {
    const Vec2 size = node->placement.size;
    const float overflow = ContentOverflow(node->parts, size);
    if (overflow < 1) {
        return;
    }
    const float track = view.horizontal ? size.x : size.y;
    // The bar takes the share of the track that the view takes of the content: a track of 200 with
    // an overflow of 200 gives 100. Scrolled by 50, it starts a quarter of the way along the 100
    // left to travel. Vertical bars measure that from the top.
    const float length = std::max(kShortestScrollBar, track * track / (track + overflow));
    const float start = (track - length) * view.Scrolled(overflow) / overflow;
    Rect bar = view.horizontal
                   ? Rect{{start, 1}, {start + length, 1 + kScrollBarWidth}}
                   : Rect{{size.x - 1 - kScrollBarWidth, track - start - length}, {size.x - 1, track - start}};
    // In a mirrored panel the bar keeps to the side that the content leaves it.
    if (node->mirrored) {
        bar = {{size.x - bar.max.x, bar.min.y}, {size.x - bar.min.x, bar.max.y}};
    }
    PaintRounded(bar, view.barColor);
}

void UiPainter::PaintRounded(const Rect& rect, Color color) {
    // The radius is capped at half the shorter side, so this suits a thin caret as well as a bar.
    patch.AddRounded(rect, kScrollBarWidth, 0, pixel);
    for (Patch::Point& point : patch.points) {
        point.color *= Shade(color);
    }
    EmitSolid();
}

void UiPainter::EmitSolid() {
    const Vec2 pixels = node->placement.size / pixel;
    // Stays plain when the last batch is plain, and otherwise goes plain only for a large node,
    // such as 300 by 201 pixels. The size is the node's, even when only its bar or caret is being
    // painted.
    const bool followsPlain = !list->batches.empty() && list->batches.back().source == DrawList::Source();
    Emit(followsPlain || pixels.x * pixels.y > kLargeArea ? DrawList::Source() : kFromAtlas, DrawList::kSolid);
}

void UiPainter::Emit(const DrawList::Source& source, DrawList::Ink ink) {
    patch.Transform(node->placement.toCanvas);
    // The clip is in canvas units, so the cut must follow the move to the canvas.
    patch.KeepInside(node->clip);
    if (!patch.indices.empty()) {
        list->Extend(source, patch.indices.size());
        // The patch counts its points from 0, so its indices are shifted by the vertices already
        // in the list, counted before its own are added.
        const auto first = uint32_t(list->vertices.size());
        for (const uint32_t index : patch.indices) {
            list->indices.push_back(first + index);
        }
        for (const Patch::Point& point : patch.points) {
            list->vertices.push_back({sheet.toSpace * Vec4(point.position, 0, 1), point.uv, Pack(point.color), ink});
        }
    }
    // Done even when nothing was left to draw, as the next shape is built in the same patch.
    patch.Clear();
}
