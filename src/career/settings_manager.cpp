#include "career/settings_manager.hpp"

#include "platform/engine/engine.hpp"
#include "platform/store/store.hpp"
#include "state/keys.hpp"

namespace {
platform::store::Store& store() { return platform::engine::Engine::current().store(); }
// "music" holds 0 (unset), 1 (off) or 2 (on).
constexpr int music_off = 1;
constexpr int music_on = 2;
}  // namespace

int SettingsManager::selectedID() { return store().get_int(state::keys::selected_id); }
void SettingsManager::selectedID(int value) { store().set_int(state::keys::selected_id, value); }

float SettingsManager::sound() { return store().get_float(state::keys::sound); }
void SettingsManager::sound(float value) { store().set_float(state::keys::sound, value); }

bool SettingsManager::music() {
    // Read every physics step by the music's switch: one lookup, a second only the first time.
    int value = store().get_int(state::keys::music);
    if (value == 0) {
        store().set_int(state::keys::music, music_on);
        value = store().get_int(state::keys::music);
    }
    return value > 1;
}
void SettingsManager::music(bool on) { store().set_int(state::keys::music, on ? music_on : music_off); }
