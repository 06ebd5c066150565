#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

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

bool read_picture(const std::filesystem::path& path, RgbImage& image, std::string& problem) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        problem = IMG_GetError();
        return false;
    }
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    if (!rgb) {
        problem = SDL_GetError();
        return false;
    }
    image.width = rgb->w;
    image.height = rgb->h;
    image.rgb.resize(static_cast<std::size_t>(rgb->w) * rgb->h * 3);
    SDL_LockSurface(rgb);
    for (int row = 0; row < rgb->h; ++row) {
        const auto* from = static_cast<const std::uint8_t*>(rgb->pixels) + static_cast<std::ptrdiff_t>(row) * rgb->pitch;
        std::copy_n(from, static_cast<std::size_t>(rgb->w) * 3, image.rgb.begin() + static_cast<std::ptrdiff_t>(row) * rgb->w * 3);
    }
    SDL_UnlockSurface(rgb);
    SDL_FreeSurface(rgb);
    return true;
}

}  // namespace platform::render
