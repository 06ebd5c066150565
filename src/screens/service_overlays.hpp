#pragma once

#include <functional>

#include "platform/services/games_desktop.hpp"
#include "platform/services/review_desktop.hpp"
#include "platform/services/share.hpp"

namespace platform::engine {
class Engine;
}

// The desktop games-services, review and share SDKs' own screens, drawn with the game's
// interface parts in the persistent root, over whatever screen is up. Each is a card over a
// shade that takes every press; its close control answers Esc.
namespace screens {

/// The leaderboard ("Ranking_Defesas": rank, saves and date of each best report) and the
/// achievements ("Conquistas"), each with "…_Fechar".
platform::services::GamesScreens make_games_screens(platform::engine::Engine& engine);

/// The rating dialog ("Avaliação"): five stars "Avaliação_Estrela_1" … "_5", none chosen at
/// first, "Avaliação_Avaliar" (Rate, once a star is chosen) and "Avaliação_AgoraNão". An ask
/// waits for `ask_pending_rating`.
platform::services::RatingDialog make_rating_dialog(platform::engine::Engine& engine);

/// The moment to ask: a match the player has won has just been seen on the table. Shows the
/// rating dialog if one is asked for.
void ask_pending_rating(platform::engine::Engine& engine);

/// The share panel ("Partilha"): the picture, the subject and the text, with
/// "Partilha_AbrirImagem" (the picture through the link service), "Partilha_CopiarTexto" (the
/// clipboard) and "Partilha_Fechar".
std::function<void(const platform::services::ShareRequest&)> make_share_panel(platform::engine::Engine& engine);

}  // namespace screens
