/*
 * Plays a clip by moving its own clock in OnUpdate and asking Paint for a picture of that time.
 * Play first stops what was running, then Show puts the picture on the mesh and, for a filmed
 * clip, builds the set. Paint then either fills the texture's pixels or poses the set and asks its
 * camera for a redraw. Stop undoes all of this, and the end of a clip, disabling and destroying
 * all lead to it.
 */
#include "engine/render/video.h"

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"

namespace {

/// A picture is painted for a screen that was drawn in one of these last frames.
constexpr int kFramesSeen = 2;
/// Sets are filmed this far below the world, where nothing else is seen, and apart from each other.
constexpr Vec3 kFirstSetPlace{0, -2000, 0};
constexpr float kSetSpacing = 300;

} // namespace

void VideoPlayer::Play() {
    if (!clip) {
        return;
    }
    // Only a paused clip goes on; Play on one that is running starts it again from 0.
    if (paused && playing) {
        paused = false;
        if (const Ref<AudioSource> sound = GetObject().Get<AudioSource>()) {
            sound->paused = false;
        }
        return;
    }
    // Must come before Show, which remembers the renderer's material as the former one: without
    // it, a second Play would remember our own.
    Stop();
    playing = true;
    Show();
    if (!clip->soundtrack.empty()) {
        AudioSource& sound = Sound();
        sound.clip = clip->soundtrack;
        sound.loop = clip->loop;
        sound.volume = volume;
        sound.range = soundRange;
        sound.paused = false;
        sound.Play();
    }
    Paint();
}

void VideoPlayer::Pause() {
    if (playing) {
        paused = true;
        if (const Ref<AudioSource> sound = GetObject().Get<AudioSource>()) {
            sound->paused = true;
        }
    }
}

void VideoPlayer::Stop() {
    const bool wasPlaying = std::exchange(playing, false);
    paused = false;
    seconds = 0;
    // Below 0 means that nothing has been painted in this play, so the next Paint need not wait
    // for the frame rate.
    paintedAt = -1;
    if (!wasPlaying) {
        return;
    }
    if (const Ref<AudioSource> sound = GetObject().Get<AudioSource>()) {
        sound->paused = false;
        sound->Stop();
    }
    // If other code has given the renderer another material meanwhile, that one stays.
    if (shownOn && shownOn->material == ownMaterial) {
        shownOn->material = formerMaterial;
    }
    shownOn = nullptr;
    formerMaterial = nullptr;
    if (set) {
        set->Destroy();
        set = nullptr;
    }
}

void VideoPlayer::OnUpdate() {
    if (!IsPlaying()) {
        return;
    }
    // Time is the engine's clock here: before a ::, C++ looks only for types and namespaces, so
    // the player's own method Time() does not hide it.
    seconds += realTime ? Time::RealDelta() : Time::Delta();
    if (seconds >= clip->length) {
        if (!clip->loop) {
            Stop();
            return;
        }
        // Keeps what ran over: a clip of 10 seconds at 10.25 goes on from 0.25. A length of 0
        // would make fmod return NaN.
        seconds = clip->length > 0 ? std::fmod(seconds, clip->length) : 0;
    }
    if (const Ref<AudioSource> sound = GetObject().Get<AudioSource>()) {
        sound->volume = volume;
        sound->range = soundRange;
    }
    Paint();
}

void VideoPlayer::OnDisable() {
    Stop();
}

void VideoPlayer::OnDestroy() {
    Stop();
}

void VideoPlayer::Show() {
    // The texture is kept from play to play while the clip and its size stay the same, so an
    // interface that shows it need not fetch it again.
    if (!picture || pictureClip != clip || picture->width != clip->width || picture->height != clip->height) {
        const int width = std::max(clip->width, 1), height = std::max(clip->height, 1);
        picture = clip->buildSet ? Texture::Target(width, height) : Texture::Blank(width, height);
        pictureClip = clip;
    }
    if (clip->buildSet) {
        BuildSet();
    }
    const Ref<MeshRenderer> renderer = GetObject().Get<MeshRenderer>();
    if (!renderer) {
        return;
    }
    formerMaterial = renderer->material;
    // A copy, so that other meshes that share the former material keep their look.
    ownMaterial = std::make_shared<Material>(formerMaterial ? *formerMaterial : Material());
    ownMaterial->texture = picture;
    ownMaterial->color = Color();
    ownMaterial->tiling = Vec2(1);
    ownMaterial->offset = {};
    ownMaterial->scroll = {};
    ownMaterial->unlit = true;
    ownMaterial->overlay = nullptr;
    ownMaterial->spread = nullptr;
    renderer->material = ownMaterial;
    shownOn = renderer;
}

void VideoPlayer::BuildSet() {
    static int setsBuilt = 0;
    set = Scene::Create(clip->name.empty() ? "Set" : clip->name + " set");
    // Eight places in turn, at x from 0 to 2100; the ninth set stands where the first did.
    set->SetPosition(kFirstSetPlace + Vec3(kSetSpacing * float(setsBuilt++ % 8), 0, 0));
    clip->buildSet(*set);
    Object& eye = set->AddChild("Camera", clip->camera.position);
    eye.SetLocalRotation(clip->camera.rotation);
    Camera& camera = eye.Add<Camera>();
    camera.target = picture;
    camera.fieldOfView = clip->fieldOfView;
    camera.onRequest = true;
}

void VideoPlayer::Paint() {
    const Ref<Camera> camera = set ? set->GetInChildren<Camera>(Search::All) : nullptr;
    // A clock that stands still needs no new picture.
    if ((!clip->paint && !camera) || seconds == paintedAt) {
        return;
    }
    // Drawn in this frame or the one before. Without a renderer nothing tells whether the picture
    // is seen, so it counts as seen.
    const bool seen = !shownOn || Time::Frame() - shownOn->LastDrawnFrame() < kFramesSeen;
    // Measured in real time: 15 a second leaves at least 1/15 s between pictures. A rate of 0
    // counts as 0.01, one picture in 100 seconds.
    const bool due = Time::RealNow() - lastPaintTime >= 1 / std::max(maxFrameRate, 0.01f) || paintedAt < 0;
    if (!seen || !due) {
        return;
    }
    if (camera) {
        if (clip->act) {
            clip->act(*set, seconds);
        }
        camera->redraw = true;
    } else {
        clip->paint(seconds, picture->EditPixels());
        picture->Changed();
    }
    // Reached only when a picture was made, so a skipped one is tried again at the next update.
    paintedAt = seconds;
    lastPaintTime = Time::RealNow();
    ++paintedFrames;
}

// Only Play calls this, since it may add the component; the other methods look for a source and do
// without one.
AudioSource& VideoPlayer::Sound() {
    if (const Ref<AudioSource> sound = GetObject().Get<AudioSource>()) {
        return *sound;
    }
    return GetObject().Add<AudioSource>();
}
