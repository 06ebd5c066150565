#pragma once

#include <functional>
#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/math.hpp"
#include "platform/engine/object.hpp"

namespace platform::ui {

/// How a button tints the image on its object in each of its states.
struct ButtonLooks {
    engine::Color normal{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color hovered{0.9f, 0.9f, 0.9f, 1.0f};
    engine::Color pressed{0.7f, 0.7f, 0.7f, 1.0f};
    engine::Color disabled{0.6f, 0.6f, 0.6f, 0.5f};
};

/// A pressable control: the operations bound to it run, in order, when it is pressed while it
/// accepts presses. The interface presses it when the pointer goes down and comes back up on it.
class Button final : public engine::Component {
public:
    bool interactable = true;  ///< false: presses are ignored (and it looks disabled)
    std::vector<std::function<void()>> on_click;
    ButtonLooks looks;

    void bind(std::function<void()> operation) { on_click.push_back(std::move(operation)); }

    /// Runs the bound operations; returns false when the press was refused.
    bool press() {
        if (!interactable || !object().active()) return false;
        // Copy first: an operation may rebind this button or destroy its screen's objects.
        const auto operations = on_click;
        for (const auto& operation : operations) operation();
        return true;
    }

    /// The tint of its current look.
    engine::Color tint() const {
        if (!interactable) return looks.disabled;
        if (held && hovered) return looks.pressed;
        return hovered ? looks.hovered : looks.normal;
    }

    bool hovered = false;  ///< the pointer is over it (kept by the interface)
    bool held = false;     ///< the pointer went down on it and is still down
};

}  // namespace platform::ui
