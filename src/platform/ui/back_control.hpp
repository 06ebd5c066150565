#pragma once

#include "platform/engine/component.hpp"

namespace platform::ui {

/// Marks the button that Esc presses: a screen names its back control (or its pause button)
/// by putting this on that button's object. The last active one in hierarchy order wins (the
/// topmost: a dialog's "No" over the screen's back button); a screen without one ignores Esc.
class BackControl final : public engine::Component {};

}  // namespace platform::ui
