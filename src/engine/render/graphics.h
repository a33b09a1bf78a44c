#pragma once

#include <string>

struct Material;

/// Settings and facts of the drawing as a whole.
namespace Graphics {

struct Settings {
    /// The world is drawn at this fraction of the window's size; the interface always at full size.
    float renderScale = 1;
    /// From 0, the lowest, to 2: smoothed edges and texture filtering.
    int quality = 1;
    /// 0 for no limit.
    int targetFrameRate = 60;
    /// Lifts that limit, for while work that is spread over frames keeps the player waiting.
    bool hurry = false;
};
Settings& CurrentSettings();

struct Device {
    /// Empty while there is no window.
    std::string name;
    bool isSoftware = true;
};
const Device& CurrentDevice();

struct FrameStats {
    int draws = 0;
    int triangles = 0;
};
/// Of the last frame drawn, the interface included.
FrameStats LastFrame();

/// Has the next frame that is drawn also draw the main camera's view where the interface hides it, unseen, so that
/// the meshes, textures and shaders it shows are on the graphics card before the player first sees it.
void PrepareWorld();

/// Has the next frame that is drawn put a look's shader and textures on the graphics card, for a look that only things
/// made later will wear, so that the frame that first shows one of them does not make them.
void PrepareLook(const Material& look);

} // namespace Graphics
