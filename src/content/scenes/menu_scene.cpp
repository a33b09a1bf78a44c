#include "content/core/core_content.h"
#include "content/kit/model_library.h"
#include "content/scenes/map_scene.h"
#include "content/scenes/scenes.h"
#include "content/ui/ui_content.h"
#include "engine/scene/scene.h"
#include "game/core/game_manager.h"
#include "platform/services.h"

namespace {

void BuildMenuScene(Object& root, bool debugMode) {
    if (!GameManager::instance) {
        Object& managers = root.AddChild("Managers");
        BuildRunManagers(managers, debugMode);
        managers.OutliveScenes();
    }
    BuildMainMenu(root);
}

} // namespace

void StartGame(bool debugMode) {
    Services::Current().content.AddCheck(kit::ModelLibrary::Check);
    Scene::Register("Menu", [debugMode](Object& root) { BuildMenuScene(root, debugMode); });
    Scene::Register(NameOf(GameEnvironment::Desert), BuildDesertMap);
    Scene::Register(NameOf(GameEnvironment::Beach), BuildBeachMap);
    Scene::Load(kMenuScene);
}
