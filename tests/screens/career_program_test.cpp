#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "state/keys.hpp"
#include "state/team_names.hpp"
#include "support/run_program.hpp"
#include "support/saved_league.hpp"

using test_support::open_save;
using test_support::run_parador;
using test_support::TempDir;
namespace keys = state::keys;

// A new player's first season, through the real screens in the real program: the menu with no
// career, a team of their own, the locker room, a pair of gloves bought and worn, the first
// match's hint, one match left early (a loss), and the career found as it was left, within the run and after
// starting the game again.
TEST(CareerProgram, AFirstCareerFromTheMenuToABookedRoundAndBackAgain) {
    TempDir data;
    test_support::skip_connection_check(data.path());
    open_save(data.path())->set_int(keys::coins, 40);  // coins the player already has; the store saves on close

    const std::string fifth_team(state::default_team_names[4]);
    const std::string first_run =
        "frames 1\n"  // the menu lets the player in from its first frame on (its connection check is skipped)
        "tap Botão_Jogar\n"  // nothing to continue yet: the notice shows and the menu stays
        "frames 1\n"
        "expect-active Informação true\n"
        "wait 2.5\n"
        "expect-active Informação false\n"
        "tap Botão_NovoJogo\n"  // no career: no question
        "frames 1\n"
        "tap Equipa_Seguinte\ntap Equipa_Seguinte\ntap Equipa_Seguinte\ntap Equipa_Seguinte\n"
        "expect-text Equipa_Escolhida " + fifth_team + "\n"
        "tap Começar\n"
        "frames 1\n"
        "expect-text Team " + fifth_team + "\n"
        "expect-text Roundtext Round 1\n"
        "tap Botão1\n"
        "frames 1\n"
        "expect-text moedas 42\n"  // the table's entry paid 2
        "tap Botão_Luvas\n"
        "tap BotãoCadeado_2\n"
        "tap PanelConfirmarCompra_Yes\n"
        "expect-active BotãoDesbloqueado_2 true\n"
        "expect-active BotãoCadeado_2 false\n"
        "frames 1\n"
        "expect-active Luvas_Novas true\n"  // the new pair celebrated over the shop
        "tap Luvas_Novas_Fechar\n"
        "tap BotãoDesbloqueado_2\n"  // through the loading screen into the match, in that glove
        "frames 10\n"
        "expect-active Guarda_redes_2(Clone) true\n"
        "expect-active Dica_Primeiro_Jogo true\n"  // the career's first match waits for the keeper to move
        "pointer 300 900\n"
        "frames 1\n"
        "expect-active Dica_Primeiro_Jogo false\n"
        "wait 3\n"
        "tap Pausa\n"  // leaving counts the match as a loss
        "tap Voltar_Tabela\n"
        "tap Pergunta_Sair_Yes\n"
        "frames 2\n"
        "expect-text NºJogosText_0 1\n"
        "expect-active Resumo true\n"
        "tap Resumo\n"  // the round's recap, tapped away
        "tap Voltar_Menu\n"
        "frames 1\n"
        "tap Botão_Jogar\n"
        "frames 1\n"
        "expect-text Team " + fifth_team + "\n"
        "expect-text NºJogosText_13 1\n"
        "quit\n";
    const auto first = run_parador({"--headless", "-v", "--seed", "5", "--data-dir", data.path().string(), "--script",
                                    data.write("first.txt", first_run).string()});
    ASSERT_EQ(first.exit_code, 0) << first.err;
    EXPECT_NE(first.err.find("Ronda_1 = 2"), std::string::npos);

    int coins_after_first = 0;
    {
        auto saved = open_save(data.path());
        EXPECT_EQ(saved->get_int(keys::equipa_selecionada_index), 4);
        EXPECT_EQ(saved->get_int(keys::composed(keys::cadeado, 2)), 1);
        EXPECT_EQ(saved->get_int(keys::selected_id), 2);
        EXPECT_EQ(saved->get_int(keys::composed(keys::ronda, 1)), 2);
        coins_after_first = saved->get_int(keys::coins);
        EXPECT_LT(coins_after_first, 42);  // the gloves were paid for
    }

    // Starting again: Continue shows the same table and books nothing; the gloves stay bought.
    const auto second = run_parador({"--headless", "-v", "--seed", "5", "--data-dir", data.path().string(), "--script",
                                     data.write("second.txt", "frames 1\ntap Botão_Jogar\nframes 1\n"
                                                              "expect-text Team " + fifth_team + "\n"
                                                              "expect-text NºJogosText_0 1\n"
                                                              "tap Botão1\nframes 1\ntap Botão_Luvas\n"
                                                              "expect-active BotãoDesbloqueado_2 true\n"
                                                              "quit\n")
                                         .string()});
    ASSERT_EQ(second.exit_code, 0) << second.err;
    EXPECT_EQ(second.err.find("Ronda_2 = 2"), std::string::npos);
    EXPECT_EQ(open_save(data.path())->get_int(keys::coins), coins_after_first);
}
