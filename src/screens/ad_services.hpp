#pragma once

namespace platform::engine {
class Engine;
class Object;
}  // namespace platform::engine

class ADMOB;
class PubInterna;

// Where the ad behaviours live: the ad manager and the house ad are made once, with the
// first menu, in the persistent root ("Publicidade"), so that the banner stays one banner
// across screen loads and the ads can be shown between any two screens.
namespace screens {

/// The persistent ad services, made on first need.
platform::engine::Object& ad_services(platform::engine::Engine& engine);

/// Between two screens: the interstitial when one is ready, else the house ad. Nothing before
/// the player's first match on this install.
void show_between_screens_ad(platform::engine::Engine& engine);

}  // namespace screens
