/*
 * Runs a fade on each activation: the image's own cross-fade brings it in, while a routine steps
 * the alpha down and then deactivates the object.
 */
#include "career/fade_panel_behaviour.hpp"

#include "platform/engine/object.hpp"
#include "platform/ui/image.hpp"

void FadePanelBehaviour::on_activate() {
    _image = object().get<platform::ui::Image>();
    // Decided before the image check, so an object without an image still hides itself.
    if (!fadeInFlag) {
        start_routine(fade_out());
        return;
    }
    if (!_image) return;
    _image->set_fade_alpha(0.0f);
    _image->cross_fade_alpha(1.0f, fadeTime, true);
}

void FadePanelBehaviour::show(float alpha) {
    if (_image) _image->set_fade_alpha(alpha);
}

platform::engine::Routine FadePanelBehaviour::fade_out() {
    // Steps of 0.1 in 32-bit floats: nine of them, the last alpha shown just under 0.1.
    float alpha = 1.0f;
    show(alpha);
    while (alpha > 0.1f && fadeTime > 0.0f) {
        alpha -= 0.1f;
        show(alpha);
        // With fadeTime 1 each wait is 0.1 s, so the nine waits take about 0.9 s.
        co_await platform::engine::wait_seconds(fadeTime / 10.0f);
    }
    object().set_active(false);
}
