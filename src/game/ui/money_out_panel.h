#pragma once

#include <vector>

#include "engine/scene/scene.h"

class Text;

/// Lists where the player's money went: to thieves, wages and orders, the latest first, with what came back of each,
/// as from a thief who was stopped, so that the list adds up to what the cash did.
class MoneyOutPanel : public Component {
public:
    Ref<Object> panel;
    /// Read from the top; those beyond the losses are hidden.
    struct Line {
        Ref<Object> object;
        Ref<Text> when;
        Ref<Text> lostTo;
        Ref<Text> amount;
        /// Empty while nothing has come back.
        Ref<Text> cameBack;
    };
    std::vector<Line> lines;
    /// Shown while nothing has been lost.
    Ref<Object> nothingLost;

    void Show();
    /// Follows the list while it is open, as a guard fells a thief meanwhile.
    void OnUpdate() override;

private:
    void Fill();

    unsigned shownGeneration = 0;
};
