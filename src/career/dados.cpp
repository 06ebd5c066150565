/*
 * Polls the goals conceded from the store each frame, so the label follows later changes; without
 * a label only the number updates.
 */
#include "career/dados.hpp"

#include <string>

#include "platform/engine/engine.hpp"
#include "platform/store/store.hpp"
#include "platform/ui/text_label.hpp"
#include "state/keys.hpp"

void Dados::on_start() { GolosSofridos = engine().store().get_int(state::keys::score); }

void Dados::on_frame() {
    GolosSofridos = engine().store().get_int(state::keys::score);
    if (GolosSofridosText) GolosSofridosText->text = std::to_string(GolosSofridos);
}
