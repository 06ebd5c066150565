#pragma once

#include <cstdint>

/// The columns of the product list, in their order on each line.
enum class AssetData : std::int32_t { name = 0, photo = 1, price = 2, link = 3, description = 4 };
