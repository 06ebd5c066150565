#pragma once

#include "platform/engine/behaviour.hpp"

namespace netstop {

class goalController;

/// Shows a goal conceded: each time the goal's count rises, the net it sits on plays its
/// animator's "conceded" clip (the net bulges back and sways). Sits on the net, a child of the
/// goal, so the animation moves the picture and never the goal's area.
class NetRipple final : public platform::engine::Behaviour {
public:
    void on_start() override;
    void on_frame() override;

private:
    const goalController* goal_ = nullptr;
    int seen_ = 0;
};

}  // namespace netstop
