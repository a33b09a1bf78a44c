#pragma once

#include <vector>

#include "engine/scene/scene.h"

class Text;

/// Lists where the player's money went: to thieves, wages and orders, the latest first.
class MoneyOutPanel : public Component {
public:
    Ref<Object> panel;
    /// Read from the top; those beyond the losses are hidden.
    struct Line {
        Ref<Object> object;
        Ref<Text> when;
        Ref<Text> lostTo;
        Ref<Text> amount;
    };
    std::vector<Line> lines;
    /// Shown while nothing has been lost.
    Ref<Object> nothingLost;

    void Show();
};
