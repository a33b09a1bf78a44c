#include "support/story.h"

#include "game/core/game_controller.h"
#include "game/progression/game_tutorial_manager.h"
#include "platform/services.h"

Player::Options WithoutInterstitials() {
    return {.onLaunch = [] { Services::Current().conditions.failing.insert(ServiceCall::LoadInterstitial); }};
}

Player::Options WithInterstitials() {
    return {.onLaunch = [] { Services::Current().conditions.interstitialFill = true; }};
}

Player Begin(const PreparedSave& save) {
    return Player::FromSave(save, WithoutInterstitials());
}

int Setting(const char* name, int usual) {
    const char* text = std::getenv(name);
    return text ? ParseInt(text).value_or(usual) : usual;
}

GameData& Record() {
    return GameController::instance->gameData;
}

int Cash() {
    return Record().playerCash;
}

bool IsTutorialOver() {
    const GameTutorialManager& tutorial = *GameTutorialManager::instance;
    return tutorial.IsAreaTutorialComplete("SuperStoreServe") && tutorial.IsAreaTutorialComplete("Receptionist");
}
