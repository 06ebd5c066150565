// Paints the menu's title picture at build time into a file of its raw pixels (each 0xRRGGBBAA
// as this machine stores a 32-bit value, row by row from the top), which the game embeds.
#include <cstdio>
#include <fstream>

#include "art/title_painting.hpp"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT\n", argv[0]);
        return 2;
    }
    const platform::render::PixelImage picture = art::paint_title();
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(picture.rgba.data()),
              static_cast<std::streamsize>(picture.rgba.size() * sizeof picture.rgba.front()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
