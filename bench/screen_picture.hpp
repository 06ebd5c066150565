#pragma once

// The bridge from a real screen to the bare program: what the game's renderer draws of the
// current screen, read once into the bare program's plain lists, and the renderer's own frame
// read back for comparison.

#include <memory>
#include <string>

#include "bare_sdl.hpp"
#include "platform/engine/engine.hpp"
#include "platform/render/renderer.hpp"

namespace bench {

/// Our renderer and the bare program, each with a window on the offscreen driver, or neither
/// with the reason in `problem`.
struct BothDrawers {
    std::unique_ptr<platform::render::Renderer> ours;
    std::unique_ptr<BareSdl> bare;
    std::string problem;
};
BothDrawers open_both_drawers();

/// The picture `renderer` drew of the engine's current screen in its last frame, for `bare` to
/// draw: the clear colour, every sprite and particle at its place this frame, then every
/// interface element in drawing order (panels, fills, pictures, texts as the renderer fitted
/// them). Textures come from `bare`, made the first time they are seen. Throws
/// std::runtime_error on what the copy does not draw (text fields, lists, a focus ring,
/// immediate-mode labels, pictures with rounded corners): a benchmark against a different
/// picture would mean nothing.
Picture copy_picture(platform::engine::Engine& engine, const platform::render::Renderer& renderer, BareSdl& bare);

/// Asks the engine's renderer for the next frame it draws, read back before it is shown, into
/// `image` (which must outlive that frame).
void read_back_next_frame(platform::engine::Engine& engine, platform::render::RgbImage& image);

}  // namespace bench
