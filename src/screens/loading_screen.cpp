/*
 * Builds the objects shown while a screen loads: a camera, an object carrying the loadingScreen
 * text, and a canvas with a rounded bar. The bar is two nested images, a grey track of fixed size
 * and a fill stretched over it, whose fill_amount starts at zero. LoadProgressBar is put on the
 * fill's own object.
 */
#include "screens/loading_screen.hpp"

#include "career/load_progress_bar.hpp"
#include "career/loading_screen.hpp"
#include "platform/engine/screen.hpp"
#include "platform/render/camera.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout_rect.hpp"
#include "screens/theme.hpp"

namespace screens {

using platform::engine::Color;
using platform::ui::HorizontalAlign;
using platform::ui::Image;
using platform::ui::LayoutRect;
using platform::ui::VerticalAlign;

void build_loading(platform::engine::Screen& screen) {
    auto& camera = screen.add("Main Camera");
    camera.set_tag("MainCamera");
    camera.add<platform::render::Camera>();

    auto& loading = screen.add("Loading").add<loadingScreen>();
    loading.style = {.font_size = 22.0f, .align = HorizontalAlign::center, .vertical_align = VerticalAlign::middle};

    // The bar sits centred under the label's rectangle.
    const platform::ui::Rect whole = platform::ui::canvas_area(screen);
    const auto label = loadingScreen::label_rect(static_cast<int>(whole.width), static_cast<int>(whole.height));
    constexpr float bar_width = 200.0f;
    constexpr float bar_height = 8.0f;
    auto& canvas = screen.add("Canvas");
    canvas.add<LayoutRect>(LayoutRect::fill());
    auto& track = canvas.add_child("ProgressTrack");
    // Half the bar's width comes off the label's centre, so a centre at x 360 gives a bar from 260
    // to 460, its top 16 below the label's lower edge.
    track.add<LayoutRect>(LayoutRect::at(label.center().x - bar_width / 2.0f, label.y + label.height + 16.0f, bar_width, bar_height));
    track.add<Image>(Color{0.25f, 0.25f, 0.25f, 1.0f}).corner_radius = bar_height / 2.0f;
    auto& fill = track.add_child("ProgressFill");
    fill.add<LayoutRect>(LayoutRect::fill());
    auto& bar = fill.add<Image>(theme::untinted);
    bar.corner_radius = bar_height / 2.0f;
    bar.fill_amount = 0.0f;
    fill.add<LoadProgressBar>();
}

}  // namespace screens
