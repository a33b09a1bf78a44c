#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

class Text;

/// Tells the player of a newer version, and insists when the configuration no longer allows this one.
class Checkforupdate : public Component {
public:
    static inline Ref<Checkforupdate> instance;

    std::string updatePanelTextString;
    Ref<Object> updateRequiredPanel;
    Ref<Object> laterButton;
    Ref<Text> updateText;

    /// -1, 0 or 1 for dotted whole numbers; 0 as soon as a part that decides is anything else.
    static int CompareVersions(std::string_view versionA, std::string_view versionB);

    /// Shows the panel if it is due, as soon as the configuration has named the versions.
    void Check();
    void OnUpdateClick();

    void OnCreate() override { instance = this; }

private:
    Routine CheckVersion();

    RoutineHandle checking;
};
