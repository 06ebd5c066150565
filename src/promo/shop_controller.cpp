/*
 * Fetches a text list over HTTP and spreads its lines over the child objects that stand for
 * products. `on_start` starts the `GetRequest` routine, which waits for the answer and either
 * shows the failure text or passes the body to `ShowProducts`. There the body becomes a grid, and
 * row n goes to the `ShopLink` of child "Product" n through its setters.
 */
#include "promo/shop_controller.hpp"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

#include "app/build_settings.hpp"
#include "platform/engine/engine.hpp"
#include "platform/http/http.hpp"
#include "platform/log/log.hpp"
#include "platform/services/link_opener.hpp"
#include "platform/ui/text_label.hpp"
#include "promo/asset_data.hpp"
#include "promo/csv_reader.hpp"
#include "promo/shop_link.hpp"
#include "state/keys.hpp"

namespace {

using platform::engine::Object;

// Keeps a missing cell (none) apart from an empty one (an empty text). The text is copied, because
// the grid's views end with the grid.
IProduct::Text cell(const CsvGrid& grid, AssetData column, std::size_t row) {
    const auto text = grid.cell(static_cast<std::size_t>(column), row);
    return text ? IProduct::Text(*text) : std::nullopt;
}

/// n when `name` is "Product" followed by n in decimal without leading zeros.
std::optional<std::size_t> slot_number(std::string_view name) {
    constexpr std::string_view prefix = "Product";
    if (!name.starts_with(prefix)) return std::nullopt;
    const std::string_view digits = name.substr(prefix.size());
    std::size_t n = 0;
    const auto [end, problem] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    const bool leading_zero = digits.size() > 1 && digits.front() == '0';
    // `from_chars` stops at the first character that is no digit, so the end is checked too:
    // "Product12" gives 12, while "Product1b", "Product07" and a bare "Product" give none.
    if (problem != std::errc{} || end != digits.data() + digits.size() || leading_zero) return std::nullopt;
    return n;
}

}  // namespace

// `url` is declared before `msgOnFail` and so is built first; the message relies on that order.
ShopController::ShopController()
    : url(platform::services::store_page(build_settings::store_web, build_settings::other_game_store_id)), msgOnFail("Visit " + url) {}

void ShopController::on_start() { start_routine(GetRequest(url)); }

platform::engine::Routine ShopController::GetRequest(std::string uri) {
    const auto request = platform::http::Http::of(engine()).get_text(std::move(uri));
    Object* message = object().child("message");
    if (message) message->set_active(true);
    co_await request;
    const auto& response = request->response();
    if (response.network_failed()) {
        // "message" was made active before the wait and is left so here, so that it can show
        // `msgOnFail`.
        for (const auto& child : object().children()) {
            if (child->name() != "logo" && child->name() != "message") child->set_active(false);
        }
        if (message) {
            if (auto* label = message->get<platform::ui::TextLabel>()) label->text = msgOnFail;
        }
        platform::log::warning("WWW Error: {}", response.error);
        co_return;
    }
    ShowProducts(response.body);
    if (message) message->set_active(false);
}

void ShopController::ShowProducts(const std::string& data) {
    const CsvGrid grid = CSVReader::SplitCsvGrid(data);
    // Rows past the last slot the page has change nothing: a long list costs its split only.
    std::size_t slots = 0;
    for (const auto& child : object().children()) {
        if (const auto n = slot_number(child->name())) slots = std::max(slots, *n + 1);
    }
    // The split always yields at least two rows, so the subtraction cannot wrap. With Product0 and
    // Product3 as children, `slots` is 4: a list of ten lines (`rows()` 11) is read for rows 0 to
    // 3, and rows 1 and 2 find no child and are skipped.
    const std::size_t lines = std::min(grid.rows() - 1, slots);
    for (std::size_t row = 0; row < lines; ++row) {
        Object* slot = object().child(state::keys::composed("Product", static_cast<int>(row)));
        if (!slot) continue;
        auto* product = slot->get<ShopLink>();
        if (!product) continue;
        product->ProductName(cell(grid, AssetData::name, row));
        product->ProductLink(cell(grid, AssetData::link, row));
        product->ProductPrice(cell(grid, AssetData::price, row));
        product->ProductDescription(cell(grid, AssetData::description, row));
        product->ImageSource(cell(grid, AssetData::photo, row));
    }
}
