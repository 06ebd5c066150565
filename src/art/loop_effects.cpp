/*
 * Echo and Room read old samples from ring buffers, then write back the new send mixed with
 * feedback. Both advance this state even when the outputs are null, so a warm-up leaves them ready
 * for the next stretch. Their output is added to what the tracks already hold.
 */
#include "art/loop_effects.hpp"

namespace art::loop_effects {

void Echo::run(const synth::Signal& send, synth::Signal* left, synth::Signal* right) {
    for (std::size_t i = 0; i < send.size(); ++i) {
        const float l = left_[at_];
        const float r = right_[at_];
        left_[at_] = send[i] + 0.4f * r;
        // The send enters on the left only: a unit impulse comes out as 0.3 left, 0.12 right, then
        // 0.048 left.
        right_[at_] = 0.4f * l;
        if (++at_ == left_.size()) at_ = 0;
        if (!left) continue;
        (*left)[i] += 0.3f * l;
        (*right)[i] += 0.3f * r;
    }
}

float Room::Comb::process(float x) {
    const float y = memory[at];
    damped = y * 0.8f + damped * 0.2f;
    // The low-pass passes a steady level unchanged, so the 0.84 keeps the loop gain below one and
    // the tail dies away.
    memory[at] = x + damped * 0.84f;
    if (++at == memory.size()) at = 0;
    return y;
}

float Room::Allpass::process(float x) {
    const float kept = memory[at];
    memory[at] = x + kept * 0.5f;
    if (++at == memory.size()) at = 0;
    return kept - x;
}

Room::Room()
    : combs_{Comb{synth::Signal(608)}, Comb{synth::Signal(647)}, Comb{synth::Signal(695)}, Comb{synth::Signal(738)}},
      left_passes_{Allpass{synth::Signal(303)}, Allpass{synth::Signal(240)}},
      right_passes_{Allpass{synth::Signal(314)}, Allpass{synth::Signal(252)}} {}

void Room::run(const synth::Signal& send, synth::Signal* left, synth::Signal* right) {
    for (std::size_t i = 0; i + 1 < send.size(); i += 2) {
        const float in = 0.025f * (send[i] + send[i + 1]);
        float room = 0.0f;
        for (Comb& comb : combs_) room += comb.process(in);
        float l = room;
        float r = room;
        for (Allpass& pass : left_passes_) l = pass.process(l);
        for (Allpass& pass : right_passes_) r = pass.process(r);
        if (left) {
            (*left)[i] += 0.5f * (last_left_ + l);
            (*right)[i] += 0.5f * (last_right_ + r);
            (*left)[i + 1] += l;
            (*right)[i + 1] += r;
        }
        // Kept during warm-up too, so the first audible pair interpolates from real output.
        last_left_ = l;
        last_right_ = r;
    }
}

}  // namespace art::loop_effects
