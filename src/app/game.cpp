#include "app/game.hpp"

#include <algorithm>
#include <chrono>
#include <random>
#include <stdexcept>
#include <thread>

#include "app/build_settings.hpp"
#include "app/games_services.hpp"
#include "app/window_memory.hpp"
#include "art/app_icon.hpp"
#include "platform/audio/audio.hpp"
#include "platform/audio/backend.hpp"
#include "platform/http/http.hpp"
#include "platform/input/sdl_events.hpp"
#include "platform/log/library_messages.hpp"
#include "platform/engine/screen.hpp"
#include "platform/render/renderer.hpp"
#include "platform/services/desktop_ads.hpp"
#include "platform/services/desktop_consent.hpp"
#include "platform/services/links.hpp"
#include "platform/services/service_file.hpp"
#include "platform/store/sqlite_backend.hpp"
#include "screens/ad_overlays.hpp"
#include "screens/screens.hpp"

#ifdef __EMSCRIPTEN__
#include "platform/web/animation_frame.hpp"
#include "platform/web/fetch_client.hpp"
#include "platform/web/page_link_opener.hpp"
#else
#include "platform/http/curl_client.hpp"
#endif

namespace app {

namespace {
std::uint32_t pick_seed(const Options& options) { return options.seed ? *options.seed : std::random_device{}(); }

/// A frame longer than this (a stall, a dragged window) counts as this long.
constexpr double longest_frame_seconds = 0.1;

#ifndef __EMSCRIPTEN__
/// The dev build's loopback server, when asked for (`./play` does): a game that was not asked
/// (tests, CI, a window a test opens) starts none, so no two runs race for its port.
std::unique_ptr<DevServer> start_dev_server(const Options& options) {
#ifdef PARADOR_DEV_SERVER_PROGRAM
    if (!build_settings::starts_dev_server || !options.dev_server) return nullptr;
    return DevServer::start_if_needed(PARADOR_DEV_SERVER_PROGRAM,
                                      loopback_ports({build_settings::connection_test_address, build_settings::product_list_address,
                                                      build_settings::maker_site, build_settings::store_web,
                                                      build_settings::social_host, build_settings::microblog_host}));
#else
    (void)options;
    return nullptr;
#endif
}
#endif

/// The page differs from the desktop in a few backends; these pick them.
#ifdef __EMSCRIPTEN__
constexpr bool on_the_page = true;
#else
constexpr bool on_the_page = false;
#endif

/// Links open in the system's browser from a window, in a new browsing context from the page;
/// a headless run only records them.
std::unique_ptr<platform::services::LinkOpener> link_opener(const Options& options) {
    std::string store_web(build_settings::store_web);
    if (options.headless) return std::make_unique<platform::services::ScriptedLinkOpener>(std::move(store_web));
#ifdef __EMSCRIPTEN__
    return std::make_unique<platform::services::PageLinkOpener>(std::move(store_web));
#else
    return std::make_unique<platform::services::DesktopLinkOpener>(std::move(store_web));
#endif
}

/// HTTP through libcurl on the desktop, through the browser's fetch in the page.
std::unique_ptr<platform::http::Client> http_client() {
#ifdef __EMSCRIPTEN__
    return std::make_unique<platform::http::FetchClient>();
#else
    return std::make_unique<platform::http::CurlClient>();
#endif
}

/// The window's icon: the launcher's picture at the size window managers show best.
constexpr int window_icon_size = 64;

/// A window opens as the command line says, or else as it was left; headless there is none.
platform::render::DisplayMode display_mode(const Options& options, const std::optional<WindowMemory>& memory) {
    using platform::render::DisplayMode;
    if (options.headless) return DisplayMode::offscreen;
    if (options.fullscreen) return DisplayMode::fullscreen;
    if (options.windowed) return DisplayMode::windowed;
    return memory && memory->fullscreen ? DisplayMode::fullscreen : DisplayMode::windowed;
}
}  // namespace

Game::Game(const Options& options, const RunFolders& folders)
    : log_move_(settle_log(folders)),
      log_({.to_stderr = true, .file = log_file(folders), .verbose = options.verbose}),
      // In the page the data folder is kept in IndexedDB (page/pre.js): under Asyncify a file's
      // fsync copies the folder there before it returns, so each save is in IndexedDB once its
      // commit (synchronous=FULL) is.
      store_(std::make_unique<platform::store::SqliteBackend>(folders.data / platform::store::SqliteBackend::file_name)),
      engine_(std::make_unique<platform::engine::Engine>(store_, pick_seed(options))),
      real_time_(!options.headless) {
    platform::log::route_library_messages(options.verbose);
    if (log_move_.failed) platform::log::warning("{}", log_move_.note);
    else if (!log_move_.note.empty()) platform::log::info("{}", log_move_.note);
    if (store_.access() == platform::store::Access::none) {
        throw SaveUnavailable("cannot use the save in " + folders.data.string() + " (the error above says why)");
    }
    // Nobody looks at a headless autoplay: it runs without drawing, as fast as it can.
    if (!(options.headless && options.autoplay)) {
        std::optional<WindowMemory> memory;
        // The page's canvas fills the tab: it has no place of its own to remember.
        if (!options.headless && !on_the_page) {
            window_memory_file_ = window_memory_file(folders.config);
            memory = read_window_memory(window_memory_file_);
        }
        platform::render::WindowStart start;
        if (memory) start.place = memory->place;
        if (!options.headless) start.icon = art::app_icon(window_icon_size);
        if (options.landscape) start.orientation = platform::engine::Orientation::landscape;
        // The page's fonts are packed with it: there is no lookup to spare.
        if (!on_the_page) start.font_memory = folders.cache / "fonts";
        try {
            renderer_ = std::make_unique<platform::render::Renderer>(display_mode(options, memory), start);
        } catch (const std::runtime_error& e) {
            if (!options.headless) throw;
            platform::log::warning("Running without drawing (screenshots are unavailable): {}", e.what());
        }
    }
    // The first screen is laid out for the window's shape (headless: as the options say).
    engine_->set_orientation(renderer_ ? renderer_->orientation()
                                       : options.landscape ? platform::engine::Orientation::landscape : platform::engine::Orientation::portrait);
    if (renderer_) {
        // Headless, only the frames whose pixels are asked for (screenshots) are drawn.
        if (options.headless) renderer_->set_drawing(platform::render::Drawing::when_asked);
        events_ = std::make_unique<platform::input::SdlEvents>(*renderer_, folders.config / "gamecontrollerdb.txt");
        engine_->add_system(*events_);
    }
    platform::services::Links::of(*engine_).use_opener(link_opener(options));
    // The outside services keep their own state beside the save, never in it.
    auto& service_file = platform::services::ServiceFile::of(*engine_);
    service_file.open(folders.data / platform::services::ServiceFile::file_name);
    // Ads and consent are the desktop's own, drawn by the game, headless or not.
    platform::services::Ads::of(*engine_).use(
        std::make_unique<platform::services::DesktopAdsSdk>(*engine_, service_file, screens::make_ad_stage(*engine_)));
    platform::services::Consent::of(*engine_).use(
        std::make_unique<platform::services::DesktopConsentSdk>(*engine_, service_file, screens::make_consent_stage(*engine_)));
    // The page shows no notifications: its reminders are only listed.
    use_desktop_games_services(*engine_, folders.cache, options.headless || on_the_page);
    platform::http::Http::of(*engine_).use_client(http_client());
    if (options.headless) platform::http::Http::of(*engine_).answer_between_frames();
#ifndef __EMSCRIPTEN__
    dev_server_ = start_dev_server(options);
#endif
    engine_->add_system(input_);
    engine_->add_system(interface_);
    if (renderer_) engine_->add_system(*renderer_);

    // Sound in a window, from a device that opens while the first frames are drawn (the log says
    // which driver once it answers); headless runs keep the silent backend the engine starts with.
    if (!options.headless) platform::audio::Audio::of(*engine_).use_backend(platform::audio::open_mixer_in_background());
    platform::log::info("PARADOR {} starts: data folder {}, video {}, audio {}, renderer {}", PARADOR_VERSION,
                        std::filesystem::absolute(folders.data).string(), renderer_ ? renderer_->video_driver() : "none",
                        options.headless ? "none (silent)" : "opening", renderer_ ? renderer_->renderer_name() : "none");
    screens::register_all(*engine_);
    if (const char* first = screens::first_screen(*engine_)) {
        engine_->load_screen(first);
        engine_->apply_pending_loads();
        note_screen();
    }
    last_frame_ = Clock::now();
}

Game::~Game() {
    if (renderer_ && !window_memory_file_.empty()) {
        write_window_memory(window_memory_file_, {renderer_->windowed_place(), renderer_->fullscreen()});
    }
    engine_.reset();  // screens end before the store's closing save
    store_.save();
    platform::log::info("PARADOR closes after {} frames", frames_);
}

void Game::note_screen() {
    const platform::engine::Screen* screen = engine_->screen();
    if (screen == shown_ || !screen) return;
    shown_ = screen;
    platform::log::debug("Screen \"{}\" loaded", screen->name());
}

bool Game::step() {
    const Clock::time_point started = Clock::now();
    run_frame(started);
#ifdef __EMSCRIPTEN__
    // The page hands the browser its turn until the next animation frame, which paces it; frames
    // at a fixed step (headless) run as fast as they can, the browser having a turn now and then.
    if (real_time_) {
        platform::web::wait_for_animation_frame();
    } else if (started - last_turn_ >= Clock::duration(std::chrono::milliseconds(16))) {
        platform::web::let_the_browser_run();
        last_turn_ = Clock::now();
    }
#else
    // With vsync presenting waits for the display; without it, sleep to the frame rate.
    if (real_time_ && !renderer_->vsync()) {
        std::this_thread::sleep_until(started + std::chrono::duration_cast<Clock::duration>(Seconds(headless_frame_seconds)));
    }
#endif
    return !engine_->quit_requested();
}

bool Game::present_frame() {
    if (renderer_) renderer_->draw_next_frame();
    run_frame(Clock::now());
    return renderer_ != nullptr;
}

void Game::run_frame(Clock::time_point started) {
    ++frames_;
    if (!real_time_) {
        // Answers from outside come between frames, however long they take: a seed replays.
        // The first frame does not wait for what the start asked (it is seen from the second).
        if (frames_ > 1) platform::http::Http::of(*engine_).finish_in_flight();
        engine_->frame(headless_frame_seconds);
    } else {
        const double elapsed = Seconds(started - last_frame_).count();
        last_frame_ = started;
        engine_->frame(std::min(elapsed, longest_frame_seconds));
    }
    note_screen();
}

void Game::run() {
    while (step()) {
    }
}

}  // namespace app
