/*
 * Puts a question in front of a button's action when that action would replace a career.
 */
#include "screens/career_question.hpp"

#include "career/career_start.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/object.hpp"
#include "platform/ui/button.hpp"
#include "screens/screen_parts.hpp"

namespace screens {

using platform::engine::Object;

void guard_career(platform::engine::Object& parent, platform::ui::Button& button, std::string question_name,
                  std::function<void()> action) {
    // The question receives `action` here, before the press below takes it with `std::move`. The
    // store is checked at each press, not now.
    Object& question = add_question(parent, std::move(question_name), "Start a new career? The current league will be lost.", action).object;
    button.bind([&button, &question, action = std::move(action)] {
        if (career::has_career(button.engine().store())) {
            question.set_active(true);
        } else {
            action();
        }
    });
}

}  // namespace screens
