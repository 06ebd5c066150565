#pragma once

#include "platform/engine/behaviour.hpp"

/// Replaces the text of its object's label with the stored "legal" text, when there is one.
class legalBehaviour final : public platform::engine::Behaviour {
public:
    void on_start() override;
};
