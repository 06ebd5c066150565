#pragma once

#include <SDL_image.h>

#include <string>

#include "platform/loader/shared_library.hpp"

namespace platform::render {

/// The file the game opens SDL_image from, at the first picture it reads or writes (a
/// screenshot, a downloaded picture): it and the codecs it pulls in (PNG, JPEG, TIFF, WebP)
/// are off the way to the first frame, which needs none of them.
inline constexpr const char* image_library_file = "libSDL2_image-2.0.so.0";

/// The SDL_image functions the game calls, from the library opened at run time.
struct ImageLibrary {
    explicit ImageLibrary(const std::string& file);

    /// Every function was found.
    bool ready() const { return ready_; }
    /// Why it is not ready.
    const std::string& problem() const { return problem_; }

    decltype(&IMG_Load) load = nullptr;
    decltype(&IMG_LoadPNG_RW) load_png = nullptr;
    decltype(&IMG_LoadJPG_RW) load_jpg = nullptr;
    decltype(&IMG_SavePNG_RW) save_png = nullptr;

private:
    loader::SharedLibrary library_;
    bool ready_ = false;
    std::string problem_;
};

/// SDL_image as the game loads it: opened by the first caller, from any thread, and kept for
/// the rest of the run.
const ImageLibrary& image_library();

}  // namespace platform::render
