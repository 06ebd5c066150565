#pragma once

#include "platform/engine/behaviour.hpp"

namespace netstop {

/// A stopping area: takes a ball or a coin that enters it out of play (back to its pool);
/// anything else is left alone.
class DestroyOnContact final : public platform::engine::Behaviour {
public:
    void on_trigger_enter(platform::engine::Object& other) override;
};

}  // namespace netstop
