#pragma once

#include <string>
#include <vector>

#include "engine/data/archive.h"
#include "engine/scene/scene.h"
#include "game/base/saved_record.h"

struct EnvSpecificTutorialReference {
    Ref<Object> tutorialObjectRef;
    std::string tutorialMsg;
    /// It has been shown since the map was loaded.
    bool isActive = false;
};

struct EnvSpecificSavable {
    int currentIndex = 0;

    void Fields(Archive& archive) { archive("currentIndex", currentIndex); }
};

/// The ship's own short chain of hints, which follows the serving of the first guests. The motel has none.
class EnvSpecificTutorial : public Component {
public:
    static inline Ref<EnvSpecificTutorial> instance;

    std::vector<EnvSpecificTutorialReference> tutorialObjects;
    Ref<Object> targetPointer;

    void OnCreate() override { instance = this; }

    void InitializeEnvTutorial() { savedData.Load(this); }
    void CheckEnvSpecificTutorial();
    /// Both ignore any hint but the next one.
    void DisplaySpecificTutorial(int tutorialIndex);
    void OnCompleteTutorial(int tutorialIndex);

private:
    SavedRecord<EnvSpecificSavable> savedData{"EnvSpecificTut"};
};

/// Walking into it clears one hint and offers the next.
class EnvSpecificTutorialTrigger : public Component {
public:
    int envSpecificTutorialIndex = 0;

    void OnTriggerEnter(Collider& other) override;
};
