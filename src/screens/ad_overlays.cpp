#include "screens/ad_overlays.hpp"

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "art/title_art.hpp"
#include "platform/engine/engine.hpp"
#include "platform/render/art.hpp"
#include "platform/ui/back_control.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas_walk.hpp"
#include "platform/ui/focus_navigation.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout.hpp"
#include "screens/house_ad_layout.hpp"
#include "screens/screen_parts.hpp"
#include "screens/theme.hpp"

namespace screens {
namespace {

using platform::engine::Engine;
using platform::engine::Object;
using platform::services::FullScreenKind;
using platform::ui::Rect;
namespace layout = platform::ui::layout;

/// An overlay of the persistent root, built complete and then attached, hidden.
Object& persistent_overlay(Engine& engine, const char* name, std::function<void(Object&)> build) {
    auto& root = engine.persistent().root();
    if (Object* existing = root.child(name)) return *existing;
    const platform::engine::Template overlay{name, {}, std::move(build)};
    Object& made = engine.instantiate(overlay, &root);
    made.set_name(name);
    return made;
}

// What the house ads promote: the game's own gloves and modes.
constexpr const char* banner_lines[] = {
    "Seven pairs of gloves in the locker room",
    "Rename all fourteen teams in Teams",
    "Win the league: 50 coins for the title",
};

bool overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

/// Keeps the banner's object shown while a banner is up, on the screens that leave room for
/// it: never on the match screen (no press of the keeper's is taken), nor where a control of
/// the screen lies under it. The screen is looked at again every few frames, since controls
/// come and go (a match's end, a finished season).
class BannerPlacement final : public platform::engine::Behaviour {
public:
    Object* banner = nullptr;
    bool up = false;

    void on_frame() override {
        const bool shown = up && room_for_banner();
        if (banner->active_self() != shown) banner->set_active(shown);
    }

private:
    static constexpr std::uint64_t frames_between_looks = 15;

    bool room_for_banner() {
        platform::engine::Screen* screen = engine().screen();
        if (!screen || screen->name() == "field") return false;
        const std::uint64_t frame = engine().time().frame;
        if (screen == looked_at_ && frame < next_look_) return room_;
        looked_at_ = screen;
        next_look_ = frame + frames_between_looks;
        room_ = true;
        platform::ui::walk_canvas(engine(), [&](Object& object, const Rect& rect) {
            if (&object.screen() == screen && object.get<platform::ui::Button>() && overlaps(rect, banner_rect)) room_ = false;
        });
        return room_;
    }

    platform::engine::Screen* looked_at_ = nullptr;
    std::uint64_t next_look_ = 0;
    bool room_ = false;
};

/// The full-screen ad's close button: locked, with a countdown, until `close_after` seconds of
/// real time have passed.
class CloseCountdown final : public platform::engine::Behaviour {
public:
    platform::ui::Button* close = nullptr;
    platform::ui::TextLabel* caption = nullptr;
    double left = 0.0;
    std::function<void()> unlocked;

    void on_frame() override {
        if (close->interactable) return;
        left -= engine().time().unscaled_delta;
        if (left > 0.0) {
            caption->text = fmt::format("Close in {}", static_cast<int>(std::ceil(left)));
            return;
        }
        close->interactable = true;
        caption->text = "Close";
        if (auto run = std::move(unlocked)) run();
    }
};

class HouseAdStage final : public platform::services::AdStage {
public:
    explicit HouseAdStage(Engine& engine) : engine_(engine) {}

    void show_banner(int id, std::function<void()> clicked) override {
        build_banner();
        banner_id_ = id;
        banner_clicked_ = std::move(clicked);
        banner_text_->text = banner_lines[shown_banners_++ % std::size(banner_lines)];
        placement_->up = true;
    }
    void hide_banner(int id) override {
        if (id != banner_id_ || !placement_) return;
        placement_->up = false;
        banner_id_ = 0;
    }

    bool show_full_screen(FullScreenKind kind, double close_after, std::function<void()> unlocked, std::function<void()> clicked,
                          std::function<void()> closed) override {
        build_full_screen();
        if (full_screen_->active_self()) return false;
        const bool rewarded = kind == FullScreenKind::rewarded;
        title_->text = rewarded ? "Support PARADOR" : kind == FullScreenKind::app_open ? "Welcome back to PARADOR" : "PARADOR";
        body_->text = rewarded ? "Thank you for watching: it helps keep the game going. It gives nothing in the game."
                               : "Seven pairs of gloves wait in the locker room. Keep goal, win the league, buy them with coins.";
        ad_clicked_ = std::move(clicked);
        ad_closed_ = std::move(closed);
        countdown_->close->interactable = false;
        countdown_->left = close_after;
        countdown_->unlocked = std::move(unlocked);
        countdown_->caption->text = fmt::format("Close in {}", static_cast<int>(std::ceil(close_after)));
        full_screen_->set_active(true);
        return true;
    }

private:
    void build_banner() {
        if (placement_) return;
        Object& layer = persistent_overlay(engine_, "Camada_Banner", [this](Object& root) {
            Object& banner = add_panel(root, "Anúncio_Banner", banner_rect, theme::panel, 8.0f).object();
            // The mark, then the text across the rest.
            const std::vector<Rect> parts = layout::row(layout::inside(banner_rect), std::array{layout::px(40.0f).spaced(6.0f), layout::px(268.0f)});
            add_label(banner, "Anúncio_Banner_Marca", layout::pad(parts[0], layout::sides(0.0f, 4.0f)),
                      {.font_size = 16.0f, .color = theme::muted, .bold = true}, "Ad");
            banner_text_ = &add_label(banner, "Anúncio_Banner_Texto", parts[1],
                                      {.font_size = 18.0f, .color = theme::gold, .bold = true});
            banner_text_->wrap = true;
            banner.add<platform::ui::Button>().bind([this] {
                if (banner_clicked_) banner_clicked_();
            });
            banner.add<platform::ui::PointerOnly>();
            banner.set_active(false);
            placement_ = &root.add<BannerPlacement>();
            placement_->banner = &banner;
        });
        (void)layer;
    }

    void build_full_screen() {
        if (full_screen_) return;
        art::register_title_art(engine_.service<platform::render::Art>());
        full_screen_ = &persistent_overlay(engine_, "Camada_EcrãInteiro", [this](Object& root) {
            const HouseAdLayout place = house_ad_layout();
            Object& shade = add_panel(root, "Anúncio_EcrãInteiro", theme::portrait_canvas, theme::backdrop).object();
            add_label(shade, "Anúncio_Marca", place.mark, {.font_size = 24.0f, .color = theme::muted, .bold = true},
                      "House ad");
            auto& picture = add_panel(shade, "Anúncio_Imagem", place.picture,
                                      theme::untinted, 20.0f);
            picture.sprite = "title";
            Object& card = add_panel(shade, "Anúncio_Cartão", place.card, theme::panel, 24.0f).object();
            card.add<platform::ui::Button>().bind([this] {
                if (ad_clicked_) ad_clicked_();
            });
            card.add<platform::ui::PointerOnly>();
            title_ = &add_label(card, "Anúncio_Título", place.title,
                                {.font_size = 48.0f, .color = theme::gold, .bold = true});
            body_ = &add_label(card, "Anúncio_Texto", place.text, {.font_size = 34.0f, .color = theme::text});
            body_->wrap = true;
            auto [close, close_face, close_caption] = add_captioned_button(
                shade, "Anúncio_Fechar", place.close, theme::go, "Close", {.font_size = 34.0f, .color = theme::text, .bold = true});
            close.bind([this] {
                full_screen_->set_active(false);
                if (auto closed = std::move(ad_closed_)) closed();
            });
            // Its only control for the keys: the focus and Esc reach it once it unlocks.
            close.object().add<platform::ui::BackControl>();
            countdown_ = &shade.add<CloseCountdown>();
            countdown_->close = &close;
            countdown_->caption = &close_caption;
        });
        full_screen_ = full_screen_->child("Anúncio_EcrãInteiro");
        full_screen_->set_active(false);
    }

    Engine& engine_;
    BannerPlacement* placement_ = nullptr;
    platform::ui::TextLabel* banner_text_ = nullptr;
    int banner_id_ = 0;
    int shown_banners_ = 0;
    std::function<void()> banner_clicked_;
    Object* full_screen_ = nullptr;
    platform::ui::TextLabel* title_ = nullptr;
    platform::ui::TextLabel* body_ = nullptr;
    CloseCountdown* countdown_ = nullptr;
    std::function<void()> ad_clicked_;
    std::function<void()> ad_closed_;
};

class ConsentDialog final : public platform::services::ConsentStage {
public:
    explicit ConsentDialog(Engine& engine) : engine_(engine) {}

    void show_consent(std::function<void(bool accepted)> answered) override {
        answered_ = std::move(answered);
        Object& layer = persistent_overlay(engine_, "Camada_Consentimento", [this](Object& root) {
            Object& shade = add_panel(root, "Consentimento", theme::portrait_canvas, theme::shade).object();
            // The card: the title, the question, the two answers side by side.
            const Rect card_rect = layout::pad(theme::portrait_canvas, {50.0f, 320.0f, 50.0f, 340.0f});
            const std::vector<Rect> band = layout::column(layout::inside(card_rect), std::array{layout::px(70.0f).spaced(30.0f), layout::px(330.0f).spaced(20.0f),
                                                                                               layout::px(100.0f).spaced(30.0f)});
            const std::vector<Rect> answers = layout::row(layout::pad(band[2], layout::sides(40.0f, 0.0f)), layout::repeat(2, layout::fill()), 40.0f);
            Object& card = add_panel(shade, "Consentimento_Cartão", card_rect, theme::panel, 24.0f).object();
            add_label(card, "Consentimento_Título", layout::pad(band[0], layout::sides(30.0f, 0.0f)), {.font_size = 40.0f, .color = theme::gold, .bold = true},
                      "Ads in PARADOR");
            add_label(card, "Consentimento_Texto", layout::pad(band[1], layout::sides(40.0f, 0.0f)), {.font_size = 30.0f, .color = theme::text},
                      "PARADOR shows small ads for its own gloves and modes. May they be chosen for you? "
                      "Your answer stays on this computer; you are asked once.")
                .wrap = true;
            const TextStyle caption{.font_size = 34.0f, .color = theme::text, .bold = true};
            // Both answers look alike: neither is the one the game would rather hear.
            add_button(card, "Consentimento_Aceitar", answers[0], theme::control, "Accept", caption)
                .bind([this] { answer(true); });
            add_button(card, "Consentimento_Recusar", answers[1], theme::control, "Decline", caption)
                .bind([this] { answer(false); });
        });
        dialog_ = layer.child("Consentimento");
        dialog_->set_active(true);
    }

private:
    void answer(bool accepted) {
        dialog_->set_active(false);
        if (auto answered = std::move(answered_)) answered(accepted);
    }

    Engine& engine_;
    Object* dialog_ = nullptr;
    std::function<void(bool)> answered_;
};

}  // namespace

std::shared_ptr<platform::services::AdStage> make_ad_stage(Engine& engine) { return std::make_shared<HouseAdStage>(engine); }

std::shared_ptr<platform::services::ConsentStage> make_consent_stage(Engine& engine) {
    return std::make_shared<ConsentDialog>(engine);
}

}  // namespace screens
