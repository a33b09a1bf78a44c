#pragma once

// The screens that lie above every scene. Each function adds its rule to `managers` and its panel to `canvas`.

class GameManager;
class Object;

void AddSettings(Object& managers, Object& canvas, GameManager& game);
void AddLoadingScreen(Object& managers, Object& canvas, GameManager& game);
/// The notices of a damaged save, a new version and a lost connection, and the configuration's banner.
void AddNotices(Object& managers, Object& canvas, GameManager& game);
