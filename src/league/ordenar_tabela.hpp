#pragma once

#include <array>
#include <string>

#include "platform/engine/behaviour.hpp"
#include "league/standings.hpp"
#include "state/league_reset.hpp"

namespace platform::engine {
class Object;
}
namespace platform::store {
class Store;
}
namespace platform::ui {
class TextLabel;
}

/// The league table screen's controller: a presenter over the league's model. Before its first
/// frame it loads the standings from the saved state, then either books the match awaiting
/// booking (a normal entry) or shows the round to come (a continue entry), and shows the table in
/// table order. The label arrays are filled by the screen, fourteen entries each, by table row.
class OrdenarTabela final : public platform::engine::Behaviour {
public:
    template <typename T>
    using PorEquipa = std::array<T, state::team_count>;
    using Label = platform::ui::TextLabel;

    league::Standings standings;      ///< the records by team index, as loaded and booked
    league::PerTeam order{};          ///< team indexes in table order, as `Ordenar` left them
    PorEquipa<std::string> Equipas;   ///< the default names (screen data); custom ones replace them
    PorEquipa<Label*> EquipasText{};  ///< by table row, as the next five
    PorEquipa<Label*> NºJogosText{};
    PorEquipa<Label*> VitóriasText{};
    PorEquipa<Label*> EmpatesText{};
    PorEquipa<Label*> DerrotasText{};
    PorEquipa<Label*> Pontostext{};
    PorEquipa<Label*> Rondas{};       ///< fixture rows of the round on display
    PorEquipa<Label*> Resultados{};   ///< the result beside each fixture row
    PorEquipa<int> Resul_int{};       ///< goals by team index in the round being booked
    Label* Team = nullptr;
    Label* Season_x = nullptr;
    int epoca = 1;
    int saldo = 0;   ///< the balance after the entry credit
    int contar = 1;  ///< the continue counter, mirrored under "contar"
    int R0 = 0;      ///< display rows of the fixture being booked
    int R1 = 0;
    int x0 = 0;      ///< first and second team of the fixture being booked or read back
    int x1 = 0;
    Label* Roundtext = nullptr;
    platform::engine::Object* Botão1 = nullptr;  ///< the next match; hidden once round 13 has been played
    platform::engine::Object* Botão2 = nullptr;  ///< the season end; shown once round 13 has been played

    /// The entry sequence.
    void on_start() override;

    /// Loads the standings from the store.
    void Obter_dados_salvos();
    /// Puts the teams in table order (points; level teams in team-index order), fills the table
    /// and stores the leader.
    void Ordenar();

    /// Books the pending round, if any.
    void RondasTotal();
    void Ronda_1() { play_round(1); }
    void Ronda_2() { play_round(2); }
    void Ronda_3() { play_round(3); }
    void Ronda_4() { play_round(4); }
    void Ronda_5() { play_round(5); }
    void Ronda_6() { play_round(6); }
    void Ronda_7() { play_round(7); }
    void Ronda_8() { play_round(8); }
    void Ronda_9() { play_round(9); }
    void Ronda_10() { play_round(10); }
    void Ronda_11() { play_round(11); }
    void Ronda_12() { play_round(12); }
    void Ronda_13() { play_round(13); }
    /// Books the fixture x0 – x1 with the goals in Resul_int into both teams' records and the store.
    void Estatistica();

    /// Steps the matchday view one round forward / back.
    void Jornada_Next();
    void Jornada_Preview();
    /// Puts the stored results of one round into the result rows.
    void Memoria_Rd_1() { recall_round(1); }
    void Memoria_Rd_2() { recall_round(2); }
    void Memoria_Rd_3() { recall_round(3); }
    void Memoria_Rd_4() { recall_round(4); }
    void Memoria_Rd_5() { recall_round(5); }
    void Memoria_Rd_6() { recall_round(6); }
    void Memoria_Rd_7() { recall_round(7); }
    void Memoria_Rd_8() { recall_round(8); }
    void Memoria_Rd_9() { recall_round(9); }
    void Memoria_Rd_10() { recall_round(10); }
    void Memoria_Rd_11() { recall_round(11); }
    void Memoria_Rd_12() { recall_round(12); }
    void Memoria_Rd_13() { recall_round(13); }

    /// The team names in team-index order, as the league names them.
    const std::string& name_of(int team) const { return standings[static_cast<std::size_t>(team)].name; }

private:
    platform::store::Store& store() const;
    void continue_entry();
    void normal_entry();
    /// Hides the play button and shows the season end once round 13 has been played.
    void show_season_end();
    /// The status under "Ronda_" + round: 0 not played, 1 round 1 shown, 2 played.
    int round_status(int round) const;

    /// Whether a match has ended since the last booking: the hand-off keys hold its score.
    bool match_awaits_booking() const;
    /// The round operation of round n: books it from the match awaiting booking, if any, or else
    /// shows it; moves the cursor and saves (but for round 1's first sight).
    void play_round(int round);
    /// Books the seven fixtures of a round; returns the player's fixture as the log tells it.
    std::string book_fixtures(int round);
    /// Caption, fixture names and results ("-" unless played) of a round.
    void show_round(int round);
    void recall_round(int round);
};
