/*
 * Gives static access to saved statistics by passing each call straight to the store. The named
 * pairs read and write ints under fixed keys, while the ByName getters take whatever key the
 * caller supplies. Nothing is cached, so each read asks the store again.
 */
#include "framework/stats_controller.hpp"

#include "platform/engine/engine.hpp"
#include "platform/store/store.hpp"
#include "state/keys.hpp"

namespace game_core {
namespace {
// Looked up on each call instead of being kept, so the accessors follow whichever engine is
// current at that moment.
platform::store::Store& store() { return platform::engine::Engine::current().store(); }
}  // namespace

int StatsController::score() { return store().get_int(state::keys::score); }
void StatsController::score(int value) { store().set_int(state::keys::score, value); }
int StatsController::superScore() { return store().get_int(state::keys::super_score); }
void StatsController::superScore(int value) { store().set_int(state::keys::super_score, value); }
int StatsController::level() { return store().get_int(state::keys::level); }
void StatsController::level(int value) { store().set_int(state::keys::level, value); }
int StatsController::coins() { return store().get_int(state::keys::coins); }
void StatsController::coins(int value) { store().set_int(state::keys::coins, value); }

int StatsController::GetIntByName(std::string_view key) { return store().get_int(key); }
float StatsController::GetFloatByName(std::string_view key) { return store().get_float(key); }
std::string StatsController::GetStringByName(std::string_view key) { return store().get_string(key); }

}  // namespace game_core
