/*
 * Decides which texts and buttons are shown, from one saved setting or one HTTP request.
 * `on_start` takes the shortcut or starts the routine; `TryAgain` marks the button busy and goes
 * through `on_start` again, and both ways end in `trying(false)`, which releases it.
 */
#include "services/check_internet.hpp"

#include "app/build_settings.hpp"
#include "framework/show_object.hpp"
#include "platform/engine/engine.hpp"
#include "platform/http/http.hpp"
#include "platform/store/store.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text_label.hpp"
#include "state/keys.hpp"

using game_core::show;

CheckInternet::CheckInternet() : test_address(build_settings::connection_test_address) {}

void CheckInternet::on_start() {
    if (engine().store().get_int(state::keys::ads) == 1) {
        trying(false);
        show(loadingText, false);
        show(playButton, true);
        show(NewGame, true);
        return;
    }
    start_routine(CheckInternetConnection());
}

void CheckInternet::TryAgain() {
    trying(true);
    on_start();
}

void CheckInternet::trying(bool running) {
    if (auto* button = tryAgainButton ? tryAgainButton->get<platform::ui::Button>() : nullptr) button->interactable = !running;
    if (!tryAgainCaption) return;
    // Saved only once, so a repeated call cannot store `checking_caption` as the original. Before
    // the first retry nothing is saved, and `trying(false)` leaves the text alone.
    if (running && try_again_caption_.empty()) try_again_caption_ = tryAgainCaption->text;
    if (!try_again_caption_.empty()) tryAgainCaption->text = running ? checking_caption : try_again_caption_;
}

void CheckInternet::Play(int sceneID) { engine().load_screen(sceneID); }

platform::engine::Routine CheckInternet::CheckInternetConnection() {
    const auto request = platform::http::Http::of(engine()).get_status(test_address);
    co_await request;
    trying(false);
    show(loadingText, false);
    // Success means an empty error string; nothing else in the response is read here.
    if (request->response().error.empty()) {
        show(playButton, true);
        show(NewGame, true);
        show(connectionErrorText, false);
        show(tryAgainButton, false);
    } else {
        show(connectionErrorText, true);
        show(tryAgainButton, true);
    }
}
