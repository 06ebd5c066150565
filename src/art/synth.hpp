#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "platform/audio/clip.hpp"

/// The small synthesizer the game's sounds are made with: oscillators, noise, filters and the
/// last steps that turn a float signal into a clip. Everything is deterministic: the same
/// sound comes out, sample for sample, on every run.
namespace art::synth {

inline constexpr int rate = 48000;
inline constexpr double dt = 1.0 / rate;

using Signal = std::vector<float>;

/// Frames of `seconds` (not negative) at the synthesizer's rate, to the nearest.
constexpr std::size_t frames(double seconds) { return static_cast<std::size_t>(seconds * rate + 0.5); }

// The functions below run once per sample, so they are defined here, where they can be inlined.

/// sin(2π · phase) for a phase in cycles, from a table.
inline float sine(double phase) {
    constexpr std::size_t size = 4096;
    static const std::array<float, size + 1> table = [] {
        std::array<float, size + 1> t{};
        for (std::size_t i = 0; i <= size; ++i) {
            t[i] = static_cast<float>(std::sin(2.0 * std::numbers::pi * static_cast<double>(i) / size));
        }
        return t;
    }();
    auto whole = static_cast<long long>(phase);  // floor, without a library call
    if (static_cast<double>(whole) > phase) --whole;
    const double x = (phase - static_cast<double>(whole)) * size;
    const auto i = static_cast<std::size_t>(x);
    const auto f = static_cast<float>(x - static_cast<double>(i));
    return table[i] + (table[i + 1] - table[i]) * f;
}

/// The polynomial correction that takes the alias out of a jump in a waveform (PolyBLEP), for
/// a phase `t` (cycles, 0..1) advancing `step` cycles per sample.
inline double blep(double t, double step) {
    if (t < step) {
        t /= step;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - step) {
        t = (t - 1.0) / step;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

/// A band-limited sawtooth at `phase` (cycles, 0..1) advancing `step` cycles per sample.
inline float saw(double phase, double step) { return static_cast<float>(2.0 * phase - 1.0 - blep(phase, step)); }

/// A band-limited square wave, like `saw`.
inline float square(double phase, double step) {
    const double half = phase + 0.5 >= 1.0 ? phase - 0.5 : phase + 0.5;
    return static_cast<float>((phase < 0.5 ? 1.0 : -1.0) + blep(phase, step) - blep(half, step));
}

/// The frequency in hertz of a MIDI note number (69 is A 440).
double note_hz(double midi);

/// White noise in -1..1 from a fixed seed (xorshift).
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1u) {}
    float next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_) / 2147483648.0f - 1.0f;
    }
    /// Uniform in [low, high).
    float uniform(float low, float high);

private:
    std::uint32_t state_;
};

/// A two-pole filter (the usual audio "biquad"), tunable while it runs.
class Filter {
public:
    void lowpass(double hz, double q = 0.707);
    void highpass(double hz, double q = 0.707);
    /// Peak gain 1 at `hz`.
    void bandpass(double hz, double q);
    float process(float x) {
        const float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

private:
    void set(double b0, double b1, double b2, double a0, double a1, double a2);
    float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

/// An envelope stepped once per sample: a linear rise over `attack` seconds, then an
/// exponential fall with time constant `decay` seconds.
class Envelope {
public:
    Envelope(double attack, double decay);
    float next() {
        if (rise_ < 1.0) {
            rise_ = std::min(1.0, rise_ + rise_step_);
            return static_cast<float>(rise_);
        }
        level_ *= fall_;
        return static_cast<float>(level_);
    }

private:
    double rise_step_;
    double fall_;
    double rise_ = 0.0;
    double level_ = 1.0;
};

/// to[i] += from[i] · gain for `count` samples (the two must not overlap).
void add_scaled(float* to, const float* from, std::size_t count, float gain);

/// Adds `source` into `target` from frame `at` on, scaled by `gain`, growing the target as needed.
void mix_into(Signal& target, const Signal& source, std::size_t at, float gain = 1.0f);

/// The last steps of a one-shot sound: the DC offset removed, a short fade at each end (no
/// click), the peak set to `peak` (0..1 of full scale), and 16-bit samples.
platform::audio::Clip finish(std::string name, Signal signal, float peak);

/// A stereo loop's level, set in advance: each side's DC offset (its mean round the loop, which
/// keeps the join seamless) and the scale applied once it is taken out.
struct LoopLevel {
    float left_mean;
    float right_mean;
    float scale;
};

/// Frames of a stereo loop as interleaved 16-bit samples at that level, written from `out` on
/// (two samples a frame); no fades, as the loop's end runs into its start.
void quantize_loop(const Signal& left, const Signal& right, const LoopLevel& level, std::int16_t* out);

}  // namespace art::synth
