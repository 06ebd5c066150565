#pragma once

#include <string>
#include <string_view>

// Every key of the saved-state store, spelled exactly as the save holds it. Per-team and
// per-round keys are composed from a prefix and an index each time they are used.
namespace state::keys {

// Career and teams
inline constexpr std::string_view equipa = "Equipa_";  // + team index: custom team name
inline constexpr std::string_view equipa_selecionada_index = "Equipa_selecionada_index";
inline constexpr std::string_view equipa_selecionada_nome = "Equipa_selecionada_nome";
inline constexpr std::string_view season = "season";
inline constexpr std::string_view continuar_jogo = "Continuar_Jogo";
inline constexpr std::string_view contar = "contar";

// Standings, + team index
inline constexpr std::string_view pontos = "pontos_";
inline constexpr std::string_view vitoria = "vitoria_";
inline constexpr std::string_view derrota = "derrota_";
inline constexpr std::string_view empate = "empate_";
inline constexpr std::string_view nr_jogos = "n\u00bajogos_";  // U+00BA, the masculine ordinal

// Rounds, matchday view and results
inline constexpr std::string_view ronda = "Ronda_";          // + round number
inline constexpr std::string_view jornada_2 = "Jornada_2";   // the matchday cursor
inline constexpr std::string_view resultado = "resultado_";  // + team index: latest goals
inline constexpr std::string_view campeao = "Campe\u00e3o";
inline constexpr std::string_view epoca_encerrada = "Epoca_encerrada";  // 1: the finished league's season end has run

// Match hand-off and lifetime statistics
inline constexpr std::string_view defesas_team = "Defesas_Team";
inline constexpr std::string_view golos_sofridos_team = "GolosSofridos_Team";
inline constexpr std::string_view jogo_por_registar = "Jogo_por_registar";  // 1: the hand-off holds a match not booked yet
inline constexpr std::string_view score = "score";
inline constexpr std::string_view super_score = "superScore";
inline constexpr std::string_view level = "level";

// Coins and gloves
inline constexpr std::string_view coins = "coins";
inline constexpr std::string_view cadeado = "cadeado_";  // + glove index
inline constexpr std::string_view selected_id = "selectedID";

// Settings
inline constexpr std::string_view music = "music";
inline constexpr std::string_view sound = "sound";
// Our own settings beside the two switches: volumes 0.0 to 1.0 (absent: full), and the size of
// the table's and fixtures' text (0 or absent: normal, 1: large).
inline constexpr std::string_view music_volume = "music_volume";
inline constexpr std::string_view sound_volume = "sound_volume";
inline constexpr std::string_view table_text_size = "table_text_size";

// Services
inline constexpr std::string_view times_launched = "TimesLaunched";

// The archive of finished seasons, entry k = 1, 2, … in the order they ended
inline constexpr std::string_view arquivo_total = "arquivo_total";      // entries archived
inline constexpr std::string_view arquivo_epoca = "arquivo_epoca_";     // + k: the season's number
inline constexpr std::string_view arquivo_campeao = "arquivo_campeao_"; // + k: the champion's name
inline constexpr std::string_view arquivo_equipa = "arquivo_equipa_";   // + k: the player's team name
inline constexpr std::string_view arquivo_lugar = "arquivo_lugar_";     // + k: its final place, 1 to 14
inline constexpr std::string_view arquivo_pontos = "arquivo_pontos_";   // + k: its points
inline constexpr std::string_view arquivo_fechado = "arquivo_fechado";  // 1: the finished season on the table is archived

// Read by the game but written by nothing in it
inline constexpr std::string_view ads = "ads";
inline constexpr std::string_view legal = "legal";
inline constexpr std::string_view website = "website";
inline constexpr std::string_view twitter = "twitter";
inline constexpr std::string_view fbk = "fbk";

/// A composed key: the prefix followed by the index in decimal, no sign, no leading zeros.
std::string composed(std::string_view prefix, int index);

/// The result key of a team in a round: "resultado_J" + round + "_" + team.
std::string round_result(int round, int team);

}  // namespace state::keys
