#include "platform/http/picture.hpp"

#include <SDL.h>

#include <memory>

#include "platform/http/request.hpp"
#include "platform/render/image_library.hpp"

namespace platform::http {
namespace {

constexpr std::string_view png_magic{"\x89PNG\r\n\x1a\n", 8};
constexpr std::string_view jpeg_magic{"\xff\xd8\xff", 3};

struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

}  // namespace

std::optional<render::PixelImage> decode_picture(std::string_view bytes, std::string& problem) {
    const bool png = bytes.starts_with(png_magic);
    if (!png && !bytes.starts_with(jpeg_magic)) {
        problem = "not a PNG or JPEG picture";
        return std::nullopt;
    }
    const render::ImageLibrary& images = render::image_library();
    if (!images.ready()) {
        problem = images.problem();
        return std::nullopt;
    }
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source) {
        problem = SDL_GetError();
        return std::nullopt;
    }
    Surface decoded(png ? images.load_png(source) : images.load_jpg(source));
    SDL_RWclose(source);
    if (!decoded) {
        problem = std::string("the picture does not decode: ") + SDL_GetError();
        return std::nullopt;
    }
    if (decoded->w < 1 || decoded->h < 1 || decoded->w > image_side_cap || decoded->h > image_side_cap) {
        problem = "the picture is " + std::to_string(decoded->w) + "x" + std::to_string(decoded->h) + " pixels, over " +
                  std::to_string(image_side_cap) + " a side";
        return std::nullopt;
    }
    Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA8888, 0));
    if (!rgba) {
        problem = SDL_GetError();
        return std::nullopt;
    }
    render::PixelImage image{.width = rgba->w, .height = rgba->h};
    image.rgba.resize(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h));
    SDL_LockSurface(rgba.get());
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch);
        std::copy(row, row + rgba->w, image.rgba.begin() + static_cast<std::ptrdiff_t>(y) * rgba->w);
    }
    SDL_UnlockSurface(rgba.get());
    return image;
}

}  // namespace platform::http
