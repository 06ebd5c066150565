#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform::services {

/// A list of records kept as one text value of the services' file: a record a line, its
/// fields apart by tabs, and backslash, tab and line break inside a field escaped.
using Record = std::vector<std::string>;

std::string join_records(const std::vector<Record>& records);
std::vector<Record> split_records(std::string_view text);

}  // namespace platform::services
