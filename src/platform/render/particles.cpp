/*
 * Simulates short-lived particle bursts and answers how each particle looks at its age. A burst
 * appends particles, on_frame moves, slows and removes them, and color_of and size_of derive the
 * look from age without changing anything. Settings are read live, so changing them also affects
 * particles already flying.
 */
#include "platform/render/particles.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/engine.hpp"

namespace platform::render {

using engine::Color;
using engine::Vec2;

int sorting_layer_rank(std::string_view name) {
    for (std::size_t i = 0; i < std::size(sorting_layers); ++i) {
        if (sorting_layers[i] == name) return static_cast<int>(i);
    }
    // Unknown names get the index of "default" in `sorting_layers`; reordering that array means
    // changing this number.
    return 1;
}

namespace {
struct CosmeticRandom {
    engine::Random random{0x9e3779b9u};
};

float lerp(float a, float b, float t) { return a + (b - a) * t; }
}  // namespace

engine::Random& cosmetic_random(engine::Engine& engine) { return engine.service<CosmeticRandom>().random; }

ParticleEmitter::ParticleEmitter(const ParticleSettings& chosen) : settings(chosen) {
    particles_.reserve(static_cast<std::size_t>(std::max(0, settings.capacity)));
}

void ParticleEmitter::burst() { burst_at(object().world_position()); }

void ParticleEmitter::burst_at(engine::Vec3 at) {
    auto& random = cosmetic_random(engine());
    // With capacity 64 and 60 particles alive, a burst of 12 adds only 4. The clamp covers a
    // capacity lowered below the current count.
    const int room = std::max(0, settings.capacity - static_cast<int>(particles_.size()));
    const int count = std::min(settings.burst_count, room);
    for (int i = 0; i < count; ++i) {
        const float angle = random.range(0.0f, 2.0f * std::numbers::pi_v<float>);
        const float speed = random.range(settings.min_speed, settings.max_speed);
        particles_.push_back({{at.x, at.y}, {std::cos(angle) * speed, std::sin(angle) * speed}, 0.0f});
    }
}

Color ParticleEmitter::color_of(const Particle& particle) const {
    // A lifetime of zero or less counts as fully aged, which avoids the division.
    const float t = settings.lifetime > 0.0f ? std::clamp(particle.age / settings.lifetime, 0.0f, 1.0f) : 1.0f;
    const Color& a = settings.start_color;
    const Color& b = settings.end_color;
    return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}

float ParticleEmitter::size_of(const Particle& particle) const {
    const float t = settings.lifetime > 0.0f ? std::clamp(particle.age / settings.lifetime, 0.0f, 1.0f) : 1.0f;
    return settings.size * (1.0f - t);
}

void ParticleEmitter::on_frame() {
    if (particles_.empty()) return;
    const float dt = engine().time().delta;
    // Drag 3 over a 0.1 second frame keeps 0.7 of the velocity. The floor at zero makes a long
    // frame stop the particle instead of reversing it.
    const float slow = std::max(0.0f, 1.0f - settings.drag * dt);
    for (Particle& p : particles_) {
        p.age += dt;
        p.position = p.position + p.velocity * dt;
        p.velocity = p.velocity * slow;
    }
    std::erase_if(particles_, [this](const Particle& p) { return p.age >= settings.lifetime; });
}

}  // namespace platform::render
