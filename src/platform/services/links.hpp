#pragma once

#include <memory>
#include <string_view>

#include "platform/services/link_opener.hpp"

namespace platform::engine {
class Engine;
}

namespace platform::services {

/// The engine's way out to the system's browser: every link the game opens goes through
/// `open`. One per engine (`Links::of(engine)`); it starts on a scripted opener that opens
/// nothing, and the app hands it the desktop's when it runs in a window.
class Links {
public:
    Links();

    static Links& of(engine::Engine& engine);

    void use_opener(std::unique_ptr<LinkOpener> opener) { opener_ = std::move(opener); }

    void open(std::string_view address) { opener_->open(address); }
    /// Lets this one file address be opened (see LinkOpener::allow_file).
    void allow_file(std::string address) { opener_->allow_file(std::move(address)); }

private:
    std::unique_ptr<LinkOpener> opener_;
};

}  // namespace platform::services
