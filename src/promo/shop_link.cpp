/*
 * Holds one product's values and mirrors them into the child objects that display them.
 * `on_activate` looks the children up, and each setter stores its value first, then updates its
 * child if there is one. The picture takes a longer path: `ImageSource` starts the `GetRequest`
 * routine, which puts the downloaded image into the shared `Art` service under `picture_name()`
 * and points the image child at that name. `download_` holds the id of the running routine, 0 when
 * there is none to stop.
 */
#include "promo/shop_link.hpp"

#include "app/build_settings.hpp"
#include "career/link_button.hpp"
#include "platform/engine/engine.hpp"
#include "platform/http/http.hpp"
#include "platform/log/log.hpp"
#include "platform/render/art.hpp"
#include "platform/services/link_opener.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text_input.hpp"
#include "platform/ui/text_label.hpp"

namespace {

using platform::engine::Object;

bool blank(const IProduct::Text& value) { return !value || value->empty(); }

void set_field(Object* field, const IProduct::Text& value) {
    if (!field) return;
    if (auto* input = field->get<platform::ui::TextInput>()) input->set_text(value.value_or(""));
}

platform::render::PixelImage placeholder() {
    // A calm grey tile with a lighter frame: reads as "no picture" without looking broken.
    constexpr int side = 64;
    platform::render::PixelImage image{.width = side, .height = side};
    image.rgba.resize(side * side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // The frame is three pixels wide: indices 0 to 2 and 61 to 63 on both axes.
            const bool frame = x < 3 || y < 3 || x >= side - 3 || y >= side - 3;
            image.rgba[static_cast<std::size_t>(y * side + x)] = frame ? 0x8a9690ffu : 0x56605bffu;
        }
    }
    return image;
}

}  // namespace

ShopLink::ShopLink()
    : link(platform::services::store_page(build_settings::store_web, build_settings::other_game_store_id)), _name(""), _text(""),
      _price(""), _imgLink("") {}

void register_placeholder(platform::engine::Engine& engine) {
    auto& art = engine.service<platform::render::Art>();
    // The check lets this be called again without adding the sprite twice.
    if (!art.find(ShopLink::placeholder_sprite)) art.add(ShopLink::placeholder_sprite, placeholder);
}

// Setters that run before this store their values but find no child to show them in, so the slot
// has to be active before it is filled.
void ShopLink::on_activate() {
    Object& self = object();
    _buttonBuy = self.child("ButtonBuy");
    _inputName = self.child("ProductName");
    _inputDescription = self.child("InputFieldDescription");
    _inputPrice = self.child("InputFieldPrice");
    _inputImage = self.child("ProductImageContainer");
}

void ShopLink::on_destroy() { engine().service<platform::render::Art>().remove(picture_name()); }

// Built from the object's name, so slots that exist together need different names, or they would
// replace and remove each other's picture.
std::string ShopLink::picture_name() const { return "promo/" + object().name(); }

void ShopLink::ProductName(Text value) {
    _name = std::move(value);
    if (!_inputName) return;
    if (auto* label = _inputName->get<platform::ui::TextLabel>()) label->text = _name.value_or("");
}

void ShopLink::ProductDescription(Text value) {
    _text = std::move(value);
    set_field(_inputDescription, _text);
}

void ShopLink::ProductPrice(Text value) {
    _price = std::move(value);
    set_field(_inputPrice, _price);
}

void ShopLink::ProductLink(Text value) {
    link = std::move(value);
    if (!_buttonBuy) return;
    if (auto* button = _buttonBuy->get<LinkButton>()) button->link = link.value_or("");
    _buttonBuy->set_active(!blank(link));
}

void ShopLink::ImageSource(Text value) {
    _imgLink = std::move(value);
    // The old routine is stopped while its id is still known. The id is then cleared, because the
    // blank case below starts no new download.
    if (download_) stop_routine(download_);
    download_ = 0;
    if (blank(_imgLink)) {
        show_placeholder();
        return;
    }
    download_ = start_routine(GetRequest(*_imgLink));
}

void ShopLink::show_placeholder() {
    // The image is switched to the placeholder before the slot's picture is removed, so it is not
    // left naming a sprite that is gone.
    show_picture(placeholder_sprite);
    engine().service<platform::render::Art>().remove(picture_name());
}

void ShopLink::show_picture(std::string sprite) {
    Object* image_object = _inputImage ? _inputImage->child("Image") : nullptr;
    if (!image_object) return;
    if (auto* image = image_object->get<platform::ui::Image>()) image->sprite = std::move(sprite);
}

platform::engine::Routine ShopLink::GetRequest(std::string uri) {
    // `uri` is copied into the request, not moved, because the warning after the wait still needs
    // it.
    const auto request = platform::http::Http::of(engine()).get_image(uri);
    if (Object* message = object().child("message")) message->set_active(true);
    co_await request;
    // Past the wait there is nothing left to stop, so a later `ImageSource` must not find this id.
    download_ = 0;
    const auto& response = request->response();
    if (response.network_failed()) {
        platform::log::warning("WWW Error: {}", response.error);
        co_return;
    }
    // An answer arrived but holds no picture, so unlike after a network failure the earlier
    // picture is dropped.
    if (!response.picture) {
        platform::log::warning("Product picture {0}: {1}", uri, response.error);
        show_placeholder();
        co_return;
    }
    // Under the slot's own name: a new picture replaces the one before, which the renderer
    // then paints afresh, whatever its address.
    std::string sprite = picture_name();
    // The function keeps its own copy of the picture, since the request and its response may be
    // gone once this routine ends.
    engine().service<platform::render::Art>().replace(sprite, [picture = *response.picture] { return picture; });
    show_picture(std::move(sprite));
}
