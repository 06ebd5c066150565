#pragma once

#include <cstdint>

namespace platform::physics {

/// A set of collider layers, one bit per layer 0..31, for hit tests and ray casts.
using LayerMask = std::uint32_t;

inline constexpr LayerMask all_layers = ~LayerMask{0};

/// The mask of one layer; a layer outside 0..31 is in no mask.
constexpr LayerMask layer_bit(int layer) {
    return layer >= 0 && layer < 32 ? LayerMask{1} << layer : LayerMask{0};
}

}  // namespace platform::physics
