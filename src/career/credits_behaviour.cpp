/*
 * Moves a rectangle up frame by frame until it reaches a set height, unless halted.
 */
#include "career/credits_behaviour.hpp"

#include "framework/time_manager.hpp"
#include "platform/engine/object.hpp"
#include "platform/ui/layout_rect.hpp"

void CreditsBehaviour::on_start() { rectTransform = object().get<platform::ui::LayoutRect>(); }

float CreditsBehaviour::height() const { return rectTransform ? -rectTransform->position.y : 0.0f; }

void CreditsBehaviour::on_frame() {
    // Tested before the move, so the last step may overshoot: with endMarker 100, 99 plus 2 stops
    // at 101.
    if (!rectTransform || !onMoveFlag || height() >= endMarker) return;
    rectTransform->position.y -= speed * game_core::TimeManager::deltaTime();
}
