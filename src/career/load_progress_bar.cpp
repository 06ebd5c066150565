/*
 * Copies the progress of the last background load into the image's fill each frame, checking first
 * that there is one to read.
 */
#include "career/load_progress_bar.hpp"

#include "platform/engine/engine.hpp"
#include "platform/ui/image.hpp"

void LoadProgressBar::on_frame() {
    auto* image = object().get<platform::ui::Image>();
    const auto& loads = engine().background_loads();
    if (image && !loads.empty()) image->set_fill(loads.back()->progress());
}
