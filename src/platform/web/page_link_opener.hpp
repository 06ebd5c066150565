#pragma once

#include <string>

#include "platform/services/link_opener.hpp"

namespace platform::services {

/// The page's opener: what the desktop's rules let through (`desktop_address`) opens in a new
/// browsing context, apart from the game's page (no opener, no referrer); the one file allowed
/// (a picture the game has just written) is offered as a download of its bytes instead.
/// Addresses the rules refuse open nothing.
class PageLinkOpener final : public LinkOpener {
public:
    explicit PageLinkOpener(std::string store_web) : store_web_(std::move(store_web)) {}

    void open(std::string_view address) override;

private:
    std::string store_web_;
};

/// The path a "file://" address names, percent-escapes decoded; empty for any other address.
std::string file_path_of(std::string_view address);

}  // namespace platform::services
