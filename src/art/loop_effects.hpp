#pragma once

#include <array>
#include <cstddef>

#include "art/synth.hpp"

/// The music's two effects, run over the loop a stretch at a time in playing order: each keeps
/// its state from one stretch to the next, so that the loop can be written in pieces.
namespace art::loop_effects {

/// An echo `delay` frames late that bounces from left to right.
class Echo {
public:
    explicit Echo(std::size_t delay) : left_(delay), right_(delay) {}

    /// Takes in a stretch of the echo send; adds what it gives out to `left` and `right`
    /// (the same length), or, warming up, only fills its memory when they are null.
    void run(const synth::Signal& send, synth::Signal* left, synth::Signal* right);

private:
    synth::Signal left_;
    synth::Signal right_;
    std::size_t at_ = 0;
};

/// A small room: four combs shared by both sides, then two all-pass filters per side, the
/// right's a little longer, which spreads the room across the two. It runs at half the sample
/// rate (a reverb's tail is dark anyway) on pairs of frames, and its output is interpolated
/// back up. Stretches start on an even frame and hold an even number of frames.
class Room {
public:
    Room();

    /// Like `Echo::run`, for a stretch of the reverb send.
    void run(const synth::Signal& send, synth::Signal* left, synth::Signal* right);

private:
    /// A feedback comb filter with a damped (low-passed) feedback, as in Freeverb.
    struct Comb {
        synth::Signal memory;
        float damped = 0.0f;
        std::size_t at = 0;
        float process(float x);
    };
    /// Freeverb's all-pass filter.
    struct Allpass {
        synth::Signal memory;
        std::size_t at = 0;
        float process(float x);
    };

    std::array<Comb, 4> combs_;
    std::array<Allpass, 2> left_passes_;
    std::array<Allpass, 2> right_passes_;
    float last_left_ = 0.0f;  ///< the previous pair's output, for the frame between
    float last_right_ = 0.0f;
};

}  // namespace art::loop_effects
