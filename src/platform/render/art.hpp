#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::render {

/// Pixels made by our own code: `width` × `height`, row by row from the top, each 0xRRGGBBAA.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> rgba;
};

/// The named procedural pictures that sprites and images draw (an engine service). Each is
/// painted once, the first time something shows it; one replaced is painted afresh, and one
/// removed is let go of, painted pixels included.
class Art {
public:
    using Painter = std::function<PixelImage()>;

    /// Registers a picture. The screens register theirs each time they are built, with the same
    /// painters: what was painted under the name is kept.
    void add(std::string name, Painter painter) { painters_[std::move(name)] = std::move(painter); }
    /// Sets a picture that may differ from the one of that name before: it is painted afresh.
    void replace(std::string name, Painter painter) {
        const auto [at, added] = painters_.insert_or_assign(std::move(name), std::move(painter));
        if (!added) changed_.insert(at->first);
    }
    void remove(std::string_view name) {
        const auto found = painters_.find(name);
        if (found == painters_.end()) return;
        changed_.insert(found->first);
        painters_.erase(found);
    }
    const Painter* find(std::string_view name) const {
        const auto found = painters_.find(name);
        return found == painters_.end() ? nullptr : &found->second;
    }
    /// The names replaced or removed since the last call, for the renderer to drop what it
    /// painted of them.
    std::set<std::string, std::less<>> take_changed() { return std::exchange(changed_, {}); }
    bool has_changes() const { return !changed_.empty(); }

private:
    std::map<std::string, Painter, std::less<>> painters_;
    std::set<std::string, std::less<>> changed_;
};

}  // namespace platform::render
