#pragma once

namespace platform::store {
class Store;
}

namespace career {

/// Starts the player over: no career, the league cleared, season, coins, gloves (and the glove
/// worn), the lifetime statistics, the teams' own names and the archive of past seasons back
/// to nothing; then saves. The settings (switches, volumes, text size) stay as they are.
void reset_save(platform::store::Store& store);

}  // namespace career
