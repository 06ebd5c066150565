#pragma once

#include <string>

#include "framework/button_behaviour.hpp"

/// A framework button that opens `link` in the system's browser.
class LinkCanvasButton final : public game_core::ButtonBehaviour {
public:
    std::string link;

    void action() override;
};
