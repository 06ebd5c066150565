/*
 * Sends real requests through CurlClient to a server on the loopback address and checks how each
 * ending is sorted into success, HTTP error or network failure. The fixture registers one route
 * per situation and starts the server before each test; its get() sends a request and polls until
 * it is done. The last test needs no server: it drives ScriptedClient, which answers from a table
 * filled by the test.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "content.hpp"
#include "png.hpp"
#include "platform/http/curl_client.hpp"
#include "platform/http/scripted_client.hpp"
#include "platform/http/http_wait.hpp"
#include "support/loopback_server.hpp"

namespace {

using namespace std::chrono_literals;
using platform::http::BodyKind;
using platform::http::CurlClient;
using platform::http::Outcome;
using test_support::LoopbackServer;
using test_support::wait_for;

// Short timeouts, so that the stalled servers end the requests quickly.
constexpr platform::http::Timeouts quick{.connect = 1000ms, .overall = 600ms};

// Gives each test a fresh server and client. The routes are registered before the server starts,
// and the trickle route reads the fixture's stopping flag from the server's side.
class CurlClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        server.server.Get("/page", [](const httplib::Request&, httplib::Response& r) { r.set_content("hello", "text/plain"); });
        server.server.Get("/missing", [](const httplib::Request&, httplib::Response& r) {
            r.status = 404;
            r.set_content("no such page", "text/plain");
        });
        server.server.Get("/broken", [](const httplib::Request&, httplib::Response& r) {
            r.status = 500;
            r.set_content("Internal Server Error", "text/plain");
        });
        server.server.Get("/huge", [](const httplib::Request&, httplib::Response& r) {
            // One byte over the text cap, the smallest body that must be refused as text.
            r.set_content(std::string(platform::http::text_body_cap + 1, 'x'), "text/plain");
        });
        server.server.Get("/picture", [](const httplib::Request&, httplib::Response& r) {
            r.set_content(dev_server::product_picture(0), "image/png");
        });
        server.server.Get("/garbage", [](const httplib::Request&, httplib::Response& r) {
            // The signature is a valid PNG's, so a look at the first bytes accepts it and only the
            // decoding can fail.
            r.set_content("\x89PNG\r\n\x1a\n but nothing after the signature", "image/png");
        });
        server.server.Get("/wide", [](const httplib::Request&, httplib::Response& r) {
            // One pixel over the cap in width and a single row high, so the picture is too large
            // by its side while its data stays small.
            const int side = platform::http::image_side_cap + 1;
            r.set_content(dev_server::encode_png(side, 1, std::vector<std::uint32_t>(side, 0xff0000ffu)), "image/png");
        });
        server.server.Get("/to-page", [](const httplib::Request&, httplib::Response& r) { r.set_redirect("/page"); });
        server.server.Get("/to-file", [](const httplib::Request&, httplib::Response& r) { r.set_redirect("file:///etc/passwd"); });
        server.server.Get("/to-ftp", [](const httplib::Request&, httplib::Response& r) { r.set_redirect("ftp://127.0.0.1/x"); });
        // Redirects to itself without end, so only the client's limit on redirects can finish the
        // request.
        server.server.Get("/loop", [](const httplib::Request&, httplib::Response& r) { r.set_redirect("/loop"); });
        server.server.Get("/trickle", [this](const httplib::Request&, httplib::Response& r) {
            r.set_chunked_content_provider("text/plain", [this](std::size_t, httplib::DataSink& sink) {
                // 100 writes 30 ms apart take about 3 s, far over the client's overall limit of
                // 600 ms. Bytes keep arriving all the while, so a limit on silence alone would not
                // end the request.
                for (int i = 0; i < 100 && !stopping; ++i) {
                    sink.write("x", 1);
                    std::this_thread::sleep_for(30ms);
                }
                sink.done();
                return true;
            });
        });
        server.start();
    }
    void TearDown() override {
        // Set before the server is stopped, so that a trickle handler still in its loop leaves it
        // at its next check, about 30 ms away, and does not go on for the rest of its 3 s.
        stopping = true;
        server.stop();
    }

    // Uses EXPECT, since a fatal ASSERT can't be used in a function that returns a value. The
    // response is returned by value because the request is released on return. The 5 s that
    // wait_for allows by default lie well beyond the client's own 600 ms.
    platform::http::Response get(const std::string& url, BodyKind kind = BodyKind::text) {
        auto request = client.get(url, kind);
        EXPECT_TRUE(wait_for(client, request)) << url << " did not end";
        return request->response();
    }

    // Declared before the server, and so destroyed after it: the handlers read this flag through
    // the fixture. The client, declared last, is destroyed first.
    std::atomic<bool> stopping = false;
    LoopbackServer server;
    CurlClient client{quick};
};

TEST_F(CurlClientTest, AnAnswerIsASuccessWithItsBody) {
    const auto page = get(server.url("/page"));
    EXPECT_EQ(page.outcome, Outcome::success);
    EXPECT_EQ(page.status, 200);
    EXPECT_EQ(page.body, "hello");
    EXPECT_EQ(page.error, "");

    const auto redirected = get(server.url("/to-page"));
    EXPECT_EQ(redirected.outcome, Outcome::success);
    EXPECT_EQ(redirected.body, "hello");
    EXPECT_EQ(client.in_flight(), 0u);
}

// Only the answer counts: a page far over the text cap is a success, and no body is kept.
TEST_F(CurlClientTest, AStatusOnlyRequestTakesAnAnswerOfAnySizeAndKeepsNoBody) {
    // /huge is a success here but a network failure when its body is asked for as text. The 404
    // shows that the status is still judged when no body is kept.
    const struct {
        const char* path;
        Outcome outcome;
        long status;
    } cases[] = {
        {"/page", Outcome::success, 200},
        {"/huge", Outcome::success, 200},
        {"/to-page", Outcome::success, 200},
        {"/missing", Outcome::http_error, 404},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const auto answer = get(server.url(c.path), BodyKind::none);
        EXPECT_EQ(answer.outcome, c.outcome);
        EXPECT_EQ(answer.status, c.status);
        EXPECT_EQ(answer.body, "");
        // The error text is empty exactly when the outcome is a success, so the 404 must carry
        // one.
        EXPECT_EQ(answer.error.empty(), c.outcome == Outcome::success) << answer.error;
    }
    EXPECT_TRUE(get("http://127.0.0.1:" + std::to_string(test_support::unused_port()) + "/", BodyKind::none).network_failed());
}

TEST_F(CurlClientTest, AnErrorStatusIsAnAnswerWithItsStatusLineBodyAndStatus) {
    const auto missing = get(server.url("/missing"));
    EXPECT_EQ(missing.outcome, Outcome::http_error);
    // The server did answer, so callers can tell an error status, with its body, from a connection
    // that failed.
    EXPECT_FALSE(missing.network_failed());
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.body, "no such page");
    EXPECT_EQ(missing.error, "HTTP/1.1 404 Not Found");

    const auto broken = get(server.url("/broken"));
    EXPECT_EQ(broken.outcome, Outcome::http_error);
    EXPECT_EQ(broken.body, "Internal Server Error");
    EXPECT_EQ(broken.error, "HTTP/1.1 500 Internal Server Error");
}

TEST_F(CurlClientTest, WhatNeverGetsAnAnswerIsANetworkFailureWithCurlsText) {
    // Lives until the end of the test, so its port stays open while the cases run.
    test_support::SilentPort silent;
    const struct {
        std::string url;
        const char* why;
    } cases[] = {
        {"http://127.0.0.1:" + std::to_string(test_support::unused_port()) + "/", "refused"},
        {"http://127.0.0.1:" + std::to_string(silent.port()) + "/", "accepts and never answers"},
        {server.url("/trickle"), "a slow trickle"},
        {server.url("/huge"), "a body over the cap"},
        {server.url("/to-file"), "a redirect to file://"},
        {server.url("/to-ftp"), "a redirect to ftp://"},
        {server.url("/loop"), "more than five redirects"},
        {"file:///etc/hostname", "a file:// address"},
        {"ftp://127.0.0.1/", "an ftp:// address"},
        {"not an address", "no address at all"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const auto failed = get(c.url);
        EXPECT_EQ(failed.outcome, Outcome::network_failure);
        // Only the presence of a text is checked, since its wording comes from libcurl and differs
        // by cause.
        EXPECT_NE(failed.error, "");
        // The trickle has delivered some bytes by the time it is cut off; a failed request must
        // not hand out that partial body.
        EXPECT_EQ(failed.body, "");
    }
}

TEST_F(CurlClientTest, APictureIsDecodedAndAnythingElseIsNoPicture) {
    const auto picture = get(server.url("/picture"), BodyKind::image);
    EXPECT_EQ(picture.outcome, Outcome::success);
    ASSERT_TRUE(picture.picture);
    EXPECT_EQ(picture.picture->width, 256);
    // One element per pixel and not per byte: 256 x 256 = 65536.
    EXPECT_EQ(picture.picture->rgba.size(), 256u * 256u);

    // All three arrive with status 200, so the outcome stays a success; the missing picture and
    // the error text tell that decoding was refused or failed.
    for (const char* path : {"/garbage", "/page", "/wide"}) {
        SCOPED_TRACE(path);
        const auto garbage = get(server.url(path), BodyKind::image);
        EXPECT_EQ(garbage.outcome, Outcome::success) << "an answer, though not a picture";
        EXPECT_FALSE(garbage.picture);
        EXPECT_NE(garbage.error, "");
    }
}

TEST(ScriptedClient, AnswersFromItsTableAndHoldsWhenAsked) {
    platform::http::ScriptedClient client;
    client.answer("http://127.0.0.1:9/a", "fine");
    client.answer("http://127.0.0.1:9/b", "gone", 410);
    // Read without a poll: a text answer is there as soon as get returns, unless the client is
    // holding.
    EXPECT_EQ(client.get("http://127.0.0.1:9/a", BodyKind::text)->response().body, "fine");
    EXPECT_EQ(client.get("http://127.0.0.1:9/b", BodyKind::text)->response().outcome, Outcome::http_error);
    // An address that is not in the table acts as a server that can't be reached.
    EXPECT_TRUE(client.get("http://127.0.0.1:9/c", BodyKind::text)->response().network_failed());

    client.hold(true);
    const auto held = client.get("http://127.0.0.1:9/a", BodyKind::text);
    client.poll();
    EXPECT_FALSE(held->done());
    // Letting go of the hold is followed by a poll, and that poll is where the test expects the
    // held request to be finished.
    client.hold(false);
    client.poll();
    EXPECT_TRUE(held->response().succeeded());
    // Counts every get, including the unknown address and the held one: a, b, c and a again.
    EXPECT_EQ(client.requested.size(), 4u);
}

}  // namespace
