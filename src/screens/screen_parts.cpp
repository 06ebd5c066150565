/*
 * Builds the panels, labels, buttons and overlays that screens are put together from. The smaller
 * builders feed the larger: a button is a panel with a label inside, and both overlay builders lay
 * a card on a shade that covers the canvas. Each builder adds children under the object it is
 * given and hands back references into that tree, so they hold only as long as the objects live.
 * Overlays come back hidden; activating the shade shows them.
 */
#include "screens/screen_parts.hpp"

#include <array>
#include <vector>

#include "platform/engine/engine.hpp"
#include "platform/engine/object.hpp"
#include "platform/ui/back_control.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout.hpp"
#include "platform/ui/focus_navigation.hpp"
#include "screens/theme.hpp"

namespace screens {

using platform::engine::Object;
using platform::engine::Vec2;
namespace ui = platform::ui;

namespace {
// A part is placed by its top-left corner and size inside its parent (anchors and pivot top-left).
void place(Object& part, const ui::Rect& rect) {
    // The last two arguments are size and then position, the reverse of the order inside `Rect`.
    part.add<ui::LayoutRect>(Vec2{0.0f, 0.0f}, Vec2{0.0f, 0.0f}, Vec2{0.0f, 0.0f}, Vec2{rect.width, rect.height}, Vec2{rect.x, rect.y});
}
}  // namespace

ui::Image& add_panel(Object& parent, std::string name, const ui::Rect& rect, platform::engine::Color color, float corner_radius) {
    Object& panel = parent.add_child(std::move(name));
    place(panel, rect);
    auto& image = panel.add<ui::Image>(color);
    image.corner_radius = corner_radius;
    return image;
}

ui::TextLabel& add_label(Object& parent, std::string name, const ui::Rect& rect, const TextStyle& style, std::string text) {
    Object& holder = parent.add_child(std::move(name));
    place(holder, rect);
    auto& label = holder.add<ui::TextLabel>(std::move(text));
    label.font_size = style.font_size;
    label.color = style.color;
    label.align = style.align;
    label.bold = style.bold;
    return label;
}

CaptionedButton add_captioned_button(Object& parent, std::string name, const ui::Rect& rect, platform::engine::Color color,
                                     std::string caption, const TextStyle& style) {
    // `name` is copied here, not moved, because the caption's name is made from it on the next
    // line. The corner radius follows the height: a button 84 high gets 21.
    auto& face = add_panel(parent, name, rect, color, rect.height / 4.0f);
    auto& label = add_label(face.object(), name + "_Texto", ui::layout::inside(rect), style, std::move(caption));
    return {face.object().add<ui::Button>(), face, label};
}

ui::Button& add_button(Object& parent, std::string name, const ui::Rect& rect, platform::engine::Color color, std::string caption,
                       const TextStyle& style) {
    // The struct is a temporary, but `button` refers to the component itself, so the reference
    // stays good after this line.
    return add_captioned_button(parent, std::move(name), rect, color, std::move(caption), style).button;
}

ui::Button& add_back_button(Object& parent, std::string name, const ui::Rect& rect, std::string caption,
                            std::function<void()> on_back) {
    auto& back = add_button(parent, std::move(name), rect, theme::control, std::move(caption),
                            {.font_size = 32.0f, .color = theme::text, .bold = true});
    back.object().add<ui::BackControl>();
    back.bind(std::move(on_back));
    return back;
}

ui::Button& add_back_button(Object& parent, std::string name, const ui::Rect& rect, std::string caption, std::string target) {
    // A literal such as "menu" selects this overload, since text cannot become a
    // `std::function<void()>`; a lambda selects the other. The closure owns its copy of `target`,
    // while `parent` is held by reference and must outlive the button.
    return add_back_button(parent, std::move(name), rect, std::move(caption),
                           [&parent, target = std::move(target)] { parent.engine().load_screen(target); });
}

Object& add_titled_panel(Object& parent, const std::string& name, const ui::Rect& card, const std::string& title,
                         std::function<void()> close, std::optional<ui::Rect> close_at) {
    namespace layout = ui::layout;
    // The shade is placed relative to `parent`, so it covers the screen only if `parent` starts at
    // the canvas corner. `card` is likewise read from there.
    Object& shade = add_panel(parent, name, ui::canvas_area(parent.screen()), theme::shade).object();
    Object& face = add_panel(shade, name + "_Cartão", card, theme::panel, 24.0f).object();
    // Title and close button share this padded area. On a card of 640 by 900 it is 592 by 856, the
    // title takes y 20 to 80 and the default button y 800 to 876, so content belongs between them.
    const ui::Rect inner = layout::pad(layout::inside(card), {24.0f, 20.0f, 24.0f, 24.0f});
    add_label(face, name + "_Título", ui::Rect{inner.x, inner.y, inner.width, 60.0f}, {.font_size = 40.0f, .color = theme::gold, .bold = true},
              title);
    const ui::Rect foot = close_at.value_or(layout::align(inner, 240.0f, 76.0f, layout::Align::center, layout::Align::end));
    auto& closing = add_button(face, name + "_Fechar", foot, theme::control, "Close",
                               {.font_size = theme::text_size::control, .color = theme::text, .bold = true});
    // A `close` passed in replaces the hiding below, so it has to hide the panel itself.
    if (close) {
        closing.bind(std::move(close));
    } else {
        closing.bind([&shade] { shade.set_active(false); });
    }
    closing.object().add<ui::BackControl>();
    shade.set_active(false);
    // Callers reach the shade through `face.parent()`, so the card must stay its direct child.
    return face;
}

Question add_question_card(Object& parent, std::string name, std::string question) {
    namespace layout = ui::layout;
    const ui::Rect canvas = ui::canvas_area(parent.screen());
    Object& shade = add_panel(parent, name, canvas, theme::shade).object();
    const ui::Rect card_rect = layout::align(canvas, 580.0f, 400.0f);
    Object& card = add_panel(shade, name + "_Cartão", card_rect, theme::panel, 24.0f).object();
    const std::vector<ui::Rect> parts =
        layout::column(layout::pad(layout::inside(card_rect), {30.0f, 30.0f, 30.0f, 34.0f}), std::array{layout::px(200.0f), layout::fill()}, 40.0f);
    // The padding leaves 520 by 336 on the card: 200 for the text, a gap of 40 and 96 for the
    // answers, each (500 - 40) / 2 = 230 wide.
    const std::vector<ui::Rect> answers = layout::row(layout::pad(parts[1], layout::sides(10.0f, 0.0f)), layout::repeat(2, layout::fill()), 40.0f);
    const TextStyle words{.font_size = theme::text_size::heading, .color = theme::text, .bold = true};
    auto& text = add_label(card, name + "_Texto", parts[0], words, std::move(question));
    text.wrap = true;
    const CaptionedButton yes = add_captioned_button(card, name + "_Yes", answers[0], theme::warn, "Yes", words);
    const CaptionedButton no = add_captioned_button(card, name + "_No", answers[1], theme::control, "No", words);
    no.button.bind([&shade] { shade.set_active(false); });
    // Escape and the first focus both sit on No, the answer that only hides the question.
    no.button.object().add<ui::BackControl>();
    no.button.object().add<ui::FirstFocus>();
    shade.set_active(false);
    return {shade, card, parts[0], text, yes, no};
}

Question add_question(Object& parent, std::string name, std::string question, std::function<void()> on_yes) {
    Question asked = add_question_card(parent, std::move(name), std::move(question));
    // `shade` is bound to the object itself, not to the local `asked`, so the closure stays valid
    // after the return. Hiding comes first, so that `on_yes` may show the question again or leave
    // the screen without being undone. An empty `on_yes` is accepted.
    asked.yes.button.bind([&shade = asked.object, on_yes = std::move(on_yes)] {
        shade.set_active(false);
        if (on_yes) on_yes();
    });
    return asked;
}

}  // namespace screens
