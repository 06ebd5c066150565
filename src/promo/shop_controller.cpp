#include "promo/shop_controller.hpp"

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

IProduct::Text cell(const CsvGrid& grid, AssetData column, std::size_t row) {
    const auto c = static_cast<std::size_t>(column);
    return c < grid.size() && row < grid[c].size() ? grid[c][row] : std::nullopt;
}

}  // namespace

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
    const std::size_t lines = grid.front().size() - 1;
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
