#pragma once

#include <optional>
#include <string>

#include "platform/services/ads.hpp"

namespace services {

/// The default request with the game's one keyword.
platform::services::AdRequest keyword_request();

/// An ad's response information as its log lines show it: empty when there is none.
inline std::string response_text(const platform::services::Ad& ad) { return ad.response_info().value_or(""); }

}  // namespace services
