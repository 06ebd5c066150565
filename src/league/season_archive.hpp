#pragma once

#include <string>
#include <vector>

namespace platform::store {
class Store;
}

namespace league {

/// One finished season as the archive keeps it.
struct ArchivedSeason {
    int season = 0;
    std::string champion;
    std::string team;  ///< the player's team
    int place = 0;     ///< 1 to 14; 0 when the player's team was not in the league
    int points = 0;
};

/// Archives the season on the table once round 13 has been played: its number, the champion,
/// the player's team with its place and points. Once per season: a second call before the
/// next season's round 13 does nothing.
void archive_finished_season(platform::store::Store& store);

/// Lets the next finished season be archived: called on every table entry, it clears the
/// archived mark while round 13 of the league on the table is not played.
void reopen_archive(platform::store::Store& store);

/// The archive, newest first.
std::vector<ArchivedSeason> archived_seasons(const platform::store::Store& store);

/// Seasons the player's team won.
int titles(const std::vector<ArchivedSeason>& seasons);

}  // namespace league
