#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::input {

/// A key's name as the window reports it ("a" is "A", "escape" is "Escape"); none for a name
/// no key carries.
std::optional<std::string> key_name(std::string_view name);

}  // namespace platform::input
