#include "career/loading_screen.hpp"

#include "platform/engine/engine.hpp"
#include "platform/render/camera.hpp"

void loadingScreen::on_start() {
    engine().set_time_scale(1.0f);
    if (auto* camera = platform::render::Camera::main(engine())) camera->background = backgroundColor;
}

void loadingScreen::on_gui() {
    auto& gui = engine().service<platform::ui::Gui>();
    const platform::engine::Color remembered = gui.content_color;
    gui.content_color = textColor;
    gui.label(label_rect(static_cast<int>(platform::ui::canvas_width), static_cast<int>(platform::ui::canvas_height)), message, style);
    gui.content_color = remembered;
}

platform::ui::Rect loadingScreen::label_rect(int screen_width, int screen_height) {
    return {static_cast<float>(screen_width / 2 - 100), static_cast<float>(screen_height / 2 - 20), 100.0f, 20.0f};
}
