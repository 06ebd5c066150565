#pragma once

#include "platform/engine/behaviour.hpp"

namespace platform::ui {
class TextLabel;
}

/// Shows the lifetime goals conceded ("score") on its label, kept current every frame.
class Dados final : public platform::engine::Behaviour {
public:
    platform::ui::TextLabel* GolosSofridosText = nullptr;
    int GolosSofridos = 0;

    void on_start() override;
    void on_frame() override;
};
