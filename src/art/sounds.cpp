#include "art/sounds.hpp"

#include <array>
#include <string>
#include <unordered_map>

#include "art/music.hpp"
#include "art/sound_effects.hpp"
#include "platform/engine/engine.hpp"
#include "platform/log/log.hpp"

namespace art {
namespace {

constexpr std::array<SoundRecipe, 8> recipes{{
    {"save", effects::save_kick},
    {"goal", effects::goal},
    {"post", effects::post_clang},
    {"coin", effects::coin_blip},
    {"purchase", effects::purchase_chime},
    {"click", effects::menu_click},
    {"fanfare", effects::fanfare},
    {"music", music_loop},
}};

/// The clips made so far, for the engine's whole run.
struct SoundBank {
    std::unordered_map<std::string_view, std::shared_ptr<const platform::audio::Clip>> made;
};

}  // namespace

std::span<const SoundRecipe> sound_recipes() { return recipes; }

std::shared_ptr<const platform::audio::Clip> sound(std::string_view name) {
    auto& made = platform::engine::Engine::current().service<SoundBank>().made;
    if (auto it = made.find(name); it != made.end()) return it->second;
    for (const SoundRecipe& recipe : recipes) {
        if (recipe.name != name) continue;
        auto clip = std::make_shared<const platform::audio::Clip>(recipe.make());
        made.emplace(recipe.name, clip);
        return clip;
    }
    platform::log::error("There is no sound named \"{}\"", name);
    return nullptr;
}

}  // namespace art
