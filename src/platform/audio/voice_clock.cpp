/*
 * Works out a voice's place from a stored base and the time since the last change, so nothing has
 * to be updated each frame.
 */
#include "platform/audio/voice_clock.hpp"

#include <algorithm>
#include <cmath>

namespace platform::audio {

float playable_pitch(float pitch) {
    if (std::isnan(pitch)) return 1.0f;
    // Clamped before rounding: 1.2344 becomes 1.234, and 0.05 becomes 0.1.
    return std::round(std::clamp(pitch, 0.1f, 3.0f) * 1000.0f) / 1000.0f;
}

VoiceClock::VoiceClock(double clip_duration, const VoiceStart& how, double now)
    : duration_(clip_duration), loop_(how.loop), pitch_(playable_pitch(how.pitch)), base_(0.0), since_(now) {}

double VoiceClock::travelled(double now) const { return paused_ ? base_ : base_ + (now - since_) * pitch_; }

double VoiceClock::position(double now) const {
    const double t = travelled(now);
    if (!loop_) return std::min(t, duration_);
    // A clip of no length stays at 0, as `fmod` by zero would give NaN.
    return duration_ > 0.0 ? std::fmod(t, duration_) : 0.0;
}

bool VoiceClock::ended(double now) const { return !loop_ && travelled(now) >= duration_; }

void VoiceClock::pause(double now) {
    if (paused_) return;
    base_ = travelled(now);
    since_ = now;
    paused_ = true;
}

void VoiceClock::resume(double now) {
    if (!paused_) return;
    since_ = now;
    paused_ = false;
}

void VoiceClock::set_pitch(float pitch, double now) {
    // The distance so far is stored at the old pitch first: 2 s at pitch 1, then 1 s at pitch 2,
    // makes 4 clip seconds, not 6.
    base_ = travelled(now);
    since_ = now;
    pitch_ = playable_pitch(pitch);
}

}  // namespace platform::audio
