#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"

class AudioSource;
class MeshRenderer;

/// A moving picture with its sound. Its pictures are made on request, one at a given time, so that whatever makes
/// them, painted shapes, a filmed set or a decoded file, stands behind the same fields.
struct VideoClip {
    std::string name;
    /// Seconds.
    float length = 1;
    bool loop = false;
    /// Pictures a second that the clip holds; a player may show fewer.
    float frameRate = 24;
    int width = 256;
    int height = 144;
    /// Paints the picture at `seconds` from the start into pixels of the clip's size, bottom row first.
    std::function<void(float seconds, Pixels& picture)> paint;
    /// Or a small set that a camera films: built once a play, far below the world, and posed by `act` for the time.
    std::function<void(Object& set)> buildSet;
    std::function<void(Object& set, float seconds)> act;
    /// Where the camera stands in the set.
    Pose camera;
    float fieldOfView = 45;
    /// The name of a sound that plays along, or empty for silence.
    std::string soundtrack;
};

/// Plays a clip on the mesh of its object: while it plays, the renderer wears a material of its own that shows the
/// picture, and the soundtrack comes from the object's AudioSource, which it adds when there is none. Pictures are
/// painted only while the mesh was drawn in the last frame, and at most `maxFrameRate` a second, so a screen nobody
/// sees costs nothing. Disabling or destroying the player stops it.
class VideoPlayer : public Component {
public:
    std::shared_ptr<const VideoClip> clip;
    float volume = 1;
    /// How far away the sound fades to nothing; 0 for a flat sound.
    float soundRange = 15;
    float maxFrameRate = 15;
    /// Counts real seconds, to play on over a game that stands still, as an ad does.
    bool realTime = false;

    /// From the start, unless it is paused, when it goes on from there.
    void Play();
    /// Holds the picture and the sound where they are.
    void Pause();
    /// Back to the start, and the mesh wears its own material again.
    void Stop();
    bool IsPlaying() const { return playing && !paused; }
    bool IsPaused() const { return paused; }
    /// Seconds into the clip.
    float Time() const { return seconds; }
    /// What the mesh shows while the clip plays; empty before the first play. An interface can show it too.
    const std::shared_ptr<Texture>& Picture() const { return picture; }
    /// Pictures painted since the first play, for the tests and the benchmark.
    int PaintedFrames() const { return paintedFrames; }

    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Show();
    void Paint();
    AudioSource& Sound();
    void BuildSet();

    bool playing = false;
    bool paused = false;
    float seconds = 0;
    /// The clip's time of the picture shown, and the frame when it was painted.
    float paintedAt = -1;
    float lastPaintTime = -1e9f;
    int paintedFrames = 0;
    std::shared_ptr<Texture> picture;
    std::shared_ptr<const VideoClip> pictureClip;
    std::shared_ptr<Material> ownMaterial;
    /// What the renderer wore before the clip played.
    std::shared_ptr<Material> formerMaterial;
    Ref<MeshRenderer> shownOn;
    /// Of a filmed clip, while it plays.
    Ref<Object> set;
};
