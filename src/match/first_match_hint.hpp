#pragma once

#include <optional>

#include "platform/engine/behaviour.hpp"
#include "platform/engine/math.hpp"

namespace netstop {

class Countdown;

/// A hint that teaches the match's one control (the screen gives one to a career's first match):
/// `hint` shows over the pitch and play is held until the player first steers the keeper (moves
/// the pointer, or holds an arrow, A/D or a pad's stick); then the kick-off's count starts.
class FirstMatchHint final : public platform::engine::Behaviour {
public:
    Countdown* countdown = nullptr;
    platform::engine::Object* hint = nullptr;

    void on_start() override;
    void on_frame() override;

private:
    bool steered() const;
    std::optional<platform::engine::Vec2> pointer_at_start_;
    bool showing_ = false;
};

}  // namespace netstop
