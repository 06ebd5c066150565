/*
 * Draws the house banner, the full-screen house ad and the consent question as layers under the
 * persistent root. Each layer pairs a layout function, which builds the objects and returns
 * references to them, with a stage that keeps the caller's callbacks and shows or hides the
 * result. A layer is built on its first show; later shows reuse its objects. Two behaviours do the
 * work of each frame: one decides whether a requested banner may be visible, the other counts down
 * to unlocking Close. A press comes back through the callback stored by the latest accepted show.
 */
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
#include "screens/follow_canvas.hpp"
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
    // The child's name is the key: when the root already has a child called `name`, it is returned
    // as it stands and `build` is not run. Whatever `build` records in its captures is therefore
    // set on the first call alone.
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

// The comparisons are strict, so rectangles that only share an edge do not overlap. On a 1280 by
// 720 canvas the banner starts at y = 670, and a button whose foot is at 670 leaves it room.
bool overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

/// The banner: the mark, then the text across the rest, in the canvas's bottom-right corner.
struct BannerParts {
    Object& banner;
    platform::ui::TextLabel& text;
};
BannerParts lay_out_banner(Object& root, const Rect& canvas) {
    const Rect corner = banner_rect({canvas.width, canvas.height});
    // Lying, the canvas is drawn at its own size in a desktop window: its text is drawn larger.
    const bool larger = lying(canvas);
    Object& banner = add_panel(root, "Anúncio_Banner", corner, theme::panel, 8.0f).object();
    // The widths and the spacing add up to 40 + 6 + 268 = 314 of the banner's 320 px, so a wider
    // mark has to take its width from the text.
    const std::vector<Rect> parts = layout::row(layout::inside(corner), std::array{layout::px(40.0f).spaced(6.0f), layout::px(268.0f)});
    add_label(banner, "Anúncio_Banner_Marca", layout::pad(parts[0], layout::sides(0.0f, 4.0f)),
              {.font_size = larger ? theme::text_size::small : 16.0f, .color = theme::muted, .bold = true}, "Ad");
    // Left without text here: `show_banner` sets the line each time a banner is asked for.
    auto& text = add_label(banner, "Anúncio_Banner_Texto", parts[1],
                           {.font_size = larger ? theme::text_size::small : 18.0f, .color = theme::gold, .bold = true});
    text.wrap = true;
    return {banner, text};
}

/// The full-screen house ad: the mark, the title picture, the card that leads on with its
/// title and text, and Close.
struct FullScreenParts {
    Object& shade;
    Object& card;
    platform::ui::TextLabel& title;
    platform::ui::TextLabel& body;
    CaptionedButton close;
};
FullScreenParts lay_out_full_screen(Object& root, const Rect& canvas) {
    const HouseAdLayout place = house_ad_layout(canvas);
    Object& shade = add_panel(root, "Anúncio_EcrãInteiro", canvas, theme::backdrop).object();
    add_label(shade, "Anúncio_Marca", place.mark, {.font_size = 24.0f, .color = theme::muted, .bold = true}, "House ad");
    add_panel(shade, "Anúncio_Imagem", place.picture, theme::untinted, 20.0f).sprite = "title";
    Object& card = add_panel(shade, "Anúncio_Cartão", place.card, theme::panel, 24.0f).object();
    // Title and body stay blank until `show_full_screen` writes the wording for the kind of ad,
    // since one set of objects serves all kinds.
    auto& title = add_label(card, "Anúncio_Título", place.title, {.font_size = 48.0f, .color = theme::gold, .bold = true});
    auto& body = add_label(card, "Anúncio_Texto", place.text, {.font_size = 34.0f, .color = theme::text});
    body.wrap = true;
    const CaptionedButton close =
        add_captioned_button(shade, "Anúncio_Fechar", place.close, theme::go, "Close", {.font_size = 34.0f, .color = theme::text, .bold = true});
    return {shade, card, title, body, close};
}

/// The consent question: the title, the question, the two answers side by side on a card, a
/// little above the middle standing, in the middle lying.
struct ConsentParts {
    Object& shade;
    platform::ui::Button& accept;
    platform::ui::Button& decline;
};
ConsentParts lay_out_consent(Object& root, const Rect& canvas) {
    Object& shade = add_panel(root, "Consentimento", canvas, theme::shade).object();
    // Lying, the card is a centred 620 px square: on 1280 by 720 it leaves 50 px above and below.
    // Standing, it is what the margins leave: on 720 by 1280 also 620 by 620, from y = 320 to 940,
    // so its centre is at 630, 10 px above the canvas's.
    const Rect card_rect = lying(canvas) ? layout::align(canvas, 620.0f, 620.0f) : layout::pad(canvas, {50.0f, 320.0f, 50.0f, 340.0f});
    // The bands with their spacing take 70 + 30 + 330 + 20 + 100 + 30 = 580 px in height, which
    // fits the 620 px card with 40 to spare. A taller question needs a taller card as well.
    const std::vector<Rect> band = layout::column(layout::inside(card_rect), std::array{layout::px(70.0f).spaced(30.0f), layout::px(330.0f).spaced(20.0f),
                                                                                       layout::px(100.0f).spaced(30.0f)});
    // On a card 620 px wide the side margins leave 540, and the 40 px gap leaves two answers of
    // 250 each.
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
    auto& accept = add_button(card, "Consentimento_Aceitar", answers[0], theme::control, "Accept", caption);
    auto& decline = add_button(card, "Consentimento_Recusar", answers[1], theme::control, "Decline", caption);
    return {shade, accept, decline};
}

/// Keeps the banner's object shown while a banner is up, on the screens that leave room for
/// it: never on the match screen (no press of the keeper's is taken), nor where a control of
/// the screen lies under it. The screen is looked at again every few frames, since controls
/// come and go (a match's end, a finished season).
class BannerPlacement final : public platform::engine::Behaviour {
public:
    Object* banner = nullptr;
    // Says that a banner is wanted, not that it is visible: the stage sets it, and `on_frame`
    // combines it with the room on the current screen.
    bool up = false;

    void on_frame() override {
        // `up` is tested first, so the screen's controls are not walked while no banner is wanted.
        // The object is then touched only when its state has to change.
        const bool shown = up && room_for_banner();
        if (banner->active_self() != shown) banner->set_active(shown);
    }

private:
    static constexpr std::uint64_t frames_between_looks = 15;

    bool room_for_banner() {
        platform::engine::Screen* screen = engine().screen();
        if (!screen || screen->name() == "field") return false;
        const std::uint64_t frame = engine().time().frame;
        // The last answer is reused for the same screen until the next look is due: a look at
        // frame 100 holds through frame 114. Another screen is looked at straight away, so an
        // answer found for one screen is not carried over to the next.
        if (screen == looked_at_ && frame < next_look_) return room_;
        looked_at_ = screen;
        next_look_ = frame + frames_between_looks;
        // Room is assumed until the walk finds a button in the corner; one overlap is enough to
        // refuse it, and nothing in the walk sets it back to true.
        room_ = true;
        const Rect corner = banner_rect(engine().canvas_size());
        platform::ui::walk_canvas(engine(), [&](Object& object, const Rect& rect) {
            // Only buttons of the current screen count. The banner carries a Button too and fills
            // this very corner, so without the screen test it could rule itself out.
            if (&object.screen() == screen && object.get<platform::ui::Button>() && overlaps(rect, corner)) room_ = false;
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
    // Seconds still to wait, set by `show_full_screen` and lowered on each frame while the button
    // is locked.
    double left = 0.0;
    std::function<void()> unlocked;

    void on_frame() override {
        // The button's own `interactable` flag is the countdown's state: once it is true nothing
        // more is counted, and the next show must set it back to false to start again.
        if (close->interactable) return;
        left -= engine().time().unscaled_delta;
        if (left > 0.0) {
            // Rounded up, so the caption never reads 0 while the button is still locked: 4.2
            // seconds left shows "Close in 5", and 0.3 shows "Close in 1".
            caption->text = fmt::format("Close in {}", static_cast<int>(std::ceil(left)));
            return;
        }
        close->interactable = true;
        caption->text = "Close";
        // The callback is moved to a local and tested there, so an empty one is skipped. The
        // button is already unlocked and captioned when it runs.
        if (auto run = std::move(unlocked)) run();
    }
};

// Serves banners and full-screen ads from one set of objects each. The presses bound while
// building capture `this`, so the stage has to outlive any press on its layers.
class HouseAdStage final : public platform::services::AdStage {
public:
    explicit HouseAdStage(Engine& engine) : engine_(engine) {}

    void show_banner(int id, std::function<void()> clicked) override {
        // Building comes first: the label and the placement behaviour used below are null until
        // the banner's layer has been made.
        build_banner();
        banner_id_ = id;
        banner_clicked_ = std::move(clicked);
        // The counter goes up with each show and the remainder picks the line, so the three lines
        // come in order and start over: 0, 1, 2, 0.
        banner_text_->text = banner_lines[shown_banners_++ % std::size(banner_lines)];
        placement_->up = true;
    }
    void hide_banner(int id) override {
        // A hide for a banner that has since been replaced is ignored: after showing 4 and then 5,
        // hiding 4 leaves 5 up. Before the first banner there is no placement to change.
        if (id != banner_id_ || !placement_) return;
        placement_->up = false;
        banner_id_ = 0;
    }

    bool show_full_screen(FullScreenKind kind, double close_after, std::function<void()> unlocked, std::function<void()> clicked,
                          std::function<void()> closed) override {
        build_full_screen();
        // Refused while an ad is open, before anything is stored, so the open ad keeps its texts,
        // its countdown and its callbacks. The refused call's callbacks are not run.
        if (full_screen_->active_self()) return false;
        const bool rewarded = kind == FullScreenKind::rewarded;
        title_->text = rewarded ? "Support PARADOR" : kind == FullScreenKind::app_open ? "Welcome back to PARADOR" : "PARADOR";
        body_->text = rewarded ? "Thank you for watching: it helps keep the game going. It gives nothing in the game."
                               : "Seven pairs of gloves wait in the locker room. Keep goal, win the league, buy them with coins.";
        ad_clicked_ = std::move(clicked);
        ad_closed_ = std::move(closed);
        // The last ad left the button unlocked, and the countdown does nothing in that state, so
        // it is locked again here. Caption and time are set before the panel is shown, so the old
        // "Close" is not seen first.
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
        persistent_overlay(engine_, "Camada_Banner", [this](Object& root) {
            const BannerParts parts = lay_out_following(root, lay_out_banner);
            banner_text_ = &parts.text;
            parts.banner.add<platform::ui::Button>().bind([this] {
                if (banner_clicked_) banner_clicked_();
            });
            parts.banner.add<platform::ui::PointerOnly>();
            parts.banner.set_active(false);
            // The behaviour goes on the layer's root, not on the banner, because the banner is the
            // object it switches on and off.
            placement_ = &root.add<BannerPlacement>();
            placement_->banner = &parts.banner;
        });
    }

    void build_full_screen() {
        if (full_screen_) return;
        // The ad's picture refers to its sprite by the name "title", so that art is registered
        // before the layer is built.
        art::register_title_art(engine_.service<platform::render::Art>());
        persistent_overlay(engine_, "Camada_EcrãInteiro", [this](Object& root) {
            const FullScreenParts parts = lay_out_following(root, lay_out_full_screen);
            full_screen_ = &parts.shade;
            title_ = &parts.title;
            body_ = &parts.body;
            parts.card.add<platform::ui::Button>().bind([this] {
                if (ad_clicked_) ad_clicked_();
            });
            parts.card.add<platform::ui::PointerOnly>();
            parts.close.button.bind([this] {
                // The panel is hidden before the callback runs, and the callback is moved to a
                // local first. `closed` may thus open another ad at once: `show_full_screen` finds
                // the panel inactive and can store a new callback without replacing the running
                // one.
                full_screen_->set_active(false);
                if (auto closed = std::move(ad_closed_)) closed();
            });
            // Its only control for the keys: the focus and Esc reach it once it unlocks.
            parts.close.button.object().add<platform::ui::BackControl>();
            countdown_ = &parts.shade.add<CloseCountdown>();
            countdown_->close = &parts.close.button;
            countdown_->caption = &parts.close.caption;
        });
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

// Asks the question and passes on one answer. Asking again before an answer replaces the waiting
// callback, so only the latest caller hears it.
class ConsentDialog final : public platform::services::ConsentStage {
public:
    explicit ConsentDialog(Engine& engine) : engine_(engine) {}

    void show_consent(std::function<void(bool accepted)> answered) override {
        answered_ = std::move(answered);
        Object& layer = persistent_overlay(engine_, "Camada_Consentimento", [this](Object& root) {
            const ConsentParts parts = lay_out_following(root, lay_out_consent);
            parts.accept.bind([this] { answer(true); });
            parts.decline.bind([this] { answer(false); });
        });
        // Looked up by the name `lay_out_consent` gives the shade, so the two strings must stay
        // the same. The lookup is outside the build function and so also works when the layer
        // already exists.
        dialog_ = layer.child("Consentimento");
        dialog_->set_active(true);
    }

private:
    void answer(bool accepted) {
        // Hidden first, so that a callback which asks again does not have its new question closed
        // afterwards.
        dialog_->set_active(false);
        if (auto answered = std::move(answered_)) answered(accepted);
    }

    Engine& engine_;
    Object* dialog_ = nullptr;
    std::function<void(bool)> answered_;
};

}  // namespace

// Nothing is drawn yet: the layers wait for the first show. The stage keeps a reference to the
// engine, which must outlive it.
std::shared_ptr<platform::services::AdStage> make_ad_stage(Engine& engine) { return std::make_shared<HouseAdStage>(engine); }

std::shared_ptr<platform::services::ConsentStage> make_consent_stage(Engine& engine) {
    return std::make_shared<ConsentDialog>(engine);
}

}  // namespace screens
