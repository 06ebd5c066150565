/*
 * Checks that the menu's connection check shows the play buttons only after a good answer, and
 * otherwise shows the error with a way to try again. CheckScreen builds the parts the check
 * switches on and off; a test then installs an HTTP client, runs frames and looks at which parts
 * are showing. Failures and answers go through the real curl client to loopback servers, while the
 * scripted client serves where a request must be held or must not happen. The client has to be
 * installed before the first frame, because that is when the check sends its request.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "platform/http/curl_client.hpp"
#include "platform/http/http.hpp"
#include "platform/http/scripted_client.hpp"
#include "services/check_internet.hpp"
#include "state/keys.hpp"
#include "support/harness.hpp"
#include "support/loopback_server.hpp"

namespace {

using platform::engine::Object;
using namespace std::chrono_literals;

// The menu's parts as the check sees them: play and new game hidden by the layout at first.
struct CheckScreen {
    explicit CheckScreen(std::string address) {
        // Registered ahead of the fixture's screen so that it has build index 0, which
        // PlayLoadsByBuildIndex depends on.
        h.engine.register_screen("other", [](platform::engine::Screen&) {});
        // The builder captures this and fills in check, so a CheckScreen must stay where it was
        // constructed.
        h.fixture([this, address](platform::engine::Screen& screen) {
            Object& root = screen.root();
            check = &root.add_child("CheckInternet").add<CheckInternet>();
            check->test_address = address;
            check->loadingText = &root.add_child("loading");
            check->connectionErrorText = &root.add_child("error");
            check->tryAgainButton = &root.add_child("tryAgain");
            check->playButton = &root.add_child("play");
            check->NewGame = &root.add_child("newGame");
            // The loading text is left active, which is how the menu looks before the check has a
            // result.
            for (const char* hidden : {"error", "tryAgain", "play", "newGame"}) root.child(hidden)->set_active(false);
        });
    }

    /// Runs frames until no request is in flight (in real time, 5 s at most), then one more, in
    /// which the check's routine takes its result.
    void settle() {
        auto& client = platform::http::Http::of(h.engine).client();
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        // Gives a check just started, or a TryAgain() just called, a frame to send its request;
        // otherwise the loop could see nothing in flight and end at once.
        h.frames(1);
        while (client.in_flight() > 0 && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(1ms);
            h.frames(1);
        }
        h.frames(1);
    }
    // Stands for visible, not for existing: the parts stay in the tree throughout, and the harness
    // finds only those that are active.
    bool shown(std::string_view name) const { return h.find(name) != nullptr; }
    void expect_let_in() const {
        EXPECT_TRUE(shown("play"));
        EXPECT_TRUE(shown("newGame"));
        EXPECT_FALSE(shown("loading"));
        EXPECT_FALSE(shown("error"));
        EXPECT_FALSE(shown("tryAgain"));
    }
    void expect_kept_out() const {
        EXPECT_FALSE(shown("play"));
        EXPECT_FALSE(shown("newGame"));
        EXPECT_FALSE(shown("loading"));
        EXPECT_TRUE(shown("error"));
        EXPECT_TRUE(shown("tryAgain"));
    }

    test_support::Harness h;
    CheckInternet* check = nullptr;
};

void serve_page(test_support::LoopbackServer& server) {
    server.server.Get("/", [](const httplib::Request&, httplib::Response& r) { r.set_content("up", "text/html"); });
}

TEST(CheckInternet, OfflineKeepsPlayHiddenAndTryAgainLetsInOnceTheServerIsBack) {
    // The port is kept so that the server started later answers at the very address that was
    // refused before; the check's address is never changed.
    const int port = test_support::unused_port();
    CheckScreen s("http://127.0.0.1:" + std::to_string(port) + "/");
    platform::http::Http::of(s.h.engine).use_client(std::make_unique<platform::http::CurlClient>());
    s.settle();
    s.expect_kept_out();

    s.check->TryAgain();  // still offline
    s.h.frames(1);
    EXPECT_TRUE(s.shown("error")) << "try again does not hide the error before its result";
    s.settle();
    s.expect_kept_out();

    test_support::LoopbackServer server;
    serve_page(server);
    server.start(port);
    s.check->TryAgain();
    s.settle();
    s.expect_let_in();
}

TEST(CheckInternet, AnErrorStatusFailsTheCheck) {
    test_support::LoopbackServer server;
    server.server.Get("/", [](const httplib::Request&, httplib::Response& r) {
        // The transfer itself succeeds here, so this shows that the check looks at the status as
        // well as at whether an answer came.
        r.status = 500;
        r.set_content("Internal Server Error", "text/plain");
    });
    server.start();
    CheckScreen s(server.url("/"));
    platform::http::Http::of(s.h.engine).use_client(std::make_unique<platform::http::CurlClient>());
    s.settle();
    s.expect_kept_out();
}

// Without the client's timeouts the player would wait on the loading text for ever.
TEST(CheckInternet, AServerThatNeverAnswersEndsAsAFailure) {
    test_support::SilentPort silent;
    CheckScreen s("http://127.0.0.1:" + std::to_string(silent.port()) + "/");
    // The overall limit of 300 ms is the shorter one and ends the request well within the 5 s that
    // settle() allows.
    platform::http::Http::of(s.h.engine).use_client(std::make_unique<platform::http::CurlClient>(
        platform::http::Timeouts{.connect = 500ms, .overall = 300ms}));
    s.settle();
    s.expect_kept_out();
}

TEST(CheckInternet, AnAnswerLetsThePlayerIn) {
    test_support::LoopbackServer server;
    serve_page(server);
    server.start();
    CheckScreen s(server.url("/"));
    platform::http::Http::of(s.h.engine).use_client(std::make_unique<platform::http::CurlClient>());
    s.settle();
    s.expect_let_in();
}

// The real test address is a large front page: its size has nothing to do with being online.
TEST(CheckInternet, AFrontPageOfAnySizeLetsThePlayerIn) {
    // One byte over the cap and three times the cap: a body too long to be kept whole must still
    // count as an answer.
    for (const std::size_t size : {platform::http::text_body_cap + 1, 3 * platform::http::text_body_cap}) {
        SCOPED_TRACE(size);
        test_support::LoopbackServer server;
        server.server.Get("/", [size](const httplib::Request&, httplib::Response& r) { r.set_content(std::string(size, 'x'), "text/html"); });
        server.start();
        CheckScreen s(server.url("/"));
        platform::http::Http::of(s.h.engine).use_client(std::make_unique<platform::http::CurlClient>());
        s.settle();
        s.expect_let_in();
    }
}

TEST(CheckInternet, ShowsTheLoadingTextWhileTheTestRunsAndAdsOneSkipsIt) {
    {
        CheckScreen s("http://127.0.0.1:9/");
        auto network = std::make_unique<platform::http::ScriptedClient>();
        // Holds the answer back, so the check stays in its loading state for as many frames as the
        // test runs.
        network->hold(true);
        // Taken before the move, since the client belongs to the engine's Http afterwards.
        auto& client = *network;
        platform::http::Http::of(s.h.engine).use_client(std::move(network));
        s.h.frames(3);
        EXPECT_TRUE(s.shown("loading"));
        EXPECT_FALSE(s.shown("play"));
        // Three frames have run but one request was made: the check does not ask again while it
        // waits.
        EXPECT_EQ(client.requested.size(), 1u);
    }
    {
        CheckScreen s("http://127.0.0.1:9/");
        auto network = std::make_unique<platform::http::ScriptedClient>();
        auto& client = *network;
        platform::http::Http::of(s.h.engine).use_client(std::move(network));
        // Has to be stored before the first frame, as the check decides then whether to send a
        // request.
        s.h.store.set_int(state::keys::ads, 1);
        s.h.frames(1);
        s.expect_let_in();
        EXPECT_TRUE(client.requested.empty()) << "no request at all";
    }
}

TEST(CheckInternet, PlayLoadsByBuildIndex) {
    CheckScreen s("http://127.0.0.1:9/");
    s.h.frames(1);
    s.check->Play(0);  // "other", registered first
    s.h.frames(1);
    EXPECT_EQ(s.h.engine.screen()->name(), "other");
}

}  // namespace
