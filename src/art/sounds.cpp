#include "art/sounds.hpp"

#include <array>
#include <future>
#include <string>
#include <unordered_map>

#include "art/music.hpp"
#include "art/sound_effects.hpp"
#include "platform/audio/audio.hpp"
#include "platform/audio/clip_maker.hpp"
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

/// The clips made so far, and those being made, for the engine's whole run.
struct SoundBank {
    std::unordered_map<std::string_view, std::shared_ptr<const platform::audio::Clip>> made;
    std::unordered_map<std::string_view, platform::audio::ClipOnTheWay> coming;
};

const SoundRecipe* recipe_of(std::string_view name) {
    for (const SoundRecipe& recipe : recipes) {
        if (recipe.name == name) return &recipe;
    }
    platform::log::error("There is no sound named \"{}\"", name);
    return nullptr;
}

std::shared_ptr<const platform::audio::Clip> made_by(const SoundRecipe& recipe) {
    return std::make_shared<const platform::audio::Clip>(recipe.make());
}

}  // namespace

std::span<const SoundRecipe> sound_recipes() { return recipes; }

std::shared_ptr<const platform::audio::Clip> sound(std::string_view name) {
    SoundBank& bank = platform::engine::Engine::current().service<SoundBank>();
    if (auto it = bank.made.find(name); it != bank.made.end()) return it->second;
    if (auto it = bank.coming.find(name); it != bank.coming.end()) return it->second.get();
    const SoundRecipe* recipe = recipe_of(name);
    if (!recipe) return nullptr;
    return bank.made.emplace(recipe->name, made_by(*recipe)).first->second;
}

platform::audio::ClipOnTheWay sound_in_background(std::string_view name) {
    SoundBank& bank = platform::engine::Engine::current().service<SoundBank>();
    if (auto it = bank.coming.find(name); it != bank.coming.end()) return it->second;
    const SoundRecipe* recipe = recipe_of(name);
    if (!recipe) return {};
    if (auto it = bank.made.find(name); it != bank.made.end()) {
        std::promise<std::shared_ptr<const platform::audio::Clip>> made;
        made.set_value(it->second);
        return made.get_future().share();
    }
    // Where nothing is heard the clip is made only if someone asks for its samples.
    if (!platform::audio::Audio::of(platform::engine::Engine::current()).audible()) {
        return bank.coming.emplace(recipe->name, std::async(std::launch::deferred, [recipe] { return made_by(*recipe); }).share())
            .first->second;
    }
    // The recipe is plain code on its own data; the bank's futures wait for it when the engine ends.
    return bank.coming.emplace(recipe->name, platform::audio::make_clip_in_background(recipe->make)).first->second;
}

}  // namespace art
