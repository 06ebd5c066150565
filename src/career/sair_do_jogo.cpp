/*
 * Passes the quit press on to the engine as a request.
 */
#include "career/sair_do_jogo.hpp"

#include "platform/engine/engine.hpp"

void SairdoJogo::QuitGame() { engine().request_quit(); }
