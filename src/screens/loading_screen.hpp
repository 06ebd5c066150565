#pragma once

namespace platform::engine {
class Screen;
}

namespace screens {

/// "loading": the screen shown between two screens while the second one loads — black, with
/// the "Loading ..." label and a progress bar under it.
void build_loading(platform::engine::Screen& screen);

}  // namespace screens
