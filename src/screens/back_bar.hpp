#pragma once

#include <functional>
#include <string>

namespace platform::engine {
class Object;
}
namespace platform::ui {
class Button;
}

namespace screens {

/// The bar across the top of a screen that leads back: a back button on the left, which Esc
/// presses too, and the screen's title. The button is the child "Voltar".
platform::ui::Button& add_back_bar(platform::engine::Object& parent, std::string title, std::string back_caption,
                                   std::function<void()> on_back);

/// Where the content under the bar may start, in canvas pixels from the top.
inline constexpr float below_back_bar = 112.0f;

}  // namespace screens
