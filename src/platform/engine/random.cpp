/*
 * Draws integers, floats and points from one generator, so for a given seed the results depend on
 * the order of all the calls made.
 */
#include "platform/engine/random.hpp"

namespace platform::engine {

int Random::range(int min, int max) {
    if (max <= min) return min;
    // The distribution includes its upper bound, hence max - 1: range(0, 3) gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(min, max - 1)(generator_);
}

float Random::unit() {
    return static_cast<float>(static_cast<double>(generator_()) / static_cast<double>(std::mt19937::max()));
}

float Random::range(float min, float max) { return min + (max - min) * unit(); }

Vec3 Random::inside_unit_sphere() {
    // Rejection sampling from the enclosing cube keeps the distribution uniform.
    for (;;) {
        Vec3 p{range(-1.0f, 1.0f), range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
    }
}

}  // namespace platform::engine
