#include "screens/promo_screen.hpp"

#include <array>
#include <string>
#include <vector>

#include "app/build_settings.hpp"
#include "career/link_button.hpp"
#include "platform/engine/screen.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout.hpp"
#include "platform/ui/text_input.hpp"
#include "promo/shop_controller.hpp"
#include "promo/shop_link.hpp"
#include "screens/screen_parts.hpp"
#include "screens/theme.hpp"
#include "state/keys.hpp"

namespace screens {
namespace {

using platform::engine::Object;
using platform::ui::HorizontalAlign;
using platform::ui::Rect;

namespace layout = platform::ui::layout;
using layout::px;

constexpr int slot_count = 4;

// The page from top to bottom: the logo, the message, the product slots, and Back at the foot.
// Lying, Back stands left of the logo and the slots two by two.
struct PromoPage {
    Rect logo, message;
    std::vector<Rect> slots;
    Rect back;
};

constexpr float slot_height = 220.0f;
constexpr float slot_gap = 12.0f;

PromoPage promo_page_layout(const Rect& canvas, platform::engine::Orientation orientation) {
    const Rect page = layout::pad(canvas, {24.0f, 28.0f, 24.0f, 22.0f});
    if (orientation == platform::engine::Orientation::portrait) {
        const std::vector<Rect> band = layout::column(
            page, std::array{px(120.0f), px(64.0f).spaced(8.0f), px(slot_count * (slot_height + slot_gap) - slot_gap).spaced(8.0f)});
        return {band[0], band[1], layout::column(band[2], layout::repeat(slot_count, px(slot_height)), slot_gap),
                layout::align(page, 348.0f, 88.0f, layout::Align::center, layout::Align::end)};
    }
    const std::vector<Rect> band = layout::column(page, std::array{px(120.0f), px(64.0f).spaced(8.0f), layout::fill().spaced(8.0f)});
    const std::vector<Rect> top = layout::row(band[0], std::array{px(240.0f), layout::fill()}, 24.0f);
    return {top[1], band[1], layout::grid(band[2], 2, slot_count / 2, slot_gap, slot_gap), layout::align(top[0], top[0].width, 88.0f)};
}

// Inside a slot: the picture, and beside it the name, the description, the price and its button.
struct Slot {
    Rect picture, name, description, price, buy;
};

Slot slot_layout(const Rect& card) {
    const std::vector<Rect> sides = layout::row(layout::pad(layout::inside(card), layout::sides(16.0f, 0.0f)), std::array{px(188.0f), layout::fill()}, 20.0f);
    const std::vector<Rect> text = layout::column(sides[1], std::array{px(52.0f).spaced(12.0f), px(92.0f), px(52.0f)});
    const std::vector<Rect> controls = layout::row(text[2], std::array{px(216.0f), layout::fill()}, 16.0f);
    return {layout::align(sides[0], 188.0f, 188.0f), text[0], text[1], layout::pad(controls[0], {0.0f, 4.0f, 0.0f, 0.0f}), controls[1]};
}

const TextStyle caption{.font_size = 28.0f, .color = theme::text, .bold = true};

/// A read-only text field: a text input that shows its text through its label.
void add_field(Object& slot, std::string name, const Rect& rect, const TextStyle& style, bool wrap) {
    auto& label = add_label(slot, std::move(name), rect, style);
    label.wrap = wrap;
    label.vertical_align = wrap ? platform::ui::VerticalAlign::top : platform::ui::VerticalAlign::middle;
    auto& input = label.object().add<platform::ui::TextInput>();
    input.interactable = false;
    input.text_inset = 0.0f;  // in line with the name above
}

void add_slot(Object& page, const Rect& card, int index) {
    const Slot parts = slot_layout(card);
    const Rect& picture = parts.picture;
    Object& slot = add_panel(page, state::keys::composed("Product", index), card, theme::panel, 18.0f).object();
    // The slot's loading notice lies under the picture, which covers it once it is in.
    add_label(slot, "message", picture, {.font_size = 24.0f, .color = theme::muted}, "Loading\u2026").object().set_active(false);
    Object& container = slot.add_child("ProductImageContainer");
    container.add<platform::ui::LayoutRect>(platform::ui::LayoutRect::at(picture.x, picture.y, picture.width, picture.height));
    auto& image = add_panel(container, "Image", layout::inside(picture), theme::untinted, 12.0f);
    image.sprite = ShopLink::placeholder_sprite;
    image.raycast_target = false;

    add_label(slot, "ProductName", parts.name, {.font_size = 32.0f, .color = theme::gold, .align = HorizontalAlign::left, .bold = true},
              "Coming soon");
    add_field(slot, "InputFieldDescription", parts.description, {.font_size = 24.0f, .color = theme::text, .align = HorizontalAlign::left},
              true);
    add_field(slot, "InputFieldPrice", parts.price, {.font_size = 28.0f, .color = theme::muted, .align = HorizontalAlign::left}, false);

    auto& buy_button = add_button(slot, "ButtonBuy", parts.buy, theme::go, "Get it", caption);
    auto& opener = buy_button.object().add<LinkButton>();
    buy_button.bind([&opener] { opener.action(); });
    // The slot finds its children when it is activated; they exist by now. Until the list says
    // otherwise, its button leads to the slot's default link.
    opener.link = slot.add<ShopLink>().link.value_or("");
}

}  // namespace

void build_promo(platform::engine::Screen& screen) {
    register_placeholder(screen.engine());
    Object& root = screen.root();
    const Rect canvas = platform::ui::canvas_area(screen);
    add_panel(root, "Fundo", canvas, theme::backdrop);

    Object& page = root.add_child("Loja");
    page.add<platform::ui::LayoutRect>(platform::ui::LayoutRect::at(0.0f, 0.0f, canvas.width, canvas.height));
    auto& shop = page.add<ShopController>();
    shop.url = build_settings::product_list_address;
    shop.msgOnFail = "The games could not be loaded. Look for Brightmoor Games in the store, or try again later.";

    const PromoPage parts = promo_page_layout(canvas, screen.orientation());
    Object& logo = add_panel(page, "logo", parts.logo, theme::panel, 24.0f).object();
    const std::vector<Rect> lines = layout::column(layout::inside(parts.logo), std::array{px(60.0f).spaced(10.0f), px(40.0f)});
    add_label(logo, "logo_Título", lines[0], {.font_size = 44.0f, .color = theme::gold, .bold = true},
              "More games");
    add_label(logo, "logo_Lema", lines[1], {.font_size = 26.0f, .color = theme::muted},
              "from Brightmoor Games, the makers of PARADOR");
    auto& message = add_label(page, "message", parts.message, {.font_size = 26.0f, .color = theme::text}, "Loading the games\u2026");
    message.wrap = true;
    for (int i = 0; i < slot_count; ++i) add_slot(page, parts.slots[static_cast<std::size_t>(i)], i);

    // Outside the page, which hides its children when the list does not come.
    add_back_button(root, "Voltar", parts.back, "Back", "menu");
}

}  // namespace screens
