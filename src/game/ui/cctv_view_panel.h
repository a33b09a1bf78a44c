#pragma once

#include <vector>

#include "engine/scene/scene.h"

class TabLook;

/// The cameras that the CCTV view looks through, one for each screen of a cinema.
class IScreenCameras {
public:
    virtual ~IScreenCameras() = default;

    virtual bool isFirstScreenUnlocked() const = 0;
    /// The player has opened the view, and needs no introduction to it again.
    virtual void OnCCTVViewOpened() = 0;
    /// False, after saying why, for a screen that cannot be shown.
    virtual bool ShowCCTVView(int screenId) = 0;
    virtual void CloseCCTVView() = 0;
};

/// What the HUD shows while the player watches a cinema's screens: a button for each screen, and the way back.
class CctvViewPanel : public Component {
public:
    void EnableCCTVTutorialPanel(bool state);
    void OnNextCCTVTutorialPressed();
    void OpenCCTVCameraView();
    void SwitchCCTVView(int screenId);
    void CloseCCTVCameraView();

    /// Empty on a map without a cinema.
    Ref<IScreenCameras> cameras;
    Ref<Object> cctvTutorialPanel;
    Ref<Object> CCTVPanel;
    /// By screen.
    std::vector<Ref<TabLook>> cctvswitchButtons;
    Ref<Object> recordingMovieText;

private:
    void SetCCTVSelectedButtonSprite(int id);
};
