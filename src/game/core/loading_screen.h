#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "game/base/game_types.h"

class Image;
class Text;

/// The loading panel: a picture, a bar, a message and a tip that changes now and then.
class LoadingScreen : public Component {
public:
    Ref<Object> loadingPanel;
    std::vector<Ref<Object>> desrtLoadingImages;
    std::vector<Ref<Object>> beachLoadingImages;
    Ref<Image> loadingBarImg;
    Ref<Text> loadingIns;
    Ref<Text> loadingTips;
    std::vector<std::string> gameTips;
    float maximumTipsTime = 10;

    /// A fill above 1 leaves the bar as it is and shows no percentage.
    void Show(std::string_view msg, float fillVal);
    void Hide();
    bool IsShown() const;
    /// The pictures take turns from one load to the next, also across runs.
    void ShowNextPicture(GameEnvironment map);

    void OnUpdate() override;

private:
    size_t TipIndex() const;
    void ShowTip();
    void NextTip();

    float tipsTimer = 0;
};
