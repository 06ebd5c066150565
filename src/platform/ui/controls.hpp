#pragma once

#include "platform/engine/object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/dropdown.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text_input.hpp"

namespace platform::ui {

/// A control handles presses: a button, a drop-down list or a text field.
inline bool is_control(const engine::Object& o) { return o.get<Button>() || o.get<Dropdown>() || o.get<TextInput>(); }

/// An element that the pointer stops at: a control, or an image that blocks it.
inline bool takes_pointer(const engine::Object& o) {
    if (is_control(o)) return true;
    const auto* image = o.get<Image>();
    return image && image->raycast_target;
}

/// The control that handles a press on an element: the element or its nearest ancestor that
/// is one. Null when the element only blocks the pointer.
inline engine::Object* control_of(engine::Object* element) {
    for (engine::Object* o = element; o; o = o->parent()) {
        if (is_control(*o)) return o;
    }
    return nullptr;
}

}  // namespace platform::ui
