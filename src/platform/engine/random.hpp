#pragma once

#include <cstdint>
#include <random>

#include "platform/engine/math.hpp"

namespace platform::engine {

/// The engine's seedable random source.
class Random {
public:
    explicit Random(std::uint32_t seed = std::random_device{}()) : generator_(seed) {}

    void seed(std::uint32_t seed) { generator_.seed(seed); }

    /// An integer in [min, max); `min` when the range is empty.
    int range(int min, int max);
    /// A float in [min, max], both ends included.
    float range(float min, float max);
    /// A point inside the unit sphere (uniform over its volume).
    Vec3 inside_unit_sphere();

private:
    float unit();  ///< [0, 1], both ends included
    std::mt19937 generator_;
};

}  // namespace platform::engine
