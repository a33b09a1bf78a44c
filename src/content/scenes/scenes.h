#pragma once

/// Registers the menu and the two maps with the engine, and loads the menu. Services and the engine must exist.
void StartGame(bool debugMode = false);
