#include "app/service_dialogs.hpp"

#include <fmt/format.h>

#include "app/script_interaction.hpp"
#include "platform/engine/engine.hpp"
#include "platform/ui/button.hpp"

namespace app {
namespace {

using platform::engine::Object;

struct Dialog {
    const char* panel;   ///< the dialog's object, active while it shows
    const char* answer;  ///< the control a player presses to get past it
};

// The consent question first: an ad may open under it.
constexpr Dialog dialogs[] = {
    {"Consentimento", "Consentimento_Aceitar"},
    {"Anúncio_EcrãInteiro", "Anúncio_Fechar"},
    {"backfill_Intertitial", "PubInterna_Fechar"},
    {"Avaliação", "Avaliação_AgoraNão"},
    {"Partilha", "Partilha_Fechar"},
    {"Ranking_Defesas", "Ranking_Defesas_Fechar"},
    {"Conquistas", "Conquistas_Fechar"},
};

// An ad's close button unlocks within seconds; a minute of frames means it never will.
constexpr int frames_for_a_close_button = 60 * 60;

bool inside(const Object& object, const Object& panel) {
    for (const Object* at = &object; at; at = at->parent()) {
        if (at == &panel) return true;
    }
    return false;
}

const Dialog* dialog_over(const platform::engine::Engine& engine, std::string_view target) {
    const Object* aimed = engine.find(target);
    for (const Dialog& dialog : dialogs) {
        const Object* panel = engine.find(dialog.panel);
        if (panel && !(aimed && inside(*aimed, *panel))) return &dialog;
    }
    return nullptr;
}

}  // namespace

bool service_dialog_over(const platform::engine::Engine& engine, std::string_view target) {
    return dialog_over(engine, target) != nullptr;
}

std::string get_past_service_dialogs(ScriptContext& context, std::string_view target) {
    auto& engine = context.engine;
    while (const Dialog* showing = dialog_over(engine, target)) {
        const Dialog& dialog = *showing;
        Object* answer = engine.find(dialog.answer);
        auto* button = answer ? answer->get<platform::ui::Button>() : nullptr;
        if (!button) return fmt::format("\"{}\" shows without its \"{}\"", dialog.panel, dialog.answer);
        for (int frame = 0; !button->interactable; ++frame) {
            if (frame == frames_for_a_close_button) return fmt::format("\"{}\" never unlocked", dialog.answer);
            if (!context.step()) return "the game closed";
        }
        if (std::string problem = tap(context, dialog.answer); !problem.empty()) return problem;
    }
    return {};
}

}  // namespace app
