#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace platform::render {

/// A captured frame: `width` × `height` pixels, row by row from the top, 3 bytes (R, G, B) each.
struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;
};

/// Screenshot requests (an engine service): the renderer captures the canvas of the frame
/// being drawn, after the immediate-mode labels and before it is shown, and hands it to each
/// request of that frame. Without a renderer requests stay pending.
class FrameCapture {
public:
    using Done = std::function<void(const RgbImage&)>;
    void request(Done done) { pending_.push_back(std::move(done)); }
    bool pending() const { return !pending_.empty(); }
    std::vector<Done> take() { return std::exchange(pending_, {}); }

private:
    std::vector<Done> pending_;
};

/// Writes the image as a PNG file, replacing any file (or link) of that name as
/// `files::replace_file` does; on failure returns false and says why in `problem`.
bool write_png(const std::filesystem::path& path, const RgbImage& image, std::string& problem);
/// Reads a picture file (PNG and the other kinds SDL_image knows) as 24-bit RGB; on failure
/// returns false and says why in `problem`.
bool read_picture(const std::filesystem::path& path, RgbImage& image, std::string& problem);

}  // namespace platform::render
