/*
 * Builds the standings from the labels on show, not from the stored career, so the table screen
 * must be open and filled when it is called. Each row's texts are found by object name, a prefix
 * plus the row number, and set in fixed columns.
 */
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "app/autoplay.hpp"
#include "platform/engine/engine.hpp"
#include "platform/ui/text_label.hpp"
#include "state/league_reset.hpp"

namespace app {
namespace {

// A missing object or label gives an empty text, so the row keeps its columns with a blank cell.
std::string label_text(const platform::engine::Engine& engine, std::string_view prefix, int row) {
    const auto* object = engine.find(std::string(prefix) + std::to_string(row));
    const auto* label = object ? object->get<platform::ui::TextLabel>() : nullptr;
    return label ? label->text : std::string{};
}

// Pads to a width in characters (the team names are UTF-8).
std::string padded(const std::string& text, std::size_t width) {
    std::size_t characters = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are not counted: "é" is two bytes but
    // one character.
    for (const unsigned char c : text) characters += (c & 0xC0) != 0x80;
    return text + std::string(width > characters ? width - characters : 0, ' ');
}

}  // namespace

std::string standings_text(const platform::engine::Engine& engine) {
    constexpr std::size_t team_width = 22;
    std::string text = fmt::format("{:>3}  {}{:>3} {:>3} {:>3} {:>3} {:>4}\n", "#", padded("Team", team_width), "P", "W", "D", "L", "Pts");
    for (int row = 0; row < state::team_count; ++row) {
        text += fmt::format("{:>3}  {}{:>3} {:>3} {:>3} {:>3} {:>4}\n", label_text(engine, "Posição_", row),
                            padded(label_text(engine, "EquipasText_", row), team_width), label_text(engine, "NºJogosText_", row),
                            label_text(engine, "VitóriasText_", row), label_text(engine, "EmpatesText_", row),
                            label_text(engine, "DerrotasText_", row), label_text(engine, "Pontostext_", row));
    }
    return text;
}

}  // namespace app
