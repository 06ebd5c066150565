/*
 * Builds the dev server's answers in memory from the path, the query and the origin. page_for
 * picks the answer by path: HTML pages come from a small template, the product list is fixed text
 * with the origin put into its picture addresses, and pictures are painted pixel by pixel and
 * handed to encode_png. Nothing is kept between calls, so a picture is painted anew for each
 * request. The list's rows, the picture numbers and the colour table share one order and must
 * change together.
 */
#include "content.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "png.hpp"

namespace dev_server {
namespace {

constexpr int picture_side = 256;

struct Rgb {
    double r, g, b;
};
constexpr std::array<Rgb, picture_count> picture_colours{{
    {0.85, 0.25, 0.20},  // Penalty King
    {0.20, 0.45, 0.85},  // Goal Rush
    {0.95, 0.70, 0.15},  // Corner Kings
    {0.30, 0.65, 0.35},  // Stadium Builder
    {0.05, 0.18, 0.11},  // the share picture, in the menus' green
}};

// Clamps first, so a channel cannot spill into its neighbour's bits; 0.5 gives 127.5, which lround
// takes to 128.
std::uint32_t pack(double r, double g, double b, double a) {
    auto byte = [](double v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); };
    return byte(r) << 24 | byte(g) << 16 | byte(b) << 8 | byte(a);
}

// Title and text go in as they are, so a caller must escape what comes from the request.
std::string html(std::string_view title, std::string_view text) {
    return "<!doctype html>\n<html><head><meta charset=\"utf-8\"><title>" + std::string(title) + "</title></head>\n<body><h1>" +
           std::string(title) + "</h1><p>" + std::string(text) + "</p></body></html>\n";
}

std::string query_value(const std::map<std::string, std::string>& query, const std::string& key) {
    const auto found = query.find(key);
    return found == query.end() ? std::string{} : found->second;
}

/// Keeps a query value harmless inside the page's text.
std::string escape_html(std::string_view text) {
    std::string out;
    // One pass over the input, so the ampersand of an entity written here is not escaped again.
    for (char c : text) {
        switch (c) {
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '&': out += "&amp;"; break;
            case '"': out += "&quot;"; break;
            default: out.push_back(c);
        }
    }
    return out;
}

}  // namespace

std::string product_list(std::string_view origin) {
    const std::string pictures = std::string(origin) + "/parador/pictures/";
    return "Penalty King," + pictures + "0.png,Free,market://details?id=com.brightmoor.penaltyking,Take the shots for once.\n" +
           "\"Goal Rush, Deluxe\"," + pictures + "1.png,1.99 EUR,market://details?id=com.brightmoor.goalrush," +
           "\"The \"\"fast\"\" football game, with replays.\"\r\n" +
           "Corner Kings," + pictures + "2.png,,market://details?id=com.brightmoor.cornerkings,Price on request.\n" +
           "Stadium Builder," + pictures + "3.png,0.99 EUR,market://details?id=com.brightmoor.stadium,Build the ground your club deserves.\n";
}

std::string product_picture(int index) {
    // at() throws std::out_of_range for an index outside the table; a negative one becomes a huge
    // size_t and throws too.
    const Rgb colour = picture_colours.at(static_cast<std::size_t>(index));
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(picture_side) * picture_side);
    const double centre = picture_side / 2.0;
    for (int y = 0; y < picture_side; ++y) {
        for (int x = 0; x < picture_side; ++x) {
            // A vertical gradient of the product's colour with a pale ball in the middle.
            const double shade = 0.65 + 0.35 * (1.0 - static_cast<double>(y) / picture_side);
            const double distance = std::hypot(x + 0.5 - centre, y + 0.5 - centre);
            // The radius is 71.68 pixels and the edge fades over the last one: a distance of 70.68
            // or less gives 1, 71 gives 0.68, and 71.68 or more gives 0.
            const double ball = std::clamp(picture_side * 0.28 - distance, 0.0, 1.0);
            const double r = colour.r * shade * (1.0 - ball) + 0.97 * ball;
            const double g = colour.g * shade * (1.0 - ball) + 0.97 * ball;
            const double b = colour.b * shade * (1.0 - ball) + 0.95 * ball;
            pixels[static_cast<std::size_t>(y) * picture_side + static_cast<std::size_t>(x)] = pack(r, g, b, 1.0);
        }
    }
    return encode_png(picture_side, picture_side, pixels);
}

std::optional<Page> page_for(std::string_view path, const std::map<std::string, std::string>& query, std::string_view origin) {
    if (path == "/") return Page{"text/html; charset=utf-8", html("PARADOR dev server", "The connection works.")};
    if (path == "/parador/products.csv") return Page{"text/csv; charset=utf-8", product_list(origin)};
    if (path == "/parador/share.png") return Page{"image/png", product_picture(picture_count - 1)};
    constexpr std::string_view pictures = "/parador/pictures/";
    // The 5 is one character and ".png", so "/parador/pictures/12.png" is too long and ends as a
    // 404.
    if (path.starts_with(pictures) && path.size() == pictures.size() + 5 && path.ends_with(".png")) {
        const char digit = path[pictures.size()];
        // Digits 0 to 3 only: the last picture is the share picture, which has its own path.
        if (digit >= '0' && digit < '0' + picture_count - 1) return Page{"image/png", product_picture(digit - '0')};
        return std::nullopt;
    }
    if (path == "/store/apps/details") {
        return Page{"text/html; charset=utf-8", html("Store", "The store page of " + escape_html(query_value(query, "id")) + ".")};
    }
    if (path == "/dialog/feed") return Page{"text/html; charset=utf-8", html("Share", "A post to the social network's feed.")};
    if (path == "/home") {
        return Page{"text/html; charset=utf-8", html("Post", "A status: " + escape_html(query_value(query, "status")))};
    }
    return std::nullopt;
}

}  // namespace dev_server
