#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/ui/ui_layout.h"

/// One active object of a canvas, laid out.
struct UiNode {
    UiParts parts;
    UiPlacement placement;
    /// What its masks leave of the canvas.
    Rect clip;
    float alpha = 1;
    bool takesPresses = true;
    /// The state of the button that it is part of.
    bool highlighted = false;
    bool greyed = false;
    /// It lies in a mirrored rectangle, or is one.
    bool mirrored = false;
    /// Just past the last node below it.
    size_t end = 0;

    /// The part of its rectangle that its masks leave; none when they leave nothing.
    std::optional<Rect> VisibleRect() const;
};

/// A snapshot of canvases, from the bottom to the top. It must not be kept while the scene changes.
class UiTree {
public:
    /// Only the look has the buttons' states: the place where a button takes presses does not shrink when pressed.
    /// Hits leaves out what holds nothing that could take a press: its hit tests are the same, but it finds only the
    /// controls, the images that block presses, and what holds them.
    enum class Purpose { Presses, Look, Hits };

    static UiTree OfScreen(Purpose purpose = Purpose::Presses);
    /// Only these objects, each laid out along the way down to it: what it finds of them is what the whole screen's
    /// would, and it is for nothing else.
    static UiTree OfScreenAround(std::span<const Object* const> objects);
    static UiTree OfWorldCanvas(Canvas& canvas);

    const std::vector<UiNode>& Nodes() const { return nodes; }
    const UiNode* Find(const Object& object) const;

    /// The object whose controls would get a press here, or that would swallow it.
    Object* HitTest(Vec2 point) const;
    /// A point at which a press goes to this node's controls, or for a node without any, to what it holds or lies in.
    std::optional<Vec2> ReachablePoint(const UiNode& node) const;

private:
    explicit UiTree(Purpose purpose) : purpose(purpose) {}

    /// What a canvas's objects hold, in the order in which they are added, for Hits.
    struct Holding {
        Object* object;
        /// It, or something below it, might take a press.
        bool pressable;
        /// The entries of it and of what lies below it.
        size_t span;
    };
    static constexpr size_t kUnknown = ~size_t(0);

    void AddCanvas(Canvas& canvas, const Rect& clip);
    /// The object's node alone, as the canvas's whole tree would have it, if it has it.
    void AddWayTo(Canvas& canvas, const Object& object);
    /// Makes what a node inherits its own, with its fade and its rectangle.
    void Own(UiNode& node);
    /// Makes a node what it hands down to its children.
    static void HandDown(UiNode& node);
    /// `at` is its entry in `holding`, if it has one.
    void Add(UiNode node, size_t at = kUnknown);
    void AddChild(const UiNode& parent, const UiSlot& slot, size_t at);
    /// Those of a node's children whose entries say they might take a press.
    void AddHeldChildren(const UiNode& node, size_t at);
    void ApplyLook(UiNode& node);
    /// Fills in `holding` for an object and what lies below it, as it will be laid out, given whether it might take a
    /// press itself; returns whether it or anything below it might.
    bool Hold(Object& object, bool pressable);

    Purpose purpose;
    std::vector<UiNode> nodes;
    /// The parts of sticks that are not drawn without a finger.
    std::vector<const UiRect*> concealed;
    std::vector<Holding> holding;
};

/// The hole of an image that has one, in window pixels.
std::optional<Rect> CutOutRect(const Image& image);
