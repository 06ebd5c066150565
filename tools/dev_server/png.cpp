/*
 * Packs pixels into a PNG file in memory: rows are laid out as raw bytes, compressed with zlib
 * into a single IDAT chunk, and framed between IHDR and IEND. put_u32 serves chunk lengths,
 * checksums and pixels alike, since they all go out highest byte first.
 */
#include "png.hpp"

#include <zlib.h>

#include <stdexcept>

namespace dev_server {
namespace {

void put_u32(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((value >> shift) & 0xff));
}

void put_chunk(std::string& out, const char* type, const std::string& data) {
    put_u32(out, static_cast<std::uint32_t>(data.size()));
    // The checksum covers the type and the data, but not the length before them.
    const std::string tagged = std::string(type, 4) + data;
    out += tagged;
    put_u32(out, static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(tagged.data()), static_cast<uInt>(tagged.size()))));
}

}  // namespace

std::string encode_png(int width, int height, const std::vector<std::uint32_t>& rgba) {
    // Each row: filter type 0, then the pixels' bytes in R, G, B, A order.
    std::string raw;
    raw.reserve(static_cast<std::size_t>(height) * (1 + 4 * static_cast<std::size_t>(width)));
    for (int y = 0; y < height; ++y) {
        raw.push_back('\0');
        for (int x = 0; x < width; ++x) put_u32(raw, rgba[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)]);
    }
    // compressBound gives the worst-case size; compress then sets packed_size to the bytes used,
    // and the resize below cuts off the rest.
    uLongf packed_size = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(packed_size, '\0');
    if (compress(reinterpret_cast<Bytef*>(packed.data()), &packed_size, reinterpret_cast<const Bytef*>(raw.data()),
                 static_cast<uLong>(raw.size())) != Z_OK) {
        throw std::runtime_error("zlib could not pack a picture");
    }
    packed.resize(packed_size);

    std::string header;
    put_u32(header, static_cast<std::uint32_t>(width));
    put_u32(header, static_cast<std::uint32_t>(height));
    // The length is given because the literal holds zero bytes; without it the string would end
    // after two bytes.
    header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter set, no interlace

    std::string png("\x89PNG\r\n\x1a\n", 8);
    put_chunk(png, "IHDR", header);
    put_chunk(png, "IDAT", packed);
    put_chunk(png, "IEND", {});
    return png;
}

}  // namespace dev_server
