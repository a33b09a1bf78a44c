#pragma once

#include "engine/scene/scene.h"

class Image;
class Text;

/// The travel panel, the fare and the fade around a trip.
class FastTravelUIManager : public Component {
public:
    static inline Ref<FastTravelUIManager> instance;

    Ref<Object> fastTravelPanel;
    std::string fastTravelSound = "whoosh";
    /// A tab and a page of destinations for each floor.
    std::vector<Ref<Image>> floorButtons;
    std::vector<Ref<Object>> floors;
    Color selectedTabColor;
    Color unselectedTabColor;
    Ref<Text> fareText;

    void EnableTravelPanel(bool status);
    void OnSelectFloor(int floorIndex);
    void OnClickFastTravel(int index);

    void OnCreate() override;

private:
    int Fare() const;
    /// What the next trips cost, as the panel says it.
    std::string_view FareLine() const;
    Routine Travel(int index);
};
