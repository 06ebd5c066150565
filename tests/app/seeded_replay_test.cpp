// A seed replays exactly: the same seed and the same answers from outside give the same season,
// however long the answers take to come.
#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>

#include "app/build_settings.hpp"
#include "app/dev_server.hpp"
#include "support/loopback_server.hpp"
#include "support/run_program.hpp"
#include "support/saved_league.hpp"

namespace {

struct Season {
    std::string table;                          ///< what the autoplay prints
    std::map<std::string, std::string> saved;  ///< the save it leaves: standings and booked rounds
};

/// A headless seeded season whose connection check is answered by `server`.
Season seeded_season() {
    test_support::TempDir data;
    const auto run = test_support::run_parador({"--headless", "--seed", "7", "--data-dir", data.path().string(), "--autoplay", "13"});
    EXPECT_EQ(run.exit_code, 0) << run.err;
    std::string problem;
    Season season{run.out, test_support::saved_values(data.path() / "saved_state.db", problem)};
    EXPECT_EQ(problem, "");
    return season;
}

}  // namespace

// The check's server answers each request after a delay of its own choosing, as a real network
// would; the frames see the answer at the same frame each time.
TEST(SeededReplay, TheSameSeedAndAnswersGiveTheSameSeasonHoweverLateTheAnswersCome) {
    const auto ports = app::loopback_ports({build_settings::connection_test_address});
    if (ports.empty()) GTEST_SKIP() << "the check's address is not on loopback";
    if (app::port_answers(ports.front())) GTEST_SKIP() << "something answers on port " << ports.front();
    test_support::LoopbackServer server;
    std::mt19937 delays{std::random_device{}()};
    server.server.Get(".*", [&delays](const httplib::Request&, httplib::Response& r) {
        std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 400)(delays)));
        r.set_content("<html>ok</html>", "text/html");
    });
    server.start(ports.front());

    const Season first = seeded_season();
    const Season second = seeded_season();
    ASSERT_NE(first.table, "");
    EXPECT_EQ(first.table, second.table);
    ASSERT_FALSE(first.saved.empty());
    for (const auto& [key, value] : first.saved) {
        const auto other = second.saved.find(key);
        EXPECT_TRUE(other != second.saved.end() && other->second == value)
            << key << ": " << value << " then " << (other == second.saved.end() ? "nothing" : other->second);
    }
    EXPECT_EQ(first.saved.size(), second.saved.size());
}
