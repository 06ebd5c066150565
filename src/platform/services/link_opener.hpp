#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/child_processes.hpp"

namespace platform::services {

/// Hands an address to the system, which shows it in the browser (or a store app); the game
/// never waits for, nor hears of, a result.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    virtual void open(std::string_view address) = 0;

    /// Lets `open` hand over this one file address too (a picture the game has just written);
    /// it replaces any file allowed before.
    void allow_file(std::string address) { allowed_file_ = std::move(address); }
    const std::string& allowed_file() const { return allowed_file_; }

private:
    std::string allowed_file_;
};

/// The "file://" address of an absolute path, with every byte outside letters, digits, "/"
/// and "-._~" percent-encoded.
std::string file_address(const std::filesystem::path& path);

/// The store's web page of the app with that id: `store_web` (scheme and host) with the path
/// "/store/apps/details" and the query key "id".
std::string store_page(std::string_view store_web, std::string_view id);

/// What a desktop opener may give the system for `address`: http and https addresses as they
/// are, a store address "market://details?id=X" as the store's web page of X (a desktop has no
/// store app); nothing, with a warning line, for an address holding a space or a control
/// character, any other scheme or a store address without an id; `allowed_file`, when given,
/// as it is. Schemes are matched regardless of case.
std::optional<std::string> desktop_address(std::string_view address, std::string_view store_web,
                                           std::string_view allowed_file = {});

/// The desktop's opener: starts `program` (the system's "xdg-open") with the address as its
/// one argument, through posix_spawn and an argument vector, never a shell. Addresses that
/// `desktop_address` refuses start nothing; a program that cannot start is a warning line.
class DesktopLinkOpener final : public LinkOpener {
public:
    explicit DesktopLinkOpener(std::string store_web, std::string program = "xdg-open");

    void open(std::string_view address) override;

    /// The argument vector `open` starts for `address`; empty when the address is refused.
    std::vector<std::string> command_for(std::string_view address) const;

private:
    /// Collects the openers that have ended, so none lingers as a zombie.
    void reap();

    std::string store_web_;
    std::string program_;
    ChildProcesses children_;
};

/// The opener's twin for tests and headless runs: applies the desktop's rules and records,
/// opening nothing.
class ScriptedLinkOpener final : public LinkOpener {
public:
    explicit ScriptedLinkOpener(std::string store_web = {}) : store_web_(std::move(store_web)) {}

    void open(std::string_view address) override;

    std::vector<std::string> requested;  ///< every address handed over, as given
    std::vector<std::string> opened;     ///< what a desktop would have shown, in order

private:
    std::string store_web_;
};

}  // namespace platform::services
