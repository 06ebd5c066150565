/*
 * Turns what enters the keeper's trigger area into sounds and running counts, which `PlayerModel`
 * reads for the match.
 */
#include "match/player_controller.hpp"

#include "match/match_names.hpp"
#include "match/own_sound.hpp"
#include "platform/engine/object.hpp"
#include "platform/render/animator.hpp"

namespace netstop {

void PlayerController::on_activate() { _gloves = object().child("glove"); }

void PlayerController::on_trigger_enter(platform::engine::Object& other) {
    if (is_ball(other)) {
        play_own_sound(object());
        OnObjectCollision();
        // Both rise together, so the match can zero this one at a level-up and keep the total.
        ++collectedObjects;
        ++totalCollectedObjects;
    } else if (is_coin(other)) {
        play_own_sound(object());
        ++coins;
    }
}

void PlayerController::OnObjectCollision() {
    // Without a "glove" child the save still counts, just unanimated.
    if (!_gloves) return;
    if (auto* animator = _gloves->get<platform::render::Animator>()) animator->set_trigger("stopped");
}

}  // namespace netstop
