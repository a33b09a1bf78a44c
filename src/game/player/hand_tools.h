#pragma once

#include "engine/scene/scene.h"
#include "game/player/tool_action.h"

/// What the simple tools share. Their timers are delayed calls, so an action ends even if the tool is hidden meanwhile.
class HandTool : public Component, public IToolAction {
public:
    std::string toolSound;

protected:
    void Swing(std::string_view trigger);
    /// Does nothing when another tool has been taken since.
    void PutAway();
};

/// A tool that strikes a target, lets it react, and then puts itself away.
class TimedTool : public HandTool {
public:
    bool IsWorking() const { return isWorking; }
    void PerformActionOnItem(Object& item) override;

protected:
    TimedTool(float secondsToApply, float secondsToFinish)
        : secondsToApply(secondsToApply), secondsToFinish(secondsToFinish) {}

    virtual void OnApplied() {}
    virtual void OnFinished() {}

private:
    void Apply(Ref<Object> interactingItem);
    void Finish();

    const float secondsToApply;
    const float secondsToFinish;
    bool isWorking = false;
};

class BrushTool : public TimedTool {
public:
    BrushTool() : TimedTool(0.25f, 0.25f) {}

protected:
    void OnApplied() override;
};

class MopTool : public TimedTool {
public:
    MopTool() : TimedTool(0.25f, 0.25f) {}
};

class RatKillerTool : public TimedTool {
public:
    RatKillerTool() : TimedTool(0.3f, 0.5f) {}
};

class RatNetTool : public TimedTool {
public:
    Ref<Object> ratInsideNet;

    RatNetTool() : TimedTool(0.7f, 1.5f) {}

protected:
    void OnApplied() override { ratInsideNet->SetActive(true); }
    void OnFinished() override { ratInsideNet->SetActive(false); }
};

class DustBinTool : public HandTool {
public:
    void PerformAction() override;

private:
    bool isPickingTrash = false;
};

/// Stays in the hand until it is put away.
class HammerTool : public HandTool {
public:
    void PerformAction() override;
};

class SellMachineTool : public HandTool {
public:
    Ref<Object> machineRays;

    void PerformAction() override;

private:
    bool raysAppearing = false;
};
