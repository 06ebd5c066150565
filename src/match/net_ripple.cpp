/*
 * Polls the parent goal's count each frame and fires the net's animation when it differs from the
 * last one seen.
 */
#include "match/net_ripple.hpp"

#include "match/goal_controller.hpp"
#include "platform/engine/object.hpp"
#include "platform/render/animator.hpp"

namespace netstop {

void NetRipple::on_start() {
    const auto* parent = object().parent();
    goal_ = parent ? parent->get<goalController>() : nullptr;
    // Starts from the present count, so earlier goals play nothing.
    seen_ = goal_ ? goal_->goals : 0;
}

void NetRipple::on_frame() {
    if (!goal_ || goal_->goals == seen_) return;
    seen_ = goal_->goals;
    if (auto* animator = object().get<platform::render::Animator>()) animator->set_trigger("conceded");
}

}  // namespace netstop
