#pragma once

#include <string>

#include "platform/engine/behaviour.hpp"
#include "platform/engine/routine_runner.hpp"
#include "promo/i_product.hpp"

namespace platform::engine {
class Object;
}

/// One product slot: shows the name, price and description in its children, puts the link on
/// its buy button and downloads the picture. The slot's own "message" child, if any, is shown
/// while the first picture loads (the picture covers it once in).
///
/// What a slot shows for gaps in its row: a missing or empty name, price or description is an
/// empty text; a missing or empty link hides the buy button; a missing or empty picture
/// address, or an answer that is not a picture, shows the neutral placeholder
/// (`placeholder_sprite`); a picture that fails to download leaves the one shown. A new
/// address ends the download of the one before, so a late answer never lands. The picture is
/// the slot's own, downloaded afresh each time the page loads and let go of when it goes.
class ShopLink final : public platform::engine::Behaviour, public IProduct {
public:
    /// The picture shown where there is no product picture (registered by `register_placeholder`).
    static constexpr const char* placeholder_sprite = "promo_placeholder";

    ShopLink();

    Text link;
    Text _name;
    Text _text;
    Text _price;
    Text _imgLink;
    platform::engine::Object* _buttonBuy = nullptr;
    platform::engine::Object* _inputName = nullptr;
    platform::engine::Object* _inputDescription = nullptr;
    platform::engine::Object* _inputPrice = nullptr;
    platform::engine::Object* _inputImage = nullptr;

    void on_activate() override;
    void on_destroy() override;
    /// The name the slot's downloaded picture is drawn under.
    std::string picture_name() const;

    const Text& ImageSource() const override { return _imgLink; }
    void ImageSource(Text value) override;
    const Text& ProductName() const override { return _name; }
    void ProductName(Text value) override;
    const Text& ProductLink() const override { return link; }
    void ProductLink(Text value) override;
    const Text& ProductPrice() const override { return _price; }
    void ProductPrice(Text value) override;
    const Text& ProductDescription() const override { return _text; }
    void ProductDescription(Text value) override;

private:
    platform::engine::Routine GetRequest(std::string uri);
    void show_picture(std::string sprite);
    /// Shows the placeholder and lets go of the slot's own picture.
    void show_placeholder();

    platform::engine::RoutineRunner::Id download_ = 0;
};

/// Paints the placeholder picture into the engine's art, once.
void register_placeholder(platform::engine::Engine& engine);
