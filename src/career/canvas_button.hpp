#pragma once

#include <string>

#include "framework/button_behaviour.hpp"

/// A button that opens a screen through "loading" (`LevelManager`); with `saveId` set it
/// first stores its `buttonID` as the glove the keeper wears in the next match.
class CanvasButton final : public game_core::ButtonBehaviour {
public:
    bool saveId = false;
    std::string sceneName = "menu";
    int buttonID = 0;

    void action() override;
};
