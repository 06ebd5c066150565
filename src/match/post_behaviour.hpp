#pragma once

#include "platform/engine/behaviour.hpp"

/// A goal post: a ball touching it plays the post's sound and flies on, neither stopped nor
/// counted.
class postBehaviour final : public platform::engine::Behaviour {
public:
    void on_trigger_enter(platform::engine::Object& other) override;
};
