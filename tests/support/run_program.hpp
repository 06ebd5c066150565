#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace test_support {

/// The result of running the `parador` program.
struct ProgramRun {
    int exit_code = -1;
    std::string out;
    std::string err;
};

/// Runs the built `parador` with these arguments (no shell), and waits for it.
ProgramRun run_parador(const std::vector<std::string>& args);

/// Sets the saved "ads" to 1 in the save of that data folder (made if need be), so the menu
/// lets the player in without its connectivity check: for runs about other things, which
/// reach no server.
void skip_connection_check(const std::filesystem::path& data_dir);

/// A fresh folder under the system's temporary folder, removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    /// Writes a file in the folder and returns its path.
    std::filesystem::path write(const std::string& name, const std::string& text) const;

private:
    std::filesystem::path path_;
};

}  // namespace test_support
