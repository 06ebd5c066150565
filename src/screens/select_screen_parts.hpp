#pragma once

#include <array>
#include <string>

#include "platform/ui/layout_rect.hpp"

// The parts of the "select" screen and what they share.
class LerCenas;
namespace platform::engine {
class Object;
}

namespace screens::select {

inline constexpr int glove_count = 7;

struct Glove {
    const char* name;
    int cost;  ///< coins; 0: the keeper's own pair, never for sale
};
/// The gloves of the match's glove art, in its order.
inline constexpr std::array<Glove, glove_count> gloves{{
    {"Classic", 0},
    {"Red band", 10},
    {"Blue stripes", 20},
    {"Lime tips", 35},
    {"Pink chevron", 55},
    {"Violet flash", 80},
    {"Gold", 150},
}};

inline std::string glove_picture(int glove) { return "glove_" + std::to_string(glove); }

/// The gloves shop (`Panel_Luvas`, with `Compras` and `Dados`) and its purchase question.
void build_shop(platform::engine::Object& root, LerCenas& hub);

}  // namespace screens::select
