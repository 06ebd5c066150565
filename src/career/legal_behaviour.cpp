/*
 * Swaps in the stored text once, at start; with nothing stored or no label on the object, nothing
 * changes.
 */
#include "career/legal_behaviour.hpp"

#include "platform/engine/engine.hpp"
#include "platform/store/store.hpp"
#include "platform/ui/text_label.hpp"

void legalBehaviour::on_start() {
    const std::string legal = engine().store().get_string("legal");
    if (legal.empty()) return;
    if (auto* label = object().get<platform::ui::TextLabel>()) label->text = legal;
}
