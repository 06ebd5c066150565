/*
 * Turns a lost window focus into the global pause flag, unless the match on the same object has
 * ended.
 */
#include "match/pause_on_focus_loss.hpp"

#include "framework/time_manager.hpp"
#include "match/mission_one.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/object.hpp"
#include "platform/input/input.hpp"

namespace netstop {

void PauseOnFocusLoss::on_frame() {
    if (!engine().service<platform::input::Input>().focus_lost()) return;
    const auto* match = object().get<MissionOne>();
    if (match && (match->missionEnd || match->gameOver)) return;
    // Sets rather than toggles, so a repeated loss cannot resume play.
    game_core::TimeManager::isPaused(true);
}

}  // namespace netstop
