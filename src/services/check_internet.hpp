#pragma once

#include <string>

#include "platform/engine/behaviour.hpp"

namespace platform::engine {
class Object;
}
namespace platform::ui {
class TextLabel;
}

/// Lets the player in only once a test request has succeeded: the play and new-game buttons
/// appear after an answer without error; a failure shows an error text and Try again. The
/// saved "ads" set to 1 skips the test. The client's timeouts end a request that would never
/// complete, so the screen never stays on the loading text.
class CheckInternet final : public platform::engine::Behaviour {
public:
    platform::engine::Object* loadingText = nullptr;
    platform::engine::Object* connectionErrorText = nullptr;
    platform::engine::Object* tryAgainButton = nullptr;
    platform::engine::Object* playButton = nullptr;
    platform::engine::Object* NewGame = nullptr;
    /// Try again's caption: it reads `checking_caption`, and the button refuses presses, while
    /// the test it started runs.
    platform::ui::TextLabel* tryAgainCaption = nullptr;
    std::string test_address;  ///< the page asked for; the build's setting unless the screen gives one

    CheckInternet();

    void on_start() override;
    /// Runs the test again; the error text and the button stay until its result is in.
    void TryAgain();

    static constexpr const char* checking_caption = "Checking the connection\u2026";
    /// Loads the screen of that build index.
    void Play(int sceneID);

private:
    platform::engine::Routine CheckInternetConnection();
    /// Try again while its test runs (its caption and whether it takes presses).
    void trying(bool running);

    std::string try_again_caption_;
};
