#pragma once

#include <optional>

namespace game_core {

/// The number a label shows, remembered so that the label's text is formatted again only when
/// the number changes: the match's labels are brought up to date every frame, and formatting
/// is most of that work.
template <typename T>
class ShownNumber {
public:
    /// True, remembering `value`, when it differs from the number shown last or none was shown yet.
    bool changed_to(T value) {
        if (shown_ && *shown_ == value) return false;
        shown_ = value;
        return true;
    }
    /// The label will be written again on the next `changed_to`, whatever the number.
    void forget() { shown_.reset(); }

private:
    std::optional<T> shown_;
};

}  // namespace game_core
