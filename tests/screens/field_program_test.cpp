#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "league/schedule.hpp"
#include "platform/store/sqlite_backend.hpp"
#include "platform/store/store.hpp"
#include "state/keys.hpp"
#include "support/run_program.hpp"

using test_support::run_parador;
using test_support::TempDir;

namespace {

namespace keys = state::keys;

struct Saved {
    int saves;
    int conceded;
    int lifetime_saves;
    std::string shown_for_player;    ///< the player's result row of round 2
    std::string shown_for_opponent;  ///< the opponent's
    int awaiting_booking;            ///< a match ended that the league has not booked
    int round_3;                     ///< round 3's status
};

Saved read_back(const TempDir& data) {
    platform::store::Store saved(
        std::make_unique<platform::store::SqliteBackend>(data.path() / platform::store::SqliteBackend::file_name));
    const league::Fixture round_2 = league::fixture(2, 0);  // the first team's fixture
    return {saved.get_int(keys::defesas_team), saved.get_int(keys::golos_sofridos_team), saved.get_int(keys::super_score),
            saved.get_string(keys::round_result(2, round_2.first)), saved.get_string(keys::round_result(2, round_2.second)),
            saved.get_int(keys::jogo_por_registar), saved.get_int(keys::composed(keys::ronda, 3))};
}

}  // namespace

// One match won and booked, then the next one left from the pause panel after 3 seconds: the
// league books the match left as a loss, and not the win before it; the statistics keep what
// was played; a match quit in the middle leaves nothing to book.
TEST(FieldProgram, ALeftMatchCountsAsALossAndAQuitOneLeavesNothingToBook) {
    TempDir data;
    test_support::skip_connection_check(data.path());
    const auto game = [&](std::vector<std::string> extra) {
        std::vector<std::string> args{"--headless", "--seed", "7", "--data-dir", data.path().string()};
        args.insert(args.end(), extra.begin(), extra.end());
        return run_parador(args);
    };
    const auto first = game({"--autoplay", "1"});
    ASSERT_EQ(first.exit_code, 0) << first.err;
    const Saved won = read_back(data);
    ASSERT_GT(won.saves + won.conceded, 3) << "a whole match was played";

    const std::string leave = "load field\n"
                              "wait 3\n"
                              "tap Pausa\n"
                              "tap Voltar_Tabela\n"
                              "expect-text Pergunta_Sair_Texto Leave the match? It counts as a loss.\n"
                              "tap Pergunta_Sair_Yes\n"
                              "frames 1\n"
                              "expect-text Roundtext Round 2\n"
                              "quit\n";
    const auto left = game({"--script", data.write("leave.txt", leave).string()});
    ASSERT_EQ(left.exit_code, 0) << left.err;
    const Saved booked = read_back(data);
    EXPECT_LE(booked.saves, 2) << "3 seconds hold one shot, two at most";
    EXPECT_GE(booked.conceded, booked.saves + 1) << "leaving is a loss";
    EXPECT_EQ(booked.shown_for_player, std::to_string(booked.saves));
    EXPECT_EQ(booked.shown_for_opponent, std::to_string(booked.conceded));
    EXPECT_EQ(booked.lifetime_saves, won.lifetime_saves + booked.saves);
    EXPECT_EQ(booked.awaiting_booking, 0);

    const auto quit = game({"--script", data.write("quit.txt", "load field\nwait 3\nquit\n").string()});
    ASSERT_EQ(quit.exit_code, 0) << quit.err;
    const Saved after_quit = read_back(data);
    EXPECT_EQ(after_quit.awaiting_booking, 0);
    EXPECT_EQ(after_quit.lifetime_saves, booked.lifetime_saves) << "a match never ended adds nothing";
    const auto next = game({"--script", data.write("table.txt", "load Tabela\nframes 1\nexpect-text Roundtext Round 3\nquit\n").string()});
    ASSERT_EQ(next.exit_code, 0) << next.err;
    EXPECT_EQ(read_back(data).round_3, 0) << "the table books nothing of a match quit";
}
