/*
 * Plugs the desktop implementations of games, reviews, sharing and reminders into the engine's
 * service slots, then adds a system that delivers due reminders. The games platform, the reviews
 * and the reminders share one service file, and the games platform and the reminders also take the
 * same wall clock. The game's own screens supply what the player sees of the games service, rating
 * dialog and share panel.
 */
#include "app/games_services.hpp"

#include "platform/engine/engine.hpp"
#include "platform/engine/system.hpp"
#include "platform/services/games_desktop.hpp"
#include "platform/services/notify_desktop.hpp"
#include "platform/services/review_desktop.hpp"
#include "platform/services/service_file.hpp"
#include "platform/services/share.hpp"
#include "screens/service_overlays.hpp"
#include "services/gpgs_ids.hpp"

namespace app {
namespace {

namespace sdk = platform::services;

/// What the desktop's games service knows of this game, as a games console would.
sdk::GamesCatalogue catalogue() {
    return {.leaderboard_id = std::string(GPGSIds::leaderboard_leaderboard__saved_goals),
            .leaderboard_title = "Saved goals",
            .achievements = {{std::string(GPGSIds::achievement_achievement), "Full season",
                              "Play all thirteen rounds of a season and lift the trophy."}}};
}

/// Each frame, the reminders that have fallen due (a look at one time unless one has).
class DueReminders final : public platform::engine::System {
public:
    // The reminder service is looked up on each call, so whichever one is in use at that moment
    // gets the current time.
    void on_input(platform::engine::Engine& engine) override {
        sdk::Reminders::of(engine).get().deliver_due(sdk::WallClock::of(engine).now());
    }
};

}  // namespace

void use_desktop_games_services(platform::engine::Engine& engine, const std::filesystem::path& cache_folder, bool headless) {
    auto& file = sdk::ServiceFile::of(engine);
    auto& clock = sdk::WallClock::of(engine);
    sdk::GamesServices::of(engine).use(
        std::make_unique<sdk::DesktopGamesPlatform>(file, clock, catalogue(), screens::make_games_screens(engine)));
    sdk::Reviews::of(engine).use(std::make_unique<sdk::DesktopReviewService>(file, screens::make_rating_dialog(engine)));
    sdk::Sharing::of(engine).use(std::make_unique<sdk::DesktopShareSheet>(screens::make_share_panel(engine)));
    sdk::CacheFolder::of(engine).path = cache_folder;
    // Recording is the default, replaced below only in a desktop build that is not headless; the
    // choice must be settled before the notifier is moved into the reminder service.
    std::unique_ptr<sdk::Notifier> notifier = std::make_unique<sdk::RecordingNotifier>();
#ifdef __EMSCRIPTEN__
    (void)headless;  // the page raises none
#else
    if (!headless) notifier = std::make_unique<sdk::FreedesktopNotifier>("PARADOR", "parador");
#endif
    sdk::Reminders::of(engine).use(std::make_unique<sdk::DesktopNotificationService>(file, clock.now(), std::move(notifier)));
    engine.add_system(engine.service<DueReminders>());
}

}  // namespace app
