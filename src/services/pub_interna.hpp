#pragma once

#include <string>

#include "platform/engine/behaviour.hpp"

namespace platform::ui {
class Button;
class Image;
}

/// The house ad: a full-screen panel of the game's own whose close button unlocks once its
/// countdown image has filled, `timeout` seconds of game time after it was shown (so the
/// countdown stands still while the game is paused). Hiding the panel is the close button's.
class PubInterna final : public platform::engine::Behaviour {
public:
    platform::engine::Object* backfill_Intertitial = nullptr;
    platform::ui::Button* closeButton = nullptr;
    platform::ui::Image* closeImage = nullptr;
    int timeout = 4;

    void Show_PubInterna();
    void on_frame() override;
    void OpenURL(const std::string& url);
};
