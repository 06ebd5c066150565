#include "screens/help_panels.hpp"

#include "platform/engine/object.hpp"
#include "platform/ui/back_control.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "screens/screen_parts.hpp"
#include "screens/theme.hpp"

namespace screens {

using platform::ui::Rect;

platform::engine::Object& add_help_panel(platform::engine::Object& parent, const std::string& name, const std::string& title,
                                         const std::string& text) {
    auto& shade = add_panel(parent, name, theme::full_canvas, theme::shade).object();
    const Rect card{40.0f, 200.0f, 640.0f, 880.0f};
    auto& face = add_panel(shade, name + "_Cartão", card, theme::panel, 24.0f).object();
    add_label(face, name + "_Título", Rect{24.0f, 20.0f, card.width - 48.0f, 60.0f}, {.font_size = 40.0f, .color = theme::gold, .bold = true},
              title);
    auto& body = add_label(face, name + "_Texto", Rect{36.0f, 100.0f, card.width - 72.0f, card.height - 230.0f},
                           {.font_size = 26.0f, .color = theme::text, .align = platform::ui::HorizontalAlign::left}, text);
    body.wrap = true;
    body.vertical_align = platform::ui::VerticalAlign::top;
    auto& close = add_button(face, name + "_Fechar", Rect{(card.width - 240.0f) / 2.0f, card.height - 100.0f, 240.0f, 76.0f},
                             theme::control, "Close", {.font_size = 30.0f, .color = theme::text, .bold = true});
    close.object().add<platform::ui::BackControl>();
    close.bind([&shade] { shade.set_active(false); });
    shade.set_active(false);
    return shade;
}

}  // namespace screens
