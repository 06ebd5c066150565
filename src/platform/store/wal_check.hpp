#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace platform::store {

/// Marks a database as this game's store (the header's application id).
inline constexpr std::uint32_t store_application_id = 0x50524452;  // "PRDR"

/// Whether the `-wal` beside a database file belongs to it. SQLite ties a WAL to its database by
/// name only and replays any valid one it finds, so the store makes the tie checkable: its header
/// carries `store_application_id`, and every save writes the header's user version (a save count
/// that starts at a random number) in the same transaction, so each committed transaction in the
/// store's own WAL holds page 1 with the count it reached. The WAL belongs to the file when those
/// counts run from the file's own count (or the one just after it) onward.
struct WalCheck {
    enum class Verdict {
        nothing_to_replay,  ///< no WAL, or none SQLite would replay
        belongs,            ///< ours, or the file predates the marking and cannot be told
        foreign,            ///< replaying it would replace the file's content with another's
    };
    Verdict verdict;
    std::string why;  ///< for `foreign`: what gave it away
};

/// Reads the database file's header and its `-wal` as SQLite's recovery would (salts and
/// checksums, committed frames only); a WAL that another process has open is live and left to
/// it. Reads nothing else and changes nothing. Call it before this process opens the database:
/// closing any descriptor of a file drops the process's POSIX locks on it, SQLite's included.
WalCheck check_wal(const std::filesystem::path& database);

}  // namespace platform::store
