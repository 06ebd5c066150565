// The frame cost of the menu while HTTP requests are in flight, next to the same menu with
// none, in the same run:
//   BM_MenuFrame/10 vs BM_MenuFrame/0: ten GETs against a loopback server that trickles their
//   answers for as long as the run lasts (aim: <= 1.1x: polling curl must not cost a frame).
//   BM_CurlPoll/10 vs BM_CurlPoll/0: the poll alone, one curl_multi_perform a call with ten
//   requests in flight, next to the idle poll that does nothing (for the absolute figure).
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "offscreen_game.hpp"
#include "platform/http/curl_client.hpp"
#include "screens/menu_screen.hpp"
#include "state/keys.hpp"

namespace {

using namespace std::chrono_literals;

/// A loopback server whose every answer is a byte each 20 ms, until it stops.
class TrickleServer {
public:
    explicit TrickleServer(int answers) {
        server_.new_task_queue = [answers] { return new httplib::ThreadPool(static_cast<std::size_t>(answers) + 2); };
        server_.Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
            response.set_chunked_content_provider("text/plain", [this](std::size_t, httplib::DataSink& sink) {
                while (!stopping_) {
                    if (!sink.write("x", 1)) return false;
                    std::this_thread::sleep_for(20ms);
                }
                sink.done();
                return true;
            });
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(1ms);  // so that a stop is never lost
    }
    ~TrickleServer() {
        stopping_ = true;
        server_.stop();
        thread_.join();
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/slow"; }

private:
    httplib::Server server_;
    std::atomic<bool> stopping_ = false;
    int port_ = 0;
    std::thread thread_;
};

void BM_MenuFrame(benchmark::State& state) {
    const int in_flight = static_cast<int>(state.range(0));
    TrickleServer server(in_flight);
    const auto game = bench_support::OffscreenGame::open(state, "menu", screens::build_menu, {.connect = 5s, .overall = 3600s});
    if (!game) return;
    game->store.set_int(state::keys::ads, 1);  // the menu's own check stays out of the measure
    auto& http = game->http();
    std::vector<std::shared_ptr<platform::http::Request>> requests;
    for (int i = 0; i < in_flight; ++i) requests.push_back(http.get_text(server.url()));
    for (int i = 0; i < 30; ++i) game->engine.frame(1.0 / 60.0);  // connected, answering, text drawn once

    for (auto _ : state) game->engine.frame(1.0 / 60.0);
    if (http.client().in_flight() != static_cast<std::size_t>(in_flight)) state.SkipWithError("a request ended during the run");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MenuFrame)->Arg(0)->Arg(10)->Unit(benchmark::kMicrosecond);

void BM_CurlPoll(benchmark::State& state) {
    const int in_flight = static_cast<int>(state.range(0));
    TrickleServer server(in_flight);
    platform::http::CurlClient client(platform::http::Timeouts{.connect = 5s, .overall = 3600s});
    std::vector<std::shared_ptr<platform::http::Request>> requests;
    for (int i = 0; i < in_flight; ++i) requests.push_back(client.get(server.url(), platform::http::BodyKind::text));
    for (int i = 0; i < 30; ++i) {
        client.poll();
        std::this_thread::sleep_for(1ms);
    }
    for (auto _ : state) client.poll();
    if (client.in_flight() != static_cast<std::size_t>(in_flight)) state.SkipWithError("a request ended during the run");
}
BENCHMARK(BM_CurlPoll)->Arg(0)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace
