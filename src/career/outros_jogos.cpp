/*
 * Builds the store page's address from two build settings at each press and opens it through the
 * link service.
 */
#include "career/outros_jogos.hpp"

#include "app/build_settings.hpp"
#include "platform/services/links.hpp"

void OutrosJogos::OtherGames() {
    namespace services = platform::services;
    services::Links::of(engine()).open(services::store_page(build_settings::store_web, build_settings::other_game_store_id));
}
