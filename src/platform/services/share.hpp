#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/services/sdk_slot.hpp"

namespace platform::services {

/// What a share sheet is asked to share: files by path (no type given), a subject and a text.
class ShareRequest {
public:
    ShareRequest& add_file(std::filesystem::path file) {
        files.push_back(std::move(file));
        return *this;
    }
    ShareRequest& set_subject(std::string text) {
        subject = std::move(text);
        return *this;
    }
    ShareRequest& set_text(std::string body) {
        text = std::move(body);
        return *this;
    }

    std::vector<std::filesystem::path> files;
    std::string subject;
    std::string text;
};

/// The system's share sheet; the game neither waits for nor hears of its result.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    virtual void show(const ShareRequest& request) = 0;
};

/// The twin for tests: keeps every request it was shown.
class ScriptedShareSheet final : public ShareSheet {
public:
    void show(const ShareRequest& request) override { shown.push_back(request); }
    std::vector<ShareRequest> shown;
};

/// The desktop's share sheet: a panel drawn by the screens layer (the picture, the subject and
/// the text, with "Open picture" and "Copy text").
class DesktopShareSheet final : public ShareSheet {
public:
    explicit DesktopShareSheet(std::function<void(const ShareRequest&)> panel) : panel_(std::move(panel)) {}
    void show(const ShareRequest& request) override { panel_(request); }

private:
    std::function<void(const ShareRequest&)> panel_;
};

using Sharing = SdkSlot<ShareSheet, ScriptedShareSheet>;

/// The app's temporary cache folder (an engine service): the app sets it to the user's cache
/// folder; until then it is a folder of the system's temporary directory.
struct CacheFolder {
    static CacheFolder& of(engine::Engine& engine) { return engine.service<CacheFolder>(); }
    std::filesystem::path path = std::filesystem::temp_directory_path() / "parador-cache";
};

/// Puts the text on the system's clipboard; false when there is no clipboard to reach.
bool copy_to_clipboard(const std::string& text);

}  // namespace platform::services
