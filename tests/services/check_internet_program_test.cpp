#include <gtest/gtest.h>

#include "app/build_settings.hpp"
#include "app/dev_server.hpp"
#include "support/run_program.hpp"

namespace {

using test_support::run_parador;
using test_support::TempDir;

// The real program, headless, with no dev server (it starts none without --dev-server): the
// menu keeps the player out and autoplay says why. Skipped where something already answers on
// the dev server's port, such as a dev game being played beside the tests. The script waits in
// game time while the refusal comes in real time (libcurl itself loads on a thread first), so
// the waits leave room for a busy machine.
class Offline : public ::testing::Test {
protected:
    void SetUp() override {
        const auto ports = app::loopback_ports({build_settings::connection_test_address});
        if (ports.empty()) GTEST_SKIP() << "the check's address is not on loopback";
        if (app::port_answers(ports.front())) GTEST_SKIP() << "something answers on port " << ports.front();
    }
};

TEST_F(Offline, TheMenuShowsTheErrorAndTryAgainAndKeepsPlayHidden) {
    TempDir data;
    const auto run = run_parador({"--headless", "--data-dir", data.path().string(), "--script",
                                  data.write("offline.txt",
                                             "wait 3\n"
                                             "expect-active Texto_AVerificar false\n"
                                             "expect-active Texto_SemLigação true\n"
                                             "expect-active Botão_TentarNovamente true\n"
                                             "expect-active Botão_Jogar false\n"
                                             "expect-active Botão_NovoJogo false\n"
                                             "tap Botão_TentarNovamente\n"
                                             "wait 3\n"
                                             "expect-active Botão_TentarNovamente true\n"
                                             "expect-active Botão_Jogar false\n")
                                      .string()});
    EXPECT_EQ(run.exit_code, 0) << run.err;
}

TEST_F(Offline, AutoplaySaysTheCheckFailed) {
    TempDir data;
    const auto run = run_parador({"--headless", "--data-dir", data.path().string(), "--autoplay", "1"});
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_NE(run.err.find("the menu's connection check failed"), std::string::npos) << run.err;
}

TEST(LoopbackPorts, TakesEachLoopbackPortOnceAndNothingElse) {
    EXPECT_EQ(app::loopback_ports({"http://127.0.0.1:8470/", "http://127.0.0.1:8470/parador/products.csv", "http://127.0.0.1:8471",
                                   "https://www.example.com/", "http://127.0.0.1:99999/", "http://127.0.0.1:12x/"}),
              (std::vector<int>{8470, 8471}));
}

}  // namespace
