#pragma once

#include <functional>

namespace platform::services {

/// The kinds of full-screen house ad the desktop SDK puts up.
enum class FullScreenKind { interstitial, rewarded, app_open };

/// Where the desktop ads SDK draws its house ads: the game's own interface parts, built above
/// the platform. At most one banner and one full-screen ad show at a time.
class AdStage {
public:
    virtual ~AdStage() = default;

    /// Shows the 320 by 50 house banner at the bottom right for banner `id` (replacing any other).
    virtual void show_banner(int id, std::function<void()> clicked) = 0;
    /// Hides the banner if banner `id` is the one showing.
    virtual void hide_banner(int id) = 0;

    /// Puts up a full-screen house ad whose close button unlocks `close_after` seconds (real
    /// time) later, when `unlocked` runs; `clicked` runs on a press of the ad, `closed` once
    /// it has been closed. False when a full-screen ad is already up.
    virtual bool show_full_screen(FullScreenKind kind, double close_after, std::function<void()> unlocked,
                                  std::function<void()> clicked, std::function<void()> closed) = 0;
};

}  // namespace platform::services
