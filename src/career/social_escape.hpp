#pragma once

#include <string>
#include <string_view>

// The two escapings of the share addresses. Both work on the UTF-8 bytes of the text and write
// each escaped byte as "%" and two upper-case hex digits.
namespace career {

/// For a value inside an address: every byte except the unreserved letters, digits, "-", ".",
/// "_" and "~" is escaped ("a b&c" gives "a%20b%26c").
std::string escape_data(std::string_view text);

/// For text that may hold an address: spaces, "%" and whatever else cannot stand in an address
/// are escaped; unreserved and reserved characters (such as "&", "#", ":", "/", "?") stay.
std::string escape_address(std::string_view text);

}  // namespace career
