/*
 * Turns packed RGB pixels into a PNG file and picture files back into packed RGB, with SDL
 * surfaces as the form in between. Writing encodes the whole PNG into a string and passes it on to
 * the file only if encoding succeeded, so a failed encode leaves an existing file as it was.
 * Reading converts the decoded picture to RGB24 and drops the row padding.
 */
#include <SDL.h>

#include <algorithm>

#include "platform/files/own_files.hpp"
#include "platform/render/image_library.hpp"
#include "platform/render/screenshot.hpp"

namespace platform::render {
namespace {

/// An SDL stream that appends what is written to a string: the PNG is made in memory, then
/// written as a file of the game's own (see `files::replace_file`).
SDL_RWops* appending_to(std::string& bytes) {
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) return nullptr;
    stream->type = SDL_RWOPS_UNKNOWN;
    // Only a pointer is kept, so the string has to outlive the stream.
    stream->hidden.unknown.data1 = &bytes;
    stream->size = [](SDL_RWops* self) -> Sint64 { return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size()); };
    // The offset is ignored: after 300 bytes written, both accepted kinds of seek answer 300,
    // because writing only happens at the end.
    stream->seek = [](SDL_RWops* self, Sint64, int whence) -> Sint64 {
        // libpng only ever asks where the end is.
        return whence == RW_SEEK_END || whence == RW_SEEK_CUR ? self->size(self) : -1;
    };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    // The return value counts items, not bytes: size 4 and count 10 append 40 bytes and return 10.
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    stream->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

}  // namespace

bool write_png(const std::filesystem::path& path, const RgbImage& image, std::string& problem) {
    // The surface below knows only width and height, so a shorter vector would be read past its
    // end: 640 × 480 needs exactly 921600 bytes.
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
    const ImageLibrary& images = image_library();
    if (!images.ready()) {
        SDL_FreeSurface(surface);
        problem = images.problem();
        return false;
    }
    std::string png;
    SDL_RWops* stream = appending_to(png);
    const bool encoded = stream && images.save_png(surface, stream, 1) == 0;
    if (!encoded) problem = SDL_GetError();
    SDL_FreeSurface(surface);
    return encoded && files::replace_file(path, png, problem);
}

bool read_picture(const std::filesystem::path& path, RgbImage& image, std::string& problem) {
    const ImageLibrary& images = image_library();
    if (!images.ready()) {
        problem = images.problem();
        return false;
    }
    SDL_Surface* loaded = images.load(path.c_str());
    if (!loaded) {
        problem = SDL_GetError();
        return false;
    }
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    if (!rgb) {
        problem = SDL_GetError();
        return false;
    }
    // No failure return comes after this point, and until here the caller's image is unchanged.
    image.width = rgb->w;
    image.height = rgb->h;
    image.rgb.resize(static_cast<std::size_t>(rgb->w) * rgb->h * 3);
    SDL_LockSurface(rgb);
    for (int row = 0; row < rgb->h; ++row) {
        // Surface rows may be padded: 5 pixels take 15 bytes but SDL aligns the pitch to 16, so
        // row 2 starts at byte 32 here and at byte 30 in the vector.
        const auto* from = static_cast<const std::uint8_t*>(rgb->pixels) + static_cast<std::ptrdiff_t>(row) * rgb->pitch;
        std::copy_n(from, static_cast<std::size_t>(rgb->w) * 3, image.rgb.begin() + static_cast<std::ptrdiff_t>(row) * rgb->w * 3);
    }
    SDL_UnlockSurface(rgb);
    SDL_FreeSurface(rgb);
    return true;
}

}  // namespace platform::render
