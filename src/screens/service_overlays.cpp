#include "screens/service_overlays.hpp"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/engine/behaviour.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/screen.hpp"
#include "platform/log/log.hpp"
#include "platform/render/art.hpp"
#include "platform/render/screenshot.hpp"
#include "platform/services/link_opener.hpp"
#include "platform/services/links.hpp"
#include "platform/ui/back_control.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/layout.hpp"
#include "platform/ui/focus_navigation.hpp"
#include "platform/ui/image.hpp"
#include "screens/follow_canvas.hpp"
#include "screens/screen_parts.hpp"
#include "screens/theme.hpp"
#include "services/share.hpp"

namespace screens {
namespace {

using platform::engine::Engine;
using platform::engine::Object;
using platform::ui::HorizontalAlign;
using platform::ui::Rect;
namespace sdk = platform::services;

namespace layout = platform::ui::layout;
using layout::px;

/// A card in the middle of the canvas: of `standing` size on a tall canvas, `lying` on a wide one.
struct CardSize {
    platform::engine::Vec2 standing, lying;
};
constexpr CardSize list_card{{620.0f, 980.0f}, {1160.0f, 660.0f}};

Rect card_on(const Rect& canvas, CardSize size) {
    const platform::engine::Vec2 card = lying(canvas) ? size.lying : size.standing;
    return layout::align(canvas, card.x, card.y);
}

const TextStyle title_style{.font_size = 40.0f, .color = theme::gold, .bold = true};
const TextStyle row_style{.font_size = 28.0f, .color = theme::text, .align = HorizontalAlign::left};
const TextStyle note_style{.font_size = 24.0f, .color = theme::muted, .align = HorizontalAlign::left};
const TextStyle button_style{.font_size = 30.0f, .color = theme::text, .bold = true};

std::string date_of(sdk::WallClock::time_point when) { return Share::date_stamp(sdk::local_time(when)); }

/// Runs `run` once when its object goes, closed or taken down with the game.
class OnGone final : public platform::engine::Behaviour {
public:
    std::function<void()> run;
    void on_destroy() override {
        if (auto once = std::move(run)) once();
    }
};

/// What fills an overlay's card: given the overlay, the card, the card's rectangle and the
/// canvas, it adds the card's contents; it returns false when they have their own answers.
using CardFill = std::function<bool(Object& overlay, Object& card, const Rect& card_rect, const Rect& canvas)>;

/// Puts up the overlay `name` in the persistent root, replacing one of that name: a shade over
/// the canvas, a card of `size`, its title, what `fill` adds to the card, and a close control at
/// the card's foot (unless `fill` returns false: it has its own answers). It follows the canvas
/// while it is up.
void show_overlay(Engine& engine, const std::string& name, CardSize size, const std::string& title, CardFill fill) {
    Object& root = engine.persistent().root();
    if (Object* old = root.child(name)) {
        old->set_name(name + "(closed)");
        old->destroy();
    }
    const auto lay_out = [name, size, title, fill = std::move(fill)](Object& made, const Rect& canvas) {
        const Rect card = card_on(canvas, size);
        Object& shade = add_panel(made, name + "_Sombra", canvas, theme::shade).object();
        Object& panel = add_panel(shade, name + "_Cartão", card, theme::panel, 24.0f).object();
        const Rect inner = layout::pad(layout::inside(card), layout::all(24.0f));
        add_label(panel, name + "_Título", Rect{inner.x, inner.y, inner.width, 64.0f}, title_style, title);
        if (!fill(made, panel, card, canvas)) return;
        auto& close = add_button(panel, name + "_Fechar", layout::align(inner, 300.0f, 96.0f, layout::Align::center, layout::Align::end),
                                 theme::control, "Close", button_style);
        close.object().add<platform::ui::BackControl>();
        close.bind([&made] { made.destroy(); });
    };
    const platform::engine::Template overlay{name, {}, [lay_out](Object& made) { lay_out_following(made, lay_out); }};
    Object& made = engine.instantiate(overlay, &root);
    made.set_name(name);
}

/// `count` places of `height` under a card's title: in a column standing, in two lying.
std::vector<Rect> places_under_title(const Rect& card_rect, const Rect& canvas, float side, int count, float height, float gap) {
    const Rect body = layout::pad(layout::inside(card_rect), {side, 110.0f, side, 0.0f});
    if (!lying(canvas)) return layout::column(body, layout::repeat(count, px(height)), gap);
    const int per_column = (count + 1) / 2;
    std::vector<Rect> places;
    for (const Rect& half : layout::row(body, layout::repeat(2, layout::fill()), 2.0f * side)) {
        for (const Rect& place : layout::column(half, layout::repeat(per_column, px(height)), gap)) {
            if (static_cast<int>(places.size()) < count) places.push_back(place);
        }
    }
    return places;
}

void show_leaderboard(Engine& engine, const std::string& title, const std::vector<sdk::LeaderboardEntry>& best) {
    show_overlay(engine, "Ranking_Defesas", list_card, title, [best](Object&, Object& card, const Rect& card_rect, const Rect& canvas) {
        // Under the title, a line a best: its place, the saves and the date.
        const std::vector<Rect> lines = places_under_title(card_rect, canvas, 40.0f, static_cast<int>(best.size()), 64.0f, 8.0f);
        if (best.empty()) {
            const Rect body = layout::pad(layout::inside(card_rect), {40.0f, 110.0f, 40.0f, 0.0f});
            add_label(card, "Ranking_Defesas_Vazia", Rect{body.x, body.y, body.width, 60.0f}, note_style, "No saves reported yet.");
        }
        for (std::size_t i = 0; i < best.size(); ++i) {
            const std::string row = "Ranking_Defesas_" + std::to_string(i + 1);
            const std::vector<Rect> cells = layout::row(lines[i], std::array{px(70.0f), layout::fill(), px(220.0f)});
            add_label(card, row + "_Posição", cells[0], {.font_size = 30.0f, .color = theme::gold, .bold = true},
                      std::to_string(i + 1) + ".");
            add_label(card, row + "_Defesas", cells[1], row_style,
                      fmt::format("{} {}", best[i].score, best[i].score == 1 ? "save" : "saves"));
            add_label(card, row + "_Data", cells[2], {.font_size = theme::text_size::note, .color = theme::muted, .align = HorizontalAlign::right},
                      date_of(best[i].reported));
        }
        return true;
    });
}

void show_achievements(Engine& engine, const std::vector<sdk::AchievementState>& achievements) {
    show_overlay(engine, "Conquistas", list_card, "Achievements", [achievements](Object&, Object& card, const Rect& card_rect, const Rect& canvas) {
        // Under the title, a box an achievement: its name, what it asks, where it stands.
        const std::vector<Rect> boxes = places_under_title(card_rect, canvas, 30.0f, static_cast<int>(achievements.size()), 190.0f, 20.0f);
        for (std::size_t i = 0; i < achievements.size(); ++i) {
            const sdk::AchievementState& state = achievements[i];
            const std::string row = "Conquista_" + std::to_string(i + 1);
            Object& box = add_panel(card, row, boxes[i], theme::control, 16.0f).object();
            const std::vector<Rect> lines = layout::column(layout::pad(layout::inside(boxes[i]), layout::sides(20.0f, 0.0f)),
                                                           std::array{px(48.0f).spaced(10.0f), px(76.0f), px(44.0f).spaced(2.0f)});
            add_label(box, row + "_Nome", lines[0], {.font_size = 32.0f, .color = theme::text, .align = HorizontalAlign::left, .bold = true},
                      state.info.title);
            add_label(box, row + "_Descrição", lines[1], note_style, state.info.description).wrap = true;
            const std::string progress = state.unlocked ? "Unlocked on " + date_of(*state.unlocked)
                                                        : fmt::format("Locked ({:.0f} %)", state.percent);
            add_label(box, row + "_Estado", lines[2],
                      {.font_size = 26.0f, .color = state.unlocked ? theme::gold : theme::muted, .align = HorizontalAlign::left, .bold = true},
                      progress);
        }
        return true;
    });
}

/// How many shared pictures this game has registered.
struct SharedPictures {
    int count = 0;
};

/// A shared picture the interface draws, and whether it stands (a capture of a standing canvas).
struct SharedPicture {
    std::string art;  ///< empty when there is none to show
    bool standing = true;
};

/// The shared picture as a picture the interface can draw, a quarter of its area: each share
/// gets a name of its own, since the renderer keeps a picture once painted.
SharedPicture register_picture(Engine& engine, const std::filesystem::path& file) {
    static constexpr int shrink = 2;
    platform::render::RgbImage image;
    std::string problem;
    if (!platform::render::read_picture(file, image, problem)) {
        platform::log::warning("The shared picture {} cannot be shown: {}", file.string(), problem);
        return {};
    }
    const bool standing = image.height >= image.width;
    auto& art = engine.service<platform::render::Art>();
    int& shown = engine.service<SharedPictures>().count;
    const std::string name = "sharedImage#" + std::to_string(++shown);
    art.add(name, [image = std::move(image)] {
        platform::render::PixelImage pixels{image.width / shrink, image.height / shrink, {}};
        pixels.rgba.reserve(static_cast<std::size_t>(pixels.width) * pixels.height);
        for (int y = 0; y < pixels.height; ++y) {
            for (int x = 0; x < pixels.width; ++x) {
                const std::size_t at = (static_cast<std::size_t>(y * shrink) * image.width + x * shrink) * 3;
                pixels.rgba.push_back(std::uint32_t{image.rgb[at]} << 24 | std::uint32_t{image.rgb[at + 1]} << 16 |
                                      std::uint32_t{image.rgb[at + 2]} << 8 | 0xFFu);
            }
        }
        return pixels;
    });
    return {name, standing};
}

}  // namespace

sdk::GamesScreens make_games_screens(Engine& engine) {
    return {.leaderboard = [&engine](const std::string& title, const std::vector<sdk::LeaderboardEntry>& best) {
                show_leaderboard(engine, title, best);
            },
            .achievements = [&engine](const std::vector<sdk::AchievementState>& states) { show_achievements(engine, states); }};
}

namespace {

/// The rating asked for, waiting for its moment: after a match the player has won.
struct PendingRating {
    std::optional<sdk::RatingAsk> ask;
};

/// The rating dialog: no star is chosen until the player picks one (the stars up to it turn
/// gold), then Rate gives that many; Not now (where the keys start, and Esc) gives none.
void show_rating_dialog(Engine& engine, const sdk::RatingAsk& ask) {
    // The same card on either canvas.
    constexpr CardSize dialog_size{{600.0f, 520.0f}, {600.0f, 520.0f}};
    show_overlay(engine, "Avaliação", dialog_size, "Enjoying PARADOR?", [answered = ask.answered](Object& overlay, Object& card, const Rect& dialog, const Rect&) {
        auto& gone = overlay.add<OnGone>();
        gone.run = [answered] { answered(0); };
        // Under the title: the question, the five stars, Not now beside Rate.
        const std::vector<Rect> band =
            layout::column(layout::inside(dialog), std::array{px(60.0f).spaced(96.0f), px(96.0f).spaced(20.0f), px(96.0f).spaced(128.0f)});
        const std::vector<Rect> star_cells = layout::row(layout::pad(band[1], layout::sides(40.0f, 0.0f)), layout::repeat(5, px(96.0f)), 10.0f);
        const std::vector<Rect> answers = layout::row(layout::pad(band[2], layout::sides(30.0f, 0.0f)), layout::repeat(2, layout::fill()), 40.0f);
        add_label(card, "Avaliação_Texto", layout::pad(band[0], layout::sides(30.0f, 0.0f)), {.font_size = 28.0f, .color = theme::muted},
                  "How many stars would you give it?");
        auto chosen = std::make_shared<int>(0);
        auto& rate = add_button(card, "Avaliação_Avaliar", answers[1], theme::go, "Rate", button_style);
        rate.interactable = false;
        std::vector<platform::ui::TextLabel*> marks;
        std::vector<platform::ui::Button*> star_buttons;
        for (int stars = 1; stars <= 5; ++stars) {
            const CaptionedButton star = add_captioned_button(
                card, "Avaliação_Estrela_" + std::to_string(stars), star_cells[static_cast<std::size_t>(stars - 1)],
                theme::control, "\u2605", {.font_size = 56.0f, .color = theme::muted});
            marks.push_back(&star.caption);
            star_buttons.push_back(&star.button);
        }
        for (int stars = 1; stars <= 5; ++stars) {
            star_buttons[static_cast<std::size_t>(stars - 1)]->bind([marks, chosen, &rate, stars] {
                *chosen = stars;
                for (int i = 0; i < 5; ++i) marks[static_cast<std::size_t>(i)]->color = i < stars ? theme::gold : theme::muted;
                rate.interactable = true;
            });
        }
        rate.bind([&overlay, &gone, answered, chosen] {
            gone.run = nullptr;
            answered(*chosen);
            overlay.destroy();
        });
        auto& later = add_button(card, "Avaliação_AgoraNão", answers[0], theme::control, "Not now", button_style);
        later.object().add<platform::ui::BackControl>();
        later.object().add<platform::ui::FirstFocus>();
        later.bind([&overlay] { overlay.destroy(); });
        return false;
    });
}

}  // namespace

sdk::RatingDialog make_rating_dialog(Engine& engine) {
    return [&engine](sdk::RatingAsk ask) { engine.service<PendingRating>().ask = std::move(ask); };
}

void ask_pending_rating(Engine& engine) {
    auto& pending = engine.service<PendingRating>().ask;
    if (!pending) return;
    const sdk::RatingAsk ask = std::move(*pending);
    pending.reset();
    if (ask.shown) ask.shown();
    show_rating_dialog(engine, ask);
}

std::function<void(const sdk::ShareRequest&)> make_share_panel(Engine& engine) {
    return [&engine](const sdk::ShareRequest& request) {
        const std::filesystem::path picture = request.files.empty() ? std::filesystem::path() : request.files.front();
        const SharedPicture shared = picture.empty() ? SharedPicture{} : register_picture(engine, picture);
        constexpr CardSize share_card{list_card.standing, {1160.0f, 660.0f}};
        show_overlay(engine, "Partilha", share_card, "Share", [&engine, request, picture, shared](Object&, Object& card, const Rect& card_rect, const Rect& canvas) {
            // The picture at its own shape: 720 by 1280 shown at 240 by 427, 1280 by 720 at 427 by 240.
            const platform::engine::Vec2 shown = shared.standing ? platform::engine::Vec2{240.0f, 427.0f} : platform::engine::Vec2{427.0f, 240.0f};
            const Rect content = layout::pad(layout::inside(card_rect), {30.0f, 100.0f, 30.0f, 0.0f});
            // Standing, under the title: the picture beside the subject, the text, the status, two
            // buttons. Lying: the picture, and beside it the rest.
            const auto text_parts = [](const Rect& area, std::initializer_list<layout::Track> first) {
                std::vector<layout::Track> tracks(first);
                tracks.insert(tracks.end(), {px(120.0f).spaced(13.0f), px(44.0f), px(96.0f).spaced(8.0f)});
                return layout::column(area, tracks);
            };
            Rect image, subject;
            std::vector<Rect> band;
            if (!lying(canvas)) {
                band = text_parts(content, {px(427.0f)});
                const std::vector<Rect> top = layout::row(band[0], std::array{px(shown.x), layout::fill()}, 30.0f);
                image = layout::align(top[0], shown.x, shown.y, layout::Align::start, layout::Align::start);
                subject = top[1];
            } else {
                const std::vector<Rect> sides = layout::row(content, std::array{px(427.0f), layout::fill()}, 30.0f);
                band = text_parts(sides[1], {px(120.0f)});
                image = layout::align(sides[0], shown.x, shown.y, layout::Align::start, layout::Align::start);
                subject = band[0];
            }
            const std::vector<Rect> buttons = layout::row(band[3], layout::repeat(2, layout::fill()), 20.0f);
            if (!shared.art.empty()) {
                auto& drawn = add_panel(card, "Partilha_Imagem", image, theme::text, 8.0f);
                drawn.sprite = shared.art;
            }
            add_label(card, "Partilha_Assunto", subject,
                      {.font_size = 30.0f, .color = theme::text, .align = HorizontalAlign::left, .bold = true}, request.subject)
                .wrap = true;
            add_label(card, "Partilha_Texto", band[1], note_style, request.text).wrap = true;
            auto& status = add_label(card, "Partilha_Estado", band[2], {.font_size = theme::text_size::body, .color = theme::gold});
            auto& open = add_button(card, "Partilha_AbrirImagem", buttons[0], theme::go, "Open picture", button_style);
            open.interactable = !picture.empty();
            open.bind([&engine, picture] {
                auto& links = sdk::Links::of(engine);
                const std::string address = sdk::file_address(std::filesystem::absolute(picture));
                links.allow_file(address);
                links.open(address);
            });
            add_button(card, "Partilha_CopiarTexto", buttons[1], theme::control, "Copy text", button_style)
                .bind([&status, text = request.text] { status.text = sdk::copy_to_clipboard(text) ? "Text copied." : "The clipboard cannot be reached."; });
            return true;
        });
    };
}

}  // namespace screens
