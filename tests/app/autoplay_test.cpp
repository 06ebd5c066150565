/*
 * Plays league rounds through the headless autoplay option and checks the table printed on stdout.
 * A parser turns that text into rows, and a helper runs a number of rounds with seed 1 on a given
 * data folder, so the folder passed in decides whether a career starts fresh or continues.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/run_program.hpp"

using test_support::run_parador;
using test_support::TempDir;

namespace {

struct Row {
    std::string team;
    int played, wins, draws, losses, points;
};

// The table's lines after the header: position, team (may hold spaces), P, W, D, L, Pts.
std::vector<Row> parse_table(const std::string& text) {
    std::vector<Row> rows;
    std::istringstream lines(text);
    std::string line;
    std::getline(lines, line);  // header
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::vector<std::string> fields;
        for (std::string word; words >> word;) fields.push_back(word);
        // A full row needs at least seven words: position, a one-word name and five numbers.
        // Shorter lines are skipped.
        if (fields.size() < 7) continue;
        Row row;
        const std::size_t n = fields.size();
        // Numbers are counted from the end because names vary in length. In "1 Real Brumadouro 3 2
        // 1 0 7" n is 8, so fields 1 and 2 make the name and fields 3 to 7 the numbers.
        for (std::size_t i = 1; i + 5 < n; ++i) row.team += (row.team.empty() ? "" : " ") + fields[i];
        row.played = std::stoi(fields[n - 5]);
        row.wins = std::stoi(fields[n - 4]);
        row.draws = std::stoi(fields[n - 3]);
        row.losses = std::stoi(fields[n - 2]);
        row.points = std::stoi(fields[n - 1]);
        rows.push_back(row);
    }
    return rows;
}

test_support::ProgramRun autoplay(const TempDir& data, const std::string& rounds) {
    test_support::skip_connection_check(data.path());
    return run_parador({"--headless", "--seed", "1", "--data-dir", data.path().string(), "--autoplay", rounds});
}

}  // namespace

TEST(Autoplay, ASeededRunPlaysTheRoundsAndPrintsTheSameSaneTable) {
    TempDir first_data;
    TempDir second_data;
    const auto first = autoplay(first_data, "3");
    const auto second = autoplay(second_data, "3");
    ASSERT_EQ(first.exit_code, 0) << first.err;
    ASSERT_EQ(second.exit_code, 0) << second.err;
    // The two runs share only the seed, each on its own folder, so the output may not depend on
    // anything else that differs between them.
    EXPECT_EQ(first.out, second.out);

    const auto rows = parse_table(first.out);
    ASSERT_EQ(rows.size(), 14u) << first.out;
    int wins = 0;
    int losses = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.team);
        EXPECT_EQ(row.played, 3);
        EXPECT_EQ(row.wins + row.draws + row.losses, 3);
        EXPECT_EQ(row.points, 3 * row.wins + row.draws);
        wins += row.wins;
        losses += row.losses;
    }
    // A decided match adds one win and one loss, and a draw adds neither, so the league totals
    // must agree.
    EXPECT_EQ(wins, losses);
    for (std::size_t i = 1; i < rows.size(); ++i) EXPECT_GE(rows[i - 1].points, rows[i].points) << "sorted by points";
}

TEST(Autoplay, ContinuesTheStoredCareer) {
    TempDir data;
    ASSERT_EQ(autoplay(data, "1").exit_code, 0);
    const auto again = autoplay(data, "2");
    ASSERT_EQ(again.exit_code, 0) << again.err;
    // One round plus two more makes 3; a league restarted by the second run would show 2.
    for (const Row& row : parse_table(again.out)) EXPECT_EQ(row.played, 3) << row.team;
}

TEST(Autoplay, RefusesToRunWithAScript) {
    TempDir data;
    const auto run = run_parador({"--headless", "--data-dir", data.path().string(), "--autoplay", "1", "--script",
                                  data.write("script.txt", "quit\n").string()});
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
}
