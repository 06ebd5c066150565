#include "art/sounds.hpp"

#include <array>
#include <future>
#include <string>
#include <unordered_map>

#include "art/music.hpp"
#include "art/sound_effects.hpp"
#include "art/synth.hpp"
#include "platform/audio/audio.hpp"
#include "platform/audio/clip_maker.hpp"
#include "platform/engine/engine.hpp"
#include "platform/log/log.hpp"

namespace art {
namespace {

constexpr std::array<SoundRecipe, 8> recipes{{
    {"save", effects::length::save, 1, effects::save_kick},
    {"goal", effects::length::goal, 1, effects::goal},
    {"post", effects::length::post, 1, effects::post_clang},
    {"coin", effects::length::coin, 1, effects::coin_blip},
    {"purchase", effects::length::purchase, 1, effects::purchase_chime},
    {"click", effects::length::click, 1, effects::menu_click},
    {"fanfare", effects::length::fanfare, 1, effects::fanfare},
    {"music", music_loop_frames, 2, music_loop},
}};

/// The clips made so far, and those being made, for the engine's whole run. Ending, it asks
/// the clips still being made to stop, so the game's end does not wait for a whole clip.
struct SoundBank {
    SoundBank() = default;
    SoundBank(const SoundBank&) = delete;
    SoundBank& operator=(const SoundBank&) = delete;
    ~SoundBank() { stop.request_stop(); }

    std::stop_source stop;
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
    return std::make_shared<const platform::audio::Clip>(recipe.make({}));
}

/// The recipe's clip without samples: its name and length only.
std::shared_ptr<const platform::audio::Clip> stated_by(const SoundRecipe& recipe) {
    return std::make_shared<const platform::audio::Clip>(platform::audio::Clip{
        .name = std::string(recipe.name), .sample_rate = synth::rate, .channels = recipe.channels, .stated_frames = recipe.frames});
}

platform::audio::ClipOnTheWay ready(std::shared_ptr<const platform::audio::Clip> clip) {
    std::promise<std::shared_ptr<const platform::audio::Clip>> made;
    made.set_value(std::move(clip));
    return made.get_future().share();
}

bool heard() { return platform::audio::Audio::of(platform::engine::Engine::current()).audible(); }

}  // namespace

std::span<const SoundRecipe> sound_recipes() { return recipes; }

std::shared_ptr<const platform::audio::Clip> sound(std::string_view name) {
    SoundBank& bank = platform::engine::Engine::current().service<SoundBank>();
    const bool made_for_hearing = heard();
    // A clip kept from before the sound could be heard is made now.
    if (auto it = bank.made.find(name); it != bank.made.end() && (it->second->has_samples() || !made_for_hearing)) return it->second;
    if (auto it = bank.coming.find(name); it != bank.coming.end()) return it->second.get();
    const SoundRecipe* recipe = recipe_of(name);
    if (!recipe) return nullptr;
    return bank.made.insert_or_assign(recipe->name, made_for_hearing ? made_by(*recipe) : stated_by(*recipe)).first->second;
}

platform::audio::ClipOnTheWay sound_in_background(std::string_view name) {
    SoundBank& bank = platform::engine::Engine::current().service<SoundBank>();
    if (auto it = bank.coming.find(name); it != bank.coming.end()) return it->second;
    if (!heard()) {
        std::shared_ptr<const platform::audio::Clip> stated = sound(name);
        return stated ? ready(std::move(stated)) : platform::audio::ClipOnTheWay{};
    }
    const SoundRecipe* recipe = recipe_of(name);
    if (!recipe) return {};
    if (auto it = bank.made.find(name); it != bank.made.end() && it->second->has_samples()) return ready(it->second);
    // The recipe is plain code on its own data; the bank's futures wait for it when the engine ends.
    return bank.coming.emplace(recipe->name, platform::audio::make_clip_in_background(recipe->make, bank.stop.get_token())).first->second;
}

}  // namespace art
