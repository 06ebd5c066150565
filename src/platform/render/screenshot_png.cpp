#include <SDL.h>
#include <SDL_image.h>

#include "platform/render/screenshot.hpp"

namespace platform::render {

bool write_png(const std::filesystem::path& path, const RgbImage& image, std::string& problem) {
    if (image.width <= 0 || image.height <= 0 || image.rgb.size() != static_cast<std::size_t>(image.width) * image.height * 3) {
        problem = "the image is empty";
        return false;
    }
    // The surface only borrows the pixels; IMG_SavePNG reads them.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgb.data()), image.width, image.height, 24,
                                                              image.width * 3, SDL_PIXELFORMAT_RGB24);
    if (!surface) {
        problem = SDL_GetError();
        return false;
    }
    const bool written = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!written) problem = IMG_GetError();
    SDL_FreeSurface(surface);
    return written;
}

}  // namespace platform::render
