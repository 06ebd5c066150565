#include "framework/time_manager.hpp"

#include "platform/engine/engine.hpp"

namespace game_core {

using platform::engine::Engine;

TimeManager::Values& TimeManager::values() { return Engine::current().service<Values>(); }

bool TimeManager::isPaused() { return values()._isPaused; }
void TimeManager::isPaused(bool value) { values()._isPaused = value; }

float TimeManager::previousTimeScale() { return values()._previousTimeScale; }
void TimeManager::previousTimeScale(float value) { values()._previousTimeScale = value; }

float TimeManager::timeScale() { return Engine::current().time_scale(); }
void TimeManager::timeScale(float value) { Engine::current().set_time_scale(value); }

float TimeManager::time() { return values()._time; }
void TimeManager::time(float value) { values()._time = value; }

float TimeManager::deltaTime() { return isPaused() ? 0.0f : Engine::current().time().delta; }

}  // namespace game_core
