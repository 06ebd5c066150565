#pragma once

#include <functional>
#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/object.hpp"

namespace platform::ui {

/// A pressable control: the operations bound to it run, in order, when it is pressed while it
/// accepts presses.
class Button final : public engine::Component {
public:
    bool interactable = true;  ///< false: presses are ignored (and it looks disabled)
    std::vector<std::function<void()>> on_click;

    void bind(std::function<void()> operation) { on_click.push_back(std::move(operation)); }

    /// Runs the bound operations; returns false when the press was refused.
    bool press() {
        if (!interactable || !object().active()) return false;
        // Copy first: an operation may rebind this button or destroy its screen's objects.
        const auto operations = on_click;
        for (const auto& operation : operations) operation();
        return true;
    }
};

}  // namespace platform::ui
