#include "screens/screens.hpp"

#include "platform/engine/engine.hpp"
#include "screens/field_screen.hpp"
#include "screens/loading_screen.hpp"
#include "screens/select_screen.hpp"
#include "screens/tabela_screen.hpp"

namespace screens {

void register_all(platform::engine::Engine& engine) {
    engine.register_screen("Tabela", build_tabela);
    engine.register_screen("field", build_field);
    engine.register_screen("select", build_select);
    engine.register_screen("loading", build_loading);
}

const char* first_screen(const platform::engine::Engine& engine) {
    if (engine.has_screen("menu")) return "menu";
    return engine.screen_count() > 0 ? engine.screen_name(0).c_str() : nullptr;
}

}  // namespace screens
