#include "screens/back_bar.hpp"

#include "platform/engine/object.hpp"
#include "platform/ui/button.hpp"
#include "screens/screen_parts.hpp"
#include "screens/theme.hpp"

namespace screens {

using platform::ui::Rect;

platform::ui::Button& add_back_bar(platform::engine::Object& parent, std::string title, std::string back_caption,
                                   std::function<void()> on_back) {
    auto& back = add_back_button(parent, "Voltar", Rect{16.0f, 24.0f, 176.0f, 72.0f}, std::move(back_caption), std::move(on_back));
    add_label(parent, "Título", Rect{208.0f, 24.0f, 304.0f, 72.0f}, {.font_size = 40.0f, .color = theme::text, .bold = true},
              std::move(title));
    return back;
}

}  // namespace screens
