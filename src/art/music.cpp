#include "art/music.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>

#include "art/synth.hpp"

namespace art {
namespace {

using namespace synth;

constexpr std::size_t frames_per_beat = 22500;  // 128 beats a minute at 48 kHz
constexpr double beat_seconds = static_cast<double>(frames_per_beat) / rate;
constexpr int beats_per_bar = 4;
constexpr int bars = 16;
constexpr std::size_t loop_frames = music_loop_frames;
static_assert(loop_frames == frames_per_beat * beats_per_bar * bars);

/// A place between left (-1) and right (1), as the gains of the two sides (equal power).
struct Pan {
    explicit Pan(float position) : left(std::sqrt((1.0f - position) / 2.0f)), right(std::sqrt((1.0f + position) / 2.0f)) {}
    float left;
    float right;
};

/// The loop being written. Every sound is added round the loop, so a tail that runs past the
/// end goes on at the start. Besides the two sides there are two sends: to the reverb and to
/// the echo.
struct Loop {
    Signal left = Signal(loop_frames);
    Signal right = Signal(loop_frames);
    Signal reverb = Signal(loop_frames);
    Signal echo = Signal(loop_frames);

    /// Where a sound goes: its level, its place, and how much of it the reverb and the echo get.
    struct Send {
        float gain = 1.0f;
        float pan = 0.0f;
        float reverb = 0.0f;
        float echo = 0.0f;
    };

    void add(const Signal& sound, double beat, const Send& send) {
        const Pan pan(send.pan);
        const std::size_t start = at_beat(beat) % loop_frames;
        add_to(left, sound, start, send.gain * pan.left);
        add_to(right, sound, start, send.gain * pan.right);
        add_to(reverb, sound, start, send.gain * send.reverb);
        add_to(echo, sound, start, send.gain * send.echo);
    }

    static void add_to(Signal& track, const Signal& sound, std::size_t start, float gain) {
        if (gain == 0.0f) return;
        // In at most two runs: to the end of the loop, and on from its start.
        const std::size_t first_run = std::min(sound.size(), loop_frames - start);
        add_scaled(track.data() + start, sound.data(), first_run, gain);
        add_scaled(track.data(), sound.data() + first_run, sound.size() - first_run, gain);
    }

    static std::size_t at_beat(double beat) { return static_cast<std::size_t>(std::lround(beat * frames_per_beat)); }
};

/// Runs `step(frame, keep)` once over the end of the loop to fill an effect's memory, then
/// over the whole loop for the output, so the effect carries on across the join.
template <typename Step>
void round_the_loop(double warm_up_seconds, Step step) {
    for (std::size_t i = loop_frames - frames(warm_up_seconds); i < loop_frames; ++i) step(i, false);
    for (std::size_t i = 0; i < loop_frames; ++i) step(i, true);
}

// --- harmony and melody ----------------------------------------------------------------------

struct Chord {
    int bass;
    std::array<int, 3> pad;
};
constexpr std::array<Chord, 4> chords{{{36, {60, 64, 67}}, {43, {59, 62, 67}}, {45, {57, 60, 64}}, {41, {57, 60, 65}}}};
enum : std::size_t { C, G, Am, F };
constexpr std::array<std::size_t, bars> progression{C, G, Am, F, C, G, F, G, Am, F, C, G, Am, F, G, G};

struct Note {
    int bar;
    double beat;
    double length;  ///< beats
    int midi;
};
// The tune: an eight-bar phrase, then an answer that climbs and comes back down to lead into
// the first bar again.
constexpr Note tune[] = {
    {0, 0, 1, 76},    {0, 1, .5, 79},   {0, 1.5, .5, 81}, {0, 2, 1, 79},    {0, 3, 1, 76},
    {1, 0, 1, 74},    {1, 1, .5, 79},   {1, 1.5, .5, 77}, {1, 2, 1, 76},    {1, 3, 1, 74},
    {2, 0, 1, 72},    {2, 1, .5, 76},   {2, 1.5, .5, 81}, {2, 2, 1, 83},    {2, 3, 1, 81},
    {3, 0, 1.5, 81},  {3, 1.5, .5, 79}, {3, 2, 1, 77},    {3, 3, 1, 72},
    {4, 0, 1, 76},    {4, 1, .5, 79},   {4, 1.5, .5, 81}, {4, 2, 1, 79},    {4, 3, 1, 84},
    {5, 0, 1, 83},    {5, 1, .5, 81},   {5, 1.5, .5, 79}, {5, 2, 1, 74},    {5, 3, 1, 79},
    {6, 0, .5, 81},   {6, .5, .5, 79},  {6, 1, .5, 77},   {6, 1.5, .5, 76}, {6, 2, 1, 77},  {6, 3, 1, 81},
    {7, 0, 2, 79},    {7, 2, 1, 74},    {7, 3, .5, 79},   {7, 3.5, .5, 83},
    {8, 0, 1.5, 84},  {8, 1.5, .5, 83}, {8, 2, 1, 81},    {8, 3, 1, 76},
    {9, 0, 1, 77},    {9, 1, .5, 81},   {9, 1.5, .5, 84}, {9, 2, 1, 81},    {9, 3, 1, 77},
    {10, 0, 1.5, 79}, {10, 1.5, .5, 76}, {10, 2, 1, 79},  {10, 3, 1, 84},
    {11, 0, 2, 83},   {11, 2, 1, 86},   {11, 3, 1, 83},
    {12, 0, 1, 84},   {12, 1, .5, 83},  {12, 1.5, .5, 81}, {12, 2, 1, 76},  {12, 3, 1, 81},
    {13, 0, 1, 81},   {13, 1, .5, 79},  {13, 1.5, .5, 77}, {13, 2, 1, 81},  {13, 3, 1, 84},
    {14, 0, 1, 86},   {14, 1, .5, 84},  {14, 1.5, .5, 83}, {14, 2, 1, 81},  {14, 3, 1, 83},
    {15, 0, 2, 79},   {15, 2, .5, 77},  {15, 2.5, .5, 76}, {15, 3, 1, 74},
};

// --- instruments ------------------------------------------------------------------------------
// Each makes one hit or note at full level; the loop mixes the same render in wherever it is
// played, so a drum or a note is synthesized once.

Signal kick() {
    Signal out(frames(0.35));
    Noise noise(0x4b1c);
    Filter click;
    click.highpass(3000.0);
    Envelope body(0.0005, 0.16);
    Envelope click_level(0.0002, 0.003);
    Envelope fall(0.0, 0.028);
    double phase = 0.0;
    for (float& x : out) {
        phase += (48.0 + 110.0 * fall.next()) * dt;
        x = std::tanh(1.4f * (sine(phase) * body.next() + 0.3f * click.process(noise.next()) * click_level.next()));
    }
    return out;
}

Signal snare() {
    Signal out(frames(0.3));
    Noise noise(0x54a3);
    Filter rattle;
    rattle.bandpass(2000.0, 0.6);
    Envelope tone(0.0005, 0.045);
    Envelope snap(0.0005, 0.075);
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = 0.5f * sine(190.0 * static_cast<double>(i) * dt) * tone.next() + rattle.process(noise.next()) * snap.next();
    }
    return out;
}

/// Filtered noise with a sharp start: a hi-hat (short) or a crash cymbal (long).
Signal cymbal(double highpass_hz, double decay, double length, std::uint32_t seed) {
    Signal out(frames(length));
    Noise noise(seed);
    Filter air;
    air.highpass(highpass_hz);
    Envelope level(0.0005, decay);
    for (float& x : out) x = air.process(noise.next()) * level.next();
    return out;
}

Signal bass_note(int midi, double beats) {
    const double gate = beats * beat_seconds;
    const double step = note_hz(midi) * dt;
    Signal out(frames(gate + 0.03));
    Filter tone;
    Envelope cutoff(0.0, 0.07);
    Envelope release(0.0, 0.008);
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) * dt;
        const float sweep = cutoff.next();
        if (i % 32 == 0) tone.lowpass(280.0 + 1700.0 * sweep, 1.1);
        phase += step;
        if (phase >= 1.0) phase -= 1.0;
        const double level = std::min(1.0, t / 0.003) * (t < gate ? 1.0 - 0.3 * t / gate : 0.7 * release.next());
        out[i] = static_cast<float>(level) * tone.process(0.7f * saw(phase, step) + 0.5f * sine(phase));
    }
    return out;
}

/// One bar of a chord, left and right: two saws a few cents apart per note, one to each side,
/// softened, and ducked on every beat so the pad breathes with the kick.
std::array<Signal, 2> pad_bar(const Chord& chord) {
    const double hold = beats_per_bar * beat_seconds;
    const std::size_t length = frames(hold + 0.4);
    std::array<Signal, 2> sides{Signal(length), Signal(length)};
    Noise random(static_cast<std::uint32_t>(chord.bass) + 101u);
    for (int midi : chord.pad) {
        for (std::size_t side = 0; side < 2; ++side) {
            const double step = note_hz(midi + (side == 0 ? -0.07 : 0.07)) * dt;
            double phase = random.uniform(0.0f, 1.0f);
            for (float& x : sides[side]) {
                phase += step;
                if (phase >= 1.0) phase -= 1.0;
                x += saw(phase, step);
            }
        }
    }
    Signal duck(frames_per_beat);  // the same dip after every beat
    Envelope recover(0.0, 0.09);
    for (float& x : duck) x = 1.0f - 0.45f * recover.next();
    Signal shape(length);
    Envelope release(0.0, 0.12);
    for (std::size_t i = 0; i < length; ++i) {
        const double t = static_cast<double>(i) * dt;
        const double level = std::min(1.0, t / 0.12) * (t < hold ? 1.0 : release.next());
        shape[i] = static_cast<float>(level) * duck[i % frames_per_beat];
    }
    for (Signal& side : sides) {
        Filter soften;
        soften.lowpass(1500.0, 0.7);
        for (std::size_t i = 0; i < length; ++i) side[i] = soften.process(side[i]) * shape[i];
    }
    return sides;
}

/// The lead: a square and a saw in one, rounded off, with a vibrato that grows on long notes.
Signal lead_note(int midi, double beats) {
    const double hz = note_hz(midi);
    const double gate = beats * beat_seconds * 0.92;
    Signal out(frames(gate + 0.25));
    Filter tone;
    tone.lowpass(3200.0, 0.8);
    Envelope body(0.0, 0.15);
    Envelope release(0.0, 0.05);
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) * dt;
        const double vibrato = 1.0 + 0.0035 * std::clamp((t - 0.12) / 0.2, 0.0, 1.0) * sine(5.5 * t);
        const double step = hz * vibrato * dt;
        phase += step;
        if (phase >= 1.0) phase -= 1.0;
        const double level = std::min(1.0, t / 0.006) * (0.75 + 0.25 * body.next()) * (t < gate ? 1.0 : release.next());
        out[i] = static_cast<float>(level) * tone.process(0.55f * square(phase, step) + 0.45f * saw(phase, step));
    }
    return out;
}

/// Renders of notes by pitch and length, each made once.
template <typename Make>
class Notes {
public:
    explicit Notes(Make make) : make_(make) {}
    const Signal& get(int midi, double beats) {
        auto [it, added] = made_.try_emplace({midi, beats});
        if (added) it->second = make_(midi, beats);
        return it->second;
    }

private:
    Make make_;
    std::map<std::pair<int, double>, Signal> made_;
};

// --- effects ---------------------------------------------------------------------------------

/// A feedback comb filter with a damped (low-passed) feedback, as in Freeverb, run over a
/// whole signal at once.
void comb(const Signal& in, std::size_t length, Signal& out) {
    Signal memory(length);
    float damped = 0.0f;
    std::size_t at = 0;
    for (std::size_t i = 0; i < in.size(); ++i) {
        const float y = memory[at];
        damped = y * 0.8f + damped * 0.2f;
        memory[at] = in[i] + damped * 0.84f;
        if (++at == length) at = 0;
        out[i] += y;
    }
}

/// An all-pass filter (Freeverb's), in place.
void allpass(Signal& signal, std::size_t length) {
    Signal memory(length);
    std::size_t at = 0;
    for (float& x : signal) {
        const float kept = memory[at];
        memory[at] = x + kept * 0.5f;
        if (++at == length) at = 0;
        x = kept - x;
    }
}

/// A small room: four combs shared by both sides, then two all-pass filters per side, the
/// right's a little longer, which spreads the room across the two. It runs at half the
/// sample rate (a reverb's tail is dark anyway) over the loop's last second and a half and
/// then the whole loop, so that its tail carries across the join; its output is interpolated
/// back up.
void add_reverb(Loop& loop) {
    const std::size_t warm_up = frames(1.5);
    const std::size_t pairs = (warm_up + loop_frames) / 2;
    Signal in(pairs);
    for (std::size_t p = 0; p < pairs; ++p) {
        const std::size_t frame = (loop_frames - warm_up + 2 * p) % loop_frames;
        in[p] = 0.025f * (loop.reverb[frame] + loop.reverb[frame + 1]);
    }
    Signal room(pairs);
    for (std::size_t length : {608u, 647u, 695u, 738u}) comb(in, length, room);
    Signal left = room;
    Signal right = std::move(room);
    for (std::size_t length : {303u, 240u}) allpass(left, length);
    for (std::size_t length : {314u, 252u}) allpass(right, length);
    for (std::size_t p = warm_up / 2; p < pairs; ++p) {
        const std::size_t frame = 2 * p - warm_up;
        loop.left[frame] += 0.5f * (left[p - 1] + left[p]);
        loop.right[frame] += 0.5f * (right[p - 1] + right[p]);
        loop.left[frame + 1] += left[p];
        loop.right[frame + 1] += right[p];
    }
}

/// An echo a dotted eighth late that bounces from left to right.
void add_echo(Loop& loop) {
    const std::size_t delay = Loop::at_beat(0.75);
    Signal left(delay);
    Signal right(delay);
    std::size_t at = 0;
    round_the_loop(4.0, [&](std::size_t i, bool keep) {
        const float l = left[at];
        const float r = right[at];
        left[at] = loop.echo[i] + 0.4f * r;
        right[at] = 0.4f * l;
        if (++at == delay) at = 0;
        if (!keep) return;
        loop.left[i] += 0.3f * l;
        loop.right[i] += 0.3f * r;
    });
}

}  // namespace

platform::audio::Clip music_loop(std::stop_token stop) {
    const platform::audio::Clip given_up{.name = "music", .sample_rate = rate, .channels = 2};
    Loop loop;
    const Signal kick_hit = kick();
    const Signal snare_hit = snare();
    const Signal hat_hit = cymbal(7500.0, 0.022, 0.1, 0x4a7);
    const Signal crash_hit = cymbal(4500.0, 0.55, 2.0, 0xc2a5);
    std::array<std::array<Signal, 2>, chords.size()> pads;
    for (std::size_t c = 0; c < chords.size(); ++c) pads[c] = pad_bar(chords[c]);
    Notes bass(bass_note);
    Notes melody(lead_note);
    if (stop.stop_requested()) return given_up;

    for (int bar = 0; bar < bars; ++bar) {
        if (stop.stop_requested()) return given_up;
        const double first = bar * beats_per_bar;
        const std::size_t chord = progression[static_cast<std::size_t>(bar)];
        loop.add(pads[chord][0], first, {.gain = 0.075f, .pan = -1.0f, .reverb = 0.3f});
        loop.add(pads[chord][1], first, {.gain = 0.075f, .pan = 1.0f, .reverb = 0.3f});
        for (int eighth = 0; eighth < 2 * beats_per_bar; ++eighth) {
            loop.add(bass.get(chords[chord].bass + (eighth % 2 == 1 ? 12 : 0), 0.4), first + 0.5 * eighth, {.gain = 0.42f});
        }
        // The last beat of every eighth bar is a snare roll into the next phrase.
        const bool roll = bar % 8 == 7;
        for (int beat = 0; beat < beats_per_bar; ++beat) {
            loop.add(kick_hit, first + beat, {.gain = 0.9f});
            if (roll && beat == 3) {
                for (int hit = 0; hit < 4; ++hit) {
                    loop.add(snare_hit, first + beat + 0.25 * hit, {.gain = 0.3f + 0.08f * static_cast<float>(hit), .pan = 0.05f, .reverb = 0.25f});
                }
                continue;
            }
            if (beat % 2 == 1) loop.add(snare_hit, first + beat, {.gain = 0.5f, .pan = 0.05f, .reverb = 0.25f});
            loop.add(hat_hit, first + beat, {.gain = 0.1f, .pan = 0.3f, .reverb = 0.05f});
            loop.add(hat_hit, first + beat + 0.5, {.gain = 0.18f, .pan = 0.3f, .reverb = 0.05f});
        }
        if (bar % 8 == 0) loop.add(crash_hit, first, {.gain = 0.3f, .pan = -0.35f, .reverb = 0.2f});
    }
    for (const Note& note : tune) {
        loop.add(melody.get(note.midi, note.length), note.bar * beats_per_bar + note.beat, {.gain = 0.26f, .reverb = 0.3f, .echo = 0.35f});
    }
    if (stop.stop_requested()) return given_up;
    add_echo(loop);
    if (stop.stop_requested()) return given_up;
    add_reverb(loop);
    return synth::finish_loop("music", std::move(loop.left), std::move(loop.right), 0.8f);
}

}  // namespace art
