#include "screens/screen_parts.hpp"

#include "platform/engine/engine.hpp"
#include "platform/engine/object.hpp"
#include "platform/ui/back_control.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/focus_navigation.hpp"
#include "screens/theme.hpp"

namespace screens {

using platform::engine::Object;
using platform::engine::Vec2;
namespace ui = platform::ui;

namespace {
// A part is placed by its top-left corner and size inside its parent (anchors and pivot top-left).
void place(Object& part, const ui::Rect& rect) {
    part.add<ui::LayoutRect>(Vec2{0.0f, 0.0f}, Vec2{0.0f, 0.0f}, Vec2{0.0f, 0.0f}, Vec2{rect.width, rect.height}, Vec2{rect.x, rect.y});
}
}  // namespace

ui::Image& add_panel(Object& parent, std::string name, const ui::Rect& rect, platform::engine::Color color, float corner_radius) {
    Object& panel = parent.add_child(std::move(name));
    place(panel, rect);
    auto& image = panel.add<ui::Image>(color);
    image.corner_radius = corner_radius;
    return image;
}

ui::TextLabel& add_label(Object& parent, std::string name, const ui::Rect& rect, const TextStyle& style, std::string text) {
    Object& holder = parent.add_child(std::move(name));
    place(holder, rect);
    auto& label = holder.add<ui::TextLabel>(std::move(text));
    label.font_size = style.font_size;
    label.color = style.color;
    label.align = style.align;
    label.bold = style.bold;
    return label;
}

ui::Button& add_button(Object& parent, std::string name, const ui::Rect& rect, platform::engine::Color color, std::string caption,
                       const TextStyle& style) {
    Object& holder = add_panel(parent, name, rect, color, rect.height / 4.0f).object();
    add_label(holder, name + "_Texto", {0.0f, 0.0f, rect.width, rect.height}, style, std::move(caption));
    return holder.add<ui::Button>();
}

ui::Button& add_back_button(Object& parent, std::string name, const ui::Rect& rect, std::string caption,
                            std::function<void()> on_back) {
    auto& back = add_button(parent, std::move(name), rect, theme::control, std::move(caption),
                            {.font_size = 32.0f, .color = theme::text, .bold = true});
    back.object().add<ui::BackControl>();
    back.bind(std::move(on_back));
    return back;
}

ui::Button& add_back_button(Object& parent, std::string name, const ui::Rect& rect, std::string caption, std::string target) {
    return add_back_button(parent, std::move(name), rect, std::move(caption),
                           [&parent, target = std::move(target)] { parent.engine().load_screen(target); });
}

Object& add_question(Object& parent, std::string name, std::string question, std::function<void()> on_yes) {
    Object& shade = add_panel(parent, name, theme::full_canvas, theme::shade).object();
    Object& card = add_panel(shade, name + "_Cartão", ui::Rect{70.0f, 440.0f, 580.0f, 400.0f}, theme::panel, 24.0f).object();
    auto& text = add_label(card, name + "_Texto", ui::Rect{30.0f, 30.0f, 520.0f, 200.0f},
                           {.font_size = 34.0f, .color = theme::text, .bold = true}, std::move(question));
    text.wrap = true;
    const TextStyle answer{.font_size = 34.0f, .color = theme::text, .bold = true};
    auto& yes = add_button(card, name + "_Yes", ui::Rect{40.0f, 270.0f, 230.0f, 96.0f}, theme::warn, "Yes", answer);
    auto& no = add_button(card, name + "_No", ui::Rect{310.0f, 270.0f, 230.0f, 96.0f}, theme::control, "No", answer);
    yes.bind([&shade, on_yes = std::move(on_yes)] {
        shade.set_active(false);
        if (on_yes) on_yes();
    });
    no.bind([&shade] { shade.set_active(false); });
    no.object().add<ui::BackControl>();
    no.object().add<ui::FirstFocus>();
    shade.set_active(false);
    return shade;
}

}  // namespace screens
