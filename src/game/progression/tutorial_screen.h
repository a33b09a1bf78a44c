#pragma once

// What the tutorial's guide needs to know of the screen to place its hand, its frame and its words: where rectangles
// meet, what the player can see there that they would hide, and where the keys of the buttons lie.

#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tree.h"

namespace guide_screen {

/// The share of an area that lies on the screen.
float InSight(const Rect& area);

/// The share of a rectangle that lies in the area.
float Covered(const Rect& thing, const Rect& area);

/// What the player can see on the screen, other than the guide and the pointed button: words and other buttons, which
/// must not be hidden, and pictures, which should not be. Things under another panel are not seen; the touchpad under
/// the HUD's buttons hides nothing.
class Sight {
public:
    Sight(const Object& guide, const Object* button);

    /// A place that must stay in sight whatever lies over it, such as what the pointer shows.
    void Keep(const Rect& place) { kept.push_back(place); }

    /// How much of what can be seen the area would hide: a whole word or button counts 1, a whole picture a half.
    float Hidden(const Rect& area);

private:
    /// The weight of a thing that counts whole once any of it is hidden.
    static constexpr float kWhole = -1;
    struct Thing {
        const Object* object;
        Rect rect;
        float weight;
    };

    /// What is topmost there is the thing's own button or card, the guide, or something over them.
    bool IsSeen(const Thing& thing);

    const Object& guide;
    /// Made once: what is shown and what is on top are both asked of it many times.
    const UiTree screen;
    std::vector<Thing> things;
    std::vector<Rect> kept;
    std::unordered_map<const Object*, bool> seen;
};

/// The hand's turn in degrees by the pivot of the button that it is put on and by its animation, "Tap" or "Point". At
/// no turn its finger points to the right; a button pinned to a corner or an edge of the screen by its pivot is pointed
/// at from the screen's inside.
float HandAngle(Vec2 pivot, std::string_view animation);

/// The way from a button's middle to a hand at this turn, which lies behind its finger.
Vec2 HandSideAt(float degrees);

/// What a hand of the given size covers, lying on a side of the button, or off one of its corners, with its fingertip
/// at the button's edge.
Rect HandArea(const Rect& button, Vec2 side, float size);

/// Where a ray from the middle of a rectangle leaves it.
Vec2 EdgeToward(const Rect& rect, Vec2 side);

/// A box of the given half size on a side of a rectangle, the gap away from it.
Rect Beside(const Rect& rect, Vec2 side, Vec2 half, float gap);

/// The four sides of a rectangle, as ways across the screen.
inline constexpr Vec2 kSides[] = {{0, -1}, {0, 1}, {1, 0}, {-1, 0}};

/// The keys on the buttons of the screen: how far the pointed button's own reach past its edges, and where the others
/// lie.
struct Keys {
    Rect ownReach{Vec2(0), Vec2(0)};
    std::vector<Rect> others;
};

/// Looked up on the screen as it is laid out now.
Keys KeysRound(const Object& button, const Rect& rect);

/// The frame round a button: it takes in the button's own key, and stops short of the keys of the buttons round it,
/// which stay legible. A key lies on its button's corner, and so over the gap to the next one.
Rect FrameAround(const Rect& rect, const Keys& keys, float margin);

} // namespace guide_screen
