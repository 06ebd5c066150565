#pragma once

#include <memory>
#include <string>

#include "app/build_settings.hpp"
#include "platform/engine/engine.hpp"
#include "platform/services/links.hpp"

namespace test_support {

/// Gives the engine a scripted link opener with this build's store and returns it: the links
/// the game opens are recorded, none reaches a browser.
inline platform::services::ScriptedLinkOpener& record_links(platform::engine::Engine& engine) {
    auto opener = std::make_unique<platform::services::ScriptedLinkOpener>(std::string(build_settings::store_web));
    auto& recorded = *opener;
    platform::services::Links::of(engine).use_opener(std::move(opener));
    return recorded;
}

}  // namespace test_support
