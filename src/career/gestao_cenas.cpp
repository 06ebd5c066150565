/*
 * Loads screens by name, either at once or, for the delayed "select" handlers, after a wait run as
 * a routine.
 */
#include "career/gestao_cenas.hpp"

#include "platform/engine/engine.hpp"

void GestãoCenas::Load_Tabela() { engine().load_screen("Tabela"); }
void GestãoCenas::Load_EditTeams() { engine().load_screen("Edit_Teams"); }
void GestãoCenas::Load_Field() { engine().load_screen("field"); }
void GestãoCenas::Load_Menu() { engine().load_screen("menu"); }
void GestãoCenas::Load_NewGame() { engine().load_screen("NewGame"); }
void GestãoCenas::Load_Settings() { engine().load_screen("settings"); }
void GestãoCenas::Load_Stats() { engine().load_screen("stats"); }

void GestãoCenas::Load_Select_delay() { start_routine(Timedelay()); }
void GestãoCenas::Load_select() { start_routine(Timedelay_2()); }

// Not a coroutine itself: it hands back the routine that load_after creates, and the wait runs
// there.
platform::engine::Routine GestãoCenas::Timedelay() { return load_after(4.0, "select"); }
platform::engine::Routine GestãoCenas::Timedelay_2() { return load_after(2.0, "select"); }

// The coroutine keeps only the view, not the text, so the characters must outlive the wait; the
// string literals passed here do.
platform::engine::Routine GestãoCenas::load_after(double seconds, std::string_view screen) {
    co_await platform::engine::wait_seconds(seconds);
    engine().load_screen(screen);
}
