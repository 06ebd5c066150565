// Paints the game's icon into PNG files at build time: paint_icon SIZE FILE [SIZE FILE]...
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <string>

#include "art/app_icon.hpp"

namespace {

bool write_icon(int size, const char* file) {
    platform::render::PixelImage icon = art::app_icon(size);
    // The surface borrows the icon's pixels without copying them, so the icon must outlive it, and
    // freeing the surface leaves them alone. Rows are packed, four bytes a pixel.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.rgba.data(), icon.width, icon.height, 32, icon.width * 4,
                                                              SDL_PIXELFORMAT_RGBA8888);
    // A null surface skips the save and lands in the same error report; SDL_FreeSurface accepts
    // null.
    const bool written = surface && IMG_SavePNG(surface, file) == 0;
    if (!written) std::fprintf(stderr, "paint_icon: cannot write %s: %s\n", file, SDL_GetError());
    SDL_FreeSurface(surface);
    return written;
}

}  // namespace

int main(int argc, char** argv) {
    // With the program's name, whole pairs make an odd count: two icons give 5.
    if (argc < 3 || argc % 2 == 0) {
        std::fprintf(stderr, "usage: paint_icon SIZE FILE [SIZE FILE]...\n");
        return 2;
    }
    for (int i = 1; i + 1 < argc; i += 2) {
        const int size = std::stoi(argv[i]);
        if (size < 16 || size > 1024 || !write_icon(size, argv[i + 1])) return 1;
    }
    return 0;
}
