/*
 * Turns a stored value of unknown type into label text by trying it as a string, an int and a
 * float in turn.
 */
#include "framework/stats_data.hpp"

#include "framework/number_format.hpp"
#include "framework/stats_controller.hpp"
#include "platform/engine/object.hpp"
#include "platform/ui/text_label.hpp"

namespace game_core {

std::string StatsData::text_for(std::string_view key) {
    if (std::string text = StatsController::GetStringByName(key); !text.empty()) return text;
    // The formatted text is compared, so a stored int of 0 falls through to the float read.
    if (std::string text = format_digits(StatsController::GetIntByName(key), 2); text != "00") return text;
    // A float too small for two decimals, such as 0.001, ends as "-".
    if (std::string text = format_fixed(StatsController::GetFloatByName(key), 2, 2); text != "00.00") return text;
    return "-";
}

void StatsData::on_activate() {
    if (auto* label = object().get<platform::ui::TextLabel>()) label->text = text_for(variableName);
}

}  // namespace game_core
