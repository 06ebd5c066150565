#include "art/sound_effects.hpp"

#include <cmath>
#include <iterator>

#include "art/synth.hpp"

namespace art::effects {

using platform::audio::Clip;
using namespace art::synth;

Clip save_kick(std::stop_token) {
    Signal out(length::save);
    Noise noise(0x5a7e);
    Filter slap;
    slap.bandpass(1900.0, 0.8);
    Envelope body(0.001, 0.11);
    Envelope slap_level(0.0005, 0.012);
    Envelope pop(0.0005, 0.025);
    double body_phase = 0.0;
    double pop_phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) * dt;
        // The thump: a sine falling quickly from about 190 Hz to 55 Hz.
        body_phase += (55.0 + 135.0 * std::exp(-t / 0.03)) * dt;
        pop_phase += 330.0 * dt;
        const float x = sine(body_phase) * body.next() + 0.7f * slap.process(noise.next()) * slap_level.next() +
                        0.25f * sine(pop_phase) * pop.next();
        out[i] = std::tanh(1.6f * x);  // a little saturation for punch
    }
    return finish("save", std::move(out), 0.9f);
}

namespace {

/// The ball entering the net: a falling hiss that rustles, over a soft thud.
Signal net_swish() {
    Signal out(frames(0.7));
    Noise noise(0x9e7);
    Filter band;
    Filter air;
    air.highpass(700.0);
    Envelope level(0.025, 0.17);
    Envelope thud(0.002, 0.06);
    double thud_phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) * dt;
        if (i % 32 == 0) band.bandpass(1400.0 + 3200.0 * std::exp(-t / 0.12), 1.1);
        const double rustle = 0.75 + 0.25 * sine(27.0 * t);
        thud_phase += 95.0 * dt;
        out[i] = static_cast<float>(band.process(air.process(noise.next())) * level.next() * rustle) +
                 0.35f * sine(thud_phase) * thud.next();
    }
    return out;
}

/// A stadium's "aah": many voices at scattered pitches through the formants of an open vowel,
/// with breathy noise, swelling and fading.
Signal crowd_roar() {
    constexpr double length = 2.9;
    constexpr int voices = 24;
    constexpr std::size_t block = 64;  // the vibrato moves slowly: its pitch is updated once a block
    Noise random(0xc40d);
    Signal voiced(frames(length));
    for (int v = 0; v < voices; ++v) {
        const double hz = random.uniform(150.0f, 390.0f);
        const double wobble_hz = random.uniform(3.0f, 6.5f);
        const double wobble_phase = random.uniform(0.0f, 1.0f);
        const std::size_t start = frames(random.uniform(0.0f, 0.35f));
        const float loudness = random.uniform(0.4f, 1.0f);
        double phase = random.uniform(0.0f, 1.0f);
        double step = 0.0;
        for (std::size_t i = start; i < voiced.size(); ++i) {
            if ((i - start) % block == 0) {
                const double t = static_cast<double>(i - start) * dt;
                step = hz * (1.0 + 0.015 * sine(wobble_phase + wobble_hz * t) + 0.05 * t / length) * dt;
            }
            phase += step;
            if (phase >= 1.0) phase -= 1.0;
            voiced[i] += loudness * saw(phase, step);
        }
    }
    Filter formant_low;
    Filter formant_high;
    Filter breath;
    Filter muffle;  // heard from across a stadium: little above a few kilohertz
    formant_low.bandpass(650.0, 1.6);
    formant_high.bandpass(1150.0, 2.2);
    breath.bandpass(1800.0, 0.6);
    muffle.lowpass(4000.0);
    Noise noise(0x0a11);
    Signal out(voiced.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) * dt;
        // Swells in over half a second, holds, and dies away over the last second and a half.
        const double swell = std::min(1.0, t / 0.5) * (t < 1.4 ? 1.0 : std::exp(-(t - 1.4) / 0.45));
        const double surge = 1.0 + 0.12 * sine(0.8 * t) + 0.08 * sine(1.9 * t);
        const float v = voiced[i] / voices;
        const float sound = formant_low.process(v) + 0.6f * formant_high.process(v) + 0.2f * breath.process(noise.next());
        out[i] = static_cast<float>(muffle.process(sound) * swell * surge);
    }
    return out;
}

}  // namespace

Clip goal(std::stop_token) {
    Signal out = net_swish();
    mix_into(out, crowd_roar(), frames(0.12), 2.3f);
    return finish("goal", std::move(out), 0.85f);
}

Clip post_clang(std::stop_token) {
    // The modes of a struck metal bar ring at these multiples of the lowest one; each is a
    // pair a little apart, whose beating gives the shimmer of metal.
    struct Mode {
        double ratio;
        float level;
        double decay;
    };
    constexpr Mode modes[] = {{1.0, 1.0f, 0.85}, {2.756, 0.55f, 0.45}, {5.404, 0.3f, 0.22}, {8.933, 0.16f, 0.12}};
    constexpr double lowest = 610.0;
    Signal out(length::post);
    for (const Mode& mode : modes) {
        for (const double detune : {0.9985, 1.0015}) {
            const double hz = lowest * mode.ratio * detune;
            Envelope ring(0.0008, mode.decay);
            for (std::size_t i = 0; i < out.size(); ++i) {
                out[i] += 0.5f * mode.level * sine(hz * static_cast<double>(i) * dt) * ring.next();
            }
        }
    }
    Noise noise(0xc1a6);
    Filter strike;
    strike.highpass(2500.0);
    Envelope strike_level(0.0003, 0.006);
    Envelope thud(0.001, 0.04);
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] += 0.6f * strike.process(noise.next()) * strike_level.next() +
                  0.45f * sine(150.0 * static_cast<double>(i) * dt) * thud.next();
    }
    return finish("post", std::move(out), 0.85f);
}

Clip coin_blip(std::stop_token) {
    const double first_hz = note_hz(83);   // B5
    const double second_hz = note_hz(88);  // E6
    const std::size_t switch_at = frames(0.065);
    Signal out(length::coin);
    Filter soften;
    soften.lowpass(5000.0);
    Envelope hold(0.002, 10.0);
    Envelope ring(0.0, 0.09);
    double phase = 0.0;  // one phase through both notes, so the step between them does not click
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double step = (i < switch_at ? first_hz : second_hz) * dt;
        phase += step;
        if (phase >= 1.0) phase -= 1.0;
        const float level = i < switch_at ? hold.next() : ring.next();
        out[i] = soften.process(0.5f * square(phase, step) * level);
    }
    return finish("coin", std::move(out), 0.55f);  // a square wave sounds loud for its peak
}

Clip purchase_chime(std::stop_token) {
    constexpr int notes[] = {84, 88, 91, 96};  // C6 E6 G6 C7
    constexpr double spacing = 0.085;
    Signal out(length::purchase);
    for (std::size_t n = 0; n < std::size(notes); ++n) {
        const double hz = note_hz(notes[n]);
        const std::size_t start = frames(spacing * static_cast<double>(n));
        // A bell: the note, its octave fading sooner, and a glassy inharmonic partial.
        Envelope fundamental(0.002, 0.42);
        Envelope octave(0.002, 0.18);
        Envelope glass(0.001, 0.07);
        const float level = n + 1 == std::size(notes) ? 1.0f : 0.8f;
        for (std::size_t i = start; i < out.size(); ++i) {
            const double t = static_cast<double>(i - start) * dt;
            out[i] += level * (sine(hz * t) * fundamental.next() + 0.35f * sine(2.0 * hz * t) * octave.next() +
                               0.15f * sine(2.76 * hz * t) * glass.next());
        }
    }
    return finish("purchase", std::move(out), 0.8f);
}

Clip fanfare(std::stop_token) {
    // A call of four quick notes, then the chord they spell, held and fading.
    struct Note {
        int midi;
        double start;
        double decay;
    };
    constexpr Note notes[] = {{67, 0.0, 0.10}, {72, 0.14, 0.10}, {76, 0.28, 0.10}, {79, 0.42, 0.9},
                              {72, 0.42, 0.9}, {76, 0.42, 0.9},  {84, 0.42, 0.7}};
    Signal out(length::fanfare);
    for (const Note& note : notes) {
        const double hz = note_hz(note.midi);
        const std::size_t start = frames(note.start);
        Envelope body(0.012, note.decay);
        for (std::size_t i = start; i < out.size(); ++i) {
            const double t = static_cast<double>(i - start) * dt;
            // Brass: the note with its first few harmonics, each a little softer.
            const float tone = sine(hz * t) + 0.5f * sine(2.0 * hz * t) + 0.3f * sine(3.0 * hz * t) + 0.15f * sine(4.0 * hz * t);
            out[i] += 0.35f * tone * body.next();
        }
    }
    return finish("fanfare", std::move(out), 0.8f);
}

Clip menu_click(std::stop_token) {
    Signal out(length::click);
    Noise noise(0xc11c);
    Filter tick;
    tick.bandpass(4200.0, 1.2);
    Envelope tone(0.0005, 0.007);
    Envelope snap(0.0002, 0.0025);
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = sine(1750.0 * static_cast<double>(i) * dt) * tone.next() + 0.5f * tick.process(noise.next()) * snap.next();
    }
    return finish("click", std::move(out), 0.6f);
}

}  // namespace art::effects
