/*
 * Puts the service behaviours on child objects of a screen's root and binds buttons to them. The
 * menu and the stats screen each get their own objects, which live under that root, while the
 * review behaviour sits in the persistent root and is found again by name. Button handlers hold
 * references to the behaviours, so a behaviour has to last as long as its button. On the stats
 * screen the share behaviour also needs pointers to the date stamp, set once the stamp exists.
 */
#include "screens/service_parts.hpp"

#include <vector>

#include "platform/engine/engine.hpp"
#include "platform/engine/screen.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout.hpp"
#include "screens/screen_parts.hpp"
#include "screens/theme.hpp"
#include "services/next_reminder.hpp"
#include "services/notifications.hpp"
#include "services/play_games_ranking.hpp"
#include "services/review_app.hpp"
#include "services/share.hpp"

namespace screens {
namespace {

using platform::engine::Object;
using platform::ui::Rect;

const TextStyle button_caption{.font_size = 26.0f, .color = theme::text, .bold = true};

}  // namespace

Review_APP& review_app(platform::engine::Engine& engine) {
    // One name serves both the lookup and the new object, so a second call finds the first call's
    // object instead of adding another. An object found under it must carry a Review_APP, since
    // the pointer from get is dereferenced.
    constexpr const char* name = "Review_APP";
    Object& root = engine.persistent().root();
    if (Object* made = root.child(name)) return *made->get<Review_APP>();
    const platform::engine::Template part{name, {}, [](Object& object) { object.add<Review_APP>(); }};
    Object& made = engine.instantiate(part, &root);
    made.set_name(name);
    return *made.get<Review_APP>();
}

void add_menu_services(Object& root, const Rect& rate_button) {
    root.add_child("Notifications").add<Notifications>();
    root.add_child("PlayGamesRanking").add<PlayGamesRanking>();
    Review_APP& review = review_app(root.engine());
    add_button(root, "Botão_Avaliar", rate_button, theme::control, "\u2605 Rate us", button_caption)
        .bind([&review] { review.RateApp(); });
}

void add_stats_services(Object& root, const StatsServicesPlaces& places) {
    auto& ranking = root.add_child("PlayGamesRanking").add<PlayGamesRanking>();

    auto& next = add_label(root, "Próximo_Lembrete", places.reminder, {.font_size = theme::text_size::note, .color = theme::muted});
    next.object().add<NextReminder>().label = &next;

    const std::vector<Rect> button = platform::ui::layout::row(places.buttons, platform::ui::layout::repeat(3, platform::ui::layout::fill()), 18.0f);
    add_button(root, "Botão_Classificação", button[0], theme::control, "Leaderboard", button_caption)
        .bind([&ranking] {
            ranking.AddScoreToLeaderboard();
            ranking.ShowLeaderboard();
        });
    add_button(root, "Botão_Conquistas", button[1], theme::control, "Achievements", button_caption)
        .bind([&ranking] {
            ranking.AddScoreToLeaderboard();
            ranking.ShowAchievements();
        });
    auto& share = root.add_child("Share").add<Share>();
    add_button(root, "Botão_Partilhar", button[2], theme::go, "Share", button_caption)
        .bind([&share] { share.ShareScore(); });

    // The stamp the shared picture carries: hidden but for the frame that is captured.
    Object& stamp = add_panel(root, "Carimbo_Data", places.stamp, theme::panel, 16.0f).object();
    // The handler above reaches share by reference, so pointers set after bind are in place by the
    // time of a press. The text is a child of the stamp and shows or hides with it.
    share.txtDate = &add_label(stamp, "Carimbo_Data_Texto", platform::ui::layout::inside(places.stamp),
                               {.font_size = 34.0f, .color = theme::gold, .bold = true});
    share.DataObj = &stamp;
    stamp.set_active(false);
}

}  // namespace screens
