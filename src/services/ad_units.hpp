#pragma once

// The game's ad units at the ads network (one publisher account) and the request's keyword.
namespace services::ad_units {

inline constexpr const char* banner = "ca-app-pub-6181302745219094/4172859301";
inline constexpr const char* interstitial = "ca-app-pub-6181302745219094/7730164288";
inline constexpr const char* rewarded = "ca-app-pub-6181302745219094/2950811476";
inline constexpr const char* app_open = "ca-app-pub-6181302745219094/8316529047";
inline constexpr const char* keyword = "football-keeper-game";

}  // namespace services::ad_units
