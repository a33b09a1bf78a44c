#pragma once

#include <string>
#include <vector>

#include "engine/data/archive.h"
#include "engine/scene/scene.h"
#include "game/base/saved_record.h"

/// What the captain says in one area of the tutorial.
struct StoryMessages {
    std::string messageId;
    std::string heading;
    std::string message;
    /// For the analytics; each may be empty.
    std::string eventWhenShown;
    std::string eventWhenRead;
    bool withConfetti = false;

    void Fields(Archive& archive);
};

struct CaptionStorySavableData {
    int currentStoryIndex = 0;

    void Fields(Archive& archive) { archive("currentStoryIndex", currentStoryIndex); }
};

/// The captain's story: his captions, and what follows each of them. Only the ship has one.
class CaptionStoryManager : public Component {
public:
    static inline Ref<CaptionStoryManager> instance;

    std::vector<StoryMessages> captionStoryMessage;

    void OnCreate() override { instance = this; }

    void InitializeCaptionStoryData() { captionStorySavableData.Load(this); }
    /// The caption of the tutorial's current area; null when it has none.
    const StoryMessages* GetCurrentStoryMessage() const;
    /// The player has read the caption on screen.
    void OnMakeInitialTutorialComplete();

private:
    SavedRecord<CaptionStorySavableData> captionStorySavableData{"_CaptionStoryData"};
};
