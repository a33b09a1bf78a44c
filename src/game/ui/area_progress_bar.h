#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/scene.h"
#include "game/base/ui_types.h"

class Text;

/// Says what the area around the player needs next; a press unfolds the whole list.
class AreaProgressBar : public Component {
public:
    void Show(std::string_view headline, const std::vector<AreaProgressTask>& allTasks);
    void Hide();
    /// Where the headline sends the player, if it names a place, for the guide's marker; empty while the bar is down.
    /// A close view with a line of its own, such as a machine's, names its place instead while it is shown.
    Ref<Object> Place() const;
    void SetPlace(Ref<Object> where) { place = where; }
    void SetViewPlace(Ref<Object> where) { viewPlace = where; }
    void OnProgressBarPressed();

    Ref<Object> areaProgressCntnr;
    Ref<Text> areaProgressText;
    Ref<Object> areaProgressTasksContent;
    /// Shows that there is a list to unfold.
    Ref<Object> unfoldMark;
    /// A row with a Text.
    Prefab areaProgressTextBar;
    Color doneColor{0, 1, 0, 1};
    Color openColor;

private:
    void Unfold(bool unfold);

    Ref<Object> place;
    Ref<Object> viewPlace;
    bool areaProgressTasksDisplayed = false;
    bool hasTasks = false;
};
