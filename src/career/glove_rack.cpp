/*
 * Polls the store once a frame and redraws the glove shop only when balance, worn glove or owned
 * pairs have changed. `read` takes a snapshot, `show` turns it into widget states, and `on_frame`
 * compares it with `seen_` to find new purchases. `on_start` takes the first snapshot without
 * calling `on_unlocked`, so pairs owned earlier are not announced.
 */
#include "career/glove_rack.hpp"

#include <string>

#include "career/settings_manager.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/object.hpp"
#include "platform/store/store.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text_label.hpp"
#include "state/keys.hpp"

namespace keys = state::keys;

std::string coins_missing(int cost, int balance) {
    const int missing = cost - balance;
    if (missing <= 0) return {};
    return std::to_string(missing) + (missing == 1 ? " more coin" : " more coins");
}

void GloveRack::on_start() {
    seen_ = read();
    show(*seen_);
}

void GloveRack::on_frame() {
    const Seen now = read();
    if (seen_ && now == *seen_) return;
    // Only newly set bits count: owned going from 0b001 to 0b101 leaves 0b100, so glove 2 is
    // announced.
    const std::uint32_t bought = seen_ ? now.owned & ~seen_->owned : 0;
    // Stored before the callbacks run, so one that calls `equip`, and through it `on_frame`, does
    // not announce the same pair again.
    seen_ = now;
    show(now);
    for (int g = 0; g < static_cast<int>(pairs.size()); ++g) {
        if ((bought >> g & 1u) && on_unlocked) on_unlocked(g);
    }
}

void GloveRack::equip(int glove) {
    SettingsManager::selectedID(glove);
    on_frame();
}

GloveRack::Seen GloveRack::read() const {
    const auto& saved = engine().store();
    Seen seen{saved.get_int(keys::coins), SettingsManager::selectedID(), 0};
    for (int g = 0; g < static_cast<int>(pairs.size()); ++g) {
        const bool owned = pairs[static_cast<std::size_t>(g)].cost == 0 || saved.get_int(keys::composed(keys::cadeado, g)) == 1;
        // One bit per pair in a 32-bit mask, so glove indices must stay below 32.
        if (owned) seen.owned |= 1u << g;
    }
    return seen;
}

void GloveRack::show(const Seen& seen) {
    for (int g = 0; g < static_cast<int>(pairs.size()); ++g) {
        const Pair& pair = pairs[static_cast<std::size_t>(g)];
        const bool owned = (seen.owned >> g & 1u) != 0;
        const bool worn = owned && seen.worn == g;
        if (pair.equip) pair.equip->set_active(owned && !worn);
        if (pair.worn) pair.worn->set_active(worn);
        if (owned) continue;
        const std::string missing = coins_missing(pair.cost, seen.coins);
        // An empty text means the balance covers the cost, so it also decides whether the padlock
        // takes a press.
        if (pair.padlock) pair.padlock->interactable = missing.empty();
        if (pair.offer) pair.offer->text = missing.empty() ? "Tap to buy" : missing;
    }
}
