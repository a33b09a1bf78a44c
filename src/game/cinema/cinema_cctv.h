#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "game/ui/cctv_view_panel.h"

class AnalogGlitch;
class AudioSource;
class CinemaCustomer;

/// The security cameras of the screens, shown one at a time in the CCTV view.
class CCTVManager : public Component, public IScreenCameras {
public:
    static inline Ref<CCTVManager> instance;

    int currentOpendCCTVCameraId = -1;
    std::string cameraSwitchSound = "camera_switch";
    Ref<AudioSource> audioSource;

    void OnCreate() override { instance = this; }

    bool isFirstScreenUnlocked() const override;
    void OnCCTVViewOpened() override;
    bool ShowCCTVView(int screenId) override;
    void CloseCCTVView() override;
    void PlayCameraSwitchSound();

private:
    Routine DisableJitter(Ref<AnalogGlitch> camera);
};

/// The happy and sad faces that pop up over an audience as its movie starts.
class VfxManager : public Component {
public:
    static inline Ref<VfxManager> instance;

    std::vector<Prefab> happyvfx;
    std::vector<Prefab> sadvfx;

    void OnCreate() override { instance = this; }
    void SpawnMovieReactionVFX(std::vector<Ref<CinemaCustomer>> customers);
    /// Whether this cheering draws a sad face.
    static bool IsSadCheer(int cheeringClipIndex);

private:
    Routine SpawnReactions(std::vector<Ref<CinemaCustomer>> customers);
};
