#include "platform/store/wal_check.hpp"

#include <array>
#include <cstring>
#include <fstream>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

namespace platform::store {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t wal_header_size = 32;
constexpr std::size_t frame_header_size = 24;
constexpr std::size_t database_header_size = 100;
constexpr std::uint32_t wal_magic = 0x377f0682;  // the low bit picks big-endian checksums
constexpr std::uint32_t wal_version = 3007000;

std::uint32_t big_endian(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | std::uint32_t{p[3]};
}

std::uint32_t little_endian(const unsigned char* p) {
    return (std::uint32_t{p[3]} << 24) | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) | std::uint32_t{p[0]};
}

/// SQLite's WAL checksum: two running sums over pairs of 32-bit words.
struct Checksum {
    bool big_endian_words;
    std::uint32_t s1 = 0;
    std::uint32_t s2 = 0;

    void add(const unsigned char* bytes, std::size_t size) {
        for (std::size_t i = 0; i + 8 <= size; i += 8) {
            const auto word = [&](std::size_t at) { return big_endian_words ? big_endian(bytes + at) : little_endian(bytes + at); };
            s1 += word(i) + s2;
            s2 += word(i + 4) + s1;
        }
    }
    bool matches(const unsigned char* stored) const { return big_endian(stored) == s1 && big_endian(stored + 4) == s2; }
};

/// What the header of page 1 says about the store.
struct Marks {
    std::uint32_t page_size;
    std::uint32_t save_count;
    std::uint32_t application_id;
};

Marks marks_of(const unsigned char* header) {
    const std::uint32_t size = (std::uint32_t{header[16]} << 8) | header[17];
    return {size == 1 ? 65536u : size, big_endian(header + 60), big_endian(header + 68)};
}

std::optional<Marks> database_marks(const fs::path& database) {
    std::error_code error;
    if (!fs::is_regular_file(database, error)) return std::nullopt;
    std::ifstream in(database, std::ios::binary);
    std::array<unsigned char, database_header_size> header{};
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return std::nullopt;
    if (std::memcmp(header.data(), "SQLite format 3", 16) != 0) return std::nullopt;
    return marks_of(header.data());
}

/// Page 1 as of each committed transaction that wrote it, in log order; nullopt when SQLite
/// would replay nothing.
std::optional<std::vector<Marks>> committed_headers(const fs::path& wal, std::uint32_t& page_size) {
    std::error_code error;
    if (!fs::is_regular_file(wal, error)) return std::nullopt;  // SQLite opens no other kind either
    std::ifstream in(wal, std::ios::binary);
    std::array<unsigned char, wal_header_size> header{};
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return std::nullopt;
    const std::uint32_t magic = big_endian(header.data());
    page_size = big_endian(header.data() + 8);
    if ((magic & ~1u) != wal_magic || big_endian(header.data() + 4) != wal_version) return std::nullopt;
    if (page_size < 512 || page_size > 65536 || (page_size & (page_size - 1)) != 0) return std::nullopt;
    Checksum sum{.big_endian_words = (magic & 1u) != 0};
    sum.add(header.data(), 24);
    if (!sum.matches(header.data() + 24)) return std::nullopt;

    std::vector<Marks> committed;
    std::optional<Marks> pending;  // page 1 in the transaction not yet committed
    bool any_commit = false;
    std::vector<unsigned char> frame(frame_header_size + page_size);
    while (in.read(reinterpret_cast<char*>(frame.data()), static_cast<std::streamsize>(frame.size()))) {
        const unsigned char* page = frame.data() + frame_header_size;
        const std::uint32_t page_number = big_endian(frame.data());
        if (page_number == 0 || std::memcmp(frame.data() + 8, header.data() + 16, 8) != 0) break;  // salts of an older log
        sum.add(frame.data(), 8);
        sum.add(page, page_size);
        if (!sum.matches(frame.data() + 16)) break;
        if (page_number == 1) pending = marks_of(page);
        if (big_endian(frame.data() + 4) != 0) {  // a commit frame ends a transaction
            any_commit = true;
            if (pending) committed.push_back(*pending);
            pending.reset();
        }
    }
    if (!any_commit) return std::nullopt;
    return committed;
}

/// True when another process has the database open: each SQLite connection in WAL mode holds
/// a shared lock on byte 128 of the `-shm` file (the wal-index's "DMS" lock) while it is open.
bool open_elsewhere(const fs::path& database) {
    fs::path shm = database;
    shm += "-shm";
    const int fd = ::open(shm.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) return false;
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = 128;
    lock.l_len = 1;
    const bool held = ::fcntl(fd, F_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
    ::close(fd);
    return held;
}

}  // namespace

WalCheck check_wal(const fs::path& database) {
    // A WAL in use is live, not left over: SQLite shares it rather than replaying it.
    if (open_elsewhere(database)) return {WalCheck::Verdict::belongs, {}};
    fs::path wal = database;
    wal += "-wal";
    std::uint32_t wal_page_size = 0;
    const auto headers = committed_headers(wal, wal_page_size);
    if (!headers) return {WalCheck::Verdict::nothing_to_replay, {}};
    const auto file = database_marks(database);
    if (!file) return {WalCheck::Verdict::foreign, "a -wal lies beside it but the file has no database header"};
    // A file not marked as the store's was written before the marking (or by someone else):
    // its WAL cannot be told apart, so it is replayed as SQLite always did.
    if (file->application_id != store_application_id) return {WalCheck::Verdict::belongs, {}};
    if (wal_page_size != file->page_size) {
        return {WalCheck::Verdict::foreign,
                fmt::format("its -wal has {}-byte pages, the file {}-byte ones", wal_page_size, file->page_size)};
    }
    if (headers->empty()) return {WalCheck::Verdict::foreign, "its -wal never writes the store's header"};
    for (const Marks& marks : *headers) {
        if (marks.application_id != store_application_id) {
            return {WalCheck::Verdict::foreign, "its -wal writes the header of a database that is not a store"};
        }
    }
    // The log continues the file: it starts at the file's count or the one after, and the file
    // may already hold any transaction of it (a checkpoint copied it before the log restarted).
    const std::uint32_t first = headers->front().save_count - 1;  // counts wrap, as unsigned arithmetic does
    const std::uint32_t span = headers->back().save_count - first;
    if (file->save_count - first > span) {
        return {WalCheck::Verdict::foreign, fmt::format("its -wal holds saves {} to {} of another file, this one is at save {}",
                                                        headers->front().save_count, headers->back().save_count, file->save_count)};
    }
    return {WalCheck::Verdict::belongs, {}};
}

}  // namespace platform::store
