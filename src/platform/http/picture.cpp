/*
 * Turns downloaded bytes into pixels in stages, each able to stop with a reason in `problem`: the
 * signature, the size the header claims, the decode, the decoded size and the conversion to one
 * pixel format. What passes is then scaled down if needed. The header readers work on the raw
 * bytes, so the cap on the sides applies before a decoder runs. The functions here keep no state
 * between calls.
 */
#include "platform/http/picture.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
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

// Sides are 64 bits wide so that any 32-bit value from a PNG header stays positive: 4294967295
// fails the cap instead of wrapping to a negative number.
struct Size {
    std::int64_t width = 0;
    std::int64_t height = 0;
};

// The caller must have checked that `at + count` lies within the bytes. The bytes 0x02 0x80 give 2
// << 8 | 128 = 640; the cast to unsigned keeps a byte of 0x80 or more from spreading its sign over
// the higher ones.
std::uint32_t big_endian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < count; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

/// The size in a PNG's first chunk, which must be its header (IHDR).
std::optional<Size> png_size(std::string_view bytes) {
    constexpr std::size_t ihdr = 8;  // after the signature: length, type, width, height
    // Counted from the chunk's start: 4 bytes of length, 4 of type, then the width at byte 16 of
    // the file and the height at 20, so 24 bytes are enough.
    if (bytes.size() < ihdr + 16 || bytes.substr(ihdr + 4, 4) != "IHDR") return std::nullopt;
    return Size{big_endian(bytes, ihdr + 8, 4), big_endian(bytes, ihdr + 12, 4)};
}

/// The size in a JPEG's first start-of-frame segment, walking the segments before it.
std::optional<Size> jpeg_size(std::string_view bytes) {
    std::size_t at = 2;  // after the start-of-image marker
    // A turn needs a marker's two bytes and the two of a length behind it. Every path that goes on
    // moves `at` forward, so the walk ends even on damaged data.
    while (at + 4 <= bytes.size()) {
        if (static_cast<std::uint8_t>(bytes[at]) != 0xff) return std::nullopt;
        const auto marker = static_cast<std::uint8_t>(bytes[at + 1]);
        if (marker == 0xff) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) {  // markers without a segment
            at += 2;
            continue;
        }
        const std::size_t length = big_endian(bytes, at + 2, 2);
        // SOF0 to SOF15, but for DHT (c4), JPG (c8) and DAC (cc): precision, height, width.
        const bool frame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (frame) {
            // A length of 7 is its own 2 bytes, 1 of precision, 2 of height and 2 of width; with
            // the marker's 2 the sides end 9 bytes from `at`.
            if (length < 7 || at + 9 > bytes.size()) return std::nullopt;
            return Size{big_endian(bytes, at + 7, 2), big_endian(bytes, at + 5, 2)};
        }
        // The length counts its own two bytes but not the marker's two: a segment at offset 2 with
        // a length of 16 puts the next marker at 20. Under 2 it could not even cover itself.
        if (length < 2) return std::nullopt;
        at += 2 + length;
    }
    return std::nullopt;
}

// A side of 0 is refused as well as one over the cap, so what passes has at least one pixel.
bool size_fits(Size size, std::string& problem) {
    if (size.width >= 1 && size.height >= 1 && size.width <= image_side_cap && size.height <= image_side_cap) return true;
    problem = "the picture is " + std::to_string(size.width) + "x" + std::to_string(size.height) + " pixels, over " +
              std::to_string(image_side_cap) + " a side";
    return false;
}

/// The picture scaled down, keeping its shape, to at most `side` pixels a side: each pixel the
/// average of the block it covers, weighted by alpha so that clear pixels lend no colour.
render::PixelImage fit_within(render::PixelImage image, int side) {
    const int longest = std::max(image.width, image.height);
    if (longest <= side) return image;
    // A 2048x100 picture with a `side` of 512 becomes 512x25. The lower bound of 1 keeps a very
    // thin one, such as 2048x1, from losing its short side.
    const auto scaled = [longest, side](int length) { return std::max(1, static_cast<int>(static_cast<long>(length) * side / longest)); };
    render::PixelImage out{.width = scaled(image.width), .height = scaled(image.height)};
    out.rgba.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    for (int y = 0; y < out.height; ++y) {
        // Neighbouring blocks share their rounded-down edge, so each source row falls in exactly
        // one: 5 rows into 2 split as rows 0 to 1 and 2 to 4. The output is never larger than the
        // source, so no block is empty.
        const int top = static_cast<int>(static_cast<long>(y) * image.height / out.height);
        const int bottom = static_cast<int>(static_cast<long>(y + 1) * image.height / out.height);
        for (int x = 0; x < out.width; ++x) {
            const int left = static_cast<int>(static_cast<long>(x) * image.width / out.width);
            const int right = static_cast<int>(static_cast<long>(x + 1) * image.width / out.width);
            std::uint64_t r = 0, g = 0, b = 0, a = 0;
            for (int sy = top; sy < bottom; ++sy) {
                for (int sx = left; sx < right; ++sx) {
                    const std::uint32_t p = image.rgba[static_cast<std::size_t>(sy) * image.width + sx];
                    const std::uint32_t alpha = p & 0xffu;
                    r += (p >> 24) * alpha;
                    g += (p >> 16 & 0xffu) * alpha;
                    b += (p >> 8 & 0xffu) * alpha;
                    a += alpha;
                }
            }
            const auto count = static_cast<std::uint64_t>(bottom - top) * static_cast<std::uint64_t>(right - left);
            // Adding half the divisor rounds to the nearest. A block that is wholly clear has no
            // weight and gets colour 0 instead of a division by zero. A red of 200 at alpha 255
            // beside one clear pixel stays 200, while the alpha becomes 128.
            const auto channel = [a](std::uint64_t sum) { return a == 0 ? 0u : static_cast<std::uint32_t>((sum + a / 2) / a); };
            const auto alpha = static_cast<std::uint32_t>((a + count / 2) / count);
            out.rgba[static_cast<std::size_t>(y) * out.width + x] = channel(r) << 24 | channel(g) << 16 | channel(b) << 8 | alpha;
        }
    }
    return out;
}

}  // namespace

bool picture_header_fits(std::string_view bytes, std::string& problem) {
    const bool png = bytes.starts_with(png_magic);
    if (!png && !bytes.starts_with(jpeg_magic)) {
        problem = "not a PNG or JPEG picture";
        return false;
    }
    const auto size = png ? png_size(bytes) : jpeg_size(bytes);
    if (!size) {
        problem = "the picture has no readable size";
        return false;
    }
    return size_fits(*size, problem);
}

std::optional<render::PixelImage> decode_picture(std::string_view bytes, std::string& problem) {
    if (!picture_header_fits(bytes, problem)) return std::nullopt;
    const render::ImageLibrary& images = render::image_library();
    if (!images.ready()) {
        problem = images.problem();
        return std::nullopt;
    }
    // SDL reads straight from `bytes` without a copy, so they must stay alive until the source is
    // closed.
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source) {
        problem = SDL_GetError();
        return std::nullopt;
    }
    Surface decoded(bytes.starts_with(png_magic) ? images.load_png(source) : images.load_jpg(source));
    SDL_RWclose(source);
    if (!decoded) {
        problem = std::string("the picture does not decode: ") + SDL_GetError();
        return std::nullopt;
    }
    // The decoder's own size, should it read another than the header said.
    if (!size_fits({decoded->w, decoded->h}, problem)) return std::nullopt;
    // One format whatever the file held: a pixel is a 32-bit value with red in the top byte and
    // alpha in the lowest, as `fit_within` takes it apart.
    Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA8888, 0));
    if (!rgba) {
        problem = SDL_GetError();
        return std::nullopt;
    }
    render::PixelImage image{.width = rgba->w, .height = rgba->h};
    image.rgba.resize(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h));
    SDL_LockSurface(rgba.get());
    for (int y = 0; y < rgba->h; ++y) {
        // Rows start `pitch` bytes apart, which can be more than the width times 4, so they are
        // copied one by one into an image without padding.
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch);
        std::copy(row, row + rgba->w, image.rgba.begin() + static_cast<std::ptrdiff_t>(y) * rgba->w);
    }
    SDL_UnlockSurface(rgba.get());
    return fit_within(std::move(image), picture_fit_side);
}

}  // namespace platform::http
