// The longest frame of the "promo" page, drawn offscreen, from its load until its pictures are
// in, next to the same page whose list names no pictures, in the same run:
//   BM_PromoLongestFrame/4 vs BM_PromoLongestFrame/0: four pictures of 2048 a side (the largest
//   taken) served from loopback ("longest_frame_ms": aim, within a frame's budget, 16.7 ms; the
//   pictures are decoded beside the frames, so what is left is their upload when first drawn;
//   "settled_frame_ms", the longest frame once all is in, is the page's own drawing).
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "offscreen_game.hpp"
#include "png.hpp"
#include "promo/shop_controller.hpp"
#include "screens/promo_screen.hpp"

namespace {

using namespace std::chrono_literals;

/// A 2048-pixel square of soft gradients: decodes at the full cost of its size.
std::string large_picture(int seed) {
    constexpr int side = 2048;
    std::vector<std::uint32_t> rgba(static_cast<std::size_t>(side) * side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const auto r = static_cast<std::uint32_t>((x * 3 + seed * 40) & 0xff);
            const auto g = static_cast<std::uint32_t>((y * 5 + x) & 0xff);
            const auto b = static_cast<std::uint32_t>((x ^ y) & 0xff);
            rgba[static_cast<std::size_t>(y) * side + x] = r << 24 | g << 16 | b << 8 | 0xffu;
        }
    }
    return dev_server::encode_png(side, side, rgba);
}

class PromoServer {
public:
    explicit PromoServer(int pictures) {
        for (int i = 0; i < 4; ++i) pictures_.push_back(large_picture(i));
        server_.Get(R"(/p(\d)\.png)", [this](const httplib::Request& request, httplib::Response& response) {
            response.set_content(pictures_[static_cast<std::size_t>(std::stoi(request.matches[1]))], "image/png");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        for (int i = 0; i < 4; ++i) {
            const std::string picture = i < pictures ? url("/p" + std::to_string(i) + ".png") : "";
            list_ += "Game " + std::to_string(i) + "," + picture + ",1.99,market://details?id=g" + std::to_string(i) + ",Text\n";
        }
        server_.Get("/list", [this](const httplib::Request&, httplib::Response& response) { response.set_content(list_, "text/csv"); });
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(1ms);
    }
    ~PromoServer() {
        server_.stop();
        thread_.join();
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    httplib::Server server_;
    std::vector<std::string> pictures_;
    std::string list_;
    int port_ = 0;
    std::thread thread_;
};

void BM_PromoLongestFrame(benchmark::State& state) {
    PromoServer server(static_cast<int>(state.range(0)));
    const auto game = bench_support::OffscreenGame::open(state, "promo", screens::build_promo);
    if (!game) return;
    auto& engine = game->engine;
    auto& http = game->http();

    double longest = 0.0;
    double settled = 0.0;  // the frames after, with everything in
    for (auto _ : state) {
        engine.load_screen("promo");
        engine.apply_pending_loads();
        engine.find_any("Loja")->get<ShopController>()->url = server.url("/list");
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        // Frames until every request has ended, and a few more, in which the pictures are drawn.
        for (int after = 0; after < 5 && std::chrono::steady_clock::now() < deadline;) {
            const auto start = std::chrono::steady_clock::now();
            engine.frame(1.0 / 60.0);
            const double took = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            longest = std::max(longest, took);
            if (http.client().in_flight() == 0 && ++after > 1) settled = std::max(settled, took);
            std::this_thread::sleep_for(1ms);
        }
    }
    state.counters["longest_frame_ms"] = longest;
    state.counters["settled_frame_ms"] = settled;
}
BENCHMARK(BM_PromoLongestFrame)->Arg(0)->Arg(4)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
