#include "art/sounds.hpp"

#include <algorithm>
#include <array>
#include <deque>
#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include "art/music.hpp"
#include "art/sound_effects.hpp"
#include "art/synth.hpp"
#include "platform/audio/audio.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/system.hpp"
#include "platform/loader/background.hpp"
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
    {"music", music_loop_frames, 2, music_loop, music_loop_in_pieces},
}};

using ClipPromise = std::promise<std::shared_ptr<const platform::audio::Clip>>;

/// Clips promised and not yet begun, in the order they are to be made. The thread that makes
/// them takes them from the front; the game's thread takes one it needs at once out of turn.
struct MakingQueue {
    struct Item {
        const SoundRecipe* recipe;
        ClipPromise promise;
    };
    std::mutex mutex;
    std::deque<Item> items;

    std::optional<Item> take(const SoundRecipe* wanted = nullptr) {
        const std::lock_guard lock(mutex);
        auto it = wanted ? std::find_if(items.begin(), items.end(), [wanted](const Item& item) { return item.recipe == wanted; }) : items.begin();
        if (it == items.end()) return std::nullopt;
        Item item = std::move(*it);
        items.erase(it);
        return item;
    }
};

/// Once the stop is asked, the clips not begun are given up at once, without samples. One made
/// in pieces is promised as soon as its first piece is in.
void make_into(MakingQueue::Item& item, std::stop_token stop) {
    const SoundRecipe& recipe = *item.recipe;
    if (stop.stop_requested()) {
        item.promise.set_value(std::make_shared<const platform::audio::Clip>(
            platform::audio::Clip{.name = std::string(recipe.name), .sample_rate = synth::rate, .channels = recipe.channels}));
    } else if (recipe.make_in_pieces) {
        recipe.make_in_pieces(stop, [&item](std::shared_ptr<const platform::audio::Clip> clip) { item.promise.set_value(std::move(clip)); });
    } else {
        item.promise.set_value(std::make_shared<const platform::audio::Clip>(recipe.make(stop)));
    }
}

/// The clips made so far, and those being made, for the engine's whole run. Where sound is
/// heard, nothing is made in the background before the first frame is presented: the clips
/// asked for meanwhile (the menu's music) are made from the next frame on, in the order asked,
/// and every other clip after them, so that no screen makes one while the player waits.
/// Ending, it asks the clips still being made to stop, so the game's end does not wait for a
/// whole clip.
struct SoundBank final : platform::engine::System {
    explicit SoundBank(platform::engine::Engine& engine) : engine(&engine) { engine.add_system(*this); }
    SoundBank(const SoundBank&) = delete;
    SoundBank& operator=(const SoundBank&) = delete;
    ~SoundBank() override {
        stop.request_stop();
        engine->remove_system(*this);
        // Whoever still holds a clip not begun finds it given up, not a broken promise.
        while (std::optional<MakingQueue::Item> item = queue->take()) make_into(*item, stop.get_token());
    }

    void on_present(platform::engine::Engine&) override { presented = true; }
    /// Clips are promised only where sound is heard; once a frame is shown, the first promise
    /// starts the making of every clip (all are promised from then on).
    void on_input(platform::engine::Engine&) override {
        if (presented && promised > 0 && !making.valid()) start_making();
    }

    /// Promises the recipe's clip, made in its turn.
    platform::audio::ClipOnTheWay promise(const SoundRecipe& recipe) {
        ClipPromise made_later;
        auto& coming_one = coming.emplace(recipe.name, made_later.get_future().share()).first->second;
        ++promised;
        const std::lock_guard lock(queue->mutex);
        queue->items.push_back({&recipe, std::move(made_later)});
        return coming_one;
    }

    void start_making() {
        for (const SoundRecipe& recipe : recipes) {
            const auto kept = made.find(recipe.name);
            if ((kept == made.end() || !kept->second->has_samples()) && !coming.contains(recipe.name)) promise(recipe);
        }
        making = platform::loader::in_background([queue = queue, stop = stop.get_token()] {
            while (std::optional<MakingQueue::Item> item = queue->take()) make_into(*item, stop);
            return true;
        });
    }

    platform::engine::Engine* engine;
    std::stop_source stop;
    std::unordered_map<std::string_view, std::shared_ptr<const platform::audio::Clip>> made;
    std::unordered_map<std::string_view, platform::audio::ClipOnTheWay> coming;
    std::shared_ptr<MakingQueue> queue = std::make_shared<MakingQueue>();
    bool presented = false;
    std::size_t promised = 0;
    std::future<bool> making;  ///< ends first, waiting for the clip being made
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
    if (auto it = bank.coming.find(name); it != bank.coming.end()) {
        // One still waiting its turn is made here and now; one being made is waited for.
        if (std::optional<MakingQueue::Item> item = bank.queue->take(recipe_of(name))) make_into(*item, bank.stop.get_token());
        return it->second.get();
    }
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
    return bank.promise(*recipe);
}

}  // namespace art
