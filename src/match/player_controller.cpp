#include "match/player_controller.hpp"

#include "match/match_names.hpp"
#include "match/own_sound.hpp"
#include "platform/engine/object.hpp"

// The gloves' animator comes with the procedural art; until it is in the build, saves are
// counted without the save animation (as for gloves without an animator).
#if __has_include("platform/render/animator.hpp")
#include "platform/render/animator.hpp"
#define NETSTOP_HAS_ANIMATOR 1
#endif

namespace netstop {

void PlayerController::on_activate() { _gloves = object().child("glove"); }

void PlayerController::on_trigger_enter(platform::engine::Object& other) {
    if (is_ball(other)) {
        play_own_sound(object());
        OnObjectCollision();
        ++collectedObjects;
        ++totalCollectedObjects;
    } else if (is_coin(other)) {
        play_own_sound(object());
        ++coins;
    }
}

void PlayerController::OnObjectCollision() {
#ifdef NETSTOP_HAS_ANIMATOR
    if (!_gloves) return;
    if (auto* animator = _gloves->get<platform::render::Animator>()) animator->set_trigger("stopped");
#endif
}

}  // namespace netstop
