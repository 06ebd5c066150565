#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform::log {

/// Outside text made fit for one line of a terminal: control characters and bytes that are
/// not valid UTF-8 become `\xNN`, a backslash stays itself, and past `limit` bytes of the
/// input the rest is cut off with an ellipsis.
std::string printable(std::string_view text, std::size_t limit = 200);

}  // namespace platform::log
