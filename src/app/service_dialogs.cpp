#include "app/service_dialogs.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "app/script_interaction.hpp"
#include "platform/engine/engine.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas_walk.hpp"

namespace app {
namespace {

using platform::engine::Object;

struct Dialog {
    const char* panel;   ///< the dialog's object, active while it shows
    const char* answer;  ///< the control a player presses to get past it
};

// The outside services' dialogs, each with the control that gets a player past it.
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

struct Showing {
    const Object* panel;
    const Dialog* dialog;
};

/// The dialogs that lie over `target`, in drawing order (the last on top): all that show when it
/// is no control of a dialog, else those drawn over the dialog it belongs to.
std::vector<Showing> dialogs_over(platform::engine::Engine& engine, std::string_view target) {
    const Object* aimed = engine.find(target);
    std::vector<Showing> over;
    platform::ui::walk_canvas(engine, [&](const Object& object, const platform::ui::Rect&) {
        for (const Dialog& dialog : dialogs) {
            if (object.name() != dialog.panel) continue;
            if (aimed && inside(*aimed, object)) {
                over.clear();  // the target's own dialog: only what is drawn after it covers it
            } else {
                over.push_back({&object, &dialog});
            }
        }
    });
    return over;
}

/// Waits for the dialog's answer to take presses and presses it. `taken` tells whether the
/// press reached it: another dialog may have come up over it while the finger was down.
std::string answer(ScriptContext& context, const Dialog& dialog, bool& taken) {
    Object* control = context.engine.find(dialog.answer);
    auto* button = control ? control->get<platform::ui::Button>() : nullptr;
    if (!button) return fmt::format("\"{}\" shows without its \"{}\"", dialog.panel, dialog.answer);
    for (int frame = 0; !button->interactable; ++frame) {
        if (frame == frames_for_a_close_button) return fmt::format("\"{}\" never unlocked", dialog.answer);
        if (!context.step()) return "the game closed";
    }
    return press(context, *control, [&] { taken = dialogs_over(context.engine, dialog.answer).empty(); });
}

}  // namespace

bool service_dialog_over(platform::engine::Engine& engine, std::string_view target) { return !dialogs_over(engine, target).empty(); }

std::string get_past_service_dialogs(ScriptContext& context, std::string_view target) {
    // One at a time from the top (an answer under another dialog would press that one), each
    // answered once: answering one must never lead back to another already answered.
    std::vector<std::pair<const Object*, const Dialog*>> answered;
    int waited = 0;
    for (auto over = dialogs_over(context.engine, target); !over.empty(); over = dialogs_over(context.engine, target)) {
        const Showing& top = over.back();
        if (std::find(answered.begin(), answered.end(), std::pair{top.panel, top.dialog}) != answered.end()) {
            // Some dialogs close a moment after their answer, as their service gets to it.
            if (++waited == frames_for_a_close_button) {
                return fmt::format("\"{}\" still shows after \"{}\" was pressed", top.dialog->panel, top.dialog->answer);
            }
            if (!context.step()) return "the game closed";
            continue;
        }
        waited = 0;
        bool taken = false;
        if (std::string problem = answer(context, *top.dialog, taken); !problem.empty()) return problem;
        if (taken) answered.emplace_back(top.panel, top.dialog);
    }
    return {};
}

}  // namespace app
