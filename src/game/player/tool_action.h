#pragma once

#include <initializer_list>
#include <string_view>

class Object;

/// The object names by which hand tools are found.
namespace tools {

constexpr const char* kDustBin = "Dust Bin";
constexpr const char* kBrush = "Brush";
constexpr const char* kMop = "Mop";
constexpr const char* kHammer = "Hammer";
constexpr const char* kPaintBrush = "Paint Brush";
constexpr const char* kSellMachine = "Sell Machine";
constexpr const char* kRatNet = "RatNet";
constexpr const char* kRatKiller = "RatKiller";
constexpr const char* kRepairTool = "Repair Tool";

} // namespace tools

/// A hand tool.
class IToolAction {
public:
    virtual ~IToolAction() = default;

    /// The interact button was pressed with this tool in hand.
    virtual void PerformAction() {}
    /// A target has used this tool by itself.
    virtual void AutoPerformAction() {}
    /// A target asks to be worked on.
    virtual void PerformActionOnItem(Object& item) {}
};

/// What a timed tool works on.
class IToolApplyAction {
public:
    virtual ~IToolApplyAction() = default;

    /// The tool's stroke has landed.
    virtual void ApplyAction() = 0;
};

/// Neither an item nor a tool is held.
bool AreHandsEmpty();
bool IsHoldingTool(std::string_view toolName);
/// True, after saying why, when an item or a tool keeps the player from taking the tool that a target needs.
bool RefuseWithFullHands();
/// A target's whole answer to a tap: works with the tool in hand where it is this one or one of the others that do the
/// job, refuses where something else fills the hands, or else takes the tool. It sets the tool to work and switches
/// the target's collider off until its ApplyAction switches it on again. True when the work has begun.
bool WorkOnWithTool(Object& target, std::string_view toolName, std::initializer_list<std::string_view> alsoDoIt = {});
/// Takes the sell machine into the hand and fires it.
void FireSellMachine();
