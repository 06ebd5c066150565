/*
 * Tunes the filters and envelopes that sounds run sample by sample, mixes signals, and converts
 * floats to 16-bit samples. A one-shot signal ends in `finish`, which measures its peak and
 * derives the scale from it; a stereo loop goes through `quantize_loop`, whose offsets and scale
 * come from the caller. Both paths meet in `to_sample`. Running state lives in the objects a sound
 * creates, so separate sounds share none.
 */
#include "art/synth.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace art::synth {
namespace {

constexpr double two_pi = 2.0 * std::numbers::pi;

/// A DC blocker: a first-order high-pass around 4 Hz.
class DcBlocker {
public:
    float process(float x) {
        const float y = x - x1_ + 0.9995f * y1_;
        x1_ = x;
        y1_ = y;
        return y;
    }

private:
    float x1_ = 0.0f;
    float y1_ = 0.0f;
};

float peak_of(const Signal& signal) {
    float peak = 0.0f;
    for (float x : signal) peak = std::max(peak, std::abs(x));
    return peak;
}

std::int16_t to_sample(float x) {
    // Clamping first keeps the cast in range; full scale is 32767 on both sides, so -32768 is not
    // produced.
    const float scaled = std::clamp(x, -1.0f, 1.0f) * 32767.0f;
    // The cast drops the fraction toward zero, so the half is added away from zero: -2.6 becomes
    // -3.1, then -3.
    return static_cast<std::int16_t>(scaled >= 0.0f ? scaled + 0.5f : scaled - 0.5f);  // to the nearest
}

std::vector<std::int16_t> quantize(const Signal& signal, float scale) {
    std::vector<std::int16_t> samples(signal.size());
    std::transform(signal.begin(), signal.end(), samples.begin(), [scale](float x) { return to_sample(x * scale); });
    return samples;
}

/// Half a raised cosine, 0 at `i` = 0 rising to 1 at `length`.
float fade(std::size_t i, std::size_t length) {
    return 0.5f - 0.5f * static_cast<float>(std::cos(std::numbers::pi * static_cast<double>(i) / static_cast<double>(length)));
}

}  // namespace

double note_hz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

// Takes one step of the same sequence as `next`, so adding or reordering calls changes what later
// draws give.
float Noise::uniform(float low, float high) { return low + (high - low) * 0.5f * (next() + 1.0f); }

// Coefficients from Robert Bristow-Johnson's audio filter cookbook.
void Filter::lowpass(double hz, double q) {
    const double w = two_pi * hz / rate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double c = std::cos(w);
    set((1.0 - c) / 2.0, 1.0 - c, (1.0 - c) / 2.0, 1.0 + alpha, -2.0 * c, 1.0 - alpha);
}

void Filter::highpass(double hz, double q) {
    const double w = two_pi * hz / rate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double c = std::cos(w);
    set((1.0 + c) / 2.0, -(1.0 + c), (1.0 + c) / 2.0, 1.0 + alpha, -2.0 * c, 1.0 - alpha);
}

void Filter::bandpass(double hz, double q) {
    const double w = two_pi * hz / rate;
    const double alpha = std::sin(w) / (2.0 * q);
    set(alpha, 0.0, -alpha, 1.0 + alpha, -2.0 * std::cos(w), 1.0 - alpha);
}

// Dividing by `a0` lets `process` skip that term. The past samples are left alone, so retuning
// mid-sound carries on without a restart.
void Filter::set(double b0, double b1, double b2, double a0, double a1, double a2) {
    b0_ = static_cast<float>(b0 / a0);
    b1_ = static_cast<float>(b1 / a0);
    b2_ = static_cast<float>(b2 / a0);
    a1_ = static_cast<float>(a1 / a0);
    a2_ = static_cast<float>(a2 / a0);
}

// An attack of 0.001 s rises in steps of 1/48; an attack of 0 reaches full level on the first
// `next`.
Envelope::Envelope(double attack, double decay)
    : rise_step_(attack > 0.0 ? dt / attack : 1.0), fall_(std::exp(-dt / decay)) {}

void add_scaled(float* __restrict to, const float* __restrict from, std::size_t count, float gain) {
    // In blocks of a fixed size, which the compiler turns into vector instructions.
    constexpr std::size_t block = 8;
    std::size_t i = 0;
    for (; i + block <= count; i += block) {
        for (std::size_t k = 0; k < block; ++k) to[i + k] += from[i + k] * gain;
    }
    // The remainder: for a count of 19 the blocks cover 0 to 15 and this adds 16 to 18.
    for (; i < count; ++i) to[i] += from[i] * gain;
}

void mix_into(Signal& target, const Signal& source, std::size_t at, float gain) {
    // Growing may move the storage, so `data()` is read only afterwards.
    if (target.size() < at + source.size()) target.resize(at + source.size(), 0.0f);
    add_scaled(target.data() + at, source.data(), source.size(), gain);
}

platform::audio::Clip finish(std::string name, Signal signal, float peak) {
    // The offset goes before the fades, so the faded ends stay at zero; the peak is measured last,
    // as both steps change it.
    DcBlocker dc;
    for (float& x : signal) x = dc.process(x);
    const std::size_t fade_in = std::min(signal.size(), frames(0.001));
    const std::size_t fade_out = std::min(signal.size(), frames(0.008));
    for (std::size_t i = 0; i < fade_in; ++i) signal[i] *= fade(i, fade_in);
    // Runs backwards from the last sample, which is multiplied by 0.
    for (std::size_t i = 0; i < fade_out; ++i) signal[signal.size() - 1 - i] *= fade(i, fade_out);
    const float loudest = peak_of(signal);
    // A silent signal gets scale 0 instead of a division by zero.
    return {.name = std::move(name),
            .sample_rate = rate,
            .channels = 1,
            .samples = quantize(signal, loudest > 0.0f ? peak / loudest : 0.0f)};
}

void quantize_loop(const Signal& left, const Signal& right, const LoopLevel& level, std::int16_t* out) {
    // `right` must be at least as long as `left`, and `out` must hold twice `left.size()` samples.
    for (std::size_t i = 0; i < left.size(); ++i) {
        out[2 * i] = to_sample((left[i] - level.left_mean) * level.scale);
        out[2 * i + 1] = to_sample((right[i] - level.right_mean) * level.scale);
    }
}

}  // namespace art::synth
