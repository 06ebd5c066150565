#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/behaviour.hpp"
#include "platform/engine/math.hpp"
#include "platform/engine/random.hpp"

namespace platform::engine {
class Engine;
}

namespace platform::render {

/// The drawing layers of the world, back to front. Sprites are in "default"; a name that is
/// not one of these draws in "default".
inline constexpr std::string_view sorting_layers[] = {"background", "default", "foreground"};
/// A layer's place in `sorting_layers`.
int sorting_layer_rank(std::string_view name);

/// The random source of what only shows (particles, shakes): its own, so that drawing effects
/// never moves the game's draws, and a seeded game plays the same with or without them.
engine::Random& cosmetic_random(engine::Engine& engine);

/// One particle, in world units.
struct Particle {
    engine::Vec2 position;
    engine::Vec2 velocity;
    float age = 0.0f;
};

/// How a `ParticleEmitter` bursts and how its particles look over their life.
struct ParticleSettings {
    int burst_count = 12;
    float lifetime = 0.6f;     ///< seconds
    float min_speed = 1.5f;    ///< world units per second, at the start
    float max_speed = 3.5f;
    float drag = 3.0f;         ///< per second: how quickly a particle slows
    float size = 0.18f;        ///< world units across, at the start
    engine::Color start_color{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color end_color{1.0f, 1.0f, 1.0f, 0.0f};
    int capacity = 64;
};

/// A small emitter of particle bursts: each `burst` throws `burst_count` particles out from
/// the object's position in every direction, which slow down, change colour from
/// `start_color` to `end_color` and shrink to nothing over `lifetime` seconds of game time
/// (they stand still while the time scale is 0). Drawn in the world by the renderer, in
/// `sorting_layer` at `sorting_order` among the sprites of that layer. It keeps at most
/// `capacity` particles, room made when it is built, so a burst never allocates.
class ParticleEmitter final : public engine::Behaviour {
public:
    ParticleEmitter() : ParticleEmitter(ParticleSettings{}) {}
    explicit ParticleEmitter(const ParticleSettings& settings);

    ParticleSettings settings;
    std::string sorting_layer{"default"};
    int sorting_order = 0;

    /// Throws a burst from the object's world position (as many as there is room for).
    void burst();
    void burst_at(engine::Vec3 world_position);

    const std::vector<Particle>& particles() const { return particles_; }
    /// A particle's colour and size now.
    engine::Color color_of(const Particle& particle) const;
    float size_of(const Particle& particle) const;

    void on_frame() override;
    void on_deactivate() override { particles_.clear(); }

private:
    std::vector<Particle> particles_;
};

}  // namespace platform::render
