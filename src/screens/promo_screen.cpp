#include "screens/promo_screen.hpp"

#include <string>

#include "app/build_settings.hpp"
#include "career/link_button.hpp"
#include "platform/engine/screen.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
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

namespace layout {
constexpr float left = 24.0f;
constexpr float width = 672.0f;
constexpr Rect logo{left, 28.0f, width, 120.0f};
constexpr Rect message{left, 156.0f, width, 64.0f};
constexpr float slots_top = 228.0f;
constexpr float slot_step = 232.0f;
constexpr float slot_height = 220.0f;
constexpr int slot_count = 4;
constexpr Rect back{186.0f, 1170.0f, 348.0f, 88.0f};

// Inside a slot.
constexpr Rect picture{16.0f, 16.0f, 188.0f, 188.0f};
constexpr Rect name{224.0f, 12.0f, 432.0f, 52.0f};
constexpr Rect description{224.0f, 64.0f, 432.0f, 92.0f};
constexpr Rect price{224.0f, 160.0f, 216.0f, 48.0f};
constexpr Rect buy{456.0f, 156.0f, 200.0f, 52.0f};
}  // namespace layout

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

void add_slot(Object& page, int index) {
    using namespace layout;
    const Rect card{left, slots_top + static_cast<float>(index) * slot_step, width, slot_height};
    Object& slot = add_panel(page, state::keys::composed("Product", index), card, theme::panel, 18.0f).object();
    // The slot's loading notice lies under the picture, which covers it once it is in.
    add_label(slot, "message", picture, {.font_size = 24.0f, .color = theme::muted}, "Loading\u2026").object().set_active(false);
    Object& container = slot.add_child("ProductImageContainer");
    container.add<platform::ui::LayoutRect>(platform::ui::LayoutRect::at(picture.x, picture.y, picture.width, picture.height));
    auto& image = add_panel(container, "Image", Rect{0.0f, 0.0f, picture.width, picture.height}, {1.0f, 1.0f, 1.0f, 1.0f}, 12.0f);
    image.sprite = ShopLink::placeholder_sprite;
    image.raycast_target = false;

    add_label(slot, "ProductName", name, {.font_size = 32.0f, .color = theme::gold, .align = HorizontalAlign::left, .bold = true},
              "Coming soon");
    add_field(slot, "InputFieldDescription", description, {.font_size = 24.0f, .color = theme::text, .align = HorizontalAlign::left},
              true);
    add_field(slot, "InputFieldPrice", price, {.font_size = 28.0f, .color = theme::muted, .align = HorizontalAlign::left}, false);

    auto& buy_button = add_button(slot, "ButtonBuy", buy, theme::go, "Get it", caption);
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
    add_panel(root, "Fundo", theme::full_canvas, theme::backdrop);

    Object& page = root.add_child("Loja");
    page.add<platform::ui::LayoutRect>(platform::ui::LayoutRect::at(0.0f, 0.0f, theme::full_canvas.width, theme::full_canvas.height));
    auto& shop = page.add<ShopController>();
    shop.url = build_settings::product_list_address;
    shop.msgOnFail = "The games could not be loaded. Look for Brightmoor Games in the store, or try again later.";

    Object& logo = add_panel(page, "logo", layout::logo, theme::panel, 24.0f).object();
    add_label(logo, "logo_Título", Rect{0.0f, 10.0f, layout::width, 60.0f}, {.font_size = 44.0f, .color = theme::gold, .bold = true},
              "More games");
    add_label(logo, "logo_Lema", Rect{0.0f, 70.0f, layout::width, 40.0f}, {.font_size = 26.0f, .color = theme::muted},
              "from Brightmoor Games, the makers of PARADOR");
    auto& message = add_label(page, "message", layout::message, {.font_size = 26.0f, .color = theme::text}, "Loading the games\u2026");
    message.wrap = true;
    for (int i = 0; i < layout::slot_count; ++i) add_slot(page, i);

    // Outside the page, which hides its children when the list does not come.
    add_back_button(root, "Voltar", layout::back, "Back", "menu");
}

}  // namespace screens
