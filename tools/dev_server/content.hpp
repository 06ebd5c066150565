#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

// What the loopback dev server answers: the connectivity check's page, the cross-promotion
// product list and its pictures, and plain pages standing in for the game's outside links.
namespace dev_server {

struct Page {
    std::string content_type;
    std::string body;
};

/// The answer to a GET of `path` (with its query keys), or nothing for a 404. `origin` is the
/// server's own "http://127.0.0.1:PORT", which the product list's picture addresses use.
std::optional<Page> page_for(std::string_view path, const std::map<std::string, std::string>& query, std::string_view origin);

/// The product list: four products, one a line, with a quoted name holding a comma, doubled
/// quotes in a description, an empty price, one line ending in CRLF, and a final line feed.
std::string product_list(std::string_view origin);

/// Product picture `index` (0 to 3) as a PNG; the share picture is index 4.
std::string product_picture(int index);
inline constexpr int picture_count = 5;

}  // namespace dev_server
