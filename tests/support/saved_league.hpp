#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/store/store.hpp"

namespace test_support {

/// How far the career in a save has got: its season and the rounds of it booked.
struct LeagueProgress {
    int season = 0;
    int rounds_played = 0;  ///< rounds whose "Ronda_" + n reads 2
    /// True when `later` lost no booked round: the season never goes back, and within one
    /// season the rounds played never go down (a new season's reset is the only way back).
    bool kept_by(const LeagueProgress& later) const {
        return later.season > season || (later.season == season && later.rounds_played >= rounds_played);
    }
};

/// What a save on disk holds, read through a read-only connection of its own (so checking it
/// neither merges its WAL nor changes what the game sees next).
struct SavedLeague {
    bool exists = false;
    LeagueProgress progress;
    /// Every broken rule, one a line: the file's integrity check, points = 3·wins + draws,
    /// games = wins + draws + losses, every team the same number of games, total wins = total
    /// losses, games = rounds played. Empty when the save is sound (or there is none yet).
    std::vector<std::string> problems;
};

/// The save in that data folder, opened as the game opens it (it saves when closed).
std::unique_ptr<platform::store::Store> open_save(const std::filesystem::path& data_folder);

/// Reads and checks the save at that path (`saved_state.db` in a data folder).
SavedLeague read_saved_league(const std::filesystem::path& save);

/// Every key of the save with its type and value ("integer 3"), read as `read_saved_league`
/// reads; empty, with the reason in `problem`, when the save cannot be read.
std::map<std::string, std::string> saved_values(const std::filesystem::path& save, std::string& problem);

/// The lines, each ended by a newline, as one text (a test's message shows them all).
std::string joined(const std::vector<std::string>& lines);

/// The lines of `parador.log` at `log` that are errors.
std::vector<std::string> error_lines(const std::filesystem::path& log);

}  // namespace test_support
