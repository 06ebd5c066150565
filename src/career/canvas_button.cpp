/*
 * Stores the button's ID first when asked to, then has LevelManager load the configured screen.
 */
#include "career/canvas_button.hpp"

#include "career/level_manager.hpp"
#include "career/settings_manager.hpp"

void CanvasButton::action() {
    if (saveId) SettingsManager::selectedID(buttonID);
    LevelManager::Load(sceneName);
}
