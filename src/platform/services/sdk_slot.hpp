#pragma once

#include <memory>

#include "platform/engine/engine.hpp"

namespace platform::services {

/// Where the engine keeps one outside SDK (an engine service): it starts on the scripted twin,
/// which reaches nothing, and the app hands it the desktop's implementation.
template <typename Sdk, typename Twin>
class SdkSlot {
public:
    static SdkSlot& of(engine::Engine& engine) { return engine.service<SdkSlot>(); }

    Sdk& get() {
        if (!sdk_) sdk_ = std::make_unique<Twin>();
        return *sdk_;
    }
    void use(std::unique_ptr<Sdk> sdk) { sdk_ = std::move(sdk); }

private:
    std::unique_ptr<Sdk> sdk_;
};

}  // namespace platform::services
