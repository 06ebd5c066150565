#pragma once

#include <string>

#include "platform/engine/behaviour.hpp"

/// Opens `link` in the system's browser when an interface button calls `action`.
class LinkButton final : public platform::engine::Behaviour {
public:
    std::string link;

    void action();
};
