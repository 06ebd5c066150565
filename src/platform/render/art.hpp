#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform::render {

/// Pixels made by our own code: `width` × `height`, row by row from the top, each 0xRRGGBBAA.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> rgba;
};

/// The named procedural pictures that sprites and images draw (an engine service). Each is
/// painted once, the first time something shows it.
class Art {
public:
    using Painter = std::function<PixelImage()>;

    void add(std::string name, Painter painter) { painters_[std::move(name)] = std::move(painter); }
    const Painter* find(std::string_view name) const {
        const auto found = painters_.find(name);
        return found == painters_.end() ? nullptr : &found->second;
    }

private:
    std::map<std::string, Painter, std::less<>> painters_;
};

}  // namespace platform::render
