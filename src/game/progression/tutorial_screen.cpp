/*
 * Measures the screen for the tutorial's guide, which has to point at a button without hiding what
 * the player needs to read. A Sight gathers the visible texts, buttons, pictures and world screens
 * once, and then scores any candidate rectangle by how much of them it would cover. The remaining
 * functions are plain geometry: an angle gives the side on which the hand lies, and the side gives
 * the rectangle it covers. KeysRound collects key labels from the current layout, and FrameAround
 * uses them to shape the frame. A Sight does not follow later changes of the screen, so a new
 * layout needs a new one.
 */
#include "game/progression/tutorial_screen.h"

#include <limits>
#include <unordered_set>
#include <variant>

#include "engine/render/camera.h"
#include "engine/render/sprite_source.h"
#include "engine/scene/roster.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_system.h"
#include "game/ui/hud_messages.h"

namespace {

/// Whether a sprite is a picture, such as a portrait or an item's photo, and not a plain or rounded shape.
bool IsPicture(const Sprite& sprite) {
    // A sprite without a source counts as a plain shape.
    const Sprite::Source* source = sprite.GetSource();
    return source && (std::holds_alternative<std::shared_ptr<Texture>>(source->picture) ||
                      std::holds_alternative<sprites::Pictogram>(source->picture) ||
                      std::holds_alternative<sprites::Model>(source->picture));
}

} // namespace

namespace guide_screen {

float InSight(const Rect& area) {
    const Vec2 low = glm::max(area.min, Vec2(0)), high = glm::min(area.max, Screen::Size());
    // Clamped at zero on each axis, because two negative extents, as of an area off a corner of
    // the screen, would multiply to a positive share.
    const Vec2 seen = glm::max(high - low, Vec2(0));
    const Vec2 size = area.Size();
    return size.x * size.y > 0 ? seen.x * seen.y / (size.x * size.y) : 0;
}

// Not symmetric: the share is of `thing`. A small word wholly inside a large area gives 1, while
// the same two swapped give a small fraction. A rectangle without area gives 0.
float Covered(const Rect& thing, const Rect& area) {
    const Vec2 low = glm::max(thing.min, area.min), high = glm::min(thing.max, area.max);
    const Vec2 common = glm::max(high - low, Vec2(0));
    const Vec2 size = thing.Size();
    return size.x * size.y > 0 ? common.x * common.y / (size.x * size.y) : 0;
}

Sight::Sight(const Object& guide, const Object* button) : guide(guide), screen(UiTree::OfScreen()) {
    // What the screen shows, each object as it first appears in the tree.
    std::vector<const Object*> shown;
    std::unordered_set<const Object*> listed;
    for (const UiNode& node : screen.Nodes()) {
        const Object& object = *node.parts.object;
        // Of the button itself, only its key is to be seen round the hand.
        const bool isOfButton = button && object.IsWithin(*button) && !object.Parent()->name.starts_with("Key");
        // The insertion comes first in the condition, so an object is judged by its first node
        // alone, even if that node is hidden and a later one is not.
        if (listed.insert(&object).second && node.alpha > 0.01f && node.VisibleRect() && !object.IsWithin(guide) &&
            !isOfButton) {
            shown.push_back(&object);
        }
    }
    // An object is added once for each component that matches, and the calls below may overlap.
    // The text of a key enters both as a word and as a whole thing, so hiding half of it costs 0.5
    // + 1.
    const auto add = [&](float weight, auto matches) {
        for (const Object* object : shown) {
            for (Component* component : object->Components()) {
                if (matches(component)) {
                    things.push_back({object, object->Get<UiRect>()->ScreenRect(), weight});
                }
            }
        }
    };
    add(1, [](Component* component) {
        const auto* text = dynamic_cast<const Text*>(component);
        return text && !text->text.empty();
    });
    // A button's key is small, and read whole or not at all: any of it hidden counts as a word.
    add(kWhole, [](Component* component) {
        return dynamic_cast<const Text*>(component) && component->GetObject().Parent()->name == "Key";
    });
    add(1, [](Component* component) { return dynamic_cast<const Button*>(component) != nullptr; });
    add(0.5f, [](Component* component) {
        const auto* image = dynamic_cast<const Image*>(component);
        return image && IsPicture(image->sprite);
    });
    // A screen in the world, such as the till's, is read whole.
    const Ref<Camera> camera = Camera::Main();
    for (const Canvas* canvas : Roster<Canvas>::All()) {
        if (camera && canvas->inWorld && canvas->IsEnabled() && canvas->GetObject().IsActiveInScene()) {
            if (const std::optional<Rect> seen = OnScreen(*canvas, *camera)) {
                things.push_back({&canvas->GetObject(), *seen, 1});
            }
        }
    }
}

// The result is a sum, not a share, and only serves to compare places. Kept places count double
// and are not tested for being on top: half of one hidden adds 1.
float Sight::Hidden(const Rect& area) {
    float hidden = 0;
    for (const Rect& place : kept) {
        hidden += 2 * Covered(place, area);
    }
    for (const Thing& thing : things) {
        const float share = Covered(thing.rect, area);
        // The overlap is tested first, so the hit test behind IsSeen is spent only on things that
        // the area touches.
        if (share > 0 && IsSeen(thing)) {
            hidden += thing.weight == kWhole ? 1 : thing.weight * share;
        }
    }
    return hidden;
}

// Judged by the thing's middle alone and remembered per object, so the answer stays the same for
// the life of this Sight.
bool Sight::IsSeen(const Thing& thing) {
    const auto [at, isNew] = seen.try_emplace(thing.object, false);
    if (isNew) {
        const Object& object = *thing.object;
        const Object* top = screen.HitTest(thing.rect.Center());
        // Seen if nothing is hit, if the hit is something that holds the object, or if it lies
        // within the object's parent, as a neighbour on the same card does. The guide is looked
        // through, since it is what is being placed.
        at->second = !top || object.IsWithin(*top) || (object.Parent() && top->IsWithin(*object.Parent())) ||
                     top->IsWithin(guide) || top->Get<Touchpad>();
    }
    return at->second;
}

// For "Point", a pivot of (0.5, 0) gives 270, which puts the hand above a button at the bottom
// edge. Any animation other than "Point" takes the second set of angles, where (0, 0) gives 225
// and the middle 45.
float HandAngle(Vec2 pivot, std::string_view animation) {
    const bool isLeft = pivot.x < 0.25f, isRight = pivot.x >= 0.75f;
    const bool isBottom = pivot.y < 0.25f, isTop = pivot.y >= 0.75f;
    if (animation == "Point") {
        return isLeft ? 180 : isBottom ? 270 : 90;
    }
    if (isLeft) {
        return isBottom ? 225 : isTop ? 90 : 0;
    }
    if (isBottom) {
        return isRight ? 315 : 225;
    }
    return 45;
}

// The finger points along the angle, so the hand lies the opposite way: 45 degrees gives about
// (-0.71, -0.71), down and to the left.
Vec2 HandSideAt(float degrees) {
    const float radians = degrees * kDegToRad;
    return -Vec2(std::cos(radians), std::sin(radians));
}

// The edge met first decides. For a 200 by 100 rectangle and the side (0.6, 0.8), the reaches are
// 166.7 and 62.5, so the point is (37.5, 50) from the middle, on the upper edge. The side must not
// be zero, or no axis would limit the reach.
Vec2 EdgeToward(const Rect& rect, Vec2 side) {
    const Vec2 half = rect.Size() / 2.0f;
    float reach = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 2; ++axis) {
        // An axis along which the ray hardly moves is never reached, and dividing by it would blow
        // up.
        if (std::abs(side[axis]) > 1e-4f) {
            reach = std::min(reach, half[axis] / std::abs(side[axis]));
        }
    }
    return rect.Center() + side * reach;
}

// A button 100 wide with a hand of 60 on its right is covered from 50 to 110 right of its middle.
// On a diagonal the square overlaps the button's corner a little, because its middle is set off by
// the length of the ray and not by axis.
Rect HandArea(const Rect& button, Vec2 side, float size) {
    const Vec2 middle = EdgeToward(button, side) + side * size / 2.0f;
    return {middle - size / 2.0f, middle + size / 2.0f};
}

// Works per axis, so a side of (0, 1) moves only upwards. For a height of 40, a gap of 8 and a
// half height of 10, the box's middle is 38 above the rectangle's.
Rect Beside(const Rect& rect, Vec2 side, Vec2 half, float gap) {
    const Vec2 centre = rect.Center() + side * (rect.Size() / 2.0f + gap + half);
    return {centre - half, centre + half};
}

Keys KeysRound(const Object& button, const Rect& rect) {
    constexpr std::string_view kKey = "Key";
    Keys keys;
    const UiTree screen = UiTree::OfScreen(UiTree::Purpose::Look);
    for (const UiNode& node : screen.Nodes()) {
        const Object& object = *node.parts.object;
        if (object.name != kKey || node.alpha <= 0.01f || !node.VisibleRect()) {
            continue;
        }
        const Rect key = object.Get<UiRect>()->ScreenRect();
        if (object.Parent().Get() == &button) {
            // Stored relative to the button's edges, so the reach still holds for a rectangle that
            // has moved or grown. Starting from zero, it only grows outwards: a key that lies
            // inside the button adds nothing.
            keys.ownReach = {glm::min(keys.ownReach.min, key.min - rect.min),
                             glm::max(keys.ownReach.max, key.max - rect.max)};
        } else {
            keys.others.push_back(key);
        }
    }
    return keys;
}

Rect FrameAround(const Rect& rect, const Keys& keys, float margin) {
    const Rect own{rect.min + keys.ownReach.min, rect.max + keys.ownReach.max};
    Rect frame{own.min - margin, own.max + margin};
    // Each key cuts the frame left by those before it. A cut never widens the frame, so a key that
    // has been cleared stays clear.
    for (const Rect& key : keys.others) {
        if (!frame.Overlaps(key)) {
            continue;
        }
        // The side that gives up least, and at most a margin's worth of the button or its key, which a key that
        // stands out over the gap may lie on, above all while the button pulses.
        const Rect pulled[] = {{frame.min, {std::max(own.max.x - margin, key.min.x), frame.max.y}},
                               {{std::min(own.min.x + margin, key.max.x), frame.min.y}, frame.max},
                               {frame.min, {frame.max.x, std::max(own.max.y - margin, key.min.y)}},
                               {{frame.min.x, std::min(own.min.y + margin, key.max.y)}, frame.max}};
        // Take a button of 100 by 50 at the origin, a margin of 10, and a key from (105, 40) to
        // (125, 60). Pulling in the right side keeps 115 by 70, the top only 120 by 50, and the
        // other two still meet the key, so the right side gives way. If no pull clears the key,
        // the frame stays as it was.
        float largest = -1;
        Rect best = frame;
        for (const Rect& candidate : pulled) {
            const Vec2 size = candidate.Size();
            if (!candidate.Overlaps(key) && size.x * size.y > largest) {
                largest = size.x * size.y;
                best = candidate;
            }
        }
        frame = best;
    }
    return frame;
}

} // namespace guide_screen
