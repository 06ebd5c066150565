#pragma once

// A bare SDL program of ours, the baseline of the screen benchmarks: a hidden window on SDL's
// offscreen driver with the software renderer, as the game's headless drawing uses. Every
// picture is prepared once as a texture in the window's pixel format (painted art with its tint
// baked in, text rendered with SDL_ttf in its colour, rounded panels filled once into a texture
// of their own); a frame is then a clear, one call per element and a present.

#include <SDL.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/art.hpp"
#include "platform/render/fonts.hpp"
#include "platform/render/screenshot.hpp"
#include "platform/ui/text_label.hpp"

namespace bench {

/// An interface element: `texture` copied to `at`, or without one `at` filled with `fill`.
struct Piece {
    SDL_Texture* texture = nullptr;
    SDL_FRect at{};
    SDL_Color fill{};
};

/// A sprite or a batch of particles in the world: triangles, textured or in their colours.
struct Shape {
    SDL_Texture* texture = nullptr;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

/// One frame's picture as plain lists: the clear colour, the world, then the interface.
struct Picture {
    SDL_Color clear{0, 0, 0, 255};
    std::vector<Shape> world;
    std::vector<Piece> canvas;
};

/// How a piece of text is rendered: its fitted text, font and colour, and for wrapped text the
/// width its lines were broken to and their alignment.
struct TextLook {
    std::string text;
    int pixel_size = 16;
    bool bold = false;
    bool wrap = false;
    int wrap_width = 0;
    platform::ui::HorizontalAlign align = platform::ui::HorizontalAlign::left;
    SDL_Color color{255, 255, 255, 255};
};

/// A rounded panel: its triangles where it stands on screen, in drawable pixels, and the
/// rectangle it covers.
struct PanelShape {
    SDL_Rect area{};
    std::vector<SDL_Vertex> triangles;
};

class BareSdl {
public:
    BareSdl();  ///< throws std::runtime_error when SDL video, the renderer or the fonts fail
    ~BareSdl();
    BareSdl(const BareSdl&) = delete;
    BareSdl& operator=(const BareSdl&) = delete;

    /// The picture a painter paints, multiplied by `tint` (as SDL's colour modulation does);
    /// painted and converted once for each name and tint. Drawn without blending when opaque.
    SDL_Texture* art(std::string_view name, const platform::render::Art::Painter& painter, SDL_Color tint);
    /// The text as SDL_ttf renders it in its colour, once for each look; null for no pixels.
    SDL_Texture* text(const TextLook& look, int& width, int& height);
    /// The panel filled once in its colour into a texture of its size, once for each key. It is
    /// filled where it stands, so that its edge pixels are the ones the screen's would be.
    SDL_Texture* panel(const std::string& key, const PanelShape& shape);

    /// Clear, the world's shapes, the interface's pieces, present.
    void draw(const Picture& picture);
    /// The picture as `draw` leaves it on screen, read back, then presented.
    platform::render::RgbImage read_back(const Picture& picture);

private:
    void draw_unpresented(const Picture& picture);
    SDL_Texture* upload(SDL_Surface* surface);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    Uint32 format_ = SDL_PIXELFORMAT_UNKNOWN;  ///< the window's layout, with an alpha channel
    std::unique_ptr<platform::render::Fonts> fonts_;
    SDL_Texture* scratch_ = nullptr;  ///< a window-sized target the panels are filled on
    std::map<std::string, SDL_Texture*, std::less<>> textures_;
};

/// A colour as a part of a texture's key: "r,g,b,a".
std::string colour_key(SDL_Color c);

/// The largest difference of one channel between two pictures of the same size; 255 when their
/// sizes differ.
int max_channel_difference(const platform::render::RgbImage& a, const platform::render::RgbImage& b);

}  // namespace bench
