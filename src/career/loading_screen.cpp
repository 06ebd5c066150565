/*
 * Sets the time scale and camera background once at start, then redraws the message on every
 * interface pass. The label is placed from the current canvas size each time, so it stays centred
 * when that size changes.
 */
#include "career/loading_screen.hpp"

#include "platform/engine/engine.hpp"
#include "platform/render/camera.hpp"

void loadingScreen::on_start() {
    engine().set_time_scale(1.0f);
    if (auto* camera = platform::render::Camera::main(engine())) camera->background = backgroundColor;
}

void loadingScreen::on_gui() {
    auto& gui = engine().service<platform::ui::Gui>();
    // The colour belongs to the shared `Gui`, so it is put back afterwards or later drawing would
    // inherit it.
    const platform::engine::Color remembered = gui.content_color;
    gui.content_color = textColor;
    const platform::engine::Vec2 canvas = engine().canvas_size();
    gui.label(label_rect(static_cast<int>(canvas.x), static_cast<int>(canvas.y)), message, style);
    gui.content_color = remembered;
}

platform::ui::Rect loadingScreen::label_rect(int screen_width, int screen_height) {
    // Centred on the screen, and roomy enough for the message at the style's size.
    constexpr float width = 320.0f;
    constexpr float height = 48.0f;
    // On a 1280 by 720 canvas the corner is at 640 - 160 = 480 and 360 - 24 = 336.
    return {static_cast<float>(screen_width) / 2.0f - width / 2.0f, static_cast<float>(screen_height) / 2.0f - height / 2.0f, width,
            height};
}
