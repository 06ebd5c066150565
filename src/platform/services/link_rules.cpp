/*
 * Decides which addresses may be opened and in what form. The checks run in a fixed order: stray
 * characters, then http and https, then the one allowed file, then store addresses; whatever is
 * left is refused with a warning. The scripted opener calls the same function as the desktop one,
 * so a test sees the same refusals without starting a program.
 */
#include <algorithm>
#include <cctype>

#include "platform/log/log.hpp"
#include "platform/services/link_opener.hpp"

namespace platform::services {

namespace {

/// The scheme before "://", in lower case; empty when the address does not start with one.
std::string scheme_of(std::string_view address) {
    const std::size_t end = address.find("://");
    if (end == std::string_view::npos || end == 0) return {};
    std::string scheme;
    for (std::size_t i = 0; i < end; ++i) {
        const auto c = static_cast<unsigned char>(address[i]);
        const bool allowed = std::isalpha(c) || (i > 0 && (std::isdigit(c) || c == '+' || c == '-' || c == '.'));
        if (!allowed) return {};
        scheme.push_back(static_cast<char>(std::tolower(c)));
    }
    return scheme;
}

/// The value of the query key "id" of "market://details?...", empty when there is none.
std::string_view market_id(std::string_view address) {
    // The scheme itself is not checked here; the caller has already matched it, in whatever case
    // it was written.
    constexpr std::string_view details = "://details?";
    const std::size_t start = address.find(details);
    if (start == std::string_view::npos) return {};
    std::string_view query = address.substr(start + details.size());
    query = query.substr(0, query.find('#'));
    while (!query.empty()) {
        const std::size_t end = query.find('&');
        const std::string_view pair = query.substr(0, end);
        // The first "id=" ends the search even when its value is empty, which the caller treats as
        // no id.
        if (pair.starts_with("id=")) return pair.substr(3);
        // Needed for the last pair: npos + 1 wraps to 0, so nothing would be removed and the loop
        // would never end.
        if (end == std::string_view::npos) break;
        query.remove_prefix(end + 1);
    }
    return {};
}

}  // namespace

std::string store_page(std::string_view store_web, std::string_view id) {
    return std::string(store_web) + "/store/apps/details?id=" + std::string(id);
}

std::string file_address(const std::filesystem::path& path) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string address = "file://";
    for (const char byte : path.string()) {
        const auto c = static_cast<unsigned char>(byte);
        if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            address.push_back(byte);
        } else {
            // One escape per byte, high half first: a space (0x20) becomes "%20", and a UTF-8
            // letter of two bytes becomes two escapes.
            address += {'%', hex[c >> 4], hex[c & 15]};
        }
    }
    return address;
}

std::optional<std::string> desktop_address(std::string_view address, std::string_view store_web, std::string_view allowed_file) {
    // An address carries no space or control character (its parts escape them); one that does
    // came from outside text unescaped, and the opener would pass it on as it is.
    const auto stray = [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == '\x7f'; };
    // This comes before the allowed file is compared, so a file address must already be escaped,
    // as `file_address` does, to be opened.
    if (std::any_of(address.begin(), address.end(), stray)) {
        log::warning("Refused to open \"{}\": an address holds no spaces or control characters", address);
        return std::nullopt;
    }
    const std::string scheme = scheme_of(address);
    if (scheme == "http" || scheme == "https") return std::string(address);
    // The match is exact, including case, so allowing one file opens up no other file address. The
    // empty check keeps an empty address from matching when no file is allowed.
    if (!allowed_file.empty() && address == allowed_file) return std::string(address);
    if (scheme == "market") {
        const std::string_view id = market_id(address);
        if (id.empty()) {
            log::warning("Refused to open \"{}\": a store address needs an id", address);
        } else if (store_web.empty()) {
            log::warning("Refused to open \"{}\": no store web address is set", address);
        } else {
            return store_page(store_web, id);
        }
        return std::nullopt;
    }
    log::warning("Refused to open \"{}\": only http, https and market addresses are opened", address);
    return std::nullopt;
}

void ScriptedLinkOpener::open(std::string_view address) {
    // Recorded before the rules are applied, so refused addresses appear here but not in `opened`.
    requested.emplace_back(address);
    if (auto shown = desktop_address(address, store_web_, allowed_file())) {
        log::debug("Link not opened (no browser in this run): {}", *shown);
        opened.push_back(std::move(*shown));
    }
}

}  // namespace platform::services
