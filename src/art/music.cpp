#include "art/music.hpp"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "art/loop_effects.hpp"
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

/// Where a sound goes: its level, its place, and how much of it the reverb and the echo get.
struct Send {
    float gain = 1.0f;
    float pan = 0.0f;
    float reverb = 0.0f;
    float echo = 0.0f;
};

/// A sound placed in the loop from frame `start` on. A tail that runs past the loop's end goes
/// on at its start.
struct Placed {
    const Signal* sound;
    std::size_t start;
    Send send;
};

std::size_t at_beat(double beat) { return static_cast<std::size_t>(std::lround(beat * frames_per_beat)); }

/// A stretch of the loop being written: frames `first` to `first + length` of its two sides and
/// its two sends (to the reverb and to the echo). Every placed sound that overlaps the stretch
/// is added, in the score's order, so each frame sums the same sounds in the same order
/// whatever the stretch.
struct Piece {
    std::size_t first = 0;
    Signal left;
    Signal right;
    Signal reverb;
    Signal echo;

    void compose(std::size_t from, std::size_t length, const std::vector<Placed>& score) {
        first = from;
        for (Signal* track : {&left, &right, &reverb, &echo}) track->assign(length, 0.0f);
        for (const Placed& placed : score) {
            const Pan pan(placed.send.pan);
            add(placed, left, placed.send.gain * pan.left);
            add(placed, right, placed.send.gain * pan.right);
            add(placed, reverb, placed.send.gain * placed.send.reverb);
            add(placed, echo, placed.send.gain * placed.send.echo);
        }
    }

    /// In at most two runs: to the end of the loop, and on from its start.
    void add(const Placed& placed, Signal& track, float gain) const {
        if (gain == 0.0f) return;
        const Signal& sound = *placed.sound;
        const std::size_t first_run = std::min(sound.size(), loop_frames - placed.start);
        add_overlap(track, sound.data(), placed.start, first_run, gain);
        add_overlap(track, sound.data() + first_run, 0, sound.size() - first_run, gain);
    }

    /// Adds the frames of a run (`count` frames of the loop from `at`) that fall in the stretch.
    void add_overlap(Signal& track, const float* run, std::size_t at, std::size_t count, float gain) const {
        const std::size_t begin = std::max(at, first);
        const std::size_t end = std::min(at + count, first + track.size());
        if (begin < end) add_scaled(track.data() + (begin - first), run + (begin - at), end - begin, gain);
    }
};

/// Calls `step(first, length)` over frames `from` to `to` in stretches of at most a bar; false
/// when it gave up before a stretch because `stop` was asked.
template <typename Step>
bool in_pieces(std::size_t from, std::size_t to, std::stop_token stop, Step step) {
    constexpr std::size_t bar_frames = frames_per_beat * beats_per_bar;
    for (std::size_t first = from; first < to; first += bar_frames) {
        if (stop.stop_requested()) return false;
        step(first, std::min(bar_frames, to - first));
    }
    return true;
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

/// The renders the score plays.
struct Instruments {
    Signal kick_hit = kick();
    Signal snare_hit = snare();
    Signal hat_hit = cymbal(7500.0, 0.022, 0.1, 0x4a7);
    Signal crash_hit = cymbal(4500.0, 0.55, 2.0, 0xc2a5);
    std::array<std::array<Signal, 2>, chords.size()> pads = [] {
        std::array<std::array<Signal, 2>, chords.size()> made;
        for (std::size_t c = 0; c < chords.size(); ++c) made[c] = pad_bar(chords[c]);
        return made;
    }();
    Notes<Signal (*)(int, double)> bass{bass_note};
    Notes<Signal (*)(int, double)> melody{lead_note};
};

/// Every sound of the loop, in the order they are mixed: bar by bar the pad, bass and drums,
/// then the tune.
std::vector<Placed> score(Instruments& play) {
    std::vector<Placed> placed;
    auto add = [&](const Signal& sound, double beat, const Send& send) { placed.push_back({&sound, at_beat(beat) % loop_frames, send}); };
    for (int bar = 0; bar < bars; ++bar) {
        const double first = bar * beats_per_bar;
        const std::size_t chord = progression[static_cast<std::size_t>(bar)];
        add(play.pads[chord][0], first, {.gain = 0.075f, .pan = -1.0f, .reverb = 0.3f});
        add(play.pads[chord][1], first, {.gain = 0.075f, .pan = 1.0f, .reverb = 0.3f});
        for (int eighth = 0; eighth < 2 * beats_per_bar; ++eighth) {
            add(play.bass.get(chords[chord].bass + (eighth % 2 == 1 ? 12 : 0), 0.4), first + 0.5 * eighth, {.gain = 0.42f});
        }
        // The last beat of every eighth bar is a snare roll into the next phrase.
        const bool roll = bar % 8 == 7;
        for (int beat = 0; beat < beats_per_bar; ++beat) {
            add(play.kick_hit, first + beat, {.gain = 0.9f});
            if (roll && beat == 3) {
                for (int hit = 0; hit < 4; ++hit) {
                    add(play.snare_hit, first + beat + 0.25 * hit, {.gain = 0.3f + 0.08f * static_cast<float>(hit), .pan = 0.05f, .reverb = 0.25f});
                }
                continue;
            }
            if (beat % 2 == 1) add(play.snare_hit, first + beat, {.gain = 0.5f, .pan = 0.05f, .reverb = 0.25f});
            add(play.hat_hit, first + beat, {.gain = 0.1f, .pan = 0.3f, .reverb = 0.05f});
            add(play.hat_hit, first + beat + 0.5, {.gain = 0.18f, .pan = 0.3f, .reverb = 0.05f});
        }
        if (bar % 8 == 0) add(play.crash_hit, first, {.gain = 0.3f, .pan = -0.35f, .reverb = 0.2f});
    }
    for (const Note& note : tune) {
        add(play.melody.get(note.midi, note.length), note.bar * beats_per_bar + note.beat, {.gain = 0.26f, .reverb = 0.3f, .echo = 0.35f});
    }
    return placed;
}

/// The loop's level, fixed in advance as it is written a piece at a time: each side's mean
/// round the whole loop, and the scale that puts its largest distance from the mean
/// (0x1.20ac86p+0) at 0.8 of full scale.
constexpr synth::LoopLevel level{.left_mean = 0x1.2226bp-10f, .right_mean = 0x1.202a8ep-10f, .scale = 0.8f / 0x1.20ac86p+0f};

/// How far back from the loop's end each effect first listens, so that its tail carries on
/// across the join.
constexpr std::size_t echo_warm_up = frames(4.0);
constexpr std::size_t room_warm_up = frames(1.5);
static_assert(room_warm_up < echo_warm_up && room_warm_up % 2 == 0);

/// Writes the loop into `samples` (two for each of its frames) a piece at a time in playing
/// order, calling `written(frames)` after each piece with the frames written so far. False if
/// it gave up, asked to stop.
template <typename Written>
bool write_loop(std::stop_token stop, std::int16_t* samples, Written written) {
    Instruments play;
    const std::vector<Placed> placed = score(play);
    loop_effects::Echo echo(at_beat(0.75));
    loop_effects::Room room;
    Piece piece;
    // The effects first hear the loop's end, so that their tails carry on across the join.
    return in_pieces(loop_frames - echo_warm_up, loop_frames - room_warm_up, stop,
                     [&](std::size_t first, std::size_t length) {
                         piece.compose(first, length, placed);
                         echo.run(piece.echo, nullptr, nullptr);
                     }) &&
           in_pieces(loop_frames - room_warm_up, loop_frames, stop,
                     [&](std::size_t first, std::size_t length) {
                         piece.compose(first, length, placed);
                         echo.run(piece.echo, nullptr, nullptr);
                         room.run(piece.reverb, nullptr, nullptr);
                     }) &&
           in_pieces(0, loop_frames, stop, [&](std::size_t first, std::size_t length) {
               piece.compose(first, length, placed);
               echo.run(piece.echo, &piece.left, &piece.right);
               room.run(piece.reverb, &piece.left, &piece.right);
               synth::quantize_loop(piece.left, piece.right, level, samples + 2 * first);
               written(first + length);
           });
}

platform::audio::Clip given_up_music() { return {.name = "music", .sample_rate = rate, .channels = 2}; }

}  // namespace

platform::audio::Clip music_loop(std::stop_token stop) {
    platform::audio::Clip clip = given_up_music();
    std::vector<std::int16_t> samples(2 * loop_frames);
    if (write_loop(stop, samples.data(), [](std::size_t) {})) clip.samples = std::move(samples);
    return clip;
}

void music_loop_in_pieces(std::stop_token stop, const std::function<void(std::shared_ptr<const platform::audio::Clip>)>& hand_out) {
    auto clip = std::make_shared<platform::audio::Clip>(given_up_music());
    clip->samples.resize(2 * loop_frames);
    auto written = std::make_shared<std::atomic<std::size_t>>(0);
    clip->written = written;
    bool handed_out = false;
    write_loop(stop, clip->samples.data(), [&](std::size_t frames) {
        written->store(frames, std::memory_order_release);
        if (std::exchange(handed_out, true)) return;
        hand_out(clip);
    });
    if (!handed_out) hand_out(std::make_shared<const platform::audio::Clip>(given_up_music()));
}

}  // namespace art
