#pragma once

#include "platform/engine/behaviour.hpp"

namespace netstop {

/// Pauses the match when the window loses its focus (another window comes to the front), as
/// the pause button would: the pause panel stays up until the player resumes. A match already
/// paused or already over is left as it is; regaining the focus changes nothing.
class PauseOnFocusLoss final : public platform::engine::Behaviour {
public:
    void on_frame() override;
};

}  // namespace netstop
