#pragma once

#include "platform/render/art.hpp"

/// The painters of the match's pictures, one file each (registered by match_art.cpp).
namespace art::pictures {

/// Picture pixels per world unit: one per canvas pixel of the 720 × 1280 view.
inline constexpr float pixels_per_unit = 80.0f;
/// Pixels across a length in world units.
constexpr int pixels(float world_units) { return static_cast<int>(world_units * pixels_per_unit + 0.5f); }

platform::render::PixelImage pitch(int variant);  ///< 0 day, 1 late afternoon, 2 floodlit night
platform::render::PixelImage goal();
platform::render::PixelImage post();
platform::render::PixelImage ball(int design);  ///< 0 classic, 1 swirl, 2 winter
platform::render::PixelImage keeper_body();
platform::render::PixelImage gloves(int design);  ///< 0 … 6, 6 the gold pair
platform::render::PixelImage coin(bool glint);

}  // namespace art::pictures
