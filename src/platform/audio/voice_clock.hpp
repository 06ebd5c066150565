#pragma once

#include "platform/audio/backend.hpp"

namespace platform::audio {

/// The pitch a voice really plays at: within 0.1 to 3 (a lower pitch would stretch a clip
/// without bound), in steps of 0.001 (inaudible, and it keeps the number of resampled copies
/// of a clip small). Anything not a number plays at 1.
float playable_pitch(float pitch);

/// Where a voice is in its clip as real time passes: it moves by the elapsed time times the
/// pitch while playing, stands still while paused, and wraps round when looping.
class VoiceClock {
public:
    VoiceClock(double clip_duration, const VoiceStart& how, double now);

    /// Clip seconds: within the clip for a loop, at most its end otherwise.
    double position(double now) const;
    /// A voice that does not loop ends when its whole clip has been played.
    bool ended(double now) const;
    bool paused() const { return paused_; }

    void pause(double now);
    void resume(double now);
    void set_pitch(float pitch, double now);

private:
    double travelled(double now) const;

    double duration_;
    bool loop_;
    double pitch_;
    double base_;   ///< clip seconds travelled up to `since_`
    double since_;  ///< real time of the last change
    bool paused_ = false;
};

}  // namespace platform::audio
