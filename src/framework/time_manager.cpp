/*
 * Keeps the pause flag, previous scale and mission time in one Values record that the current
 * engine holds as a service, while timeScale goes to the engine itself.
 */
#include "framework/time_manager.hpp"

#include "platform/engine/engine.hpp"

namespace game_core {

using platform::engine::Engine;

void TimeManager::isPaused(bool value) { values()._isPaused = value; }

float TimeManager::previousTimeScale() { return values()._previousTimeScale; }
void TimeManager::previousTimeScale(float value) { values()._previousTimeScale = value; }

void TimeManager::timeScale(float value) { Engine::current().set_time_scale(value); }

void TimeManager::time(float value) { values()._time = value; }

}  // namespace game_core
