/*
 * Flips the shared pause flag, which `GameBehaviour::on_frame` turns into a time scale.
 */
#include "framework/button_behaviour.hpp"

#include "framework/time_manager.hpp"

namespace game_core {

void PauseButton::action() { TimeManager::isPaused(!TimeManager::isPaused()); }

}  // namespace game_core
