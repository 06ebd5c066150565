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

/// Binds `button` to `action`, asked first while a career is under way: the question
/// `question_name` ("Start a new career? The current league will be lost.") is added to
/// `parent` and Yes runs the action. Without a career the press runs it at once.
void guard_career(platform::engine::Object& parent, platform::ui::Button& button, std::string question_name,
                  std::function<void()> action);

}  // namespace screens
