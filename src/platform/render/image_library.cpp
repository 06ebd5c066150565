/*
 * Opens SDL_image at run time and looks up the functions used from it, once per process through a
 * function-local static.
 */
#include "platform/render/image_library.hpp"

namespace platform::render {

ImageLibrary::ImageLibrary(const std::string& file) : library_(file) {
    auto& l = library_;
    // The chain stops at the first function not found, leaving the later pointers null.
    ready_ = l.find("IMG_Load", load) && l.find("IMG_LoadPNG_RW", load_png) && l.find("IMG_LoadJPG_RW", load_jpg) &&
             l.find("IMG_SavePNG_RW", save_png);
    if (!ready_) problem_ = "SDL_image could not be loaded (" + l.problem() + ")";
}

const ImageLibrary& image_library() {
    static const ImageLibrary library(image_library_file);
    return library;
}

}  // namespace platform::render
