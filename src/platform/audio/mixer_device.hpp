#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/audio/backend.hpp"

namespace platform::audio {

/// What opening the audio device came to: the mixer backend and SDL's driver, or no backend
/// and the warning to give.
struct OpenedDevice {
    std::unique_ptr<Backend> backend;
    std::string problem;
    std::string driver;
};

/// Loads SDL2_mixer from that file (`mixer_library_file` in the game), starts SDL's audio and
/// opens the device for the mixer; a library that is missing, or lacks a function, is a problem
/// as a missing device is. It logs nothing, so it may run on a thread of its own; only one
/// opening may run at a time.
OpenedDevice open_mixer_device(const std::string& library_file);

/// The opened mixer, or the silent backend after the warning; logs the outcome (call it on the
/// game's thread).
std::unique_ptr<Backend> take_opened_device(OpenedDevice opened);

/// `open_mixer_in_background` with the opening given (`open_mixer_device` of
/// `mixer_library_file` there; a stand-in in the tests, which decide when the device answers).
std::unique_ptr<Backend> open_device_in_background(std::function<OpenedDevice()> open);

}  // namespace platform::audio
